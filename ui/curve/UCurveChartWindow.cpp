// SPDX-License-Identifier: GPL-3.0-or-later
#include "UCurveChartWindow.h"

#include <QAreaSeries>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QKeyEvent>
#include <QLegendMarker>
#include <QLineSeries>
#include <QMouseEvent>
#include <QScatterSeries>
#include <QToolTip>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace quorvane {

namespace {

// The window's look; it owns its colours, whatever the desktop's theme.
const QColor CurveColour(0x00, 0x00, 0xFF);
const QColor ZoneColour(0xFF, 0x00, 0x00, 0x40);
const QColor MarkColour(0xFF, 0x00, 0x00);
constexpr int WindowWidth = 640;
constexpr int WindowHeight = 420;
constexpr double MarginShare = 0.08;  // room above and below the curve

QString Words(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

// A tick every 1, 2 or 5 times a power of ten, five to eight over the span,
// so that the labels are round numbers wherever the range starts.
double RoundStep(double span)
{
    const double rough = std::max(span, 1.0) / 8;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (double factor : {1.0, 2.0, 5.0}) {
        if (factor * power >= rough)
            return factor * power;
    }
    return 10 * power;
}

// Round ticks labelled by the program, in 万 or 亿 on long axes so that a
// label of 10^12 still fits; the amounts to the cent are in the legend and
// the tooltip.
QValueAxis* NewAxis(const TCurveModel& model, const char* title, double low, double high)
{
    auto* axis = new QCategoryAxis;
    axis->setTitleText(Words(title));
    axis->setRange(low, high);
    axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    const double step = RoundStep(high - low);
    // A tick on the axis's start ends the category that starts before it.
    axis->setStartValue(low - step);
    const double first = std::ceil(low / step);
    for (double index = first; index * step <= high; ++index)
        axis->append(model.AxisText(index * step, step, high), index * step);
    return axis;
}

}  // namespace

TCurveChartWindow::TCurveChartWindow(const TCurveModel* model, QWidget* owner)
    : TCurveWindow(owner, Qt::Window), FModel(model)
{
    setObjectName(QStringLiteral("FrmCurve"));
    setWindowTitle(Words("年终奖税后曲线"));
    setAccessibleName(windowTitle());
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);

    ChartCurve = new QChartView(this);
    ChartCurve->setObjectName(QStringLiteral("ChartCurve"));
    ChartCurve->setRenderHint(QPainter::Antialiasing);
    ChartCurve->setFocusPolicy(Qt::NoFocus);
    ChartCurve->viewport()->setMouseTracking(true);
    ChartCurve->viewport()->installEventFilter(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(ChartCurve);
    setFocusPolicy(Qt::StrongFocus);
    resize(WindowWidth, WindowHeight);
    Refresh();
}

void TCurveChartWindow::Refresh()
{
    const TCurveData data = FModel->Data();
    double low = data.Line.empty() ? 0 : data.Line.front().AfterTax;
    double high = low;
    for (const TCurvePoint& point : data.Line) {
        low = std::min(low, point.AfterTax);
        high = std::max(high, point.AfterTax);
    }
    const double margin = std::max(1.0, (high - low) * MarginShare);
    low = std::max(0.0, low - margin);
    high += margin;

    QChart* old = ChartCurve->chart();
    auto* chart = new QChart;
    chart->setTheme(QChart::ChartThemeLight);
    chart->setBackgroundRoundness(0);
    chart->setTitle(windowTitle());
    QFont titleFont = chart->titleFont();
    titleFont.setPixelSize(15);
    titleFont.setBold(true);
    chart->setTitleFont(titleFont);
    chart->legend()->setAlignment(Qt::AlignBottom);
    ChartCurve->setChart(chart);
    delete old;

    AddZones(data, low, high);
    AddCurve(data);
    AddMark(data);
    AddAxes(data, low, high);
    setAccessibleDescription(data.Summary);
    ChartCurve->setAccessibleName(windowTitle());
    ChartCurve->setAccessibleDescription(data.Summary);
}

// Each zone is a band from the bottom to the top of the plot; only the first
// band has a legend entry.
void TCurveChartWindow::AddZones(const TCurveData& data, double low, double high)
{
    QChart* chart = ChartCurve->chart();
    bool named = false;
    for (const TCurveBand& band : data.Zones) {
        auto* top = new QLineSeries;
        auto* bottom = new QLineSeries;
        top->append(std::max(band.From, data.From), high);
        top->append(std::min(band.To, data.To), high);
        bottom->append(std::max(band.From, data.From), low);
        bottom->append(std::min(band.To, data.To), low);
        auto* area = new QAreaSeries(top, bottom);
        // An area series does not own its edges: they go with it.
        top->setParent(area);
        bottom->setParent(area);
        area->setName(Words("无效区间"));
        area->setColor(ZoneColour);
        area->setBorderColor(Qt::transparent);
        chart->addSeries(area);
        for (QLegendMarker* marker : chart->legend()->markers(area))
            marker->setVisible(!named);
        named = true;
    }
}

void TCurveChartWindow::AddCurve(const TCurveData& data)
{
    auto* curve = new QLineSeries;
    curve->setName(Words("税后收入"));
    curve->setPen(QPen(CurveColour, 2));
    for (const TCurvePoint& point : data.Line)
        curve->append(point.Bonus, point.AfterTax);
    ChartCurve->chart()->addSeries(curve);
}

void TCurveChartWindow::AddMark(const TCurveData& data)
{
    if (!data.Current)
        return;
    auto* mark = new QScatterSeries;
    mark->setName(data.CurrentText);
    mark->setColor(MarkColour);
    mark->setBorderColor(MarkColour);
    mark->setMarkerSize(10);
    mark->append(data.Current->Bonus, data.Current->AfterTax);
    ChartCurve->chart()->addSeries(mark);
}

void TCurveChartWindow::AddAxes(const TCurveData& data, double low, double high)
{
    QChart* chart = ChartCurve->chart();
    QValueAxis* bonusAxis = NewAxis(*FModel, "年终奖金（元）", data.From, data.To);
    QValueAxis* afterTaxAxis = NewAxis(*FModel, "税后收入（元）", low, high);
    chart->addAxis(bonusAxis, Qt::AlignBottom);
    chart->addAxis(afterTaxAxis, Qt::AlignLeft);
    for (QAbstractSeries* series : chart->series()) {
        series->attachAxis(bonusAxis);
        series->attachAxis(afterTaxAxis);
    }
}

// Esc is the calculators' Reset key too; the curve claims it while it has
// the keyboard, so that Esc closes the curve and never resets the panel.
bool TCurveChartWindow::event(QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        event->accept();
        return true;
    }
    return TCurveWindow::event(event);
}

void TCurveChartWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    // The program's Quit key works here as in the main window, which it closes.
    if (event->keyCombination() == QKeyCombination(Qt::ControlModifier, Qt::Key_Q)) {
        (parentWidget() != nullptr ? parentWidget()->window() : this)->close();
        return;
    }
    TCurveWindow::keyPressEvent(event);
}

bool TCurveChartWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ChartCurve->viewport() && event->type() == QEvent::MouseMove)
        ShowPointer(static_cast<QMouseEvent*>(event)->position().toPoint());
    return TCurveWindow::eventFilter(watched, event);
}

// Inside the plot the pointer's bonus and what it leaves; outside, nothing.
void TCurveChartWindow::ShowPointer(const QPoint& position)
{
    QChart* chart = ChartCurve->chart();
    const QPointF scene = ChartCurve->mapToScene(position);
    const QPointF inChart = chart->mapFromScene(scene);
    if (!chart->plotArea().contains(inChart)) {
        QToolTip::hideText();
        return;
    }
    const QPointF value = chart->mapToValue(inChart);
    QToolTip::showText(ChartCurve->viewport()->mapToGlobal(position), FModel->PointerText(value.x()),
                       ChartCurve->viewport());
}

}  // namespace quorvane
