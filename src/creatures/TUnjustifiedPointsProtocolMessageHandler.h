#pragma once
#include <memory>
#include <QObject>
namespace velmo::protobuf::protocol {
class GameserverMessagePvpSituations;
class GameserverMessageUnjustifiedPoints;
} // namespace velmo::protobuf::protocol
namespace velmo::creatures {
class TUnjustifiedPointsStorage;

/// Fills the unjustified points storage from the server's reports; every value is kept as its
/// low byte.
class TUnjustifiedPointsProtocolMessageHandler : public QObject
{
    Q_OBJECT
public:
    explicit TUnjustifiedPointsProtocolMessageHandler(std::shared_ptr<TUnjustifiedPointsStorage> pStorage);

public Q_SLOTS:
    /// A period the message leaves out counts as zeros.
    void handleUnjustifiedPoints(const velmo::protobuf::protocol::GameserverMessageUnjustifiedPoints &UnjustifiedPointsMessage);
    void handlePvpSituations(const velmo::protobuf::protocol::GameserverMessagePvpSituations &PvpSituationsMessage);

private:
    std::shared_ptr<TUnjustifiedPointsStorage> m_pStorage;
};

} // namespace velmo::creatures
