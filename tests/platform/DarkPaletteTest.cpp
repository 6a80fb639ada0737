// SPDX-License-Identifier: GPL-3.0-or-later
// The dark desktop palette the look tests and the snapshot command draw the
// windows under. Those compare the dark pictures with the light ones, so a
// role that a light theme shares with it would let a window that takes that
// role from the desktop pass unseen.
#include "UDarkPalette.h"

#include <QStyle>
#include <QStyleFactory>
#include <QtTest>

#include <memory>

using namespace quorvane;

class DarkPaletteTest : public QObject {
    Q_OBJECT
private slots:
    void everyRoleDiffersFromALightTheme_data();
    void everyRoleDiffersFromALightTheme();
    void textIsLightOnDarkGrounds();
};

// clang-format off
void DarkPaletteTest::everyRoleDiffersFromALightTheme_data()
{
    QTest::addColumn<QPalette::ColorRole>("role");
    QTest::newRow("Window, the panels' ground") << QPalette::Window;
    QTest::newRow("WindowText, the captions") << QPalette::WindowText;
    QTest::newRow("Base, the entry fields") << QPalette::Base;
    QTest::newRow("AlternateBase, the table's second rows") << QPalette::AlternateBase;
    QTest::newRow("Text, the entered amounts") << QPalette::Text;
    QTest::newRow("Button, the push buttons' face") << QPalette::Button;
    QTest::newRow("ButtonText, their words") << QPalette::ButtonText;
    QTest::newRow("Highlight, the selection") << QPalette::Highlight;
    QTest::newRow("HighlightedText, the selected text") << QPalette::HighlightedText;
    QTest::newRow("ToolTipBase, the hints' ground") << QPalette::ToolTipBase;
    QTest::newRow("ToolTipText, the hints' words") << QPalette::ToolTipText;
}
// clang-format on

void DarkPaletteTest::everyRoleDiffersFromALightTheme()
{
    QFETCH(QPalette::ColorRole, role);
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    const QPalette light = fusion->standardPalette();
    const QPalette dark = DarkDesktopPalette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        QVERIFY2(dark.color(group, role) != light.color(group, role),
                 qPrintable(dark.color(group, role).name()));
}

// What makes it a dark theme's: the grounds dark, their text light (value
// above and below the middle of 0 to 255).
void DarkPaletteTest::textIsLightOnDarkGrounds()
{
    const QPalette dark = DarkDesktopPalette();
    const std::pair<QPalette::ColorRole, QPalette::ColorRole> pairs[] = {
        {QPalette::Window, QPalette::WindowText},
        {QPalette::Base, QPalette::Text},
        {QPalette::Button, QPalette::ButtonText},
        {QPalette::ToolTipBase, QPalette::ToolTipText},
    };
    for (const auto& [ground, text] : pairs) {
        QVERIFY2(dark.color(ground).value() < 128, qPrintable(dark.color(ground).name()));
        QVERIFY2(dark.color(text).value() > 128, qPrintable(dark.color(text).name()));
    }
}

QTEST_MAIN(DarkPaletteTest)
#include "DarkPaletteTest.moc"
