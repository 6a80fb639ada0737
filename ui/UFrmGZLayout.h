// The salary panel's look in one place: where each control stands, how big it
// is, its font, colour and caption, the button pictures and the tab order.
// The panel creates its controls and applies this table to them by name.
#pragma once

#include <QColor>
#include <QFont>

#include <vector>

namespace quorvane {

// The panel's five fonts, as the layout letters them.
enum class TGZFont { A, B, C, D, E };
QFont GZFont(TGZFont font);

// A text colour: the system's window-text colour, or a fixed one.
enum class TGZColour { WindowText, Red, Blue, Maroon };
QColor GZColour(TGZColour colour);  // invalid for WindowText: keep the palette's

// The panel's own background, which its parent does not give it.
QColor GZBackground();

// Sized to its text (the panel adjusts the size whenever it sets the text),
// or fixed at the layout's size.
enum class TGZSizing { Fixed, ToText };

// A control that shows text: caption, label, edit field or the list.
struct TGZTextControl {
    const char* Name;
    int Left, Top, Width, Height;  // the design size; ToText controls grow or shrink
    TGZSizing Sizing;
    TGZFont Font;
    TGZColour Colour;
    bool RightAligned;
    const char* Caption;  // UTF-8; nullptr where the panel sets the text itself
};

// A picture: the rate table or a picture button (sized to its picture).
struct TGZPicture {
    const char* Name;
    int Left, Top, Width, Height;
    const char* Picture;  // skin picture name
    bool SizedToPicture;
};

const std::vector<TGZTextControl>& GZTextControls();
const std::vector<TGZPicture>& GZPictures();

// The only controls that take the focus, in the order the Tab key visits them.
const std::vector<const char*>& GZTabOrder();

// The threshold list's items, in order; item 0 is chosen at creation and by Reset.
const std::vector<const char*>& GZPointItems();

// ImgListBtn: its pictures and the size and number of its images.
inline constexpr const char* GZButtonGrid = "imglist_btn.bmp";
inline constexpr const char* GZButtonMask = "imglist_btn_mask.bmp";
inline constexpr int GZButtonWidth = 75;
inline constexpr int GZButtonHeight = 29;
inline constexpr int GZButtonLooks = 6;

// The design size of the panel; in use it fills its host area.
inline constexpr int GZDesignWidth = 933;
inline constexpr int GZDesignHeight = 446;

}  // namespace quorvane
