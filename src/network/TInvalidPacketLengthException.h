#pragma once
#include <stdexcept>
#include <QtGlobal>
namespace velmo::network {

/// A frame whose length field cannot even cover its checksum; the byte stream cannot be
/// trusted after it.
class TInvalidPacketLengthException : public std::runtime_error
{
public:
    explicit TInvalidPacketLengthException(quint16 length);
};

} // namespace velmo::network
