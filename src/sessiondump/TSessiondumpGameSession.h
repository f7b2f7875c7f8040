#pragma once
#include <memory>
#include "game/TGameSessionBase.h"
namespace velmo::game {
class TSessiondumpGameSessionMetaInfo;
}
namespace velmo::protocol {
class ISpecialAppearancesForProtocolParsing;
}
namespace velmo::shared {
class TIODeviceReader;
class TTimeLapseClockService;
} // namespace velmo::shared
namespace velmo::sessiondump {
class TSessiondumpPlayer;

/// Replays a recorded session instead of talking to a game server: the recorded server
/// messages pass through the same translator and protocol message queue as live ones, at the
/// pace of a replay clock that every component of the session runs on. Sends nothing.
///
/// The end of the dump, and a format error in it, reach the client as disconnected().
class TSessiondumpGameSession : public game::TGameSessionBase
{
    Q_OBJECT
public:
    TSessiondumpGameSession(const std::shared_ptr<shared::TVelmoFileSystemHelper> &pFileSystemHelper,
                            const std::shared_ptr<appearances::TAppearancesManager> &pAppearancesManager,
                            const std::shared_ptr<appearances::TAppearanceInstanceFactory> &pAppearanceInstanceFactory,
                            const std::shared_ptr<config::TClientOptions> &pClientOptions,
                            const std::shared_ptr<shared::TVelmoClipboardHelper> &pClipboardHelper,
                            const std::shared_ptr<shared::TVelmoUrlTools> &pUrlTools);
    ~TSessiondumpGameSession() override;

    /// Builds everything and the replay chain over the dump named by the meta info, which
    /// must be a TSessiondumpGameSessionMetaInfo (std::invalid_argument otherwise). A dump
    /// that cannot be read raises the file helper's error.
    void initializeWithMetaInfo(std::shared_ptr<game::TGameSessionMetaInfo> pMetaInfo) override;
    /// Starts the playback and emits connected(); a dump whose header is broken emits
    /// disconnected() instead.
    void connectSession() override;
    /// Stops the session clock: the world stays on screen, frozen.
    void disconnectSession() override;
    void advanceSessiondumpPlayback() override;
    std::shared_ptr<shared::IClockService> getClockService() const override;
    bool isRecorded() const override { return true; }

    /// The clock that paces the replay; in this class the session clock itself.
    virtual std::shared_ptr<shared::TTimeLapseClockService> getSessiondumpPlayerClock() const;
    /// Empty until initialized.
    std::shared_ptr<TSessiondumpPlayer> getSessiondumpPlayer() const { return m_pSessiondumpPlayer; }

protected:
    /// The dump's bytes as a typed reader over an in-memory buffer, not yet opened.
    virtual std::shared_ptr<shared::TIODeviceReader> openSessiondumpData();
    /// The reader chain, the translator over the dump and the player.
    virtual void createSessiondumpPlayer(std::shared_ptr<game::TSessiondumpGameSessionMetaInfo> pMetaInfo);
    /// The object types whose wire form carries an extra byte, as the translator needs them.
    virtual std::shared_ptr<const protocol::ISpecialAppearancesForProtocolParsing> getSpecialAppearances() const;

    std::shared_ptr<shared::TTimeLapseClockService> m_pSessionClock;
    std::shared_ptr<shared::TTimeLapseClockService> m_pSessiondumpPlayerClock;
    std::shared_ptr<TSessiondumpPlayer> m_pSessiondumpPlayer;
    std::shared_ptr<game::TSessiondumpGameSessionMetaInfo> m_pMetaInfo;
};

} // namespace velmo::sessiondump
