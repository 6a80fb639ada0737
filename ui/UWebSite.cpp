// SPDX-License-Identifier: GPL-3.0-or-later
#include "UWebSite.h"

#include "QuorvaneSettings.h"
#include "UDesktop.h"

namespace quorvane {

namespace {
const char* const NoBrowserLead = "无法打开浏览器，请在浏览器中打开以下网址：\n";
const char* const NoBrowserCaption = "提示";
}  // namespace

QString NoBrowserText(const QString& url)
{
    return QString::fromUtf8(NoBrowserLead) + url;
}

void OpenWebSite(TDesktop& desktop, QWidget* owner)
{
    const QString url = QString::fromUtf8(HomePageUrl);
    if (!desktop.TryOpenUrl(url))
        desktop.ShowInformation(owner, NoBrowserText(url), QString::fromUtf8(NoBrowserCaption));
}

}  // namespace quorvane
