// SPDX-License-Identifier: GPL-3.0-or-later
// One row per control: everything a window says about one of its controls,
// in one place. A window (or panel) keeps its controls as the typed members
// of a plain struct of pointers, `TControls`, and describes each member in
// one row of its table: its kind (the member's type), object name, place and
// size, font, colour, text or picture, the Tab stop, what a screen reader
// says, how it is copied in 复制结果, and its key. BuildControls (in
// UControlBuilder.h) makes the controls from the table into the members.
//
// A row names its control by member, so a row without a control does not
// compile; each table checks at compile time that it has as many rows as its
// struct has members, and the builder stops the program at the first start
// when two rows fill one member. Adding a field to a panel is its member,
// its row and its handler.
//
//   using C = TSalaryControls;
//   Field(NAMED(txtIncome), {140, 42, 121, 24}, Font::A)
//       .Tab(1).Spoken(&C::StaticText1).Copied(&C::StaticText1)
#pragma once

#include "USkinFiles.h"

#include <cstddef>
#include <variant>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableView;
class QWidget;

namespace quorvane {

class TImage;
class TLabel;
class TLinkButton;
class TPictureButton;

// A member and its object name from one word, so that the two cannot differ:
//   NAMED(txtIncome) -> &C::txtIncome, "txtIncome"    (C: the table's controls)
#define NAMED(member) &C::member, #member

// A face of the layout ("宋体", "仿宋", "MS Sans Serif") at a pixel height.
struct TLayoutFont {
    const char* Face;  // UTF-8
    int Pixels;
    bool Bold;
};

// A text colour: the skin's window-text colour, or a fixed one.
enum class TLayoutColour { WindowText, Red, Blue, Maroon, White };

// Sized to its text (the window adjusts the size whenever it sets the
// text), or fixed at the layout's size.
enum class TLayoutSizing { Fixed, ToText };

struct TBox {
    int Left = 0, Top = 0, Width = 0, Height = 0;
};

// How a control goes into the text 复制结果 copies, in the order the
// controls stand on the screen, top to bottom:
//   Value:        "caption<TAB>text", the caption from CopiedWith;
//   Explanation:  the caption on a line, the text on the next, left out while empty;
//   Note:         the text alone, last, left out while empty (a red warning).
// A label that is copied can also be selected with the mouse and keyboard.
enum class TCopyPart { None, Value, Explanation, Note };

// A key that presses the control as a left click does.
struct TRowKey {
    const char* Key = nullptr;   // Qt's portable form: "Ctrl+Return"
    const char* Hint = nullptr;  // the hint's words before the key: "计算 (Ctrl+Return)"
    const char* Help = nullptr;  // the line of --help; nullptr for a second control on a listed key
};

// What a row says beside its control, the same for every kind of table.
struct TRowLook {
    const char* Name = nullptr;  // the object name
    TBox Box;                    // pictures and buttons take their picture's size
    TLayoutSizing Sizing = TLayoutSizing::Fixed;
    bool HasFont = false;
    TLayoutFont Font{};
    TLayoutColour Colour = TLayoutColour::WindowText;
    bool RightAligned = false;
    const char* Text = nullptr;        // UTF-8 caption; nullptr where the window sets the text
    const char* Picture = nullptr;     // skin picture (picture controls and buttons)
    const TSkinList* Looks = nullptr;  // the image list of a button's looks, with:
    int Resting = -1, Pressed = -1, Hover = -1;
    bool Stretch = false;              // a picture drawn at the control's size
    bool SizedToPicture = false;       // a picture control that takes its picture's size
    int Tab = -1;                      // place in the Tab order; -1: not a Tab stop
    const char* SpokenText = nullptr;  // the screen reader's name, where no caption gives it
    const char* AboutText = nullptr;   // its description, likewise
    TCopyPart Copy = TCopyPart::None;
    TRowKey Key;
};

// The member a row's control is made into; its type is the control's kind.
template <class C>
using TControlMember = std::variant<QLabel * C::*, TLabel * C::*, QLineEdit * C::*, QComboBox * C::*,
                                    QSpinBox * C::*, QCheckBox * C::*, QPushButton * C::*, QTableView * C::*,
                                    TPictureButton * C::*, TLinkButton * C::*, TImage * C::*, QWidget * C::*>;

// A control whose shown text gives words to another: a caption label, or a link.
template <class C>
using TWordsFrom = std::variant<std::monostate, QLabel * C::*, TLinkButton * C::*>;

template <class C>
struct TRow {
    TControlMember<C> Control;
    TRowLook Look;
    QWidget* C::*Parent = nullptr;     // another control of the table that holds it; null: the window
    TWordsFrom<C> SpokenFrom;          // the accessible name is this control's text (and it is the buddy)
    TWordsFrom<C> AboutFrom;           // the accessible description likewise
    QLabel* C::*CopiedWith = nullptr;  // the caption of a copied value or explanation

    // Each setter returns the row with one more property, so that a table
    // reads as one line per control. All are constexpr, and the tables
    // constexpr arrays: a table is data in the program file, with no code of
    // its own run at start-up, the tables of windows not yet shown included.
    constexpr TRow Tab(int place) const
    {
        return With([&](TRow& r) { r.Look.Tab = place; });
    }
    constexpr TRow ToText() const
    {
        return With([](TRow& r) { r.Look.Sizing = TLayoutSizing::ToText; });
    }
    constexpr TRow Right() const
    {
        return With([](TRow& r) { r.Look.RightAligned = true; });
    }
    constexpr TRow In(QWidget* C::*parent) const
    {
        return With([&](TRow& r) { r.Parent = parent; });
    }
    constexpr TRow Colour(TLayoutColour colour) const
    {
        return With([&](TRow& r) { r.Look.Colour = colour; });
    }
    constexpr TRow Stretched() const
    {
        return With([](TRow& r) { r.Look.Stretch = true; });
    }
    constexpr TRow SizedToPicture() const
    {
        return With([](TRow& r) { r.Look.SizedToPicture = true; });
    }
    constexpr TRow Text(const char* text) const
    {
        return With([&](TRow& r) { r.Look.Text = text; });
    }
    constexpr TRow Looks(const TSkinList& list, int resting, int pressed, int hover = -1) const
    {
        return With([&](TRow& r) {
            r.Look.Looks = &list;
            r.Look.Resting = resting;
            r.Look.Pressed = pressed;
            r.Look.Hover = hover;
        });
    }
    // The accessible name: the caption's text, or words of its own.
    constexpr TRow Spoken(QLabel* C::*caption) const
    {
        return With([&](TRow& r) { r.SpokenFrom = TWordsFrom<C>(caption); });
    }
    constexpr TRow Spoken(const char* words) const
    {
        return With([&](TRow& r) { r.Look.SpokenText = words; });
    }
    // The accessible description: a caption's (or link's) text, or words of its own.
    constexpr TRow About(QLabel* C::*caption) const
    {
        return With([&](TRow& r) { r.AboutFrom = TWordsFrom<C>(caption); });
    }
    constexpr TRow About(TLinkButton* C::*link) const
    {
        return With([&](TRow& r) { r.AboutFrom = TWordsFrom<C>(link); });
    }
    constexpr TRow About(const char* words) const
    {
        return With([&](TRow& r) { r.Look.AboutText = words; });
    }
    // Copied as a value, or an explanation line, under `caption`; or as a note.
    constexpr TRow Copied(QLabel* C::*caption) const { return Copy(TCopyPart::Value, caption); }
    constexpr TRow Explains(QLabel* C::*caption) const { return Copy(TCopyPart::Explanation, caption); }
    constexpr TRow Noted() const { return Copy(TCopyPart::Note, nullptr); }
    constexpr TRow Key(const char* key, const char* hint, const char* help = nullptr) const
    {
        return With([&](TRow& r) { r.Look.Key = {key, hint, help}; });
    }

private:
    template <class TChange>
    constexpr TRow With(TChange change) const
    {
        TRow row = *this;
        change(row);
        return row;
    }
    constexpr TRow Copy(TCopyPart part, QLabel* C::*caption) const
    {
        return With([&](TRow& r) {
            r.Look.Copy = part;
            r.CopiedWith = caption;
        });
    }
};

// ---- The kinds of row. -------------------------------------------------------

// A control that shows text in a font of the layout.
template <class C, class T>
constexpr TRow<C> TextRow(T* C::*member, const char* name, TBox box, TLayoutFont font)
{
    TRow<C> row;
    row.Control = TControlMember<C>(member);
    row.Look.Name = name;
    row.Look.Box = box;
    row.Look.HasFont = true;
    row.Look.Font = font;
    return row;
}

// A label with a fixed text: a caption or a title; never read as markup.
template <class C>
constexpr TRow<C> Caption(QLabel* C::*member, const char* name, TBox box, TLayoutFont font)
{
    return TextRow(member, name, box, font);
}

// A label that shows what the window writes into it (a result, a message, an
// explanation line), sized to that text. A screen reader reads it by its text.
template <class C>
constexpr TRow<C> Shown(QLabel* C::*member, const char* name, TBox box, TLayoutFont font)
{
    return TextRow(member, name, box, font).ToText();
}

// A label that reports a press of any mouse button (the window's title).
template <class C>
constexpr TRow<C> PressLabel(TLabel* C::*member, const char* name, TBox box, TLayoutFont font)
{
    return TextRow(member, name, box, font);
}

template <class C>
constexpr TRow<C> Field(QLineEdit* C::*member, const char* name, TBox box, TLayoutFont font)
{
    return TextRow(member, name, box, font);
}

// A list the user chooses from and never types into; the window fills it.
template <class C>
constexpr TRow<C> List(QComboBox* C::*member, const char* name, TBox box, TLayoutFont font)
{
    return TextRow(member, name, box, font);
}

// A count with arrows, from 0 up to what the window allows.
template <class C>
constexpr TRow<C> Count(QSpinBox* C::*member, const char* name, TBox box, TLayoutFont font)
{
    return TextRow(member, name, box, font);
}

// A box to tick, with its words beside it; a screen reader names it by them.
template <class C>
constexpr TRow<C> Check(QCheckBox* C::*member, const char* name, TBox box, TLayoutFont font)
{
    return TextRow(member, name, box, font);
}

// A button of the desktop's own look, named by its words (dialogs and tool windows).
template <class C>
constexpr TRow<C> Push(QPushButton* C::*member, const char* name, TBox box, TLayoutFont font)
{
    return TextRow(member, name, box, font);
}

// A table of rows and columns over the window's model.
template <class C>
constexpr TRow<C> Grid(QTableView* C::*member, const char* name, TBox box, TLayoutFont font)
{
    return TextRow(member, name, box, font);
}

// A line of text that is a button.
template <class C>
constexpr TRow<C> Link(TLinkButton* C::*member, const char* name, TBox box, TLayoutFont font)
{
    return TextRow(member, name, box, font);
}

// A button drawn as pictures, sized to its resting picture at (left, top).
template <class C>
constexpr TRow<C> Button(TPictureButton* C::*member, const char* name, int left, int top, const char* picture)
{
    TRow<C> row;
    row.Control = TControlMember<C>(member);
    row.Look.Name = name;
    row.Look.Box = {left, top, 0, 0};
    row.Look.Picture = picture;
    return row;
}

// A picture, shown unscaled from the control's top-left corner unless the
// row says otherwise; null `picture` where the window sets it.
template <class C>
constexpr TRow<C> Picture(TImage* C::*member, const char* name, TBox box, const char* picture)
{
    TRow<C> row;
    row.Control = TControlMember<C>(member);
    row.Look.Name = name;
    row.Look.Box = box;
    row.Look.Picture = picture;
    return row;
}

// A plain area that holds other controls (a host of the main window).
template <class C>
constexpr TRow<C> Area(QWidget* C::*member, const char* name, TBox box)
{
    TRow<C> row;
    row.Control = TControlMember<C>(member);
    row.Look.Name = name;
    row.Look.Box = box;
    return row;
}

// A window's or panel's table: its object name, its rows, and the key of its
// own action (copying the result), if it has one.
template <class C>
struct TTable {
    const char* Window;
    const TRow<C>* Rows;
    std::size_t Count;
    TRowKey CopyKey;

    const TRow<C>* begin() const { return Rows; }
    const TRow<C>* end() const { return Rows + Count; }
};

template <class C, std::size_t N>
constexpr TTable<C> MakeTable(const char* window, const TRow<C> (&rows)[N], TRowKey copyKey = {})
{
    return {window, rows, N, copyKey};
}

// Whether `rows` has a row for every member of C, a struct of nothing but
// control pointers; a table asserts it, so that a control added without its
// row stops the build:
//   static_assert(RowForEveryMember<TSalaryControls>(std::size(Rows)));
template <class C>
constexpr bool RowForEveryMember(std::size_t rows)
{
    return sizeof(C) == rows * sizeof(QWidget*);
}

}  // namespace quorvane
