#pragma once
#include <memory>
#include <QtGlobal>
#include "shared/TCoordinate.h"
namespace velmo::shared {
class TIODeviceReader;
}
namespace velmo::protocol {
class TWireReader;

/// Reads protocol-level values on top of the typed byte reader of one message stream.
class TProtocolReader
{
public:
    explicit TProtocolReader(std::shared_ptr<shared::TIODeviceReader> reader);
    virtual ~TProtocolReader();

    virtual std::shared_ptr<shared::TIODeviceReader> getReader() const;
    /// Reads the values of a message over the byte reader; see TWireReader.
    TWireReader &getWireReader() const { return *m_pWireReader; }
    /// uint16 x (unless given: some messages read x first to test it for a marker), uint16 y,
    /// uint8 z.
    virtual shared::TCoordinate readCoordinate(quint16 x = NoX);

    static constexpr quint16 NoX = 65535;

private:
    std::shared_ptr<shared::TIODeviceReader> m_pReader;
    std::unique_ptr<TWireReader> m_pWireReader;
};

} // namespace velmo::protocol
