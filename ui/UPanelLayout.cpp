// SPDX-License-Identifier: GPL-3.0-or-later
#include "UPanelLayout.h"

#include "UFonts.h"
#include "UImage.h"
#include "UPictureButton.h"
#include "USkin.h"
#include "USkinPalette.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QColor>
#include <QComboBox>
#include <QPalette>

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
    }
    return {};
}

// Labels, edit fields and the list draw their text in different palette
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
    // The list's pop-up is a window of its own, painted in menu colours by
    // some styles: its items keep the field's look.
    if (auto* list = qobject_cast<QComboBox*>(control))
        list->view()->setPalette(palette);
}

void ApplyTextLayout(QWidget* control, const TLayoutText& layout)
{
    control->setGeometry(layout.Left, layout.Top, layout.Width, layout.Height);
    control->setFont(LayoutFont(QString::fromUtf8(layout.Font.Face), layout.Font.Pixels, layout.Font.Bold));
    SetTextColour(control, LayoutColour(layout.Colour));
    if (auto* link = qobject_cast<QAbstractButton*>(control)) {
        link->setText(QString::fromUtf8(layout.Caption));
        if (layout.Sizing == TLayoutSizing::ToText)
            link->adjustSize();
        return;
    }
    auto* label = qobject_cast<QLabel*>(control);
    if (label == nullptr)
        return;
    // Captions stand at the top of their box, as the layout draws them.
    label->setAlignment((layout.RightAligned ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop);
    if (layout.Caption != nullptr)
        label->setText(QString::fromUtf8(layout.Caption));
    if (layout.Sizing == TLayoutSizing::ToText)
        label->adjustSize();
}

void ApplyPictureLayout(QWidget* control, const TLayoutPicture& layout)
{
    control->setGeometry(layout.Left, layout.Top, layout.Width, layout.Height);
    const TPicture picture = SkinPictureLooks(QString::fromLatin1(layout.Picture));
    if (auto* button = qobject_cast<TPictureButton*>(control)) {
        button->SetPicture(picture);  // sized to it
        return;
    }
    auto* image = static_cast<TImage*>(control);
    image->SetAutoSize(layout.SizedToPicture);
    image->SetPicture(picture);
}

}  // namespace

TImageList PanelButtonLooks()
{
    return SkinImageList(PanelButtonList);
}

QLabel* NewLabel(QWidget* parent, const char* name)
{
    auto* label = NewControl<QLabel>(parent, name);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QLineEdit* NewField(QWidget* parent, const char* name)
{
    QLineEdit* field = nullptr;
    WithDefaultFont(parent->font(), [&] { field = NewControl<QLineEdit>(parent, name); });
    return field;
}

void SetSizedText(QLabel* label, const QString& text)
{
    label->setText(text);
    label->adjustSize();
}

void ApplyPanelLayout(QWidget* panel, const TPanelLayout& layout)
{
    // Its own role too: a host panel would otherwise paint it in its own grey.
    QPalette background = SkinPalette();
    background.setColor(QPalette::Window, PanelWhite);
    panel->setPalette(background);
    panel->setBackgroundRole(QPalette::Window);
    panel->setAutoFillBackground(true);

    for (const TLayoutText& text : layout.Texts)
        ApplyTextLayout(panel->findChild<QWidget*>(QLatin1String(text.Name)), text);
    for (const TLayoutPicture& picture : layout.Pictures)
        ApplyPictureLayout(panel->findChild<QWidget*>(QLatin1String(picture.Name)), picture);

    const std::vector<const char*>& order = layout.TabOrder;
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(panel->findChild<QWidget*>(QLatin1String(order[i - 1])),
                             panel->findChild<QWidget*>(QLatin1String(order[i])));
}

}  // namespace quorvane
