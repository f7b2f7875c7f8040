/*
 * Builds a message by chained calls: each writer appends to the same buffer and returns the
 * object, so the order of calls is the order of the bytes.
 */
#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <QByteArray>
namespace velmo::testsupport {

/// Little-endian wire bytes, written in the order of a layout.
class TWire
{
public:
    TWire() = default;
    TWire(std::initializer_list<int> bytes);
    TWire &u8(std::uint64_t value) { return put(value, 1); }
    TWire &u16(std::uint64_t value) { return put(value, 2); }
    TWire &u32(std::uint64_t value) { return put(value, 4); }
    TWire &u64(std::uint64_t value) { return put(value, 8); }
    /// uint16 length and Latin-1 bytes.
    TWire &str(const std::string &latin1);
    // coord(100, 200, 7) gives 64 00 C8 00 07.
    TWire &coord(std::uint64_t x, std::uint64_t y, std::uint64_t z) { return u16(x).u16(y).u8(z); }
    TWire &bytes(const QByteArray &more);
    // Refers into this object, so it must not outlive a temporary chain; the conversion below
    // returns its own QByteArray.
    const QByteArray &data() const { return m_Bytes; }
    operator QByteArray() const { return m_Bytes; }

private:
    TWire &put(std::uint64_t value, int size);
    QByteArray m_Bytes;
};

} // namespace velmo::testsupport
