// SPDX-License-Identifier: GPL-3.0-or-later
// The picture control (what the desktop toolkit calls TImage): shows one picture
// and reports the mouse. Every button of the program is one of these.
#pragma once

#include "UPicturePiece.h"

#include <QImage>
#include <QWidget>
#include <vector>

namespace quorvane {

class TImage : public QWidget {
    Q_OBJECT
public:
    explicit TImage(QWidget* parent = nullptr);

    void SetPicture(const QImage& picture);  // a null QImage is the empty picture
    const QImage& Picture() const;           // null for a picture set in pieces
    // A picture of which only the pieces that can be seen were decoded, drawn
    // unscaled from the control's top-left corner; the rest of the control
    // shows what lies beneath it. Replaces the whole picture, and is replaced
    // by the next SetPicture. A piece whose pixels have a device pixel ratio
    // above 1 lies at its rectangle divided by that ratio.
    void SetPicturePieces(std::vector<TPicturePiece> pieces);
    const std::vector<TPicturePiece>& PicturePieces() const;

    // The control takes its picture's size whenever a non-empty picture is set
    // (an empty picture leaves the size as it is).
    void SetAutoSize(bool on);
    void SetStretch(bool on);           // scale the picture to the control
    void SetCenter(bool on);            // centre an unscaled picture in the control
    void SetHint(const QString& hint);  // standard tooltip
    void SetHandPointer(bool on);       // hand pointer instead of the arrow

signals:
    // A left press and a left release over the same control; emitted before the
    // release's OnMouseUp. A handler may run a nested event loop (a modal box).
    void OnClick(quorvane::TImage* sender);
    // A press with any button captures the mouse: the release reaches the pressed
    // control wherever it happens. Positions are in the control's coordinates.
    void OnMouseDown(quorvane::TImage* sender, Qt::MouseButton button, Qt::KeyboardModifiers shift,
                     QPoint pos);
    void OnMouseMove(quorvane::TImage* sender, Qt::KeyboardModifiers shift, QPoint pos);
    void OnMouseUp(quorvane::TImage* sender, Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint pos);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QRect PictureRect() const;
    void ApplyAutoSize();

    QImage FPicture;
    std::vector<TPicturePiece> FPieces;
    bool FAutoSize = false;
    bool FStretch = false;
    bool FCenter = false;
    bool FClicked = false;  // a left press here is waiting for its release
};

}  // namespace quorvane
