// Translating a recorded stream of server messages: full maps with grounds, objects and
// creatures, map rows, creature moves and updates, and chat texts. Reports bytes and messages per
// second; the stream is the same pattern repeated, so its length must not change the rate.
#include <benchmark/benchmark.h>
#include "MixedServerStream.h"

namespace {

using namespace velmo;

<<<<<<< HEAD
constexpr quint16 Ground = 4526;
constexpr quint16 Stackable = 3031;
constexpr quint16 Animated = 1000;

class TSpecialAppearances : public protocol::ISpecialAppearancesForProtocolParsing
{
public:
    bool isCumulative(quint16 typeId) const override { return typeId == Stackable; }
    bool isLiquid(quint16 typeId) const override { return typeId == 2874; }
    bool isAnimated(quint16 typeId) const override { return typeId == Animated || typeId == Stackable; }
};

class TStreamWriter
{
public:
    TStreamWriter &u8(quint32 value) { return put(value, 1); }
    TStreamWriter &u16(quint32 value) { return put(value, 2); }
    TStreamWriter &u32(quint32 value) { return put(value, 4); }
    TStreamWriter &text(const QByteArray &latin1)
    {
        u16(static_cast<quint32>(latin1.size()));
        m_Bytes.append(latin1);
        return *this;
    }
    TStreamWriter &coordinate(quint32 x, quint32 y, quint32 z) { return u16(x).u16(y).u8(z); }
    /// Empty fields covering count fields of an area.
    TStreamWriter &skipFields(int count)
    {
        while (count > 0) {
            const int skip = std::min(255, count - 1);
            u16(0xFF00 + static_cast<quint32>(skip));
            count -= skip + 1;
        }
        return *this;
    }
    TStreamWriter &knownCreature(quint32 id)
    {
        u16(98).u32(id).u8(100).u8(2).u16(128).u8(78).u8(69).u8(58).u8(76).u8(0);
        return u16(0).u8(0).u8(0).u16(220).u8(0).u8(0).u8(0).u8(0).u8(0).u8(0).u16(0).u8(1);
    }
    QByteArray &bytes() { return m_Bytes; }
    int messages() const { return m_Messages; }
    TStreamWriter &message(quint8 code)
    {
        ++m_Messages;
        return u8(code);
    }

private:
    TStreamWriter &put(quint32 value, int size)
    {
        for (int i = 0; i < size; ++i) {
            m_Bytes.append(static_cast<char>((value >> (8 * i)) & 0xFF));
        }
        return *this;
    }
    QByteArray m_Bytes;
    int m_Messages = 0;
};

/// The surface floor of a full map is filled, the floors above it are empty, as in a town.
void writeFullMap(TStreamWriter &stream, quint32 creatureBase)
{
    stream.message(100).coordinate(1000, 1000, 7);
    constexpr int FieldsPerFloor = 18 * 14;
    for (int field = 0; field < FieldsPerFloor; ++field) {
        stream.u16(0).u16(Ground).u8(255);
        if (field % 4 == 0) {
            stream.u16(Stackable).u8(255).u8(25).u8(1);
        }
        if (field % 9 == 0) {
            stream.u16(Animated).u8(255).u8(0);
        }
        if (field % 30 == 0) {
            stream.knownCreature(creatureBase + static_cast<quint32>(field));
        }
        stream.u16(0xFF00);
    }
    stream.skipFields(7 * FieldsPerFloor);
}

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

/// One full map and a minute's worth of what follows it.
void writePattern(TStreamWriter &stream, quint32 creatureBase)
{
    writeFullMap(stream, creatureBase);
    for (int step = 0; step < 4; ++step) {
        stream.message(101);
        for (int field = 0; field < 18; ++field) {
            stream.u16(0).u16(Ground).u8(255).u16(0xFF00);
        }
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

=======
>>>>>>> issue23
void BM_TranslateMixedStream(benchmark::State &state)
{
    benchmarks::TStreamWriter stream;
    for (int pattern = 0; pattern < state.range(0); ++pattern) {
        benchmarks::writeMixedPattern(stream, 0x10000000u + static_cast<quint32>(pattern) * 1000);
    }
    benchmarks::translateStream(state, stream.bytes(), stream.messages());
}

} // namespace

BENCHMARK(BM_TranslateMixedStream)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
