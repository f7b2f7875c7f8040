#pragma once
#include <memory>
#include <QObject>
#include "input/actions/IGameAction.h"
#include "velmoprotobuf/client-messages.pb.h"
namespace velmo::chat { class TChatChannelIdentifierBase; }
namespace velmo::config { class TClientOptions; }
namespace velmo::input {
class TGameActionAddGUITutorialMarker;
class TGameActionCreature;
class TGameActionCreatureWithName;
class TGameActionSetSharedExperience;
class TGameActionSimple;
class TGameActionStartTalkingToNPC;
class TGameActionUseOnTarget;
class TGameActionUseOnYourself;
} // namespace velmo::input
namespace velmo::shared { class TVelmoClipboardHelper; }
namespace velmo::creatures {
class IWorldMapHighlight;
class TCreatureStorage;

/// Carries out what the player does with a creature: attack, follow, highlight, look, inspect,
/// the party requests, using objects on a creature, greeting a non-player character, and
/// moving a tutorial marker to where its creature stands. Requests to the server leave through
/// the send signals; everything else is published as a new game action.
class TCreaturesGameActionHandler : public QObject
{
    Q_OBJECT
public:
    /// The highlight may be null (no map is drawn).
    TCreaturesGameActionHandler(std::shared_ptr<TCreatureStorage> pCreatureStorage,
                                std::shared_ptr<shared::TVelmoClipboardHelper> pClipboardHelper,
                                std::shared_ptr<IWorldMapHighlight> pWorldMapHighlight,
                                std::shared_ptr<config::TClientOptions> pClientOptions);
    ~TCreaturesGameActionHandler() override;

    /// The local chat channel, which greeting a non-player character opens. Until the chat
    /// module provides it, the greeting goes to whichever channel is current.
    void setLocalChatChannelIdentifier(std::shared_ptr<chat::TChatChannelIdentifierBase> pLocalChannel);

public Q_SLOTS:
    /// Empty actions and actions of other codes are ignored.
    virtual void handleGameAction(std::shared_ptr<velmo::input::IGameAction> pGameAction);

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<velmo::input::IGameAction> pGameAction);
    void sendAttack(const velmo::protobuf::protocol::GameclientMessageAttack &Message);
    void sendFollow(const velmo::protobuf::protocol::GameclientMessageFollow &Message);
    void sendLookAtCreature(const velmo::protobuf::protocol::GameclientMessageLookAtCreature &Message);
    void sendInspectPlayer(const velmo::protobuf::protocol::GameclientMessageInspectPlayer &Message);
    void sendInviteToParty(const velmo::protobuf::protocol::GameclientMessageInviteToParty &Message);
    void sendJoinParty(const velmo::protobuf::protocol::GameclientMessageJoinParty &Message);
    void sendRevokeInvitation(const velmo::protobuf::protocol::GameclientMessageRevokeInvitation &Message);
    void sendPassLeadership(const velmo::protobuf::protocol::GameclientMessagePassLeadership &Message);
    void sendLeaveParty(const velmo::protobuf::protocol::GameclientMessageLeaveParty &Message);
    void sendShareExperience(const velmo::protobuf::protocol::GameclientMessageShareExperience &Message);
    void sendJoinAggression(const velmo::protobuf::protocol::GameclientMessageJoinAggression &Message);

protected:
    // Each operation does nothing when given no action (a cast that did not fit).
    virtual void highlightCreature(const std::shared_ptr<input::TGameActionCreature> &pAction);
    virtual void followCreature(const std::shared_ptr<input::TGameActionCreature> &pAction);
    virtual void stopFollowing();
    virtual void attackCreature(const std::shared_ptr<input::TGameActionCreature> &pAction);
    virtual void stopAttacking();
    virtual void copyCreatureName(const std::shared_ptr<input::TGameActionCreature> &pAction);
    virtual void lookAtCreature(const std::shared_ptr<input::TGameActionCreature> &pAction);
    virtual void inspectPlayer(const std::shared_ptr<input::TGameActionCreatureWithName> &pAction);
    virtual void useOnTarget(const std::shared_ptr<input::TGameActionUseOnTarget> &pAction);
    virtual void useOnYourself(const std::shared_ptr<input::TGameActionUseOnYourself> &pAction);
    virtual void inviteToParty(const std::shared_ptr<input::TGameActionCreatureWithName> &pAction);
    virtual void joinParty(const std::shared_ptr<input::TGameActionCreatureWithName> &pAction);
    virtual void revokeInvitation(const std::shared_ptr<input::TGameActionCreatureWithName> &pAction);
    virtual void passLeadership(const std::shared_ptr<input::TGameActionCreatureWithName> &pAction);
    virtual void leaveParty(const std::shared_ptr<input::TGameActionSimple> &pAction);
    virtual void shareExperience(const std::shared_ptr<input::TGameActionSetSharedExperience> &pAction);
    /// Only within three fields on both axes and on the player's floor.
    virtual void startTalkingToNPC(const std::shared_ptr<input::TGameActionStartTalkingToNPC> &pAction);
    virtual void joinAggression(const std::shared_ptr<input::TGameActionCreatureWithName> &pAction);
    virtual void retargetTutorialMarker(const std::shared_ptr<input::TGameActionAddGUITutorialMarker> &pMarker);

private:
    std::shared_ptr<TCreatureStorage> m_pCreatureStorage;
    std::shared_ptr<shared::TVelmoClipboardHelper> m_pClipboardHelper;
    std::shared_ptr<IWorldMapHighlight> m_pWorldMapHighlight;
    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    std::shared_ptr<chat::TChatChannelIdentifierBase> m_pLocalChatChannel;
};

} // namespace velmo::creatures
