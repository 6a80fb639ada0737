// SPDX-License-Identifier: GPL-3.0-or-later
// Opening the product web site, from the links, F1 and the new-version
// reminder alike.
#pragma once

#include <QString>

class QWidget;

namespace quorvane {

class TDesktop;

// The box's words when no browser could be started: the address follows on a
// line of its own, so that the user can open it by hand.
//   NoBrowserText("https://quorvane.example/")
//     -> "无法打开浏览器，请在浏览器中打开以下网址：\nhttps://quorvane.example/"
QString NoBrowserText(const QString& url);

// Opens HomePageUrl with the desktop's browser; where none can be started, an
// information box owned by `owner`'s window says so and shows the address.
void OpenWebSite(TDesktop& desktop, QWidget* owner);

}  // namespace quorvane
