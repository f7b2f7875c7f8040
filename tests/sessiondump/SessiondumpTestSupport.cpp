/*
 * Supplies the dump tests with message bytes, a ready header and a replay chain. The chain puts
 * the dump in a buffer and builds reader, translator, consumer and processor on top of it.
 * playAll() then drives the processor packet by packet, and each translated message is reduced to
 * a small record that the tests can compare.
 */
#include "SessiondumpTestSupport.h"
#include <exception>
#include "protocol/ISpecialAppearancesForProtocolParsing.h"
#include "protocol/TProtobufServerMessageTranslator.h"
#include "protocol/TProtocolReader.h"
#include "protocol/TProtocolServerMessageProcessor.h"
#include "shared/TIODeviceReader.h"
#include "velmoprotobuf/server-messages.pb.h"
#include "sessiondump/TSessiondumpFactory.h"
#include "sessiondump/TSessiondumpProcessor.h"
#include "sessiondumpwriter/TSessiondumpWriter.h"

namespace velmo::sessiondump::test {
namespace proto = velmo::protobuf::protocol;
namespace {

// Answers no for each object id, so the translator can run without real appearance data.
class TPlainAppearances : public protocol::ISpecialAppearancesForProtocolParsing
{
public:
    bool isCumulative(quint16) const override { return false; }
    bool isLiquid(quint16) const override { return false; }
    bool isAnimated(quint16) const override { return false; }
};

TRecordedMessage record(const proto::GameserverMessage &message)
{
    TRecordedMessage recorded;
    recorded.m_Type = static_cast<quint32>(message.type());
    recorded.m_ReceiveTime = message.GetExtension(proto::GameserverMessageExtraData::payload).receive_time();
    // The creature id is filled only from a health message; for others the record keeps its
    // initial value.
    if (message.HasExtension(proto::GameserverMessageCreatureHealth::payload)) {
        recorded.m_CreatureId =
            message.GetExtension(proto::GameserverMessageCreatureHealth::payload).creature().creature_id();
    }
    recorded.m_IsUnknown = message.HasExtension(proto::GameserverMessageUnknown::payload);
    return recorded;
}

} // namespace

// Builds the type byte 140, the id as four bytes with the lowest first, and the percentage.
// Creature 258 with 50 percent gives 8C 02 01 00 00 32.
QByteArray creatureHealth(quint32 creatureId, quint8 percent)
{
    QByteArray bytes(1, static_cast<char>(140));
    for (int i = 0; i < 4; ++i) {
        bytes.append(static_cast<char>((creatureId >> (8 * i)) & 0xFF));
    }
    bytes.append(static_cast<char>(percent));
    return bytes;
}

QByteArray dumpHeader()
{
    sessiondumpwriter::TSessiondumpWriterMetadata metadata;
    // A fixed start time keeps the header bytes the same on each run.
    metadata.m_Timestamp = DumpStartSeconds;
    metadata.m_WorldName = QByteArrayLiteral("Velmora");
    return sessiondumpwriter::TSessiondumpWriter::encodeHeader(metadata);
}

TReplayChain::TReplayChain(const QByteArray &dump)
    : m_pBuffer(std::make_shared<QBuffer>()),
      m_pReader(std::make_shared<shared::TIODeviceReader>(m_pBuffer, QDataStream::LittleEndian))
{
    // QBuffer ignores setData() while it is open, so the dump has to be set before anything opens
    // the buffer.
    m_pBuffer->setData(dump);
    auto translator = std::make_shared<protocol::TProtobufServerMessageTranslator>(
        std::make_shared<TPlainAppearances>(), std::make_shared<protocol::TProtocolReader>(m_pReader));
    // The callback captures this, so the chain must stay at its address as long as the consumer
    // can be called.
    auto consumer = std::make_shared<protocol::TProtocolServerMessageProcessor>(
        translator,
        [this](std::shared_ptr<proto::GameserverMessage> message) { m_Messages.push_back(record(*message)); }, false);
    // The processor and the translator's protocol reader share m_pReader, so both advance the same
    // position in the dump.
    m_pProcessor = std::make_shared<TSessiondumpFactory>()->createProcessor(m_pReader, consumer);
}

TReplayChain::~TReplayChain() = default;

std::vector<quint32> TReplayChain::creatureIds() const
{
    std::vector<quint32> ids;
    // Gives one entry per recorded message, also for those without a creature id, so the indexes
    // match m_Messages.
    for (const TRecordedMessage &message : m_Messages) {
        ids.push_back(message.m_CreatureId);
    }
    return ids;
}

qint64 TReplayChain::position() const
{
    return m_pReader->getPosition();
}

qint64 TReplayChain::size() const
{
    return m_pReader->getSize();
}

// Returns an empty string on success and the exception text otherwise, so a test can compare the
// outcome in one line. Messages recorded before a failure stay in m_Messages.
std::string TReplayChain::playAll()
{
    try {
        // Processing has to be started before the first packet is asked for.
        m_pProcessor->startProcessingOfSessiondump();
        while (m_pProcessor->hasNextPacket()) {
            m_pProcessor->processNextPacket();
        }
    } catch (const std::exception &error) {
        return error.what();
    }
    return {};
}

} // namespace velmo::sessiondump::test
