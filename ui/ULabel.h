// SPDX-License-Identifier: GPL-3.0-or-later
// A text label that reports the mouse the way the picture controls do: a
// press with any button, and a click (left press and release over the label).
// QLabel itself answers no mouse at all.
#pragma once

#include <QLabel>

namespace quorvane {

class TLabel : public QLabel {
    Q_OBJECT
public:
    explicit TLabel(QWidget* parent = nullptr);

signals:
    void OnClick(quorvane::TLabel* sender);
    void OnMouseDown(quorvane::TLabel* sender, Qt::MouseButton button, Qt::KeyboardModifiers shift,
                     QPoint pos);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace quorvane
