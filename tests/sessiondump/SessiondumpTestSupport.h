#pragma once
#include <memory>
#include <string>
#include <vector>
#include <QBuffer>
#include <QByteArray>
#include <QtGlobal>
namespace velmo::protobuf::protocol {
class GameserverMessage;
}
namespace velmo::shared {
class TIODeviceReader;
}
namespace velmo::sessiondump {
class TSessiondumpProcessor;

namespace test {

/// Recording time in the dumps of the tests: 2021-03-04 05:06:07 UTC.
constexpr quint32 DumpStartSeconds = 1614834367;

/// A creature health message: the code, the creature id and the health in percent.
QByteArray creatureHealth(quint32 creatureId, quint8 percent = 100);
/// The dump header most tests start with.
QByteArray dumpHeader();

/// What reached the server message processor's output.
struct TRecordedMessage
{
    quint32 m_Type = 0;
    qint64 m_ReceiveTime = 0;
    /// The creature id of a creature health message, else 0.
    quint32 m_CreatureId = 0;
    bool m_IsUnknown = false;
};

/// The reader chain over dump bytes, as the session builds it, with the translated server
/// messages recorded instead of queued.
class TReplayChain
{
public:
    explicit TReplayChain(const QByteArray &dump);
    ~TReplayChain();

    TSessiondumpProcessor &processor() { return *m_pProcessor; }
    std::shared_ptr<TSessiondumpProcessor> sharedProcessor() { return m_pProcessor; }
    const std::vector<TRecordedMessage> &messages() const { return m_Messages; }
    std::vector<quint32> creatureIds() const;
    qint64 position() const;
    qint64 size() const;

    /// Starts the processor and plays every packet; the text of the first exception, or ""
    /// when none was thrown.
    std::string playAll();

private:
    std::shared_ptr<QBuffer> m_pBuffer;
    std::shared_ptr<shared::TIODeviceReader> m_pReader;
    std::shared_ptr<TSessiondumpProcessor> m_pProcessor;
    std::vector<TRecordedMessage> m_Messages;
};

} // namespace test
} // namespace velmo::sessiondump
