#include "TEventLoop.h"
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

namespace velmo::testsupport {
namespace {

/// Turns of the event loop that run even past the time-out: enough for a zero timer started
/// by what a turn handled to fire, and for what that timer posts.
constexpr int MinimumTurns = 5;

void turn()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QThread::msleep(1);
}

} // namespace

bool waitUntil(const std::function<bool()> &condition, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    for (int turns = 0; !condition(); ++turns) {
        if (deadline.hasExpired() && turns >= MinimumTurns) {
            return false;
        }
        turn();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

void processEventsFor(int milliseconds)
{
    QDeadlineTimer deadline(milliseconds);
    for (int turns = 0; !deadline.hasExpired() || turns < MinimumTurns; ++turns) {
        turn();
    }
}

} // namespace velmo::testsupport
