#pragma once
#include <exception>
#include <limits>
#include <memory>
#include <QDateTime>
#include <QObject>
#include "input/actions/IGameAction.h"
namespace velmo::shared {
class TTimeLapseClockService;
}
namespace velmo::sessiondump {
class TSessiondumpProcessor;

/// Replays a dump at the pace of a replay clock: each advance processes every packet whose
/// timestamp the clock has reached. Pause, resume and skip arrive as game actions; a stop
/// timestamp halts the replay exactly there. Times are milliseconds of recording time.
///
/// A format error of the dump ends the replay as its end does (paused, then finished) and is
/// logged; the player then stays stopped, since the reader cannot find the next packet again.
class TSessiondumpPlayer : public QObject
{
    Q_OBJECT
public:
    static constexpr qint64 NoStopTimestamp = std::numeric_limits<qint64>::max();

    TSessiondumpPlayer(std::shared_ptr<TSessiondumpProcessor> processor,
                       std::shared_ptr<shared::TTimeLapseClockService> clock);
    ~TSessiondumpPlayer() override;

    /// Reads the dump's header, sets the clock to the recording's start and starts playing.
    virtual void startPlayback();
    /// Every 50 ms while the replay runs.
    virtual void advancePlayback();
    virtual void setStopTimestamp(qint64 timestamp);
    virtual qint64 getStopTimestamp() const;
    /// Recording time played so far.
    virtual qint64 getElapsedTime() const;
    virtual void pausePlayback();
    virtual void resumePlayback();
    /// Moves the clock to the recording time and plays on from there.
    virtual void skipTo(qint64 timestamp);
    /// True once a format error has ended the replay.
    bool hasFailed() const { return m_HasFailed; }

Q_SIGNALS:
    /// Declared for the session's wiring; the player publishes nothing itself.
    void publishGameAction(std::shared_ptr<velmo::input::IGameAction> pGameAction);
    void paused();
    /// The end of the dump, or a format error in it.
    void finished();

public Q_SLOTS:
    /// 177 pauses, 178 resumes, 179 skips to its target time; other actions are ignored.
    virtual void handleGameAction(std::shared_ptr<velmo::input::IGameAction> pGameAction);

private:
    void playDuePackets();
    void stopAfterFormatError(const std::exception &error);

    std::shared_ptr<TSessiondumpProcessor> m_pProcessor;
    std::shared_ptr<shared::TTimeLapseClockService> m_pClock;
    bool m_IsPlaying = false;
    bool m_HasFailed = false;
    qint64 m_StopTimestamp = NoStopTimestamp;
    qint64 m_PlaybackStart = 0;
    QDateTime m_DumpStartTime;
};

} // namespace velmo::sessiondump
