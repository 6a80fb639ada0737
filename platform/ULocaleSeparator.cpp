// SPDX-License-Identifier: GPL-3.0-or-later
#include "ULocaleSeparator.h"

#include "UNumberText.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLocale>
#include <QPointer>

namespace quorvane {

namespace {

void TakeSystemDecimalSeparator()
{
    SetDecimalSeparator(SystemDecimalSeparator().toStdString());
}

// Qt announces a changed locale with QEvent::LocaleChange, to the application
// object where the platform reports it and then to each widget as the change
// spreads; watching the application's whole event stream catches it wherever
// it arrives first. Taking the separator again is cheap and idempotent, so
// hearing one change several times does no harm.
class TLocaleWatcher : public QObject {
public:
    explicit TLocaleWatcher(QCoreApplication* application) : QObject(application)
    {
        application->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::LocaleChange)
            TakeSystemDecimalSeparator();
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

QString SystemDecimalSeparator()
{
    const QString separator = QLocale::system().decimalPoint();
    return separator.isEmpty() ? QStringLiteral(".") : separator;
}

void FollowSystemDecimalSeparator()
{
    // Cleared by itself when the application object, its parent, goes away.
    static QPointer<TLocaleWatcher> watcher;
    QCoreApplication* application = QCoreApplication::instance();
    if (watcher.isNull() && application != nullptr)
        watcher = new TLocaleWatcher(application);
    TakeSystemDecimalSeparator();
}

}  // namespace quorvane
