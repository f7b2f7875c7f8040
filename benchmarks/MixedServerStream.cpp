/*
 * Builds a synthetic stream of server messages in memory and times its translation.
 * writeMixedPattern appends one batch through the chained calls of TStreamWriter, which notes
 * where each message begins, so callers can take the whole stream or cut out single messages. The
 * writing code and the appearance answers share their type ids, since the answers tell the
 * translator which objects carry extra bytes. translateStream then runs a processor over the bytes
 * until the reader reaches the end, once per iteration.
 */
#include "MixedServerStream.h"
#include <algorithm>
#include <memory>
#include <benchmark/benchmark.h>
#include <QBuffer>
#include "protocol/TProtobufServerMessageTranslator.h"
#include "protocol/TProtocolReader.h"
#include "protocol/TProtocolServerMessageProcessor.h"
#include "shared/TIODeviceReader.h"
#include "velmoprotobuf/server-messages.pb.h"

namespace velmo::benchmarks {
namespace {

constexpr quint16 Ground = 4526;
constexpr quint16 Stackable = 3031;
constexpr quint16 Animated = 1000;

void writeFullMap(TStreamWriter &stream, quint32 creatureBase)
{
    stream.message(100).coordinate(1000, 1000, 7);
    constexpr int FieldsPerFloor = 18 * 14;
    for (int field = 0; field < FieldsPerFloor; ++field) {
        stream.u16(0).u16(Ground).u8(255);
        if (field % 4 == 0) {
            // Stackable counts as both cumulative and animated, so two bytes follow the 255;
            // Animated below has just one. This must agree with TMixedStreamAppearances, or the
            // translator would read the rest out of step.
            stream.u16(Stackable).u8(255).u8(25).u8(1);
        }
        if (field % 9 == 0) {
            stream.u16(Animated).u8(255).u8(0);
        }
        if (field % 30 == 0) {
            // Fields 0, 30 and so on up to 240 get a creature, so the bases of two patterns must
            // lie more than 240 apart to keep these ids distinct.
            stream.knownCreature(creatureBase + static_cast<quint32>(field));
        }
        stream.u16(0xFF00);
    }
    stream.skipFields(7 * FieldsPerFloor);
}

} // namespace

bool TMixedStreamAppearances::isCumulative(quint16 typeId) const
{
    return typeId == Stackable;
}

bool TMixedStreamAppearances::isLiquid(quint16 typeId) const
{
    return typeId == 2874;
}

bool TMixedStreamAppearances::isAnimated(quint16 typeId) const
{
    return typeId == Animated || typeId == Stackable;
}

TStreamWriter &TStreamWriter::text(const QByteArray &latin1)
{
    u16(static_cast<quint32>(latin1.size()));
    m_Bytes.append(latin1);
    return *this;
}

TStreamWriter &TStreamWriter::skipFields(int count)
{
    // One marker covers skip + 1 fields, at most 256. For the 1764 fields of seven floors this
    // writes 0xFFFF six times (1536 fields), then 0xFFE3 for the last 228. A count of zero or less
    // writes nothing.
    while (count > 0) {
        const int skip = std::min(255, count - 1);
        u16(0xFF00 + static_cast<quint32>(skip));
        count -= skip + 1;
    }
    return *this;
}

TStreamWriter &TStreamWriter::knownCreature(quint32 id)
{
    u16(98).u32(id).u8(100).u8(2).u16(128).u8(78).u8(69).u8(58).u8(76).u8(0);
    return u16(0).u8(0).u8(0).u16(220).u8(0).u8(0).u8(0).u8(0).u8(0).u8(0).u16(0).u8(1);
}

TStreamWriter &TStreamWriter::message(quint8 code)
{
    // Noted before the code byte goes in, so messageBytes returns the code along with the body.
    m_MessageStarts.push_back(m_Bytes.size());
    return u8(code);
}

QByteArray TStreamWriter::messageBytes(int index) const
{
    const auto at = static_cast<std::size_t>(index);
    // A negative index has become a huge unsigned one, so at() throws for it as it does for one
    // past the end.
    const int start = m_MessageStarts.at(at);
    const int end = at + 1 < m_MessageStarts.size() ? m_MessageStarts[at + 1] : m_Bytes.size();
    return m_Bytes.mid(start, end - start);
}

TStreamWriter &TStreamWriter::put(quint32 value, int size)
{
    for (int i = 0; i < size; ++i) {
        // Low byte first, to match the little-endian reader: 4526 is 0x11AE and goes out as AE 11.
        // Bits that do not fit into size bytes are dropped silently.
        m_Bytes.append(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
    return *this;
}

namespace {

/// Said nearby (with the speaker's position), in a channel (with its id), privately (neither),
/// and a damage text at a position with two values.
void writeChatText(TStreamWriter &stream, int line, quint32 creatureBase)
{
    constexpr quint32 SayMode = 1;
    constexpr quint32 PrivateMode = 4;
    constexpr quint32 ChannelMode = 7;
    constexpr quint32 TwoDamagesMode = 23;
    const quint32 statementId = creatureBase + static_cast<quint32>(line);
    switch (line % 4) {
    case 0:
        stream.message(170).u32(statementId).text("Ann").u16(25).u8(SayMode).coordinate(1000, 1000, 7);
        stream.text("Hi! Does anyone know where to find the blacksmith?");
        break;
    case 1:
        stream.message(170).u32(statementId).text("Bob").u16(118).u8(ChannelMode).u16(5);
        stream.text("Selling a dwarven shield and two great health potions, pm me.");
        break;
    case 2:
        stream.message(170).u32(statementId).text("Cid").u16(61).u8(PrivateMode).text("Meet me at the depot.");
        break;
    default:
        stream.message(180).u8(TwoDamagesMode).coordinate(1001, 1000, 7).u32(153).u8(180).u32(42).u8(35);
        stream.text("A dragon loses 195 hitpoints due to your attack.");
        break;
    }
}

} // namespace

void writeMixedPattern(TStreamWriter &stream, quint32 creatureBase)
{
    writeFullMap(stream, creatureBase);
    for (int step = 0; step < 4; ++step) {
        stream.message(101);
        for (int field = 0; field < 18; ++field) {
            stream.u16(0).u16(Ground).u8(255).u16(0xFF00);
        }
        // The same row on the seven other floors, 126 empty fields in one marker, 0xFF7D.
        stream.skipFields(18 * 7);
    }
    for (int move = 0; move < 60; ++move) {
        stream.message(109).coordinate(1000 + move % 5, 1000, 7).u8(1).coordinate(1001 + move % 5, 1000, 7);
        stream.message(140).u32(creatureBase + static_cast<quint32>(move)).u8(90);
    }
    for (int line = 0; line < 20; ++line) {
        writeChatText(stream, line, creatureBase);
    }
}

void translateStream(benchmark::State &state, const QByteArray &stream, int messages)
{
    auto buffer = std::make_shared<QBuffer>();
    buffer->setData(stream);
    auto reader = std::make_shared<shared::TIODeviceReader>(buffer, QDataStream::LittleEndian);
    reader->open(QIODevice::ReadOnly);
    auto translator = std::make_shared<protocol::TProtobufServerMessageTranslator>(
        std::make_shared<TMixedStreamAppearances>(), std::make_shared<protocol::TProtocolReader>(reader));
    qint64 received = 0;
    protocol::TProtocolServerMessageProcessor processor(
        translator, [&received](std::shared_ptr<protobuf::protocol::GameserverMessage>) { ++received; }, true);

    const qint64 size = stream.size();
    for (auto _ : state) {
        // Without the rewind, the position would still be at the end from the second iteration on,
        // and the loop below would translate nothing.
        buffer->seek(0);
        while (reader->getPosition() < size) {
            processor.processGameserverMessage(0);
        }
    }
    benchmark::DoNotOptimize(received);
    state.SetBytesProcessed(state.iterations() * size);
    state.SetItemsProcessed(state.iterations() * messages);
    state.counters["messages"] = messages;
}

} // namespace velmo::benchmarks
