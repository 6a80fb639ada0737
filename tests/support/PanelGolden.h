// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures of a whole panel for the golden-image tests, and their comparison.
// One case is a panel, a state, a palette and a scale:
//   {"salary", "calculated", "light", 1} -> tests/ui/golden/salary-calculated-light-1x.png
// A new variant (a dark palette, 2x) is a new name in PaletteNamed or a new
// scale in the test's rows, then scripts/update-goldens.sh draws its picture.
#pragma once

#include "UDesktop.h"
#include "UFrmGZ.h"
#include "UFrmNian.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

#include <cstdlib>
#include <memory>
#include <optional>

namespace quorvane::test {

struct TGoldenCase {
    QString Panel;    // "salary" or "bonus"
    QString State;    // "blank" (as created) or "calculated" (a worked example)
    QString Palette;  // "light"
    int Scale = 1;    // device pixels per layout pixel

    QString FileName() const
    {
        return QStringLiteral("%1-%2-%3-%4x.png").arg(Panel, State, Palette).arg(Scale);
    }
};

// The host area's size, the panels' size in use.
inline constexpr int GoldenWidth = 913;
inline constexpr int GoldenHeight = 425;

// The desktop palette a picture is drawn under; empty for an unknown name.
// The light one is the Fusion style's own, the same on every machine.
inline std::optional<QPalette> PaletteNamed(const QString& name)
{
    if (name == QLatin1String("light"))
        return QStyleFactory::create(QStringLiteral("Fusion"))->standardPalette();
    return std::nullopt;
}

// A desktop for panels that are only looked at.
class TSilentDesktop : public TDesktop {
public:
    void OpenUrl(const QString&) override {}
    void StartWindowMove(QWidget*) override {}
    void Minimise(QWidget*) override {}
    void ShowInformation(const QString&, const QString&) override {}
    QDate Today() const override { return {2015, 8, 18}; }  // before the reminder date
};

// Types `text` into the panel's field `name` without keys: the picture is of
// the state, and the window tests check the typing.
inline void Fill(QWidget* panel, const char* name, const char* text)
{
    panel->findChild<QLineEdit*>(QLatin1String(name))->setText(QString::fromUtf8(text));
}

// The panel of `golden` in its state, drawn into a picture of the host area's
// size at its scale, never shown on a screen (so no caret blinks in it). The
// Fusion style, the palette and the layout's fonts (installed by
// scripts/setup.sh) make it the same on every machine. Empty for an unknown case.
inline std::optional<QImage> RenderPanel(const TGoldenCase& golden)
{
    const std::optional<QPalette> palette = PaletteNamed(golden.Palette);
    if (!palette || golden.Scale < 1)
        return std::nullopt;
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setPalette(*palette);
    TSilentDesktop desktop;
    QWidget host;
    host.resize(GoldenWidth, GoldenHeight);
    std::unique_ptr<QWidget> owner;
    QWidget* panel = nullptr;
    if (golden.Panel == QLatin1String("salary")) {
        auto* salary = new TFrmGZ(&host, desktop);
        if (golden.State == QLatin1String("calculated")) {
            Fill(salary, "txtIncome", "10000");
            Fill(salary, "txtSafe", "1000");
            salary->BtnCalcClick(salary);
        }
        panel = salary;
    } else if (golden.Panel == QLatin1String("bonus")) {
        auto* bonus = new TFrmNian(&host);
        if (golden.State == QLatin1String("calculated")) {
            Fill(bonus, "txtIncome", "24000");
            bonus->BtnCalcClick(bonus);
        }
        panel = bonus;
    } else {
        return std::nullopt;
    }
    if (golden.State != QLatin1String("blank") && golden.State != QLatin1String("calculated"))
        return std::nullopt;
    panel->setGeometry(host.rect());
    QImage picture(host.size() * golden.Scale, QImage::Format_RGB32);
    picture.setDevicePixelRatio(golden.Scale);
    picture.fill(palette->color(QPalette::Window));
    QPainter painter(&picture);
    host.render(&painter);
    painter.end();
    return picture;
}

// How far two pictures of one case may differ: antialiased edges may shift a
// channel by up to ChannelTolerance, and up to MaxStrayPixels may differ by
// more (a glyph's hinting), anything beyond is a change of the look.
inline constexpr int ChannelTolerance = 48;
inline constexpr int MaxStrayPixels = 40;

// The pixels that differ by more than ChannelTolerance in any channel, or -1
// when the sizes differ. `marks`, when given, shows them in red on grey.
inline int StrayPixels(const QImage& expected, const QImage& actual, QImage* marks = nullptr)
{
    if (expected.size() != actual.size())
        return -1;
    const QImage a = expected.convertToFormat(QImage::Format_RGB32);
    const QImage b = actual.convertToFormat(QImage::Format_RGB32);
    if (marks != nullptr)
        *marks = a.convertToFormat(QImage::Format_Grayscale8).convertToFormat(QImage::Format_RGB32);
    int stray = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* rowA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* rowB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            const int dr = std::abs(qRed(rowA[x]) - qRed(rowB[x]));
            const int dg = std::abs(qGreen(rowA[x]) - qGreen(rowB[x]));
            const int db = std::abs(qBlue(rowA[x]) - qBlue(rowB[x]));
            if (dr > ChannelTolerance || dg > ChannelTolerance || db > ChannelTolerance) {
                ++stray;
                if (marks != nullptr)
                    marks->setPixel(x, y, qRgb(255, 0, 0));
            }
        }
    }
    return stray;
}

}  // namespace quorvane::test
