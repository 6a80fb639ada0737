// SPDX-License-Identifier: GPL-3.0-or-later
// The look of each whole panel against its golden picture in tests/ui/golden:
// where every control stands, its font, colour and caption, the pictures and
// the results of a worked example, all in one comparison. After a deliberate
// change of the look, scripts/update-goldens.sh draws the pictures anew
// (QUORVANE_UPDATE_GOLDENS=1 makes this suite write instead of compare). The
// dark desktop palette is compared with the light pictures.
#include "OffscreenPlatform.h"
#include "PanelGolden.h"

#include "UNumberText.h"

#include <QtTest>

using namespace quorvane;
using namespace quorvane::test;

namespace {

// Antialiased edges and a glyph's hinting may move a few pixels.
constexpr int MaxStrayPixels = 40;

}  // namespace

class PanelGoldenTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void panelLooksAsItsGolden_data();
    void panelLooksAsItsGolden();
};

void PanelGoldenTest::initTestCase()
{
    SetDecimalSeparator(".");
}

// Every case that has a golden picture; a new variant is a new row here.
// clang-format off
void PanelGoldenTest::panelLooksAsItsGolden_data()
{
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("palette");
    QTest::addColumn<int>("scale");
    for (const char* panel : {"salary", "bonus", "annual"}) {
        for (const char* state : {"blank", "calculated"}) {
            for (const char* palette : {"light", "dark"}) {
                for (int scale : {1, 2}) {
                    const TGoldenCase golden{QLatin1String(panel), QLatin1String(state),
                                             QLatin1String(palette), scale};
                    QTest::newRow(qPrintable(golden.FileName())) << golden.Panel << golden.State << golden.Palette << golden.Scale;
                }
            }
        }
    }
}
// clang-format on

void PanelGoldenTest::panelLooksAsItsGolden()
{
    QFETCH(QString, panel);
    QFETCH(QString, state);
    QFETCH(QString, palette);
    QFETCH(int, scale);
    const TGoldenCase golden{panel, state, palette, scale};
    const std::optional<QImage> picture = RenderPanel(golden);
    QVERIFY(picture.has_value());
    const QString differs = CheckGolden(*picture, golden.FileName(), palette, MaxStrayPixels);
    QVERIFY2(differs.isEmpty(), qPrintable(differs));
}

QTEST_MAIN(PanelGoldenTest)
#include "PanelGoldenTest.moc"
