#pragma once
#include <memory>
#include <QObject>
#include "velmoprotobuf/client-messages.pb.h"
#include "velmoprotobuf/server-messages.pb.h"
namespace velmo::questlog {
class TQuestLogStorage;

/// Fills the quest log storage from the server's quest log and quest line messages. The quest
/// log dialog sends its requests through this handler's signals, which only a live session
/// passes on to the server.
class TQuestLogProtocolMessageHandler : public QObject
{
    Q_OBJECT
public:
    explicit TQuestLogProtocolMessageHandler(std::shared_ptr<TQuestLogStorage> pQuestLogStorage);
    ~TQuestLogProtocolMessageHandler() override;

public Q_SLOTS:
    /// Replaces the stored quest lines; the parts fetched before are dropped.
    virtual void handleQuestLogMessage(const velmo::protobuf::protocol::GameserverMessageQuestLog &QuestLogMessage);
    /// The parts of one stored quest line; a quest id the last quest log did not name is dropped.
    virtual void handleQuestLineMessage(const velmo::protobuf::protocol::GameserverMessageQuestLine &QuestLineMessage);

Q_SIGNALS:
    void sendGetQuestLog(const velmo::protobuf::protocol::GameclientMessageGetQuestLog &GetQuestLogMessage);
    void sendGetQuestLine(const velmo::protobuf::protocol::GameclientMessageGetQuestLine &GetQuestLineMessage);

private:
    std::shared_ptr<TQuestLogStorage> m_pQuestLogStorage;
};

} // namespace velmo::questlog
