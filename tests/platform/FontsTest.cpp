// SPDX-License-Identifier: GPL-3.0-or-later
// The layout faces resolve to installed fonts at their exact pixel sizes, and
// every Chinese text of the windows is drawn with real glyphs, never boxes.
#include "UFonts.h"

#include <QFontInfo>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>
#include <QtTest>

using namespace quorvane;

class FontsTest : public QObject {
    Q_OBJECT
private slots:
    void resolvesToAnInstalledFace_data();
    void resolvesToAnInstalledFace();
    void drawsEveryCharacterFromTheFace_data();
    void drawsEveryCharacterFromTheFace();
};

// clang-format off
void FontsTest::resolvesToAnInstalledFace_data()
{
    QTest::addColumn<QString>("face");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QStringList>("families");  // the Windows face or its stand-in

    QTest::newRow("window font A: MS Sans Serif 11 px") << "MS Sans Serif" << 11 << false << QStringList{"MS Sans Serif", "Liberation Sans"};
    QTest::newRow("title font B: MS Sans Serif 11 px bold") << "MS Sans Serif" << 11 << true << QStringList{"MS Sans Serif", "Liberation Sans"};
    QTest::newRow("copyright font C: MS Sans Serif 13 px") << "MS Sans Serif" << 13 << false << QStringList{"MS Sans Serif", "Liberation Sans"};
    QTest::newRow("link font D: Song 16 px") << "宋体" << 16 << false << QStringList{"宋体", "SimSun", "AR PL SungtiL GB"};
    QTest::newRow("panel entry font: FangSong 16 px, Kai standing in") << "仿宋" << 16 << false << QStringList{"仿宋", "FangSong", "AR PL KaitiM GB"};
}
// clang-format on

void FontsTest::resolvesToAnInstalledFace()
{
    QFETCH(QString, face);
    QFETCH(int, pixels);
    QFETCH(bool, bold);
    QFETCH(QStringList, families);

    const QFontInfo info(LayoutFont(face, pixels, bold));
    QVERIFY2(families.contains(info.family()), qPrintable(info.family()));
    QCOMPARE(info.pixelSize(), pixels);
    QCOMPARE(info.bold(), bold);
}

// clang-format off
void FontsTest::drawsEveryCharacterFromTheFace_data()
{
    QTest::addColumn<QString>("face");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("families");  // where the glyphs may come from

    const QStringList sans{"MS Sans Serif", "Liberation Sans", "宋体", "SimSun", "AR PL SungtiL GB"};
    const QStringList song{"宋体", "SimSun", "AR PL SungtiL GB"};
    const QStringList kai{"仿宋", "FangSong", "AR PL KaitiM GB"};
    QTest::newRow("copyright line mixes Latin and Chinese in MS Sans Serif 13 px") << "MS Sans Serif" << 13 << "Quorvane v2.0  联系: quorvane.example" << sans;
    QTest::newRow("error message in MS Sans Serif 11 px") << "MS Sans Serif" << 11 << "请重新输入正确的金额!" << sans;
    QTest::newRow("web link in Song 16 px") << "宋体" << 16 << "Quorvane  www.quorvane.example  官方网站" << song;
    QTest::newRow("formula caption with full-width minus in Song 15 px") << "宋体" << 15 << "应纳税所得额 = 税前工资 － 五险一金 － 起征点" << song;
    QTest::newRow("amount in an entry field in FangSong 16 px") << "仿宋" << 16 << "8455.00" << kai;
}
// clang-format on

void FontsTest::drawsEveryCharacterFromTheFace()
{
    QFETCH(QString, face);
    QFETCH(int, pixels);
    QFETCH(QString, text);
    QFETCH(QStringList, families);

    QTextLayout layout(text, LayoutFont(face, pixels, false));
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();

    int glyphs = 0;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QString family = run.rawFont().familyName();
        QVERIFY2(families.contains(family), qPrintable(family));
        for (quint32 index : run.glyphIndexes()) {
            QVERIFY2(index != 0, "a character fell back to the missing-glyph box");
            ++glyphs;
        }
    }
    QCOMPARE(glyphs, text.size());  // every character drawn, none dropped
}

QTEST_MAIN(FontsTest)
#include "FontsTest.moc"
