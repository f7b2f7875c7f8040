#pragma once
#include <memory>
namespace velmo::shared {
class TCoordinate;
class TIODeviceWriter;
} // namespace velmo::shared
namespace velmo::protocol {

/// The game protocol's encodings on top of a little-endian byte writer.
class TProtocolWriter
{
public:
    explicit TProtocolWriter(std::shared_ptr<shared::TIODeviceWriter> writer);
    virtual ~TProtocolWriter();

    virtual std::shared_ptr<shared::TIODeviceWriter> getWriter() const;
    /// uint16 x, uint16 y, uint8 z; wider values are cut to those widths.
    virtual void writeCoordinate(const shared::TCoordinate &coordinate);

private:
    std::shared_ptr<shared::TIODeviceWriter> m_pWriter;
};

} // namespace velmo::protocol
