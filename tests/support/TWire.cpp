/*
 * Appends to one buffer; integers are split by shifts, so the host's byte order plays no part.
 */
#include "TWire.h"

namespace velmo::testsupport {

TWire::TWire(std::initializer_list<int> bytes)
{
    for (int byte : bytes) {
        m_Bytes.append(static_cast<char>(byte));
    }
}

TWire &TWire::str(const std::string &latin1)
{
    // The prefix holds at most 65535.
    u16(latin1.size());
    m_Bytes.append(latin1.data(), static_cast<int>(latin1.size()));
    return *this;
}

TWire &TWire::bytes(const QByteArray &more)
{
    m_Bytes.append(more);
    return *this;
}

TWire &TWire::put(std::uint64_t value, int size)
{
    // Lowest byte first: 0x1234 in two bytes gives 34 12.
    for (int i = 0; i < size; ++i) {
        m_Bytes.append(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
    return *this;
}

} // namespace velmo::testsupport
