#include "TSessiondumpPlayer.h"
#include <algorithm>
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionSessiondumpSkipTo.h"
#include "shared/TTimeLapseClockService.h"
#include "sessiondump/SessiondumpLogging.h"
#include "sessiondump/TSessiondumpProcessor.h"

namespace velmo::sessiondump {
namespace {

constexpr qint64 NanosecondsPerMillisecond = 1000000;

/// Recording time as the clock's elapsed nanoseconds. Targets come from game actions and
/// hints, so they are held within what the clock can count.
qint64 toElapsedNanoseconds(qint64 milliseconds)
{
    constexpr qint64 Largest = std::numeric_limits<qint64>::max() / NanosecondsPerMillisecond;
    return std::clamp<qint64>(milliseconds, 0, Largest) * NanosecondsPerMillisecond;
}

} // namespace

TSessiondumpPlayer::TSessiondumpPlayer(std::shared_ptr<TSessiondumpProcessor> processor,
                                       std::shared_ptr<shared::TTimeLapseClockService> clock)
    : m_pProcessor(std::move(processor)), m_pClock(std::move(clock))
{
}

TSessiondumpPlayer::~TSessiondumpPlayer() = default;

void TSessiondumpPlayer::startPlayback()
{
    try {
        m_DumpStartTime = m_pProcessor->getMetadata().m_Timestamp;
        m_pClock->pause();
        // A dump whose header was too short to read has no start; its replay has nothing to play.
        if (m_DumpStartTime.isValid()) {
            m_pClock->setCurrentDateTime(m_DumpStartTime);
        }
        m_pClock->setElapsed(0);
        m_PlaybackStart = m_pClock->getMilliseconds().count();
        m_pClock->resume();
        m_pProcessor->startProcessingOfSessiondump();
        m_IsPlaying = true;
    } catch (const std::exception &error) {
        stopAfterFormatError(error);
    }
}

void TSessiondumpPlayer::advancePlayback()
{
    if (!m_IsPlaying || m_HasFailed) {
        return;
    }
    try {
        playDuePackets();
    } catch (const std::exception &error) {
        stopAfterFormatError(error);
    }
}

void TSessiondumpPlayer::playDuePackets()
{
    const qint64 elapsed = getElapsedTime();
    while (m_pProcessor->hasNextPacket()) {
        const auto timestamp = static_cast<qint64>(m_pProcessor->getNextPacketHeader().m_Timestamp);
        // The stop comes before the time: a stop still ahead of the clock is jumped to at once.
        if (m_StopTimestamp != NoStopTimestamp && timestamp >= m_StopTimestamp) {
            m_pClock->pause();
            m_pClock->setElapsed(toElapsedNanoseconds(m_StopTimestamp));
            pausePlayback();
            m_StopTimestamp = NoStopTimestamp;
            break;
        }
        if (timestamp > elapsed) {
            break;
        }
        m_pProcessor->processNextPacket();
    }
    // The whole dump is in memory, so a packet that is not complete now never will be: a dump
    // cut off inside its last packet ends like one that ends cleanly, instead of waiting forever.
    if (!m_pProcessor->hasNextPacket()) {
        if (!m_pProcessor->isAtEnd()) {
            qCWarning(lcSessiondump) << "sessiondump ends inside a packet; its last bytes are not played";
        }
        pausePlayback();
        Q_EMIT finished();
    }
}

void TSessiondumpPlayer::stopAfterFormatError(const std::exception &error)
{
    qCWarning(lcSessiondump) << "sessiondump playback stopped:" << error.what();
    m_HasFailed = true;
    pausePlayback();
    Q_EMIT finished();
}

void TSessiondumpPlayer::setStopTimestamp(qint64 timestamp)
{
    m_StopTimestamp = timestamp;
}

qint64 TSessiondumpPlayer::getStopTimestamp() const
{
    return m_StopTimestamp;
}

qint64 TSessiondumpPlayer::getElapsedTime() const
{
    return m_pClock->getMilliseconds().count() - m_PlaybackStart;
}

void TSessiondumpPlayer::pausePlayback()
{
    m_IsPlaying = false;
    m_pClock->pause();
    Q_EMIT paused();
}

void TSessiondumpPlayer::resumePlayback()
{
    m_IsPlaying = true;
    m_pClock->resume();
}

void TSessiondumpPlayer::skipTo(qint64 timestamp)
{
    m_pClock->setElapsed(toElapsedNanoseconds(timestamp));
    resumePlayback();
}

void TSessiondumpPlayer::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    if (!pGameAction) {
        return;
    }
    switch (pGameAction->getType()) {
    case input::GameActionTypePauseSessiondump:
        pausePlayback();
        break;
    case input::GameActionTypeResumeSessiondump:
        resumePlayback();
        break;
    case input::GameActionTypeSessiondumpSkipTo:
        if (const auto pSkip = std::dynamic_pointer_cast<input::TGameActionSessiondumpSkipTo>(pGameAction)) {
            skipTo(pSkip->getTargetTime());
        } else {
            qCWarning(lcSessiondump) << "skip action without a target time ignored";
        }
        break;
    default:
        break;
    }
}

} // namespace velmo::sessiondump
