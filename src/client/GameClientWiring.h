#pragma once
#include <memory>
#include <QObject>
#include "game/IGameSession.h"
#include "game/TInternalGameActionRouter.h"
#include "shared/TimeUnits.h"

/// Helpers and timings that the area files of the game client share.
namespace velmo::client {

inline constexpr int s_FrameWatchdogMs = 500;
inline constexpr int s_ReloginWaitMs = 2500;
inline constexpr int s_SessiondumpPlaybackMs = 50;
inline constexpr int s_RenderStopWatchSamples = 10;
inline constexpr shared::TMilliseconds s_SlidingFPSWindow{1000};
inline constexpr int s_BenchmarkSampleRateMs = 2000;

/// Routes what the publisher publishes into the client's router.
template <typename TPublisher>
void publishInto(TPublisher *publisher, game::TInternalGameActionRouter *router)
{
    QObject::connect(publisher, &TPublisher::publishGameAction, router,
                     &game::TInternalGameActionRouter::handleGameActionInternal);
}

/// Delivers every action of the client's router to the subscriber, which picks its own codes.
template <typename TSubscriber>
void subscribeTo(game::TInternalGameActionRouter *router, TSubscriber *subscriber)
{
    router->subscribe(subscriber, &TSubscriber::handleGameAction);
}

/// Controllers that follow the session drop the old one and take the new one (or none).
template <typename TController>
void handSessionTo(const std::shared_ptr<TController> &controller, const std::shared_ptr<game::IGameSession> &session)
{
    if (controller) {
        controller->connectToGameSession(session);
    }
}

/// Empties a process-wide slot that still holds what the client put into it.
template <typename T> void releaseInstance(std::shared_ptr<T> &slot, const std::shared_ptr<T> &filledWith)
{
    if (slot && slot == filledWith) {
        slot.reset();
    }
}

} // namespace velmo::client
