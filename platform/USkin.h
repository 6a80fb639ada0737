// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures built into the program: ":/skin/<name>" from the Qt resources.
#pragma once

#include "UImageList.h"
#include "UPicture.h"
#include "UPicturePiece.h"
#include "USkinFiles.h"

#include <QImage>
#include <QRegion>
#include <QString>
#include <functional>
#include <vector>

namespace quorvane {

// Decodes the embedded picture ":/skin/" + name: *.jpg with libjpeg and *.png
// with Qt's built-in reader. The pictures are part of the program, so a
// missing or undecodable one is a broken build: the program stops (qFatal) with a
// message that names the picture, rather than showing a blank window.
//   SkinPicture("close.jpg") -> a 30 x 30 RGB888 image
QImage SkinPicture(const QString& name);

// The picture with its look for dense screens, "<stem>@2x.<ext>", where the
// skin has one. For a JPEG, the look the primary screen draws (the dense one
// above ratio 1) is decoded at once on the helper thread, ready by the first
// paint; the other only the first time a screen of that kind draws it (the
// size is read from the headers meanwhile). A picture without a dense look,
// or that is not a JPEG, is decoded here and now.
//   SkinPictureLooks("close.jpg") -> close.jpg, and close@2x.jpg when drawn at 2x
TPicture SkinPictureLooks(const QString& name);

// Only the part `shown` of the embedded JPEG picture `name` (in its pixels),
// one piece per rectangle of the region, each with the pixels SkinPicture
// gives there; what lies under other controls or outside the control is never
// decoded. Stops the program like SkinPicture when the picture is missing, is
// not a JPEG, cannot be decoded there, or does not cover the region.
//   SkinPicturePieces("body.jpg", QRegion(0, 0, 933, 439) - QRegion(8, 3, 913, 425))
//     -> 4 pieces: the top 3 rows, the left 8 and right 12 columns, the last 11 rows
std::vector<TPicturePiece> SkinPicturePieces(const QString& name, const QRegion& shown);

// The same pieces for a picture control. On an ordinary screen they are
// decoded at once on the helper thread and the function waits for them; on a
// dense screen, which draws the pieces at twice the pixels, nothing is decoded
// unless the function is called.
std::function<std::vector<TPicturePiece>()> SkinBasePieces(const QString& name, const QRegion& shown);

// The same pieces at twice the pixels, for dense screens: a function giving
// the same region of "<stem>@2x.<ext>" (twice the pixels, device pixel ratio
// 2), decoded ahead on a dense screen and only when called on an ordinary
// one. Empty where the skin has no such picture.
std::function<std::vector<TPicturePiece>()> SkinDoublePieces(const QString& name, const QRegion& shown);

// The image list `looks` cut from its embedded strip (see TImageList),
// decoded the first time one of its images is drawn. Stops the program then,
// like SkinPicture, when the strip is missing, cannot be decoded, or is too
// small to hold its images. Where the skin has the strip at 2x, the list
// draws its looks from it on dense screens.
//   SkinImageList(TopButtonList) -> 4 images of 30 x 30 from imglist_top.png
TImageList SkinImageList(const TSkinList& looks);

}  // namespace quorvane
