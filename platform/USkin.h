// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures built into the program: ":/skin/<name>" from the Qt resources.
#pragma once

#include "UImageList.h"
#include "UPicture.h"

#include <QImage>
#include <QString>

namespace quorvane {

// Decodes the embedded picture ":/skin/" + name: *.jpg with libjpeg, *.bmp and
// *.png with Qt's built-in readers. The pictures are part of the program, so a
// missing or undecodable one is a broken build: the program stops (qFatal) with a
// message that names the picture, rather than showing a blank window.
//   SkinPicture("close.jpg") -> a 30 x 30 RGB32 image
QImage SkinPicture(const QString& name);

// The picture with its look for dense screens, "<stem>@2x.<ext>", where the
// skin has one. That look is decoded the first time a screen of device pixel
// ratio above 1 draws the picture, never at start-up on an ordinary screen.
//   SkinPictureLooks("close.jpg") -> close.jpg, and close@2x.jpg when drawn at 2x
TPicture SkinPictureLooks(const QString& name);

// An image list of `count` images of width x height cut from the embedded grid
// picture and its mask (see TImageList for the layout and the mask's polarity).
// Stops the program like SkinPicture when either picture is missing, cannot be
// decoded, or is too small to hold `count` cells. Where the skin has the grid
// and mask at 2x, the list draws its looks from them on dense screens.
//   SkinImageList("imglist_top.bmp", "imglist_top_mask.bmp", 30, 30, 4)
TImageList SkinImageList(const QString& gridName, const QString& maskName, int width, int height, int count);

}  // namespace quorvane
