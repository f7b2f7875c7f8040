#pragma once
#include <memory>
#include <QObject>
#include "input/actions/IGameAction.h"
#include "velmoprotobuf/client-messages.pb.h"
namespace velmo::protocol { class TGameActionContextHelper; }
namespace velmo::input {
class TGameActionTargetSelected;
class TGameActionUseOnCreature;
class TGameActionUseWith;

/// The two steps of using an object on something: a use-with without target is kept while the
/// player picks the target with the mouse, then completed and sent, or turned into a use on the
/// picked creature. A use-with that already has its target is sent at once. One per session.
class TUseWithGameActionHandler : public QObject
{
    Q_OBJECT
public:
    explicit TUseWithGameActionHandler(std::shared_ptr<protocol::TGameActionContextHelper> pContextHelper);
    ~TUseWithGameActionHandler() override;

    /// The use-with waiting for its target; empty while idle.
    std::shared_ptr<TGameActionUseWith> getPendingUseWithAction() const { return m_pPendingUseWithAction; }

Q_SIGNALS:
    /// Declared for the session's wiring; the selection is started through an action instead.
    void startTargetSelection();
    void publishGameAction(std::shared_ptr<velmo::input::IGameAction> pGameAction);
    void sendUseTwoObjects(const velmo::protobuf::protocol::GameclientMessageUseTwoObjects &Message);
    void sendUseOnCreature(const velmo::protobuf::protocol::GameclientMessageUseOnCreature &Message);

public Q_SLOTS:
    /// Use-with, use on creature, target selected and the end of a target selection; a failure
    /// is logged and drops that one action.
    virtual void handleGameAction(std::shared_ptr<velmo::input::IGameAction> pGameAction);

private:
    void handleUseWith(const std::shared_ptr<TGameActionUseWith> &pAction);
    void handleUseOnCreature(const std::shared_ptr<TGameActionUseOnCreature> &pAction);
    void handleTargetSelected(const std::shared_ptr<TGameActionTargetSelected> &pSelection);

    std::shared_ptr<protocol::TGameActionContextHelper> m_pContextHelper;
    std::shared_ptr<TGameActionUseWith> m_pPendingUseWithAction;
};

} // namespace velmo::input
