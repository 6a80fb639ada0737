// SPDX-License-Identifier: GPL-3.0-or-later
// The look of the schedule window against its golden pictures in
// tests/ui/golden, under a light and a dark desktop palette, at 1x and 2x:
// the table's fonts, grid and headers, the buttons and the title, all in one
// comparison. scripts/update-goldens.sh draws them anew after a deliberate
// change (QUORVANE_UPDATE_GOLDENS=1 makes this suite write instead of compare).
#include "OffscreenPlatform.h"
#include "PanelGolden.h"
#include "UFrmSchedule.h"
#include "UTUtils.h"

#include <QDir>
#include <QtTest>

using namespace quorvane;
using namespace quorvane::test;

namespace {

// A year whose pay rises in July, so that the rate moves within the table.
TPlanInput GoldenYear()
{
    TPlanInput input;
    input.Year = 2024;
    for (int month = 1; month <= 12; ++month) {
        const TMoney salary = month < 7 ? 1'500'000 : 2'200'000;
        input.Months.push_back({month, {salary, 0, 300'000, 200'000, 0}});
    }
    return input;
}

// The window in its year, drawn into a picture at `scale`, never shown.
QImage RenderSchedule(const QPalette& palette, int scale)
{
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setPalette(palette);
    TFrmSchedule window(nullptr, TScheduleServices{});
    window.SetPlan(GoldenYear());
    QImage picture(window.size() * scale, QImage::Format_RGB32);
    picture.setDevicePixelRatio(scale);
    picture.fill(palette.color(QPalette::Window));
    QPainter painter(&picture);
    window.render(&painter);
    painter.end();
    return picture;
}

}  // namespace

class ScheduleGoldenTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void windowLooksAsItsGolden_data();
    void windowLooksAsItsGolden();
};

void ScheduleGoldenTest::initTestCase()
{
    SetDecimalSeparator(".");
}

void ScheduleGoldenTest::windowLooksAsItsGolden_data()
{
    QTest::addColumn<QString>("palette");
    QTest::addColumn<int>("scale");
    for (const char* palette : {"light", "dark"}) {
        for (int scale : {1, 2})
            QTest::addRow("schedule-%s-%dx.png", palette, scale) << QString::fromLatin1(palette) << scale;
    }
}

void ScheduleGoldenTest::windowLooksAsItsGolden()
{
    QFETCH(QString, palette);
    QFETCH(int, scale);
    const QString name = QStringLiteral("schedule-%1-%2x.png").arg(palette).arg(scale);
    const QImage picture = RenderSchedule(*PaletteNamed(palette), scale);
    const QString path = QDir(QStringLiteral(QUORVANE_GOLDEN_DIR)).filePath(name);
    if (qEnvironmentVariable("QUORVANE_UPDATE_GOLDENS") == QLatin1String("1")) {
        QVERIFY2(picture.save(path), qPrintable(path));
        return;
    }
    const QImage expected(path);
    QVERIFY2(!expected.isNull(), qPrintable("no golden picture " + path + ": run scripts/update-goldens.sh"));
    QImage marks;
    const int stray = StrayPixels(expected, picture, &marks);
    if (stray < 0 || stray > MaxStrayPixels) {
        // Left beside the test for a look: what was drawn and where it differs.
        picture.save(QStringLiteral("actual-") + name);
        marks.save(QStringLiteral("differs-") + name);
    }
    QVERIFY2(stray >= 0, "the window's size changed");
    QVERIFY2(stray <= MaxStrayPixels, qPrintable(QStringLiteral("%1 pixels differ; see differs-%2 in %3")
                                                     .arg(stray)
                                                     .arg(name, QDir::currentPath())));
}

QTEST_MAIN(ScheduleGoldenTest)
#include "ScheduleGoldenTest.moc"
