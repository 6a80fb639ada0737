// SPDX-License-Identifier: GPL-3.0-or-later
#include "UControlBuilder.h"

#include "UFonts.h"
#include "UKeyBindings.h"
#include "USkin.h"
#include "USkinPalette.h"

#include <QAbstractItemView>
#include <QColor>
#include <QPalette>

#include <algorithm>
#include <map>
#include <set>

namespace quorvane {

namespace {

QColor LayoutColour(TLayoutColour colour)
{
    switch (colour) {
    case TLayoutColour::WindowText:
        return classic::WindowText;  // the layout's, not the desktop theme's
    case TLayoutColour::Red:
        return layout::Red;
    case TLayoutColour::Blue:
        return layout::Blue;
    case TLayoutColour::Maroon:
        return layout::Maroon;
    case TLayoutColour::White:
        return layout::White;
    }
    return {};
}

// Labels, edit fields and the lists draw their text in different palette
// roles; every other role is the skin's, so fields stay white with a navy
// selection under any desktop theme.
void SetTextColour(QWidget* control, const QColor& colour)
{
    QPalette palette = SkinPalette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::WindowText, colour);
        palette.setColor(group, QPalette::Text, colour);
        palette.setColor(group, QPalette::ButtonText, colour);
    }
    control->setPalette(palette);
    // A list's pop-up is a window of its own, painted in menu colours by
    // some styles: its items keep the field's look.
    if (auto* list = qobject_cast<QComboBox*>(control))
        list->view()->setPalette(palette);
}

void ApplyText(QWidget* control, const TRowLook& look)
{
    if (auto* link = qobject_cast<QAbstractButton*>(control)) {
        if (look.Text != nullptr)
            link->setText(QString::fromUtf8(look.Text));
        if (look.Sizing == TLayoutSizing::ToText)
            link->adjustSize();
        return;
    }
    auto* label = qobject_cast<QLabel*>(control);
    if (label == nullptr)
        return;
    // Captions stand at the top of their box, as the layout draws them.
    label->setAlignment((look.RightAligned ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop);
    if (look.Text != nullptr)
        label->setText(QString::fromUtf8(look.Text));
    if (look.Sizing == TLayoutSizing::ToText)
        label->adjustSize();
}

// One image list per skin list and one picture per skin picture for the
// whole window: its buttons share them, each decoded or cut once (the two
// reverse buttons of the salary panel show one picture).
class TWindowLooks {
public:
    TImageList& List(const TSkinList& looks)
    {
        auto found = FLists.find(&looks);
        if (found == FLists.end())
            found = FLists.emplace(&looks, SkinImageList(looks)).first;
        return found->second;
    }
    const TPicture& Picture(const char* name)
    {
        const QString key = QString::fromLatin1(name);
        auto found = FPictures.find(key);
        if (found == FPictures.end())
            found = FPictures.emplace(key, SkinPictureLooks(key)).first;
        return found->second;
    }

private:
    std::map<const TSkinList*, TImageList> FLists;
    std::map<QString, TPicture> FPictures;
};

void ApplyPicture(QWidget* control, const TRowLook& look, TWindowLooks& looks)
{
    if (auto* button = qobject_cast<TPictureButton*>(control)) {
        if (look.Picture != nullptr)
            button->SetPicture(looks.Picture(look.Picture));  // sized to it
        if (look.Looks != nullptr)
            button->SetLooks(looks.List(*look.Looks), look.Resting, look.Pressed, look.Hover);
        return;
    }
    if (auto* image = qobject_cast<TImage*>(control)) {
        image->SetStretch(look.Stretch);
        image->SetAutoSize(look.SizedToPicture);
        if (look.Picture != nullptr)
            image->SetPicture(looks.Picture(look.Picture));
    }
}

void ApplyLook(const TMadeRow& row, TWindowLooks& looks)
{
    const TRowLook& look = *row.Look;
    QWidget* control = row.Control;
    const TBox& box = look.Box;
    if (box.Width > 0)
        control->setGeometry(BoxRect(box));
    else
        control->move(box.Left, box.Top);  // a button takes its picture's size
    if (look.HasFont) {
        control->setFont(LayoutFont(QString::fromUtf8(look.Font.Face), look.Font.Pixels, look.Font.Bold));
        SetTextColour(control, LayoutColour(look.Colour));
    }
    ApplyText(control, look);
    ApplyPicture(control, look, looks);
}

void ApplyTabOrder(const std::vector<TMadeRow>& rows)
{
    std::vector<const TMadeRow*> stops;
    for (const TMadeRow& row : rows)
        if (row.Look->Tab >= 0)
            stops.push_back(&row);
    std::sort(stops.begin(), stops.end(),
              [](const TMadeRow* a, const TMadeRow* b) { return a->Look->Tab < b->Look->Tab; });
    for (std::size_t i = 1; i < stops.size(); ++i)
        QWidget::setTabOrder(stops[i - 1]->Control, stops[i]->Control);
}

// The shown text of a caption label or a link.
QString TextOf(const QWidget* control)
{
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(control))
        return button->text();
    return {};
}

QString Words(const QWidget* from, const char* own)
{
    return from != nullptr ? TextOf(from) : QString::fromUtf8(own);
}

// A control without words of its row speaks for itself: a label is then
// read by the text it currently shows.
void ApplySpokenWords(const TMadeRow& row)
{
    const TRowLook& look = *row.Look;
    if (row.SpokenFrom != nullptr || look.SpokenText != nullptr)
        row.Control->setAccessibleName(Words(row.SpokenFrom, look.SpokenText));
    if (row.AboutFrom != nullptr || look.AboutText != nullptr)
        row.Control->setAccessibleDescription(Words(row.AboutFrom, look.AboutText));
    // The captions carry no mnemonic, so the buddy changes nothing for the
    // keyboard; on Linux a list box's name is its chosen item, and the
    // caption reaches the screen reader only as its label.
    if (auto* caption = qobject_cast<QLabel*>(row.SpokenFrom))
        caption->setBuddy(row.Control);
}

std::vector<TCopyLine> CopyLines(const std::vector<TMadeRow>& rows)
{
    std::vector<std::pair<int, TCopyLine>> placed;
    for (const TMadeRow& row : rows)
        if (row.Look->Copy != TCopyPart::None)
            placed.push_back({row.Look->Box.Top, {row.Look->Copy, row.Control, row.CopiedWith}});
    std::stable_sort(placed.begin(), placed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<TCopyLine> lines;
    for (const auto& line : placed)
        lines.push_back(line.second);
    return lines;
}

}  // namespace

void MakeControl(QLabel*& slot, QWidget* parent)
{
    slot = new QLabel(parent);
    slot->setTextFormat(Qt::PlainText);  // amounts, messages, captions: never markup
}

// Measured, while it is made, in a face the window loads anyway rather than
// the desktop's default one, which would be loaded for nothing.
void MakeControl(QLineEdit*& slot, QWidget* parent)
{
    WithDefaultFont(parent->font(), [&] { slot = new QLineEdit(parent); });
}

void MakeControl(QComboBox*& slot, QWidget* parent)
{
    slot = new QComboBox(parent);
    slot->setEditable(false);  // the user chooses, never types
}

void BrokenTable(const char* window, const char* name, const char* why)
{
    qFatal("the table of %s cannot make %s: %s", window, name, why);
}

TBuiltControls SetUpControls(QWidget* window, const std::vector<TMadeRow>& rows)
{
    TWindowLooks looks;
    for (const TMadeRow& row : rows)
        ApplyLook(row, looks);
    ApplyTabOrder(rows);
    std::set<QString> bound;  // a key two controls share presses the first
    for (const TMadeRow& row : rows) {
        ApplySpokenWords(row);
        const TRowKey& key = row.Look->Key;
        if (key.Key != nullptr)
            BindKey(window, row.Control, key, bound.insert(QLatin1String(key.Key)).second);
    }
    GuardKeys(window);
    return {CopyLines(rows)};
}

}  // namespace quorvane
