/*
 * Builds the text once, so that what() can return it without allocating.
 */
#include "TUnknownGameserverException.h"

namespace velmo::protocol {

TUnknownGameserverException::TUnknownGameserverException(quint8 code)
    : m_Code(code), m_Text("Unknown Gameserver Message: " + std::to_string(code))
{
}

} // namespace velmo::protocol
