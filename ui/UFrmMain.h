// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: a borderless 933 x 583 window made of pictures that hosts
// one calculator panel at a time.
#pragma once

#include "UFrmMainTable.h"

#include <QIcon>
#include <QWidget>

namespace quorvane {

class TDesktop;
class TFrmSalary;
class TFrmBonus;
class TFrmAnnual;

// The controls are the window's own members, made from MainTable().
class TFrmMain : public QWidget, private TMainControls {
    Q_OBJECT
public:
    // Builds the window from its layout, centres it on the screen and, as
    // the last step, runs FormCreate. The window does not show itself.
    explicit TFrmMain(TDesktop& desktop, QWidget* parent = nullptr);

    // Event handlers. Each receives its sender; the button, shift state and
    // position are received as the events deliver them and ignored.
    void FormCreate(QObject* sender);
    void Image2MouseDown(QObject* sender, Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint pos);
    void BtnCloseClick(QObject* sender);
    void BtnMiniClick(QObject* sender);
    void BtnGZClick(QObject* sender);
    void BtnNianClick(QObject* sender);
    void BtnAnnualClick(QObject* sender);
    void LblHomeClick(QObject* sender);
    void LblCopyClick(QObject* sender);

    // The panels, each null until the window first shows it; the window owns them.
    TFrmSalary* SalaryPanel() const { return FSalaryPanel; }
    TFrmBonus* BonusPanel() const { return FBonusPanel; }
    TFrmAnnual* AnnualPanel() const { return FAnnualPanel; }

private:
    void ApplyLook();
    void ConnectHandlers();
    void ShowSalaryPanel();
    void ShowBonusPanel();
    void ShowAnnualPanel();
    // The chosen host shown and filling Panel1, the others hidden.
    void ShowHost(QWidget* chosen);
    void OpenHomePage();

    TDesktop& FDesktop;  // browser, window moves and minimising
    TFrmSalary* FSalaryPanel = nullptr;
    TFrmBonus* FBonusPanel = nullptr;
    TFrmAnnual* FAnnualPanel = nullptr;
};

// The window's size in its own pixels; every picture of the skin is drawn for it.
inline constexpr QSize MainWindowSize(933, 583);

// Where the window's top-left corner goes: centred on the screen's available
// area; on a screen too narrow for it, its right end (close and minimise) on
// the screen; never above the screen.
//   WindowPlace({933, 583}, {0, 0, 1280, 1024}) -> (174, 221)
//   WindowPlace({933, 583}, {0, 0, 800, 600})   -> (-133, 9)
QPoint WindowPlace(QSize window, QRect available);

// Where a window opened from the main window goes: beside `owner` (right,
// else left, below or above) where it fits in `available` without covering
// it, else over its right part, away from the fields; always on the screen.
//   BesidePlace({174, 221, 933, 583}, {640, 420}, {0, 0, 2560, 1024}) -> (1107, 221)
//   BesidePlace({0, 0, 933, 583}, {640, 420}, {0, 0, 1280, 1024})    -> (0, 583)
QPoint BesidePlace(QRect owner, QSize window, QRect available);

// Shows `window`, a window of its own opened from `panel`, in front: at its
// BesidePlace beside the main window when it was not shown yet, else where
// the user left it.
void ShowBeside(QWidget* window, const QWidget* panel);

// The application icon in all its sizes, for the program and its windows;
// each image is decoded when first asked for.
QIcon ApplicationIcon();

}  // namespace quorvane
