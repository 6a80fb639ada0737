// SPDX-License-Identifier: GPL-3.0-or-later
#include "UQtDesktop.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDesktopServices>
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

}  // namespace

void TQtDesktop::OpenUrl(const QString& url)
{
    // Nothing the browser or the handler lookup reports may reach the user:
    // Qt reports a failed open by returning false (it throws nothing), and
    // that answer is dropped.
    QDesktopServices::openUrl(QUrl(url));
}

void TQtDesktop::StartWindowMove(QWidget* window)
{
    QWidget* topLevel = window->window();
    QWindow* handle = topLevel->windowHandle();
    if (handle != nullptr && handle->startSystemMove())
        return;
    new TPointerDrag(topLevel);
}

void TQtDesktop::Minimise(QWidget* window)
{
    // Queued with the window as context: dropped if the window is gone by then.
    QMetaObject::invokeMethod(
        window, [window] { window->showMinimized(); }, Qt::QueuedConnection);
}

void TQtDesktop::ShowInformation(const QString& text, const QString& caption)
{
    QMessageBox box(QMessageBox::Information, caption, text, QMessageBox::Ok);
    box.exec();
}

QDate TQtDesktop::Today() const
{
    return QDate::currentDate();
}

}  // namespace quorvane
