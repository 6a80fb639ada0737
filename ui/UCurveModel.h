// SPDX-License-Identifier: GPL-3.0-or-later
// What the program and the curve plug-in say to each other. The plug-in draws
// and links the charts library; the program owns every figure and every text,
// so the plug-in needs neither the tax core nor the regional separator.
#pragma once

#include <QString>
#include <QWidget>
#include <QtPlugin>

#include <optional>
#include <vector>

namespace quorvane {

// A point of the after-tax curve, in yuan.
struct TCurvePoint {
    double Bonus = 0, AfterTax = 0;
};

// A dead zone as shaded: the open range of bonuses between From and To.
struct TCurveBand {
    double From = 0, To = 0;
};

// Everything one drawing of the curve shows, figures and words alike.
struct TCurveData {
    double From = 0, To = 0;             // the bonuses along the axis
    std::vector<TCurvePoint> Line;       // straight lines between these are the curve
    std::vector<TCurveBand> Zones;       // shaded
    std::optional<TCurvePoint> Current;  // the panel's bonus, marked
    QString CurrentText;                 // names the marked point in the legend
    QString Summary;                     // what a screen reader says about the window
};

// The program's side: the figures of the panel's current bonus.
class TCurveModel {
public:
    virtual ~TCurveModel() = default;
    virtual TCurveData Data() const = 0;
    // What the pointer over `bonus` (yuan, any double) reads out.
    virtual QString PointerText(double bonus) const = 0;
    // The label of an axis tick at `yuan`, the ticks `step` apart on an axis
    // that reaches `top`; a model may write large amounts in 万 or 亿. Whole
    // yuan, without a decimal separator, unless it does.
    virtual QString AxisText(double yuan, double step, double top) const
    {
        Q_UNUSED(step);
        Q_UNUSED(top);
        return QString::number(yuan, 'f', 0);
    }
};

// The window the plug-in makes. It draws the model's data when first shown
// and again on every Refresh.
class TCurveWindow : public QWidget {
public:
    using QWidget::QWidget;
    virtual void Refresh() = 0;
};

// The plug-in's one entry point. The window is a top-level window owned by
// `owner` (so it closes and dies with it); `model` must outlive it.
class TCurvePlugin {
public:
    virtual ~TCurvePlugin() = default;
    virtual TCurveWindow* CreateCurveWindow(const TCurveModel* model, QWidget* owner) = 0;
};

}  // namespace quorvane

#define QuorvaneCurvePlugin_iid "org.quorvane.Quorvane.CurvePlugin/1"
Q_DECLARE_INTERFACE(quorvane::TCurvePlugin, QuorvaneCurvePlugin_iid)
