// SPDX-License-Identifier: GPL-3.0-or-later
// The main window as the snapshot command draws it, compared with the golden
// images tests/ui/golden/window-* (scripts/update-goldens.sh redraws them): each
// panel, blank and after a calculation, under a light and a dark desktop
// palette (both against the light picture), at device pixel ratio 1 and 2. A
// few pixels may differ where antialiasing does; a caption that vanished under
// a dark theme, or pictures doubled pixel by pixel at 2x, differ in hundreds.
#include "Golden.h"

#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QtTest>

namespace {

using namespace quorvane::test;

const QString Snapshot = QStringLiteral(QUORVANE_SNAPSHOT);

// The windows' clock: the comprehensive-income panel opens on its year.
const QString SnapshotDay = QStringLiteral("2026-06-01");

// At most this many differing pixels per layout pixel's worth of device pixels (scale^2 each).
constexpr int AllowedPerScale = 24;

int Allowed(int scale)
{
    return AllowedPerScale * scale * scale;
}

bool Matches(const QImage& shown, const QImage& golden, int scale)
{
    return DifferingPixels(golden, shown) <= Allowed(scale);
}

}  // namespace

class WindowGoldenTest : public QObject {
    Q_OBJECT
private slots:
    void windowLooksAsItsGolden_data();
    void windowLooksAsItsGolden();
    void comparisonCatchesAVanishedCaption();
    void comparisonCatchesDoubledPictures();
};

// clang-format off
void WindowGoldenTest::windowLooksAsItsGolden_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("palette");
    QTest::addColumn<int>("scale");
    QTest::addColumn<QString>("golden");
    const QList<std::pair<QString, QStringList>> shots = {
        {"window-salary-blank", {"window", "salary"}},
        {"window-salary-calculated", {"salarycalc", "10000", "1000"}},
        {"window-bonus-blank", {"window", "bonus"}},
        {"window-bonus-calculated", {"bonuscalc", "24000"}},
        {"window-annual-blank", {"window", "annual"}},
        {"window-annual-calculated", {"annualcalc", "2024", "10000", "2000", "36000"}},
    };
    for (const auto& [shot, arguments] : shots) {
        for (const QString palette : {"light", "dark"}) {
            for (int scale : {1, 2}) {
                const QString name = QStringLiteral("%1-%2-%3x").arg(shot, palette).arg(scale);
                QTest::newRow(qPrintable(name)) << arguments << palette << scale << GoldenFile(shot, palette, scale);
            }
        }
    }
}
// clang-format on

void WindowGoldenTest::windowLooksAsItsGolden()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, palette);
    QFETCH(int, scale);
    QFETCH(QString, golden);
    const QString out = QDir::temp().filePath(QStringLiteral("quorvane-golden-%1-%2-%3")
                                                  .arg(QCoreApplication::applicationPid())
                                                  .arg(palette, golden));
    QProcess snapshot;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::number(scale));
    environment.insert(QStringLiteral("QUORVANE_SNAPSHOT_PALETTE"), palette);
    environment.insert(QStringLiteral("QUORVANE_SNAPSHOT_DATE"), SnapshotDay);
    snapshot.setProcessEnvironment(environment);
    snapshot.start(Snapshot, arguments + QStringList{out});
    QVERIFY(snapshot.waitForFinished(60000));
    QVERIFY2(snapshot.exitCode() == 0, snapshot.readAllStandardError().constData());
    const QImage shown = QImage(out).convertToFormat(QImage::Format_RGB32);
    QFile::remove(out);
    QCOMPARE(shown.size(), QSize(933, 583) * scale);
    const QString differs = CheckGolden(shown, golden, palette, Allowed(scale));
    QVERIFY2(differs.isEmpty(), qPrintable(differs));
}

// The comparison itself: the caption 税前工资 painted over in the panel's
// white, as a dark theme's white text on the white panel shows it.
void WindowGoldenTest::comparisonCatchesAVanishedCaption()
{
    for (int scale : {1, 2}) {
        const QImage golden = LoadGolden(QStringLiteral("window-salary-blank-light-%1x.png").arg(scale));
        QVERIFY(!golden.isNull());
        QImage blank = golden;
        // StaticText1 at (30, 45) of the panel, which stands at (8, 124).
        QPainter(&blank).fillRect(QRect(38 * scale, 169 * scale, 90 * scale, 17 * scale), Qt::white);
        QVERIFY(DifferingPixels(golden, blank) > 0);
        QVERIFY2(!Matches(blank, golden, scale), qPrintable(QString::number(DifferingPixels(golden, blank))));
    }
}

// The 1x window doubled pixel by pixel is what pictures without a 2x look
// would show at 2x next to sharp text.
void WindowGoldenTest::comparisonCatchesDoubledPictures()
{
    const QImage single = LoadGolden(QStringLiteral("window-salary-blank-light-1x.png"));
    const QImage dense = LoadGolden(QStringLiteral("window-salary-blank-light-2x.png"));
    QVERIFY(!single.isNull() && !dense.isNull());
    const QImage doubled = single.scaled(single.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    QVERIFY2(!Matches(doubled, dense, 2), qPrintable(QString::number(DifferingPixels(dense, doubled))));
}

QTEST_MAIN(WindowGoldenTest)
#include "WindowGoldenTest.moc"
