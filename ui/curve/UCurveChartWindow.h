// SPDX-License-Identifier: GPL-3.0-or-later
// The after-tax curve of the year-end bonus, drawn with Qt Charts: the curve
// over a range of bonuses, its dead zones shaded, the panel's bonus marked,
// and the pointer's bonus and after-tax amount in a tooltip. Esc closes it;
// Ctrl+Q closes the main window, and so the program, as it does there.
#pragma once

#include "UCurveModel.h"

class QChart;
class QChartView;

namespace quorvane {

class TCurveChartWindow : public TCurveWindow {
public:
    TCurveChartWindow(const TCurveModel* model, QWidget* owner);

    // Draws the model's current data again: the range, the zones, the mark.
    void Refresh() override;

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void AddCurve(const TCurveData& data);
    void AddZones(const TCurveData& data, double low, double high);
    void AddMark(const TCurveData& data);
    void AddAxes(const TCurveData& data, double low, double high);
    void ShowPointer(const QPoint& position);

    const TCurveModel* FModel;
    QChartView* ChartCurve = nullptr;
};

}  // namespace quorvane
