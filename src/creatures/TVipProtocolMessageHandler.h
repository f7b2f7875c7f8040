#pragma once
#include <memory>
#include <QObject>
namespace velmo::protobuf::protocol {
class GameserverMessageBuddyData;
class GameserverMessageBuddyGroupData;
class GameserverMessageBuddyStatusChange;
} // namespace velmo::protobuf::protocol
namespace velmo::creatures {
class TVipStorage;

/// Fills the VIP storage from the server's VIP list messages. A status outside the client's
/// range throws std::runtime_error before anything is stored.
class TVipProtocolMessageHandler : public QObject
{
    Q_OBJECT
public:
    explicit TVipProtocolMessageHandler(std::shared_ptr<TVipStorage> pVipStorage);

public Q_SLOTS:
    void handleBuddyData(const velmo::protobuf::protocol::GameserverMessageBuddyData &Message);
    void handleBuddyStatusChange(const velmo::protobuf::protocol::GameserverMessageBuddyStatusChange &Message);
    void handleBuddyGroupData(const velmo::protobuf::protocol::GameserverMessageBuddyGroupData &Message);

private:
    std::shared_ptr<TVipStorage> m_pVipStorage;
};

} // namespace velmo::creatures
