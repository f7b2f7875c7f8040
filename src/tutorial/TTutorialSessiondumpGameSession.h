#pragma once
#include <memory>
#include <QString>
#include "sessiondump/TSessiondumpGameSession.h"
#include "tutorial/TSessiondumpHintChatChannels.h"
namespace velmo::creatures {
class ICreatureOutfitFactory;
}
namespace velmo::effects {
class TEffectGameActionHandler;
}
namespace velmo::game {
class TTutorialSessiondumpGameSessionMetaInfo;
}
namespace velmo::protobuf::protocol {
class GameserverMessagePlayerDataBasic;
}
namespace velmo::tutorial {
class TSessiondumpHints;
class TSessiondumpHintsProcessor;
class TTutorialProgressUploader;
class TTutorialSessiondumpGameActionHandler;

/// The tutorial: the replay of the built-in tutorial dump, halted at each moment its hints
/// name until the player has done what the hint asks. The recorded character is shown with
/// the player's name and the outfit of the player's sex; reached steps go to the progress
/// service; the client options are in tutorial mode from connecting until the replay ends or is
/// let go.
///
/// The replay's clock stops while a hint waits; the session clock runs on, so the world stays
/// alive meanwhile. A tutorial whose data cannot be read or whose hints document is malformed
/// logs the error and ends as soon as it is connected, before tutorial mode is switched on.
class TTutorialSessiondumpGameSession : public sessiondump::TSessiondumpGameSession
{
    Q_OBJECT
public:
    TTutorialSessiondumpGameSession(const std::shared_ptr<shared::TVelmoFileSystemHelper> &pFileSystemHelper,
                                    const std::shared_ptr<appearances::TAppearancesManager> &pAppearancesManager,
                                    const std::shared_ptr<appearances::TAppearanceInstanceFactory> &pAppearanceInstanceFactory,
                                    const std::shared_ptr<config::TClientOptions> &pClientOptions,
                                    const std::shared_ptr<shared::TVelmoClipboardHelper> &pClipboardHelper,
                                    const std::shared_ptr<shared::TVelmoUrlTools> &pUrlTools);
    ~TTutorialSessiondumpGameSession() override;

    /// The meta info must be a TTutorialSessiondumpGameSessionMetaInfo (std::invalid_argument
    /// otherwise, after the replay has been built).
    void initializeWithMetaInfo(std::shared_ptr<game::TGameSessionMetaInfo> pMetaInfo) override;
    /// Starts the replay and switches tutorial mode on; ends at once if the tutorial cannot run.
    void connectSession() override;
    /// Stops the replay and switches tutorial mode off: a replay that is let go before its
    /// recording ends (a Cancel, another session in its place) never emits disconnected().
    void disconnectSession() override;
    /// Plays up to the next hint, publishes the hints that are due and resumes once none is.
    void advanceSessiondumpPlayback() override;

    /// Empty if the hints could not be read.
    std::shared_ptr<TSessiondumpHints> getHints() const { return m_pHints; }
    std::shared_ptr<TSessiondumpHintsProcessor> getHintsProcessor() const { return m_pHintsProcessor; }
    /// Empty if the tutorial can run; else why it cannot.
    QString getLoadError() const { return m_LoadError; }

    /// The recorded player gets the player's name and outfit; the message's content is not read.
    void handlePlayerDataBasicMessage(const velmo::protobuf::protocol::GameserverMessagePlayerDataBasic &Message);

protected Q_SLOTS:
    /// Switches tutorial mode off again.
    void onDisconnected();

protected:
    std::shared_ptr<shared::TIODeviceReader> openSessiondumpData() override;
    void createGameActionProvidersAndHandlers() override;
    /// The channels the switch-channel hints open: the local chat and the server log.
    virtual TSessiondumpHintChatChannels getHintChatChannels() const;
    /// Makes the player's outfit; the appearance module provides it. Without one the recorded
    /// outfit stays.
    virtual std::shared_ptr<creatures::ICreatureOutfitFactory> getOutfitFactory() const;

private:
    void publishTutorialMode(bool enabled);

    std::shared_ptr<game::TTutorialSessiondumpGameSessionMetaInfo> m_pTutorialMetaInfo;
    std::shared_ptr<TSessiondumpHintsProcessor> m_pHintsProcessor;
    std::shared_ptr<TSessiondumpHints> m_pHints;
    std::shared_ptr<effects::TEffectGameActionHandler> m_pEffectGameActionHandler;
    std::shared_ptr<TTutorialProgressUploader> m_pProgressUploader;
    std::shared_ptr<TTutorialSessiondumpGameActionHandler> m_pTutorialGameActionHandler;
    QString m_LoadError;
    bool m_TutorialModeEnabled = false;
    bool m_ReplayEnded = false;
};

} // namespace velmo::tutorial
