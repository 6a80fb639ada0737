// SPDX-License-Identifier: GPL-3.0-or-later
// The look of each whole panel against its golden picture in tests/ui/golden:
// where every control stands, its font, colour and caption, the pictures and
// the results of a worked example, all in one comparison. After a deliberate
// change of the look, scripts/update-goldens.sh draws the pictures anew
// (QUORVANE_UPDATE_GOLDENS=1 makes this suite write instead of compare).
#include "OffscreenPlatform.h"
#include "PanelGolden.h"

#include "UTUtils.h"

#include <QDir>
#include <QtTest>

using namespace quorvane;
using namespace quorvane::test;

namespace {

QString GoldenDirectory()
{
    return QStringLiteral(QUORVANE_GOLDEN_DIR);
}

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
void PanelGoldenTest::panelLooksAsItsGolden_data()
{
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("palette");
    QTest::addColumn<int>("scale");
    for (const char* panel : {"salary", "bonus"}) {
        for (const char* state : {"blank", "calculated"}) {
            for (const char* palette : {"light", "dark"}) {
                for (int scale : {1, 2}) {
                    const TGoldenCase golden{QLatin1String(panel), QLatin1String(state),
                                             QLatin1String(palette), scale};
                    QTest::newRow(qPrintable(golden.FileName()))
                        << golden.Panel << golden.State << golden.Palette << golden.Scale;
                }
            }
        }
    }
}

void PanelGoldenTest::panelLooksAsItsGolden()
{
    QFETCH(QString, panel);
    QFETCH(QString, state);
    QFETCH(QString, palette);
    QFETCH(int, scale);
    const TGoldenCase golden{panel, state, palette, scale};
    const std::optional<QImage> picture = RenderPanel(golden);
    QVERIFY(picture.has_value());
    const QString path = QDir(GoldenDirectory()).filePath(golden.FileName());
    if (qEnvironmentVariable("QUORVANE_UPDATE_GOLDENS") == QLatin1String("1")) {
        QVERIFY2(picture->save(path), qPrintable(path));
        return;
    }
    const QImage expected(path);
    QVERIFY2(!expected.isNull(), qPrintable("no golden picture " + path + ": run scripts/update-goldens.sh"));
    QImage marks;
    const int stray = StrayPixels(expected, *picture, &marks);
    if (stray < 0 || stray > MaxStrayPixels) {
        // Left beside the test for a look: what was drawn and where it differs.
        picture->save(QStringLiteral("actual-") + golden.FileName());
        marks.save(QStringLiteral("differs-") + golden.FileName());
    }
    QVERIFY2(stray >= 0, qPrintable(QStringLiteral("size %1x%2, golden %3x%4")
                                        .arg(picture->width())
                                        .arg(picture->height())
                                        .arg(expected.width())
                                        .arg(expected.height())));
    QVERIFY2(stray <= MaxStrayPixels, qPrintable(QStringLiteral("%1 pixels differ; see differs-%2 in %3")
                                                     .arg(stray)
                                                     .arg(golden.FileName(), QDir::currentPath())));
}

QTEST_MAIN(PanelGoldenTest)
#include "PanelGoldenTest.moc"
