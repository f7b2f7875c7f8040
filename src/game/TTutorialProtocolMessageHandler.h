#pragma once
#include <memory>
#include <QObject>
#include "velmoprotobuf/server-messages.pb.h"
namespace velmo::input {
class IGameAction;
}
namespace velmo::game {

/// Turns the server's tutorial hints into the action that shows the hint's page.
class TTutorialProtocolMessageHandler : public QObject
{
    Q_OBJECT
public:
    TTutorialProtocolMessageHandler();
    ~TTutorialProtocolMessageHandler() override;

public Q_SLOTS:
    /// Hints 1 to 6 become the pages 0 to 5; any other hint is ignored.
    virtual void handleTutorialHintMessage(const velmo::protobuf::protocol::GameserverMessageTutorialHint &Message);

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<velmo::input::IGameAction> pGameAction);
};

} // namespace velmo::game
