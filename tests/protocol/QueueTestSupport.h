#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include <QObject>
#include <QStringList>
#include "protocol/TProtocolMessageQueue.h"
namespace velmo::protocol::test {

/// Records the name of every signal the queue emits, in order. Connected through the
/// meta-object, so it also sees signals that a test does not expect.
class TQueueSignalRecorder : public QObject
{
    Q_OBJECT
public:
    explicit TQueueSignalRecorder(TProtocolMessageQueue &queue);
    QStringList m_Names;

private Q_SLOTS:
    void record();
};

/// One server payload type, taken from the queue's payload table.
struct TServerPayload
{
    int m_Order;
    std::string m_TypeName; ///< Short protobuf name, e.g. "GameserverMessagePing".
    std::function<void(protobuf::protocol::GameserverMessage &)> m_AddTo;
};
const std::vector<TServerPayload> &serverPayloads();
const TServerPayload &serverPayload(const std::string &typeName);

/// One client payload type with a send slot.
struct TClientPayload
{
    std::string m_TypeName;
    int m_ExtensionNumber;
    std::function<void(TProtocolMessageQueue &)> m_SendEmpty;
    std::function<bool(const protobuf::protocol::GameclientMessage &)> m_IsCarriedBy;
};
const std::vector<TClientPayload> &clientPayloads();
std::vector<std::string> unsentClientPayloadTypeNames();

/// "received<X>Message" for "GameserverMessage<X>".
QString expectedSignalName(const std::string &typeName);

/// An envelope carrying the named payloads (present and empty).
std::shared_ptr<protobuf::protocol::GameserverMessage> serverMessageWith(const std::vector<std::string> &typeNames);

std::shared_ptr<TProtocolMessageQueue> makeQueue(qint64 serverLagMs = 0, qint64 clientLagMs = 0);

} // namespace velmo::protocol::test
