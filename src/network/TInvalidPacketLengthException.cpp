/*
 * Puts the rejected length into the error text: 3 gives "Invalid packet length 3".
 */
#include "TInvalidPacketLengthException.h"
#include <string>

namespace velmo::network {

TInvalidPacketLengthException::TInvalidPacketLengthException(quint16 length)
    : std::runtime_error("Invalid packet length " + std::to_string(length))
{
}

} // namespace velmo::network
