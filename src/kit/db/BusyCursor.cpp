/*
 * Nested guards share one depth count: the step from 0 to 1 sets the wait cursor and the step back
 * to 0 restores it, while workStarts separately calls one optional observer.
 */
#include "kit/db/BusyCursor.h"

#include <QCursor>
#include <QGuiApplication>
#include <QThread>
#include <utility>

namespace kit::db {

namespace {

int busyDepth = 0;

std::function<void()>& workObserver()
{
    static std::function<void()> observer;
    return observer;
}

bool onTheWindowsThread()
{
    const auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    return app && QThread::currentThread() == app->thread();
}

}  // namespace

BusyCursor::BusyCursor()
{
    if (!onTheWindowsThread())
        return;
    // Kept per guard, so the destructor lowers the depth only if this constructor raised it.
    changed_ = true;
    if (busyDepth++ == 0)
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

BusyCursor::~BusyCursor()
{
    if (changed_ && --busyDepth == 0)
        QGuiApplication::restoreOverrideCursor();
}

void BusyCursor::setWorkObserver(std::function<void()> observer)
{
    workObserver() = std::move(observer);
}

void BusyCursor::workStarts()
{
    if (const auto& observer = workObserver())
        observer();
}

}  // namespace kit::db
