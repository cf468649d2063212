#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

// Runs the event loop until the condition holds or the time is up; false when it is up. The
// loop sleeps until an event comes (QTest::qWaitFor would sleep between its looks, which is a
// stall of its own, and a busy loop would take a core from the workers); a timer wakes it at
// the end should nothing else.
template <typename Condition>
bool RunUntil(Condition condition, int milliseconds) {
    const QDeadlineTimer deadline(milliseconds);
    QTimer wake;
    wake.setSingleShot(true);
    wake.start(milliseconds);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}
