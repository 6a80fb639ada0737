// SPDX-License-Identifier: GPL-3.0-or-later
#include "UFrmSchedule.h"

#include "UControlBuilder.h"
#include "UFonts.h"
#include "UPanelLayout.h"
#include "UPlanOutput.h"
#include "UScheduleModel.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>
#include <QTableView>

namespace quorvane {

namespace {

// clang-format off
// Each column wide enough for its header and a salary of millions.
const int ColumnWidths[TScheduleModel::ColumnCount] = {50, 100, 100, 100, 130, 50, 110, 110, 100};
// clang-format on

constexpr int RowHeight = 24;  // an entry field's
constexpr int HeaderHeight = 26;
constexpr int WindowWidth = 882;
constexpr int WindowHeight = 407;

QString Words(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

}  // namespace

TScheduleServices DesktopScheduleServices()
{
    TScheduleServices services;
    services.ChooseSaveFile = [](QWidget* owner, const QString& suggested) {
        return QFileDialog::getSaveFileName(owner, Words("保存为 CSV"), suggested, Words("CSV 文件 (*.csv)"));
    };
    services.ShowProblem = [](QWidget* owner, const QString& text) {
        QMessageBox::warning(owner, Words("逐月明细"), text);
    };
    return services;
}

TFrmSchedule::TFrmSchedule(QWidget* owner, TScheduleServices services)
    : QWidget(owner, Qt::Window), FServices(std::move(services))
{
    setObjectName(QStringLiteral("FrmSchedule"));
    setWindowTitle(Words("逐月明细"));
    setAccessibleName(windowTitle());
    // White before its controls are made: set afterwards, the panel's palette
    // would be handed down to each of them again.
    PaintPanelWhite(this);
    BuildControls<TScheduleControls>(*this, this, ScheduleTable());
    SetUpGrid();
    ConnectHandlers();
    setFixedSize(WindowWidth, WindowHeight);
}

TFrmSchedule::~TFrmSchedule() = default;

void TFrmSchedule::SetUpGrid()
{
    FModel = new TScheduleModel(this);
    GridSchedule->setModel(FModel);
    QHeaderView* header = GridSchedule->horizontalHeader();
    header->setFont(
        LayoutFont(Words(ScheduleHeaderFont.Face), ScheduleHeaderFont.Pixels, ScheduleHeaderFont.Bold));
    header->setFixedHeight(HeaderHeight);
    header->setHighlightSections(false);
    for (int column = 0; column < TScheduleModel::ColumnCount; ++column)
        header->resizeSection(column, ColumnWidths[column]);
    header->setSectionResizeMode(QHeaderView::Fixed);
    // The month column names each row; a second row number would say it again.
    GridSchedule->verticalHeader()->hide();
    GridSchedule->verticalHeader()->setDefaultSectionSize(RowHeight);
    GridSchedule->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    GridSchedule->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    GridSchedule->setSelectionMode(QAbstractItemView::SingleSelection);
    GridSchedule->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                  QAbstractItemView::AnyKeyPressed);
}

void TFrmSchedule::ConnectHandlers()
{
    connect(BtnCopy, &QPushButton::clicked, this, &TFrmSchedule::CopyTable);
    connect(BtnSaveCsv, &QPushButton::clicked, this, &TFrmSchedule::SaveCsv);
    connect(FModel, &TScheduleModel::PlanEdited, this, [this] {
        ShowMessage({});
        emit PlanEdited();
    });
    connect(FModel, &TScheduleModel::EditRefused, this,
            [this] { ShowMessage(Words("请重新输入正确的金额!")); });
    GridSchedule->installEventFilter(this);
}

bool TFrmSchedule::SetPlan(const TPlanInput& input)
{
    ShowMessage({});
    return FModel->SetPlan(input);
}

const TPlanInput& TFrmSchedule::Plan() const
{
    return FModel->Plan();
}

const TPlanResult& TFrmSchedule::Result() const
{
    return FModel->Result();
}

QString TFrmSchedule::TableText() const
{
    return FModel->TableText();
}

void TFrmSchedule::CopyTable()
{
    QApplication::clipboard()->setText(TableText());
}

bool TFrmSchedule::SaveCsv()
{
    const QString suggested = QStringLiteral("%1-%2.csv").arg(windowTitle()).arg(Plan().Year);
    const QString path = FServices.ChooseSaveFile(this, suggested);
    if (path.isEmpty())
        return false;
    TPlanReport report;
    report.Input = Plan();
    report.Result = Result();
    const std::string text = PlanMonthsCsv(report);
    QSaveFile file(path);
    const bool written =
        file.open(QIODevice::WriteOnly) &&
        file.write(text.data(), static_cast<qint64>(text.size())) == static_cast<qint64>(text.size()) &&
        file.commit();
    if (!written)
        FServices.ShowProblem(this, Words("无法保存文件：%1\n%2").arg(path, file.errorString()));
    return written;
}

void TFrmSchedule::ShowMessage(const QString& text)
{
    SetSizedText(lblMsg, text);
}

// Esc closes the window and never reaches a panel's Reset behind it; an
// editor open in the table still takes its own Esc first.
bool TFrmSchedule::event(QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        event->accept();
        return true;
    }
    return QWidget::event(event);
}

void TFrmSchedule::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

// The table would copy its current cell alone: Ctrl+C in it is the window's
// key, the whole table.
bool TFrmSchedule::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == GridSchedule &&
        (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        if (event->type() == QEvent::KeyPress)
            CopyTable();
        event->accept();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace quorvane
