// SPDX-License-Identifier: GPL-3.0-or-later
// The salary panel in a main window in miniature, driven as a user drives it:
// typing, Enter, presses and releases through the window, the hosts swapped.
// Shared by the panel's and the reminder's tests.
#pragma once

#include "UControlBuilder.h"
#include "UFrmMain.h"
#include "PanelDriver.h"
#include "RecordingDesktop.h"
#include "UFrmSalary.h"
#include "UImage.h"
#include "UNumberText.h"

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
struct TPanelUnderTest : TPanelDriver {
    TPanelUnderTest()
    {
        Window.resize(BoxRect(PanelArea).size());
        // The main window paints in the button face and passes that role down.
        Window.setBackgroundRole(QPalette::Button);
        QPalette grey = Window.palette();
        grey.setColor(QPalette::Button, QColor(0xEF, 0xEF, 0xEF));
        grey.setColor(QPalette::Window, QColor(0xEF, 0xEF, 0xEF));
        Window.setPalette(grey);
        SalaryHost = new QWidget(&Window);
        BonusHost = new QWidget(&Window);
        for (QWidget* host : {SalaryHost, BonusHost})
            host->setGeometry(Window.rect());
        BonusField = new QLineEdit(BonusHost);
        BonusField->setObjectName("txtBonus");
        BonusHost->hide();
        Panel = new TFrmSalary(&Window, Desktop);
        Panel->setParent(SalaryHost);
        Panel->setGeometry(SalaryHost->rect());
        Panel->show();
        Desktop.Panel = Panel;
        Window.show();
        Drive(&Window, Panel);
        // The tests write their expected texts with a full stop.
        SetDecimalSeparator(".");
    }
    ~TPanelUnderTest() { SetDecimalSeparator("."); }

    void ChoosePoint(int index) const
    {
        QTest::keyClick(Find<QComboBox>("CmbPoint"), index == 0 ? Qt::Key_Home : Qt::Key_End);
    }

    // The main window's switch between its two host areas.
    void ShowBonusHost() const
    {
        BonusHost->show();
        BonusField->setFocus();
        SalaryHost->hide();
    }
    void ShowSalaryHost() const
    {
        SalaryHost->show();
        BonusHost->hide();
    }

    TBoxWitness Desktop;  // outlives the panel that uses it
    QWidget Window;
    QWidget* SalaryHost;
    QWidget* BonusHost;
    QLineEdit* BonusField;
    TFrmSalary* Panel;
};

inline const char* const MessageLabels[] = {"lblMsg_1", "lblMsg_2", "lblMsg_3", "lblMsg_4"};

}  // namespace quorvane::test
