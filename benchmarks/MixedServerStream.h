#pragma once
#include <vector>
#include <QByteArray>
#include <QtGlobal>
#include "protocol/ISpecialAppearancesForProtocolParsing.h"
namespace benchmark {
class State;
}
namespace velmo::benchmarks {

/// The object types of the mixed stream that carry an extra byte.
class TMixedStreamAppearances : public protocol::ISpecialAppearancesForProtocolParsing
{
public:
    bool isCumulative(quint16 typeId) const override;
    bool isLiquid(quint16 typeId) const override;
    bool isAnimated(quint16 typeId) const override;
};

/// Server messages as they come off the wire, back to back, remembering where each begins.
class TStreamWriter
{
public:
    TStreamWriter &u8(quint32 value) { return put(value, 1); }
    TStreamWriter &u16(quint32 value) { return put(value, 2); }
    TStreamWriter &u32(quint32 value) { return put(value, 4); }
    TStreamWriter &text(const QByteArray &latin1);
    TStreamWriter &coordinate(quint32 x, quint32 y, quint32 z) { return u16(x).u16(y).u8(z); }
    /// Empty fields covering count fields of an area.
    TStreamWriter &skipFields(int count);
    TStreamWriter &knownCreature(quint32 id);
    /// Starts a message with its code.
    TStreamWriter &message(quint8 code);

    QByteArray &bytes() { return m_Bytes; }
    int messages() const { return static_cast<int>(m_MessageStarts.size()); }
    /// The bytes of one message.
    QByteArray messageBytes(int index) const;

private:
    TStreamWriter &put(quint32 value, int size);

    QByteArray m_Bytes;
    std::vector<int> m_MessageStarts;
};

/// One full map (the surface floor filled, the floors above it empty, as in a town) and a
/// minute's worth of what follows it: map rows, creature moves and updates, and texts.
void writeMixedPattern(TStreamWriter &stream, quint32 creatureBase);

/// Times the translation of the whole stream, as the live connection runs it, each iteration
/// from its start; reports bytes and messages per second.
void translateStream(benchmark::State &state, const QByteArray &stream, int messages);

} // namespace velmo::benchmarks
