// SPDX-License-Identifier: GPL-3.0-or-later
// A button drawn as pictures: its resting picture, and from an image list the
// looks it shows while pressed (by any mouse button) and, where it has one,
// while the pointer is over it. Click, press and release, focus and the
// screen reader's button come from QAbstractButton.
#pragma once

#include "UImageList.h"
#include "UPicture.h"

#include <QAbstractButton>
#include <QTimer>

#include <map>
#include <optional>

namespace quorvane {

class TPictureButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit TPictureButton(QWidget* parent = nullptr);

    // The resting picture; the button takes its size.
    void SetPicture(const TPicture& picture);
    // The looks of `list` the button shows: `resting` once it has been
    // pressed or passed over, `pressed` while a mouse button is held on it
    // (and while its click runs), `hover` while the pointer is over it; -1
    // for a look it does not have.
    //   SetLooks(ImgListTop, 0, -1, 1) -> BtnClose: image 1 under the pointer, image 0 after
    //   SetLooks(ImgListBtn, 0, 1)     -> BtnCalc: image 1 while held, image 0 after
    void SetLooks(const TImageList& list, int resting, int pressed, int hover = -1);

    // The look of the picture shown now at the layout's pixels.
    const QImage& Picture();

    // What a key does: Qt's click, with the pressed look shown at once, while
    // the click runs and for `lookMs` after it.
    void ClickByKey(int lookMs);

    QSize sizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    friend class test::TStartupProbe;

    TPicture& Shown();
    TPicture& ListLook(int index);

    TPicture FPicture;
    std::optional<TImageList> FList;
    std::map<int, TPicture> FLooks;  // cut from FList when first shown
    int FResting = -1;
    int FPressed = -1;
    int FHover = -1;
    bool FUsed = false;          // a list look has been shown
    bool FHeldElsewise = false;  // a mouse button other than the left is held on it
    bool FClicking = false;      // the pressed look stays while the click runs
    bool FHovering = false;      // the pointer has moved over it since it came
    QTimer FKeyLook;
};

}  // namespace quorvane
