// SPDX-License-Identifier: GPL-3.0-or-later
#include "UResultCopy.h"

#include "UContextMenus.h"
#include "UFonts.h"
#include "UPictureButton.h"
#include "UKeyBindings.h"
#include "UKeyTable.h"
#include "UNumberText.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QShortcut>

namespace quorvane {

namespace {
// Tables are aligned by column; keep them so.
// clang-format off

const TResultLayout SalaryLayout = {
    {   // caption         value
        {"StaticText1",  "txtIncome"},
        {"StaticText2",  "txtSafe"},
        {"StaticText3",  "CmbPoint"},
        {"StaticText9",  "LblTaxableIncome"},
        {"StaticText10", "LblRate"},
        {"StaticText11", "LblDeduct"},
        {"StaticText4",  "TxtTax"},
        {"StaticText5",  "TxtAfterTax"},
    },
    {
        {"StaticText6",  "lblCalc1"},
        {"StaticText7",  "lblCalc2"},
        {"StaticText8",  "lblCalc3"},
    },
    "LblRate",
    {},
};

const TResultLayout BonusLayout = {
    {   // caption         value
        {"StaticText1",  "txtIncome"},
        {"StaticText2",  "LblAverage"},
        {"StaticText8",  "LblRate"},
        {"StaticText9",  "LblDeduct"},
        {"StaticText11", "txtTax"},
        {"StaticText12", "TxtIncomeTaxed"},
    },
    {
        {"StaticText6",  "lblCalc1"},
        {"StaticText7",  "lblCalc2"},
    },
    "LblRate",
    {"lblWarn"},
};

// clang-format on

const char* const CopyEntryText = "复制结果";

QString ShownText(const QWidget* panel, const char* name)
{
    const QWidget* control = panel->findChild<const QWidget*>(QLatin1String(name));
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return label->text();
    if (const auto* field = qobject_cast<const QLineEdit*>(control))
        return field->text();
    if (const auto* list = qobject_cast<const QComboBox*>(control))
        return list->currentText();
    return {};
}

// The cleared rate, with the separator the labels use now.
QString ClearedRate()
{
    return QString::fromStdString(ZeroRateText());
}

void MakeSelectableNow(QLabel* label)
{
    WithDefaultFont(label->font(), [label] {
        label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    });
}

// Turns a result label selectable on the first press of a mouse button on
// it, before the label itself sees that press, so the press starts the
// selection. A selectable label carries a whole text document, which costs
// every start-up more than half a megabyte and several page faults; most
// labels are never selected.
class TSelectOnPress : public QObject {
public:
    explicit TSelectOnPress(QLabel* label) : QObject(label), FLabel(label)
    {
        label->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == FLabel && event->type() == QEvent::MouseButtonPress) {
            FLabel->removeEventFilter(this);
            MakeSelectableNow(FLabel);
            deleteLater();
        }
        return false;
    }

private:
    QLabel* FLabel;
};

void MakeSelectable(QWidget* panel, const char* name)
{
    auto* label = panel->findChild<QLabel*>(QLatin1String(name));
    if (label == nullptr)
        return;
    // The pointer shows the text can be selected, as over a selectable label.
    label->setCursor(Qt::IBeamCursor);
    // Selectable by keyboard would make the label a Tab stop; a click still
    // gives it the focus, so that Ctrl+C and Shift+arrows reach it.
    label->setFocusPolicy(Qt::ClickFocus);
    // Qt's own menu here (Copy, Select All) would be English; the panel's
    // menu with "复制结果" shows instead.
    label->setContextMenuPolicy(Qt::NoContextMenu);
    new TSelectOnPress(label);
}

void ShowCopyMenu(QWidget* panel, const TResultCopy* result, const QPoint& at)
{
    QMenu menu(panel);
    QAction* copy = menu.addAction(QString::fromUtf8(CopyEntryText));
    copy->setObjectName(QStringLiteral("ActCopyResult"));
    if (const TKeyAction* row = FindKeyAction(panel->objectName(), panel->objectName())) {
        copy->setShortcut(KeyOf(*row));
        copy->setShortcutVisibleInContextMenu(true);
    }
    copy->setEnabled(!result->Text().isEmpty());
    QObject::connect(copy, &QAction::triggered, result, &TResultCopy::Copy);
    ExecSkinnedMenu(menu, panel->mapToGlobal(at));
}

}  // namespace

const TResultLayout& SalaryResultLayout()
{
    return SalaryLayout;
}

const TResultLayout& BonusResultLayout()
{
    return BonusLayout;
}

bool ShowsResult(const QWidget* panel, const TResultLayout& layout)
{
    if (ShownText(panel, layout.Rate) != ClearedRate())
        return true;
    for (const TResultRow& row : layout.Explanations)
        if (!ShownText(panel, row.Value).isEmpty())
            return true;
    return false;
}

QString ResultText(const QWidget* panel, const TResultLayout& layout)
{
    if (!ShowsResult(panel, layout))
        return {};
    QString text;
    for (const TResultRow& row : layout.Values)
        text += ShownText(panel, row.Caption) + QLatin1Char('\t') + ShownText(panel, row.Value) +
                QLatin1Char('\n');
    for (const TResultRow& row : layout.Explanations) {
        const QString line = ShownText(panel, row.Value);
        if (!line.isEmpty())
            text += ShownText(panel, row.Caption) + QLatin1Char('\n') + line + QLatin1Char('\n');
    }
    for (const char* note : layout.Notes) {
        const QString line = ShownText(panel, note);
        if (!line.isEmpty())
            text += line + QLatin1Char('\n');
    }
    return text;
}

TResultCopy::TResultCopy(QWidget* panel, const TResultLayout& layout)
    : QObject(panel), FPanel(panel), FLayout(layout)
{}

void TResultCopy::TakeShown()
{
    FText = ResultText(FPanel, FLayout);
}

void TResultCopy::Copy() const
{
    if (!FText.isEmpty())
        QGuiApplication::clipboard()->setText(FText);
}

TResultCopy* InstallResultCopy(QWidget* panel, const TResultLayout& layout)
{
    auto* result = new TResultCopy(panel, layout);
    MakeSelectable(panel, layout.Rate);
    for (const TResultRow& row : layout.Values)
        MakeSelectable(panel, row.Value);
    for (const TResultRow& row : layout.Explanations)
        MakeSelectable(panel, row.Value);

    // A right press on a picture button shows its pressed look and runs
    // nothing; a menu opening there would take the release and leave the
    // button pressed. The pictures keep the right button to themselves.
    for (TPictureButton* button : panel->findChildren<TPictureButton*>())
        button->setContextMenuPolicy(Qt::PreventContextMenu);
    panel->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(panel, &QWidget::customContextMenuRequested, panel,
                     [panel, result](const QPoint& at) { ShowCopyMenu(panel, result, at); });
    if (const TKeyAction* row = FindKeyAction(panel->objectName(), panel->objectName())) {
        // Asleep while the panel is hidden, like the panel's button keys.
        auto* shortcut = new QShortcut(KeyOf(*row), panel);
        shortcut->setContext(Qt::WindowShortcut);
        QObject::connect(shortcut, &QShortcut::activated, result, &TResultCopy::Copy);
    }
    return result;
}

}  // namespace quorvane
