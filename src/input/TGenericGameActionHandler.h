#pragma once
#include <memory>
#include <QObject>
#include "input/actions/IGameAction.h"
#include "velmoprotobuf/client-messages.pb.h"
namespace velmo::config { class TClientOptions; }
namespace velmo::container { class TContainerStorage; }
namespace velmo::protocol { class TGameActionContextHelper; }
namespace velmo::input {
class TGameActionBrowseField;
class TGameActionChangeCharacter;
class TGameActionInspectObject;
class TGameActionLook;
class TGameActionMoveUp;
class TGameActionQuitGame;
class TGameActionRequestResourceBalance;
class TGameActionRotate;
class TGameActionSimple;
class TGameActionThankYou;
class TGameActionUse;

/// Turns the common object actions (look, use, open, wrap, rotate, inspect, browse a field),
/// quitting, thank-you notes and resource-balance requests into client messages, filled through
/// the context helper; a smart click and a move up become other actions, a full-screen toggle
/// and a change of character stay in the client. One per session; stateless.
class TGenericGameActionHandler : public QObject
{
    Q_OBJECT
public:
    /// The container storage gives a container opened in a new window its free id.
    TGenericGameActionHandler(std::shared_ptr<container::TContainerStorage> pContainerStorage,
                              std::shared_ptr<protocol::TGameActionContextHelper> pContextHelper,
                              std::shared_ptr<config::TClientOptions> pClientOptions);
    ~TGenericGameActionHandler() override;

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<velmo::input::IGameAction> pGameAction);
    void sendToggleWrapState(const velmo::protobuf::protocol::GameclientMessageToggleWrapState &Message);
    void sendTurnObject(const velmo::protobuf::protocol::GameclientMessageTurnObject &Message);
    void sendUseObject(const velmo::protobuf::protocol::GameclientMessageUseObject &Message);
    void sendLook(const velmo::protobuf::protocol::GameclientMessageLook &Message);
    void sendInspectObject(const velmo::protobuf::protocol::GameclientMessageInspectObject &Message);
    void sendBrowseField(const velmo::protobuf::protocol::GameclientMessageBrowseField &Message);
    /// Never emitted: moves are sent by the container and world-map handlers.
    void sendMoveObject(const velmo::protobuf::protocol::GameclientMessageMoveObject &Message);
    void sendQuitGame(const velmo::protobuf::protocol::GameclientMessageQuitGame &Message);
    void sendThankYou(const velmo::protobuf::protocol::GameclientMessageThankYou &Message);
    void sendRequestResourceBalance(const velmo::protobuf::protocol::GameclientMessageRequestResourceBalance &Message);
    void showCharacterSelectionDialog();

public Q_SLOTS:
    /// By type code; an action it does not know, or one that cannot be carried out, sends
    /// nothing (the latter is logged).
    virtual void handleGameAction(std::shared_ptr<velmo::input::IGameAction> pGameAction);
    virtual void handleLookAction(std::shared_ptr<velmo::input::TGameActionLook> pAction);
    virtual void handleInspectObjectAction(std::shared_ptr<velmo::input::TGameActionInspectObject> pAction);
    /// Use, open (in the window the object lies in) and open in a new window.
    virtual void handleUseAction(std::shared_ptr<velmo::input::TGameActionUse> pAction);
    virtual void handleBrowseFieldAction(std::shared_ptr<velmo::input::TGameActionBrowseField> pAction);
    virtual void handleMoveUpAction(std::shared_ptr<velmo::input::TGameActionMoveUp> pAction);
    virtual void handleWrapAndUnwrapAction(std::shared_ptr<velmo::input::TGameActionUse> pAction);
    virtual void handleRotateAction(std::shared_ptr<velmo::input::TGameActionRotate> pAction);
    virtual void handleQuitGameAction(std::shared_ptr<velmo::input::TGameActionQuitGame> pAction);
    virtual void handleChangeCharacterAction(std::shared_ptr<velmo::input::TGameActionChangeCharacter> pAction);
    /// Sends the note and shows the thank-you text in the chat and beneath the map.
    virtual void handleThankYouAction(std::shared_ptr<velmo::input::TGameActionThankYou> pAction);
    virtual void handleToggleFullscreenAction(std::shared_ptr<velmo::input::TGameActionSimple> pAction);
    /// Only the resource types 0, 1 and 10; any other raises std::invalid_argument and sends
    /// nothing.
    virtual void handleRequestResourceBalanceAction(std::shared_ptr<velmo::input::TGameActionRequestResourceBalance> pAction);

private:
    std::shared_ptr<container::TContainerStorage> m_pContainerStorage;
    std::shared_ptr<protocol::TGameActionContextHelper> m_pContextHelper;
    std::shared_ptr<config::TClientOptions> m_pClientOptions;
};

} // namespace velmo::input
