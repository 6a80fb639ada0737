// SPDX-License-Identifier: GPL-3.0-or-later
#include "UPanelLayout.h"

#include "UFonts.h"
#include "UImage.h"
#include "USkin.h"

#include <QColor>
#include <QPalette>

namespace quorvane {

namespace {

QColor LayoutColour(TLayoutColour colour)
{
    switch (colour) {
    case TLayoutColour::WindowText:
        return {};
    case TLayoutColour::Red:
        return {0xFF, 0x00, 0x00};
    case TLayoutColour::Blue:
        return {0x00, 0x00, 0xFF};
    case TLayoutColour::Maroon:
        return {0x80, 0x00, 0x00};
    }
    return {};
}

const QColor PanelBackground{0xFF, 0xFF, 0xFF};

// Labels, edit fields and the list draw their text in different palette roles.
void SetTextColour(QWidget* control, const QColor& colour)
{
    if (!colour.isValid())
        return;  // the system's window-text colour
    QPalette palette = control->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    palette.setColor(QPalette::ButtonText, colour);
    control->setPalette(palette);
}

void ApplyTextLayout(QWidget* control, const TLayoutText& layout)
{
    control->setGeometry(layout.Left, layout.Top, layout.Width, layout.Height);
    control->setFont(LayoutFont(QString::fromUtf8(layout.Font.Face), layout.Font.Pixels, layout.Font.Bold));
    SetTextColour(control, LayoutColour(layout.Colour));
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

void ApplyPictureLayout(TImage* image, const TLayoutPicture& layout)
{
    image->setGeometry(layout.Left, layout.Top, layout.Width, layout.Height);
    image->SetAutoSize(layout.SizedToPicture);
    image->SetPicture(SkinPictureLooks(QString::fromLatin1(layout.Picture)));
}

}  // namespace

TImageList PanelButtonLooks()
{
    return SkinImageList(QStringLiteral("imglist_btn.bmp"), QStringLiteral("imglist_btn_mask.bmp"), 75, 29,
                         6);
}

QLabel* NewLabel(QWidget* parent, const char* name)
{
    auto* label = NewControl<QLabel>(parent, name);
    label->setTextFormat(Qt::PlainText);
    return label;
}

void SetSizedText(QLabel* label, const QString& text)
{
    label->setText(text);
    label->adjustSize();
}

void ApplyPanelLayout(QWidget* panel, const TPanelLayout& layout)
{
    // Its own role too: a host panel would otherwise paint it in its own grey.
    QPalette background = panel->palette();
    background.setColor(QPalette::Window, PanelBackground);
    panel->setPalette(background);
    panel->setBackgroundRole(QPalette::Window);
    panel->setAutoFillBackground(true);

    for (const TLayoutText& text : layout.Texts)
        ApplyTextLayout(panel->findChild<QWidget*>(QLatin1String(text.Name)), text);
    for (const TLayoutPicture& picture : layout.Pictures)
        ApplyPictureLayout(panel->findChild<TImage*>(QLatin1String(picture.Name)), picture);

    const std::vector<const char*>& order = layout.TabOrder;
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(panel->findChild<QWidget*>(QLatin1String(order[i - 1])),
                             panel->findChild<QWidget*>(QLatin1String(order[i])));
}

}  // namespace quorvane
