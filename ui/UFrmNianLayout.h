// The bonus panel's look in one place: where each control stands, how big it
// is, its font, colour and caption, the pictures and the tab order. The panel
// creates its controls and applies these tables to them by name.
#pragma once

#include <QColor>
#include <QFont>

#include <vector>

namespace quorvane {

// The panel's five fonts, as the layout letters them; they are the bonus
// panel's own and differ from the salary panel's.
enum class TNianFont { A, B, C, D, E };
QFont NianFont(TNianFont font);

// A text colour: the system's window-text colour, or a fixed one.
enum class TNianColour { WindowText, Red, Blue, Maroon };
QColor NianColour(TNianColour colour);  // invalid for WindowText: keep the palette's

// The panel's own background, which its parent does not give it.
QColor NianBackground();

// Sized to its text (the panel adjusts the size whenever it sets the text),
// or fixed at the layout's size.
enum class TNianSizing { Fixed, ToText };

// A control that shows text: caption, label or edit field.
struct TNianTextControl {
    const char* Name;
    int Left, Top, Width, Height;  // the design size; ToText controls take their text's
    TNianSizing Sizing;
    TNianFont Font;
    TNianColour Colour;
    bool RightAligned;
    const char* Caption;  // UTF-8; nullptr where the panel sets the text itself
};

// A picture: the rate table or a picture button (sized to its picture).
struct TNianPicture {
    const char* Name;
    int Left, Top, Width, Height;
    const char* Picture;  // skin picture name
    bool SizedToPicture;
};

const std::vector<TNianPicture>& NianPictures();
const std::vector<TNianTextControl>& NianTextControls();

// The only controls that take the focus, in the order the Tab key visits them.
const std::vector<const char*>& NianTabOrder();

// What the result labels show until the first result. The rate has no blank
// before its percent sign, unlike a computed rate ("10 %").
inline constexpr const char* NianZeroAmount = "0.00";
inline constexpr const char* NianZeroRate = "0.00%";

// ImgListBtn: its pictures, the size and number of its images, and which
// image is which button's resting and pressed look.
inline constexpr const char* NianButtonGrid = "imglist_btn.bmp";
inline constexpr const char* NianButtonMask = "imglist_btn_mask.bmp";
inline constexpr int NianButtonWidth = 75;
inline constexpr int NianButtonHeight = 29;
inline constexpr int NianButtonLooks = 6;
inline constexpr int CalcRestingLook = 0;
inline constexpr int CalcPressedLook = 1;
inline constexpr int ResetRestingLook = 2;
inline constexpr int ResetPressedLook = 3;
inline constexpr int AntiRestingLook = 4;
inline constexpr int AntiPressedLook = 5;

// The design size of the panel; in use it fills its host area, and every
// control keeps its place from the top-left corner.
inline constexpr int NianDesignWidth = 1001;
inline constexpr int NianDesignHeight = 495;

}  // namespace quorvane
