// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps the wheel away from a control that does not have the keyboard focus.
// A drop-down list changes its choice on every wheel step, so a user scrolling
// over the panel would change the threshold without noticing.
#pragma once

#include <QObject>

class QWidget;

namespace quorvane {

class TFocusWheel : public QObject {
public:
    // Watches `control` (and is owned by it): the wheel reaches it only while
    // it has the focus, and never gives it the focus.
    explicit TFocusWheel(QWidget* control);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* FControl;
};

}  // namespace quorvane
