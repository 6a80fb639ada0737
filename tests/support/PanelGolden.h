// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures of a whole panel for the golden-image tests (Golden.h).
// One case is a panel, a state, a palette and a scale:
//   {"salary", "calculated", "dark", 1} -> tests/ui/golden/salary-calculated-light-1x.png
// The comprehensive-income panel calculated shows the worked example of 2024.
// A new variant (a palette, a scale) is a new name in PaletteNamed or a new
// scale in the test's rows; a new look, scripts/update-goldens.sh.
#pragma once

#include "UControlBuilder.h"
#include "UFrmMain.h"
#include "Golden.h"
#include "ReminderDates.h"
#include "UDarkPalette.h"
#include "UFrmSalary.h"
#include "UFrmAnnual.h"
#include "UFrmBonus.h"
#include "USilentDesktop.h"

#include <QApplication>
#include <QComboBox>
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
    QString Panel;    // "salary", "bonus" or "annual"
    QString State;    // "blank" (as created) or "calculated" (a worked example)
    QString Palette;  // "light" or "dark"
    int Scale = 1;    // device pixels per layout pixel

    QString FileName() const { return GoldenFile(Panel + QLatin1Char('-') + State, Palette, Scale); }
};

// The host area's size, the panels' size in use.
inline constexpr int GoldenWidth = PanelArea.Width;
inline constexpr int GoldenHeight = PanelArea.Height;

// The desktop palette a picture is drawn under; empty for an unknown name.
// The light one is the Fusion style's own, the same on every machine; the
// dark one a dark desktop theme's (UDarkPalette.h): the panels must look the
// same under both.
inline std::optional<QPalette> PaletteNamed(const QString& name)
{
    if (name == QLatin1String("light")) {
        const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
        return fusion->standardPalette();
    }
    if (name == QLatin1String("dark"))
        return DarkDesktopPalette();
    return std::nullopt;
}

// The day the comprehensive-income panel is drawn on, so that its blank look
// (the year list opens on today's year) keeps still.
inline QDate GoldenDay()
{
    return QDate(2026, 6, 1);
}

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
    // No reminder yet; the comprehensive-income panel on its own day.
    TSilentDesktop desktop(golden.Panel == QLatin1String("annual") ? GoldenDay() : ReminderDate());
    QWidget host;
    host.resize(GoldenWidth, GoldenHeight);
    std::unique_ptr<QWidget> owner;
    QWidget* panel = nullptr;
    if (golden.Panel == QLatin1String("salary")) {
        auto* salary = new TFrmSalary(&host, desktop);
        if (golden.State == QLatin1String("calculated")) {
            Fill(salary, "txtIncome", "10000");
            Fill(salary, "txtSafe", "1000");
            salary->BtnCalcClick(salary);
        }
        panel = salary;
    } else if (golden.Panel == QLatin1String("bonus")) {
        auto* bonus = new TFrmBonus(&host);
        if (golden.State == QLatin1String("calculated")) {
            Fill(bonus, "txtIncome", "24000");
            bonus->BtnCalcClick(bonus);
        }
        panel = bonus;
    } else if (golden.Panel == QLatin1String("annual")) {
        auto* annual = new TFrmAnnual(&host, desktop, TScheduleServices{});
        if (golden.State == QLatin1String("calculated")) {
            annual->findChild<QComboBox*>(QStringLiteral("CmbYear"))->setCurrentIndex(2024 - FirstPanelYear);
            Fill(annual, "txtIncome", "10000");
            Fill(annual, "txtSafe", "2000");
            Fill(annual, "txtBonus", "36000");
            annual->BtnCalcClick(annual);
        }
        panel = annual;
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

}  // namespace quorvane::test
