// SPDX-License-Identifier: GPL-3.0-or-later
// Drives a panel in a shown window as a user does: keys typed into its fields,
// Enter, mouse presses and releases through the window system; and reads back
// its texts, focus and selection. One driver for both panels' window tests.
#pragma once

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QtTest>

namespace quorvane::test {

class TPanelDriver {
public:
    // The window receiving the mouse and the panel whose controls are driven.
    void Drive(QWidget* window, QWidget* panel)
    {
        FWindow = window;
        FPanel = panel;
    }

    template <class TControl = QWidget>
    TControl* Find(const char* name) const
    {
        TControl* control = FPanel->findChild<TControl*>(QLatin1String(name));
        if (control == nullptr)
            qFatal("the panel has no control called %s", name);
        return control;
    }
    QLineEdit* Edit(const char* name) const { return Find<QLineEdit>(name); }
    QString Text(const char* name) const
    {
        if (auto* edit = FPanel->findChild<QLineEdit*>(QLatin1String(name)))
            return edit->text();
        return Find<QLabel>(name)->text();
    }

    // Clicks into the field, selects all and types over it.
    void Type(const char* field, const QString& text) const
    {
        QLineEdit* edit = Edit(field);
        QTest::mouseClick(edit, Qt::LeftButton);
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
    }
    void Enter(const char* field, Qt::Key key = Qt::Key_Return) const { QTest::keyClick(Edit(field), key); }

    // Mouse presses and releases as the window system delivers them.
    QPoint CentreOf(const char* button) const
    {
        const QWidget* control = Find(button);
        return control->mapTo(FWindow, control->rect().center());
    }
    void Press(const char* button, Qt::MouseButton mouse = Qt::LeftButton) const
    {
        QTest::mousePress(FWindow->windowHandle(), mouse, {}, CentreOf(button));
    }
    void Release(const char* button, Qt::MouseButton mouse = Qt::LeftButton) const
    {
        QTest::mouseRelease(FWindow->windowHandle(), mouse, {}, CentreOf(button));
    }
    void Click(const char* button) const
    {
        Press(button);
        Release(button);
    }

    QString FocusName() const
    {
        const QWidget* focus = QApplication::focusWidget();
        return focus != nullptr ? focus->objectName() : QStringLiteral("(none)");
    }
    bool WholeTextSelected(const char* field) const
    {
        const QLineEdit* edit = Edit(field);
        return edit->selectedText() == edit->text() && (edit->text().isEmpty() || edit->hasSelectedText());
    }
    bool SizedToText(const char* name) const
    {
        const QLabel* label = Find<QLabel>(name);
        return label->size() == label->sizeHint();
    }

    // Every text the panel shows, by control.
    QMap<QString, QString> AllTexts() const
    {
        QMap<QString, QString> texts;
        for (const QLineEdit* edit : FPanel->findChildren<QLineEdit*>())
            texts[edit->objectName()] = edit->text();
        for (const QLabel* label : FPanel->findChildren<QLabel*>())
            texts[label->objectName()] = label->text();
        for (const QComboBox* list : FPanel->findChildren<QComboBox*>())
            texts[list->objectName()] = list->currentText();
        return texts;
    }
    // The same as "name=text" lines, for "nothing changed" checks.
    QStringList Snapshot() const
    {
        QStringList lines;
        const QMap<QString, QString> texts = AllTexts();
        for (auto it = texts.cbegin(); it != texts.cend(); ++it)
            lines << it.key() + "=" + it.value();
        return lines;
    }

private:
    QWidget* FWindow = nullptr;
    QWidget* FPanel = nullptr;
};

}  // namespace quorvane::test
