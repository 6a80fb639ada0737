// SPDX-License-Identifier: GPL-3.0-or-later
#include "UQtDesktop.h"

#include "UKeyRepeat.h"
#include "USkinPalette.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QUrl>
#include <QWidget>
#include <QWindow>

namespace quorvane {

namespace {

// Moves a window with the pointer for window systems without a move of their
// own (no window manager, offscreen). It watches the whole application
// because the press that started it holds the mouse grab on some child
// control, and it ends itself on the first release. As a child of the window
// it also ends when the window is destroyed mid-move.
class TPointerDrag : public QObject {
public:
    explicit TPointerDrag(QWidget* window)
        : QObject(window), FWindow(window), FOffset(QCursor::pos() - window->pos())
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseMove:
            FollowPointer(static_cast<QMouseEvent*>(event));
            break;
        case QEvent::MouseButtonRelease:
            deleteLater();
            QCoreApplication::instance()->removeEventFilter(this);
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void FollowPointer(const QMouseEvent* event)
    {
        FWindow->move(event->globalPosition().toPoint() - FOffset);
    }

    QWidget* FWindow;
    QPoint FOffset;  // pointer position relative to the window's corner
};

// The information box. Only a key pressed while it is up answers it: the
// repeats of a key held since before (the Enter or Ctrl+Enter that started a
// calculation) are swallowed, or a held key would answer box after box. Esc
// and the window's close button close it without its OK.
class TInformationBox : public QMessageBox {
public:
    TInformationBox(QWidget* owner, const QString& text, const QString& caption)
        : QMessageBox(QMessageBox::Information, caption, text, QMessageBox::Ok, owner)
    {
        // Its text on its own face, in the skin's colours like the window's;
        // the address of a box that tells one can be selected and copied.
        setPalette(SkinPalette());
        setTextInteractionFlags(Qt::TextSelectableByMouse);
        connect(button(QMessageBox::Ok), &QAbstractButton::clicked, this, [this] { FOk = true; });
    }

    // Shows the box until it is closed; true when by its OK button.
    bool Ask()
    {
        QCoreApplication::instance()->installEventFilter(this);
        exec();
        QCoreApplication::instance()->removeEventFilter(this);
        return FOk;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The key goes to the focused button first, which would click on Enter.
        const bool key = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease ||
                         event->type() == QEvent::ShortcutOverride;
        if (key && watched->isWidgetType() &&
            (watched == this || isAncestorOf(static_cast<QWidget*>(watched))) &&
            FRepeat.IsRepeat(*static_cast<QKeyEvent*>(event)))
            return true;
        return QMessageBox::eventFilter(watched, event);
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        // QMessageBox would click its only button, OK, on Esc.
        if (event->matches(QKeySequence::Cancel)) {
            reject();
            return;
        }
        QMessageBox::keyPressEvent(event);
    }

private:
    bool FOk = false;
    TKeyRepeat FRepeat;
};

}  // namespace

void TQtDesktop::OpenUrl(const QString& url)
{
    TryOpenUrl(url);
}

bool TQtDesktop::TryOpenUrl(const QString& url)
{
    // Qt reports a failed open by returning false (it throws nothing): no
    // handler found, or none could be started. A browser that starts and
    // then fails is its own business.
    return QDesktopServices::openUrl(QUrl(url));
}

void TQtDesktop::StartWindowMove(QWidget* window)
{
    QWidget* topLevel = window->window();
    QWindow* handle = topLevel->windowHandle();
    // On X11 the window manager's move (_NET_WM_MOVERESIZE) starts after the
    // request reaches it; a press and release that arrive together (a tap)
    // have ended by then, and the manager waits for a release that never
    // comes, leaving the window glued to the pointer. The move that follows
    // the pointer ends on the release this program sees, so X11 keeps it.
    // Wayland compositors check the press themselves.
    const bool x11 = QGuiApplication::platformName() == QLatin1String("xcb");
    if (!x11 && handle != nullptr && handle->startSystemMove())
        return;
    new TPointerDrag(topLevel);
}

void TQtDesktop::Minimise(QWidget* window)
{
    // Queued with the window as context: dropped if the window is gone by then.
    QMetaObject::invokeMethod(
        window, [window] { window->showMinimized(); }, Qt::QueuedConnection);
}

void TQtDesktop::ShowInformation(QWidget* owner, const QString& text, const QString& caption)
{
    ShowInformationOk(owner, text, caption);
}

bool TQtDesktop::ShowInformationOk(QWidget* owner, const QString& text, const QString& caption)
{
    // A child of the owner's window is a dialog transient for it.
    TInformationBox box(owner != nullptr ? owner->window() : nullptr, text, caption);
    return box.Ask();
}

QDate TQtDesktop::Today() const
{
    return QDate::currentDate();
}

}  // namespace quorvane
