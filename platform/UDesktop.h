// SPDX-License-Identifier: GPL-3.0-or-later
// Desktop services the windows need from the system: the browser, the window
// manager's move and minimise, a modal information box and the clock. They sit
// behind this interface so that window tests can record the calls instead of
// opening a browser or waiting on a box.
#pragma once

#include <QDate>
#include <QString>

class QWidget;

namespace quorvane {

class TDesktop {
public:
    virtual ~TDesktop() = default;

    // Opens `url` with the user's default handler. A failure is ignored
    // silently: the caller sees nothing and nothing changes.
    virtual void OpenUrl(const QString& url) = 0;
    // Opens `url` as OpenUrl does and tells whether a handler could be
    // started, so that the caller can show the address instead. A desktop
    // that cannot tell answers true.
    //   no browser installed -> false
    virtual bool TryOpenUrl(const QString& url)
    {
        OpenUrl(url);
        return true;
    }
    // Lets the pointer move `window`, as if its caption bar had been pressed.
    virtual void StartWindowMove(QWidget* window) = 0;
    // Minimises `window` once control is back in the event loop, so the
    // click handler that asks for it finishes first.
    virtual void Minimise(QWidget* window) = 0;
    // A modal information box with one OK button; returns when the user has
    // closed it. The box belongs to `owner`'s window (transient for it): it
    // stays above that window and is minimised and restored with it, so a
    // window manager can never hide it on its own and leave the window deaf.
    // A key held down since before the box opened (the Enter that started
    // the calculation) never answers it: its repeats pass the box by.
    virtual void ShowInformation(QWidget* owner, const QString& text, const QString& caption) = 0;
    // The same box, telling how the user closed it: true for its OK button
    // (clicked, or Enter or Space on it), false for Esc or the window's close
    // button. A desktop that cannot tell answers true.
    virtual bool ShowInformationOk(QWidget* owner, const QString& text, const QString& caption)
    {
        ShowInformation(owner, text, caption);
        return true;
    }
    // Today's date on the local clock.
    virtual QDate Today() const = 0;
};

}  // namespace quorvane
