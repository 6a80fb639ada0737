// SPDX-License-Identifier: GPL-3.0-or-later
// The panels' context menus under a dark desktop theme, with Qt's own words
// in Chinese: the panel's 复制结果 menu and each field's standard menu come up
// in the skin's light colours, and the fields' menus speak Chinese.
#include "OffscreenPlatform.h"
#include "PanelGolden.h"
#include "RecordingDesktop.h"
#include "UFrmMain.h"
#include "UQtTranslations.h"
#include "USkinPalette.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTimer>
#include <QtTest>

#include <memory>

using namespace quorvane;

// Opens a context menu on a panel or on one of its fields and checks its entries and colours. The
// palette and the translation are set once for the whole process, before any window is built. Each
// row then makes a fresh main window, switches to the panel and sends the event, while a timer
// queued beforehand reads the open menu and closes it.
class ContextMenuTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void menuKeepsTheSkinAndSpeaksChinese_data();
    void menuKeepsTheSkinAndSpeaksChinese();
};

// Under the dark desktop palette the goldens use.
void ContextMenuTest::initTestCase()
{
    // Set on the application, so a menu that merely inherited its palette would come up dark and
    // fail the colour checks.
    QApplication::setPalette(*test::PaletteNamed(QStringLiteral("dark")));
    // A failure here keeps the rows from running at all.
    QVERIFY2(InstallQtTranslations(), "Qt's Chinese translation (qt6-translations-l10n) is not installed");
}

// clang-format off
void ContextMenuTest::menuKeepsTheSkinAndSpeaksChinese_data()
{
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QString>("control");  // where the right button is pressed
    QTest::addColumn<QString>("entry");    // an entry the menu must have
    QTest::newRow("salary panel") << "FrmGZ" << "FrmGZ" << "复制结果";
    QTest::newRow("bonus panel") << "FrmNian" << "FrmNian" << "复制结果";
    QTest::newRow("salary field txtIncome") << "FrmGZ" << "txtIncome" << "全选";
    QTest::newRow("salary field TxtTax") << "FrmGZ" << "TxtTax" << "全选";
    QTest::newRow("bonus field TxtIncomeTaxed") << "FrmNian" << "TxtIncomeTaxed" << "全选";
}
// clang-format on

void ContextMenuTest::menuKeepsTheSkinAndSpeaksChinese()
{
    QFETCH(QString, panel);
    QFETCH(QString, control);
    QFETCH(QString, entry);
    RecordingDesktop desktop;
    auto window = std::make_unique<TFrmMain>(desktop);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QTest::mouseClick(window->findChild<QWidget*>(panel == "FrmGZ" ? "BtnGZ" : "BtnNian"), Qt::LeftButton);
    QWidget* shown = window->findChild<QWidget*>(panel);
    // findChild searches only below the object it is called on, so the panel would not find
    // itself.
    QWidget* target = control == panel ? shown : shown->findChild<QWidget*>(control);
    QVERIFY(target != nullptr);

    QStringList entries;
    QColor face;
    QColor text;
    // Must be queued before the event is sent: the menu runs its own event loop inside sendEvent,
    // and only there can this fire. The results are checked directly afterwards.
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        // With no menu open the list stays empty, and the entry check below fails.
        if (menu == nullptr)
            return;
        // Qt puts an entry's shortcut after a tab; only the words before it are compared.
        for (const QAction* action : menu->actions())
            entries << action->text().section(QLatin1Char('\t'), 0, 0);
        face = menu->palette().color(QPalette::Window);
        text = menu->palette().color(QPalette::WindowText);
        // Ends the menu's loop so that sendEvent returns. The colours are copied first, as the
        // menu may not outlive its closing.
        menu->close();
    });
    const QPoint at(5, 5);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
    QApplication::sendEvent(target, &event);

    QVERIFY2(entries.contains(entry), qPrintable(entries.join(QLatin1Char('|'))));
    QCOMPARE(face, SkinPalette().color(QPalette::Window));
    QCOMPARE(text, SkinPalette().color(QPalette::WindowText));
}

QTEST_MAIN(ContextMenuTest)
#include "ContextMenuTest.moc"
