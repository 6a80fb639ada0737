// SPDX-License-Identifier: GPL-3.0-or-later
// The picture control (what the desktop toolkit calls TImage): shows one picture
// and reports the mouse. The title band, the body, the tax table and the title
// icon are these; the buttons are TPictureButton.
#pragma once

#include "ULazy.h"
#include "UPicture.h"
#include "UPicturePiece.h"

#include <QImage>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

namespace quorvane {

class TImageList;

class TImage : public QWidget {
    Q_OBJECT
public:
    explicit TImage(QWidget* parent = nullptr);

    // A null picture is the empty picture. On a screen of device pixel ratio
    // above 1 the control draws the picture's dense look where it has one.
    void SetPicture(const TPicture& picture);
    const QImage& Picture();  // the look at the layout's pixels
    // A picture of which only the pieces that can be seen were decoded, drawn
    // unscaled from the control's top-left corner; the rest of the control
    // shows what lies beneath it. Replaces the whole picture, and is replaced
    // by the next SetPicture. `loadPieces` gives the pieces at the layout's
    // pixels and runs at most once, when they are first drawn or asked for;
    // `loadDouble` gives the same pieces at twice the pixels (device pixel
    // ratio 2) and runs at most once, the first time the control is painted on
    // a screen of ratio above 1.
    void SetPicturePieces(std::function<std::vector<TPicturePiece>()> loadPieces,
                          std::function<std::vector<TPicturePiece>()> loadDouble = {});

    // The control takes its picture's size whenever a non-empty picture is set
    // (an empty picture leaves the size as it is).
    void SetAutoSize(bool on);
    void SetStretch(bool on);  // scale the picture to the control
    void SetCenter(bool on);   // centre an unscaled picture in the control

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
    friend class test::TStartupProbe;
    using TPieces = std::vector<TPicturePiece>;

    QRect PictureRect() const;
    void ApplyAutoSize();

    const TPieces& PiecesForRatio(qreal ratio);

    TPicture FPicture;
    std::optional<TLazy<TPieces>> FPieces;  // at the layout's pixels, while pieces are shown
    std::optional<TLazy<TPieces>> FDoublePieces;
    bool FAutoSize = false;
    bool FStretch = false;
    bool FCenter = false;
    bool FClicked = false;    // a left press here is waiting for its release
    bool FFirstPaint = true;  // the picture has not been drawn at its own size yet
};

// Replaces the control's picture by image `index` of `list`: the picture is
// cleared, then a new bitmap of the list's image size gets the image drawn at
// (0, 0) through its mask. Without a list or with an index outside it the
// control is left with the empty picture. A control sized to its picture takes
// the image's size.
//   ShowListImage(BtnClose, &ImgListTop, 1)  -> BtnClose shows the 30 x 30 hover look
//   ShowListImage(BtnClose, &ImgListTop, 4)  -> BtnClose shows nothing
void ShowListImage(TImage* image, TImageList* list, int index);

}  // namespace quorvane
