// SPDX-License-Identifier: GPL-3.0-or-later
// The skin's files as the program that draws them (tools/make_skin) and the
// program that shows them both name them: the dense pictures' names and the
// image lists, each with the size of its images and which look is which.
#pragma once

#include <QString>

namespace quorvane {

// The same picture drawn at twice the pixels for screens of device pixel
// ratio above 1, named as Qt names such pictures.
//   DoubleName("close.jpg") -> "close@2x.jpg"
inline QString DoubleName(const QString& name)
{
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    return name.left(dot) + QStringLiteral("@2x") + name.mid(dot);
}

// An image list: a PNG strip of `Count` images of Width x Height side by
// side, image i at x = i * Width; its alpha decides which pixels are drawn.
struct TSkinList {
    const char* File;
    int Width;
    int Height;
    int Count;
};

// ImgListTop: the two small buttons of the title, each normal and then under the pointer.
inline constexpr TSkinList TopButtonList{"imglist_top.png", 30, 30, 4};
inline constexpr int CloseNormalLook = 0;
inline constexpr int CloseHoverLook = 1;
inline constexpr int MiniNormalLook = 2;
inline constexpr int MiniHoverLook = 3;

// ImgListBtn, the same in both panels: each button resting and then pressed.
inline constexpr TSkinList PanelButtonList{"imglist_btn.png", 75, 29, 6};
inline constexpr int CalcRestingLook = 0;
inline constexpr int CalcPressedLook = 1;
inline constexpr int ResetRestingLook = 2;
inline constexpr int ResetPressedLook = 3;
inline constexpr int ReverseRestingLook = 4;
inline constexpr int ReversePressedLook = 5;

// The third large button of the title band, choosing the calculator of the
// current rules; its resting look is also the layout's picture annual.jpg.
inline constexpr TSkinList AnnualTileList{"imglist_annual.png", 94, 94, 3};
inline constexpr int AnnualTileRestingLook = 0;
inline constexpr int AnnualTilePressedLook = 1;
inline constexpr int AnnualTileHoverLook = 2;

// The small button "填写" beside the special deductions' field, resting and
// then pressed; the resting look is also the layout's picture fillin.jpg.
inline constexpr TSkinList FillInButtonList{"imglist_fillin.png", 60, 24, 2};
inline constexpr int FillInRestingLook = 0;
inline constexpr int FillInPressedLook = 1;

}  // namespace quorvane
