// SPDX-License-Identifier: GPL-3.0-or-later
// What the curve window draws for the comprehensive-income panel: the range
// around the panel's bonus, the dead zones of the monthly-converted table in
// it, a line that is the after-tax curve to the cent (against the published
// table: 3 000 3 % / 0, 12 000 10 % / 210, 25 000 20 % / 1 410, ...), the
// marked bonus and every text a person or a screen reader meets.
#include "UNumberText.h"
#include "UYearBonusCurveModel.h"

#include <QtTest>

#include <cmath>
#include <limits>

using namespace quorvane;

namespace {

constexpr TMoney Yuan(TMoney yuan)
{
    return yuan * 100;
}

// The separate bonus's after-tax amount from the table as printed.
TMoney PublishedAfterTax(TMoney bonus)
{
    static const TMoney bounds[] = {3000, 12000, 25000, 35000, 55000, 80000};
    static const int rates[] = {3, 10, 20, 25, 30, 35, 45};
    static const TMoney quick[] = {0, 210, 1410, 2660, 4410, 7160, 15160};
    if (bonus <= 0)
        return bonus;
    int row = 0;
    while (row < 6 && bonus > Yuan(bounds[row]) * 12)
        ++row;
    const TMoney exact = bonus * rates[row] - Yuan(quick[row]) * 100;  // hundredths of a cent
    return bonus - (exact + 50) / 100;
}

TMoney Cents(double yuan)
{
    return std::llround(yuan * 100);
}

TCurveData DataFor(std::optional<TMoney> bonus)
{
    TYearBonusCurveModel model;
    model.SetBonus(bonus);
    return model.Data();
}

}  // namespace

class YearBonusCurveModelTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void emptyPanelShowsTheFirstThreeZones();
    void rangeAroundTheBonus_data();
    void rangeAroundTheBonus();
    void lineIsTheCurveToTheCent_data();
    void lineIsTheCurveToTheCent();
    void panelsBonusIsMarkedAndSpoken();
    void pointerReadsOutBonusAndAfterTax_data();
    void pointerReadsOutBonusAndAfterTax();
    void commaSeparatorInEveryAmount();
    void largeAmountsOnTheAxesAreAbbreviated();
};

void YearBonusCurveModelTest::init()
{
    SetDecimalSeparator(".");
}

void YearBonusCurveModelTest::emptyPanelShowsTheFirstThreeZones()
{
    const TCurveData data = DataFor(std::nullopt);
    QCOMPARE(data.From, 0.0);
    QCOMPARE(data.To, 350000.0);
    QCOMPARE(data.Zones.size(), std::size_t{3});
    QCOMPARE(data.Zones[0].From, 36000.0);
    QCOMPARE(data.Zones[0].To, 38566.67);
    QCOMPARE(data.Zones[1].From, 144000.0);
    QCOMPARE(data.Zones[1].To, 160500.0);
    QCOMPARE(data.Zones[2].From, 300000.0);
    QCOMPARE(data.Zones[2].To, 318333.33);
    QVERIFY(!data.Current);
    QVERIFY(data.CurrentText.isEmpty());
    QCOMPARE(data.Summary,
             QStringLiteral("图中的无效区间：36000.00 至 38566.67 元；144000.00 至 160500.00 元；"
                            "300000.00 至 318333.33 元。"));
}

void YearBonusCurveModelTest::rangeAroundTheBonus_data()
{
    QTest::addColumn<TMoney>("bonus");
    QTest::addColumn<double>("from");
    QTest::addColumn<double>("to");
    QTest::addColumn<int>("zones");
    // clang-format off
    // 36 000 .. 160 500, a tenth (12 450) each side.
    QTest::newRow("inside the first zone")     << Yuan(37000) << 23550.0 << 172950.0 << 2;
    // 0 .. 38 566.67, a tenth 3 856.66 (whole cents) above.
    QTest::newRow("on the first bound")        << Yuan(36000) << 0.0 << 42423.33 << 1;
    // 144 000 .. 318 333.33, a tenth 17 433.33 each side.
    QTest::newRow("between two zones")         << Yuan(200000) << 126566.67 << 335766.66 << 2;
    // 960 000 .. 2 000 000, a tenth 104 000 each side.
    QTest::newRow("above the last bound")      << Yuan(2000000) << 856000.0 << 2104000.0 << 1;
    QTest::newRow("beyond the largest amount") << MaxMoney * 10 << 0.0 << 1e12 << 6;
    // clang-format on
}

void YearBonusCurveModelTest::rangeAroundTheBonus()
{
    QFETCH(TMoney, bonus);
    QFETCH(double, from);
    QFETCH(double, to);
    QFETCH(int, zones);
    const TCurveData data = DataFor(bonus);
    QCOMPARE(data.From, from);
    QCOMPARE(data.To, to);
    QCOMPARE(static_cast<int>(data.Zones.size()), zones);
    QCOMPARE(data.Line.front().Bonus, from);
    QCOMPARE(data.Line.back().Bonus, to);
}

void YearBonusCurveModelTest::lineIsTheCurveToTheCent_data()
{
    QTest::addColumn<std::optional<TMoney>>("bonus");
    QTest::newRow("empty panel") << std::optional<TMoney>();
    QTest::newRow("in the first zone") << std::optional<TMoney>(Yuan(37000));
    QTest::newRow("a large bonus") << std::optional<TMoney>(Yuan(1000000));
    QTest::newRow("the largest amount") << std::optional<TMoney>(MaxMoney);
}

// Straight lines between the points stay within a cent of the after-tax
// amount of every bonus sampled, and the curve drops at each bound.
void YearBonusCurveModelTest::lineIsTheCurveToTheCent()
{
    QFETCH(std::optional<TMoney>, bonus);
    const TCurveData data = DataFor(bonus);
    QVERIFY(data.Line.size() >= 2);
    for (const TCurvePoint& point : data.Line)
        QCOMPARE(Cents(point.AfterTax), PublishedAfterTax(Cents(point.Bonus)));
    for (std::size_t i = 0; i + 1 < data.Line.size(); ++i) {
        const TMoney from = Cents(data.Line[i].Bonus), to = Cents(data.Line[i + 1].Bonus);
        if (to - from == 1) {
            // A drop: one cent more of bonus, the whole bonus at the higher rate.
            QVERIFY(data.Line[i + 1].AfterTax < data.Line[i].AfterTax);
            continue;
        }
        for (int sample = 1; sample < 50; ++sample) {
            const TMoney cents = from + (to - from) * sample / 50;
            const double share = static_cast<double>(cents - from) / static_cast<double>(to - from);
            const double drawn =
                data.Line[i].AfterTax + share * (data.Line[i + 1].AfterTax - data.Line[i].AfterTax);
            QVERIFY2(std::fabs(drawn * 100 - static_cast<double>(PublishedAfterTax(cents))) <=
                         1 + 1e-6 * drawn,
                     qPrintable(QString::number(cents)));
        }
    }
}

void YearBonusCurveModelTest::panelsBonusIsMarkedAndSpoken()
{
    // 37 000 / 12 = 3 083.33: 10 % less 210 = 3 490.00 of tax.
    const TCurveData data = DataFor(Yuan(37000));
    QVERIFY(data.Current);
    QCOMPARE(data.Current->Bonus, 37000.0);
    QCOMPARE(data.Current->AfterTax, 33510.0);
    QCOMPARE(data.CurrentText, QStringLiteral("当前奖金 37000.00 元，税后 33510.00 元"));
    QCOMPARE(data.Summary,
             QStringLiteral("图中的无效区间：36000.00 至 38566.67 元；144000.00 至 160500.00 元。"
                            "当前奖金 37000.00 元，税后 33510.00 元。"));
    // Without a result the mark goes.
    QVERIFY(!DataFor(std::nullopt).Current);
    // Above the largest amount it is drawn at the largest.
    QCOMPARE(DataFor(MaxMoney * 10).Current->Bonus, 1e12);
}

void YearBonusCurveModelTest::pointerReadsOutBonusAndAfterTax_data()
{
    QTest::addColumn<double>("bonus");
    QTest::addColumn<QString>("text");
    // clang-format off
    QTest::newRow("in a zone")         << 37000.0 << QStringLiteral("奖金 37000.00 元，税后 33510.00 元（无效区间）");
    QTest::newRow("on a bound")        << 36000.0 << QStringLiteral("奖金 36000.00 元，税后 34920.00 元");
    QTest::newRow("a cent above")      << 36000.01 << QStringLiteral("奖金 36000.01 元，税后 32610.01 元（无效区间）");
    QTest::newRow("at a zone's end")   << 38566.67 << QStringLiteral("奖金 38566.67 元，税后 34920.00 元");
    QTest::newRow("between cents")     << 36000.004 << QStringLiteral("奖金 36000.00 元，税后 34920.00 元");
    QTest::newRow("below zero")        << -5.0 << QStringLiteral("奖金 0.00 元，税后 0.00 元");
    QTest::newRow("not a number")      << std::numeric_limits<double>::quiet_NaN() << QStringLiteral("奖金 0.00 元，税后 0.00 元");
    QTest::newRow("beyond the range")  << 1e300 << QStringLiteral("奖金 1000000000000.00 元，税后 550000015160.00 元");
    // clang-format on
}

void YearBonusCurveModelTest::pointerReadsOutBonusAndAfterTax()
{
    QFETCH(double, bonus);
    QFETCH(QString, text);
    TYearBonusCurveModel model;
    model.SetBonus(Yuan(37000));
    QCOMPARE(model.PointerText(bonus), text);
}

void YearBonusCurveModelTest::commaSeparatorInEveryAmount()
{
    SetDecimalSeparator(",");
    TYearBonusCurveModel model;
    model.SetBonus(3700050);
    QCOMPARE(model.PointerText(38566.67), QStringLiteral("奖金 38566,67 元，税后 34920,00 元"));
    const TCurveData data = model.Data();
    // 37 000.50 × 10 % − 210 = 3 490.05.
    QCOMPARE(data.CurrentText, QStringLiteral("当前奖金 37000,50 元，税后 33510,45 元"));
    QVERIFY(data.Summary.startsWith(QStringLiteral("图中的无效区间：36000,00 至 38566,67 元；")));
    QCOMPARE(model.AxisText(1.5e8, 5e7, 1e9), QStringLiteral("1,5亿"));
}

void YearBonusCurveModelTest::largeAmountsOnTheAxesAreAbbreviated()
{
    TYearBonusCurveModel model;
    QCOMPARE(model.AxisText(15000, 5000, 60000), QStringLiteral("15000"));
    QCOMPARE(model.AxisText(400000, 50000, 500000), QStringLiteral("40万"));
    QCOMPARE(model.AxisText(1.5e8, 5e7, 1e9), QStringLiteral("1.5亿"));
    QCOMPARE(model.AxisText(0, 50000, 500000), QStringLiteral("0"));
}

QTEST_MAIN(YearBonusCurveModelTest)
#include "YearBonusCurveModelTest.moc"
