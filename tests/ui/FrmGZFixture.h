// SPDX-License-Identifier: GPL-3.0-or-later
// The salary panel in a main window in miniature, driven as a user drives it:
// typing, Enter, presses and releases through the window, the hosts swapped.
// Shared by the panel's and the reminder's tests.
#pragma once

#include "RecordingDesktop.h"
#include "UFrmGZ.h"
#include "UImage.h"
#include "UTUtils.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

namespace quorvane::test {

inline const QString Invalid = QStringLiteral("请重新输入正确的金额!");

// Records, at the moment the reminder's box would appear, what the panel
// shows then: the tax field, the selection in txtIncome and the focus.
class TBoxWitness : public RecordingDesktop {
public:
    void ShowInformation(QWidget* owner, const QString& text, const QString& caption) override
    {
        RecordingDesktop::ShowInformation(owner, text, caption);
        const QWidget* focus = QApplication::focusWidget();
        Seen << Panel->findChild<QLineEdit*>("TxtTax")->text()
             << Panel->findChild<QLineEdit*>("txtIncome")->selectedText()
             << (focus ? focus->objectName() : QString());
    }
    QWidget* Panel = nullptr;
    QStringList Seen;
};

// The main window in miniature: two host areas swapped as the main window
// swaps them, the salary panel in one and a stand-in entry field of the bonus
// panel in the other.
struct TPanelUnderTest {
    TPanelUnderTest()
    {
        Window.resize(913, 425);
        // The main window paints in the button face and passes that role down.
        Window.setBackgroundRole(QPalette::Button);
        QPalette grey = Window.palette();
        grey.setColor(QPalette::Button, QColor(0xEF, 0xEF, 0xEF));
        grey.setColor(QPalette::Window, QColor(0xEF, 0xEF, 0xEF));
        Window.setPalette(grey);
        HostGZ = new QWidget(&Window);
        HostNian = new QWidget(&Window);
        for (QWidget* host : {HostGZ, HostNian})
            host->setGeometry(Window.rect());
        BonusField = new QLineEdit(HostNian);
        BonusField->setObjectName("txtBonus");
        HostNian->hide();
        Panel = new TFrmGZ(&Window, Desktop);
        Panel->setParent(HostGZ);
        Panel->setGeometry(HostGZ->rect());
        Panel->show();
        Desktop.Panel = Panel;
        Window.show();
        // The tests write their expected texts with a full stop.
        SetDecimalSeparator(".");
    }
    ~TPanelUnderTest() { SetDecimalSeparator("."); }

    template <class TControl = QWidget>
    TControl* Find(const char* name) const
    {
        TControl* control = Panel->findChild<TControl*>(QLatin1String(name));
        if (control == nullptr)
            qFatal("no control %s", name);
        return control;
    }
    QLineEdit* Edit(const char* name) const { return Find<QLineEdit>(name); }
    QString Text(const char* name) const
    {
        if (auto* edit = Panel->findChild<QLineEdit*>(QLatin1String(name)))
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
    void ChoosePoint(int index) const
    {
        QTest::keyClick(Find<QComboBox>("CmbPoint"), index == 0 ? Qt::Key_Home : Qt::Key_End);
    }

    // Mouse presses and releases as the window system delivers them.
    QPoint CentreOf(const char* button) const
    {
        const QWidget* control = Find(button);
        return control->mapTo(&Window, control->rect().center());
    }
    void Press(const char* button, Qt::MouseButton mouse = Qt::LeftButton) const
    {
        QTest::mousePress(Window.windowHandle(), mouse, {}, CentreOf(button));
    }
    void Release(const char* button, Qt::MouseButton mouse = Qt::LeftButton) const
    {
        QTest::mouseRelease(Window.windowHandle(), mouse, {}, CentreOf(button));
    }
    void Click(const char* button) const
    {
        Press(button);
        Release(button);
    }

    // The main window's switch between its two host areas.
    void ShowBonusHost() const
    {
        HostNian->show();
        BonusField->setFocus();
        HostGZ->hide();
    }
    void ShowSalaryHost() const
    {
        HostGZ->show();
        HostNian->hide();
    }

    QString FocusName() const
    {
        const QWidget* focus = QApplication::focusWidget();
        return focus ? focus->objectName() : QStringLiteral("(none)");
    }
    bool WholeTextSelected(const char* field) const
    {
        const QLineEdit* edit = Edit(field);
        return edit->selectedText() == edit->text() &&
               (edit->text().isEmpty() || edit->selectionStart() == 0);
    }

    // Every text the panel shows, for "nothing changed" checks.
    QStringList Snapshot() const
    {
        QStringList texts;
        for (const QLineEdit* edit : Panel->findChildren<QLineEdit*>())
            texts << edit->objectName() + "=" + edit->text();
        for (const QLabel* label : Panel->findChildren<QLabel*>())
            texts << label->objectName() + "=" + label->text();
        texts << "CmbPoint=" + Find<QComboBox>("CmbPoint")->currentText();
        return texts;
    }

    TBoxWitness Desktop;  // outlives the panel that uses it
    QWidget Window;
    QWidget* HostGZ;
    QWidget* HostNian;
    QLineEdit* BonusField;
    TFrmGZ* Panel;
};

inline const char* const MessageLabels[] = {"lblMsg_1", "lblMsg_2", "lblMsg_3", "lblMsg_4"};

}  // namespace quorvane::test
