// SPDX-License-Identifier: GPL-3.0-or-later
// A link: a line of text, drawn as a plain label draws it (at the top left of
// its box, in its font and window-text colour), that is a button: a left
// click, its key or a screen reader's Press action clicks it.
#pragma once

#include <QAbstractButton>

namespace quorvane {

class TLinkButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit TLinkButton(QWidget* parent = nullptr);

    // The text's own size, as a label sized to its text takes it.
    QSize sizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace quorvane
