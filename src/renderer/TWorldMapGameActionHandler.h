#pragma once
#include <memory>
#include <QObject>
#include "input/actions/IGameAction.h"
#include "velmoprotobuf/client-messages.pb.h"
namespace velmo::input { class TGameActionMoveObject; }
namespace velmo::protocol { class TGameActionContextHelper; }
namespace velmo::worldmap {

/// Sends the moves of objects onto a map field; moves into containers and the inventory are
/// the container handler's. One per session.
class TWorldMapGameActionHandler : public QObject
{
    Q_OBJECT
public:
    explicit TWorldMapGameActionHandler(std::shared_ptr<protocol::TGameActionContextHelper> pContextHelper);
    ~TWorldMapGameActionHandler() override;

Q_SIGNALS:
    void sendMoveObject(const velmo::protobuf::protocol::GameclientMessageMoveObject &MoveObjectMessage);

public Q_SLOTS:
    /// Only moves; a failure is logged and drops that one action.
    virtual void handleGameAction(std::shared_ptr<velmo::input::IGameAction> pGameAction);
    /// Nothing for a move onto the field the object already lies on.
    virtual void handleMoveObjectGameAction(std::shared_ptr<velmo::input::TGameActionMoveObject> pGameActionMoveObject);

private:
    std::shared_ptr<protocol::TGameActionContextHelper> m_pContextHelper;
};

} // namespace velmo::worldmap
