#pragma once
#include <exception>
namespace velmo::network {

/// A frame whose payload does not match its Adler-32 checksum.
class TInvalidAdler32ChecksumException : public std::exception
{
public:
    const char *what() const noexcept override;
};

} // namespace velmo::network
