// SPDX-License-Identifier: GPL-3.0-or-later
#include "UResultCopy.h"

#include "UContextMenus.h"
#include "UFonts.h"
#include "UPictureButton.h"
#include "UKeyBindings.h"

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

const char* const CopyEntryText = "复制结果";

QString ShownText(const QWidget* control)
{
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return label->text();
    if (const auto* field = qobject_cast<const QLineEdit*>(control))
        return field->text();
    if (const auto* list = qobject_cast<const QComboBox*>(control))
        return list->currentText();
    return {};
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

void MakeSelectable(QWidget* control)
{
    auto* label = qobject_cast<QLabel*>(control);
    if (label == nullptr)
        return;  // fields and lists are selectable anyway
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

void ShowCopyMenu(QWidget* panel, const TResultCopy* result, const TRowKey& key, const QPoint& at)
{
    QMenu menu(panel);
    QAction* copy = menu.addAction(QString::fromUtf8(CopyEntryText));
    copy->setObjectName(QStringLiteral("ActCopyResult"));
    if (key.Key != nullptr) {
        copy->setShortcut(KeyOf(key.Key));
        copy->setShortcutVisibleInContextMenu(true);
    }
    copy->setEnabled(!result->Text().isEmpty());
    QObject::connect(copy, &QAction::triggered, result, &TResultCopy::Copy);
    ExecSkinnedMenu(menu, panel->mapToGlobal(at));
}

}  // namespace

QString ResultText(const std::vector<TCopyLine>& lines)
{
    QString text;
    for (const TCopyLine& line : lines)
        if (line.Part == TCopyPart::Value)
            text += line.Caption->text() + QLatin1Char('\t') + ShownText(line.Value) + QLatin1Char('\n');
    for (const TCopyLine& line : lines) {
        const QString shown = ShownText(line.Value);
        if (line.Part == TCopyPart::Explanation && !shown.isEmpty())
            text += line.Caption->text() + QLatin1Char('\n') + shown + QLatin1Char('\n');
    }
    for (const TCopyLine& line : lines) {
        const QString shown = ShownText(line.Value);
        if (line.Part == TCopyPart::Note && !shown.isEmpty())
            text += shown + QLatin1Char('\n');
    }
    return text;
}

TResultCopy::TResultCopy(QWidget* panel, std::vector<TCopyLine> lines, std::function<bool()> showsResult)
    : QObject(panel), FLines(std::move(lines)), FShowsResult(std::move(showsResult))
{}

void TResultCopy::TakeShown()
{
    FText = FShowsResult() ? ResultText(FLines) : QString();
}

void TResultCopy::Copy() const
{
    if (!FText.isEmpty())
        QGuiApplication::clipboard()->setText(FText);
}

TResultCopy* InstallResultCopy(QWidget* panel, std::vector<TCopyLine> lines, const TRowKey& key,
                               std::function<bool()> showsResult)
{
    for (const TCopyLine& line : lines)
        MakeSelectable(line.Value);
    auto* result = new TResultCopy(panel, std::move(lines), std::move(showsResult));

    // A right press on a picture button shows its pressed look and runs
    // nothing; a menu opening there would take the release and leave the
    // button pressed. The pictures keep the right button to themselves.
    for (TPictureButton* button : panel->findChildren<TPictureButton*>())
        button->setContextMenuPolicy(Qt::PreventContextMenu);
    panel->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(panel, &QWidget::customContextMenuRequested, panel,
                     [panel, result, key](const QPoint& at) { ShowCopyMenu(panel, result, key, at); });
    if (key.Key != nullptr) {
        // Asleep while the panel is hidden, like the panel's button keys.
        auto* shortcut = new QShortcut(KeyOf(key.Key), panel);
        shortcut->setContext(Qt::WindowShortcut);
        QObject::connect(shortcut, &QShortcut::activated, result, &TResultCopy::Copy);
    }
    return result;
}

}  // namespace quorvane
