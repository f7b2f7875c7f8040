#pragma once
#include <memory>
#include <vector>
#include <QObject>
#include "game/EPremiumTrigger.h"
#include "velmoprotobuf/server-messages.pb.h"
namespace velmo::game {
class TPremiumTimeStorage;

/// Feeds the client's premium time storage from the basic player data, and turns the server's
/// premium triggers into the list that the premium panel shows.
class TPremiumProtocolMessageHandler : public QObject
{
    Q_OBJECT
public:
    TPremiumProtocolMessageHandler();
    ~TPremiumProtocolMessageHandler() override;

    /// The client hands its storage to the current session and takes it back (null) on release.
    virtual void setPremiumTimeStorage(std::shared_ptr<TPremiumTimeStorage> pPremiumTimeStorage);

public Q_SLOTS:
    /// A trigger outside 0 to 15 raises std::runtime_error before anything is announced.
    virtual void handlePremiumTriggerMessage(const velmo::protobuf::protocol::GameserverMessagePremiumTrigger &Message);
    /// Without a storage the message is ignored.
    virtual void
    handlePlayerDataBasicMessage(const velmo::protobuf::protocol::GameserverMessagePlayerDataBasic &Message);

Q_SIGNALS:
    void newPremiumFeatureList(std::vector<velmo::game::EPremiumTrigger> PremiumFeatureList);

private:
    std::shared_ptr<TPremiumTimeStorage> m_pPremiumTimeStorage;
};

} // namespace velmo::game
