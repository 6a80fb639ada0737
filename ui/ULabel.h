// SPDX-License-Identifier: GPL-3.0-or-later
// A text label that reports a press of any mouse button, as the picture
// control does (the title's label moves the window like the title picture).
// QLabel itself answers no mouse at all.
#pragma once

#include <QLabel>

namespace quorvane {

class TLabel : public QLabel {
    Q_OBJECT
public:
    explicit TLabel(QWidget* parent = nullptr);

signals:
    void OnMouseDown(quorvane::TLabel* sender, Qt::MouseButton button, Qt::KeyboardModifiers shift,
                     QPoint pos);

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

}  // namespace quorvane
