/*
 * Returns a fixed literal, so what() allocates nothing and cannot throw.
 */
#include "TInvalidAdler32ChecksumException.h"

namespace velmo::network {

const char *TInvalidAdler32ChecksumException::what() const noexcept
{
    return "Invalid Adler32 Checksum";
}

} // namespace velmo::network
