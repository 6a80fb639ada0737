// SPDX-License-Identifier: GPL-3.0-or-later
// The look of the schedule window against its golden pictures in
// tests/ui/golden, under a light and a dark desktop palette (which must look
// the same as the light one), at 1x and 2x:
// the table's fonts, grid and headers, the buttons and the title, all in one
// comparison. scripts/update-goldens.sh draws them anew after a deliberate
// change (QUORVANE_UPDATE_GOLDENS=1 makes this suite write instead of compare).
#include "OffscreenPlatform.h"
#include "Golden.h"
#include "PanelGolden.h"
#include "UFrmSchedule.h"
#include "UNumberText.h"

#include <QtTest>

using namespace quorvane;
using namespace quorvane::test;

namespace {

// Glyph edges that a font's hinting moves between machines.
constexpr int MaxStrayPixels = 40;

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

// clang-format off
void ScheduleGoldenTest::windowLooksAsItsGolden_data()
{
    QTest::addColumn<QString>("palette");
    QTest::addColumn<int>("scale");
    for (const char* palette : {"light", "dark"}) {
        for (int scale : {1, 2})
            QTest::addRow("schedule-%s-%dx.png", palette, scale) << QString::fromLatin1(palette) << scale;
    }
}
// clang-format on

void ScheduleGoldenTest::windowLooksAsItsGolden()
{
    QFETCH(QString, palette);
    QFETCH(int, scale);
    const QImage picture = RenderSchedule(*PaletteNamed(palette), scale);
    const QString problem =
        CheckGolden(picture, GoldenFile(QStringLiteral("schedule"), palette, scale), palette, MaxStrayPixels);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

QTEST_MAIN(ScheduleGoldenTest)
#include "ScheduleGoldenTest.moc"
