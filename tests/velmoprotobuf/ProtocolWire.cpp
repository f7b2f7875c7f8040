/*
 * Builds protobuf fields byte by byte and returns them as strings that callers join into messages.
 * The field builders write a tag and then the value, with varint() underneath for tags, lengths
 * and integers. Nesting works by passing one result as the content of lengthField().
 */
#include "ProtocolWire.h"
#include <cstring>

namespace velmo::velmoprotobuf::test {

namespace {
// The low three bits hold the wire type: field 1 of type 2 gives 0a, and numbers from 16 up need a
// second byte.
std::string tag(int number, int wireType)
{
    return varint((static_cast<std::uint64_t>(number) << 3) | static_cast<std::uint64_t>(wireType));
}
} // namespace

std::string varint(std::uint64_t value)
{
    std::string bytes;
    // Testing at the end lets zero still produce one byte. 300 gives ac 02: low seven bits first,
    // with the high bit marking that more follow.
    do {
        std::uint8_t byte = value & 0x7f;
        value >>= 7;
        if (value != 0)
            byte |= 0x80;
        bytes.push_back(static_cast<char>(byte));
    } while (value != 0);
    return bytes;
}

std::string varintField(int number, std::uint64_t value)
{
    return tag(number, 0) + varint(value);
}

std::string lengthField(int number, const std::string &content)
{
    return tag(number, 2) + varint(content.size()) + content;
}

std::string doubleField(int number, double value)
{
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    std::string bytes = tag(number, 1);
    // Shifting puts the low byte first whatever the byte order of the host.
    for (int i = 0; i < 8; ++i)
        bytes.push_back(static_cast<char>((bits >> (8 * i)) & 0xff));
    return bytes;
}

std::string toHex(const std::string &bytes)
{
    static const char digits[] = "0123456789abcdef";
    std::string text;
    for (const char c : bytes) {
        // Where char is signed, bytes from 0x80 up would otherwise give a negative index.
        const auto byte = static_cast<std::uint8_t>(c);
        if (!text.empty())
            text.push_back(' ');
        text.push_back(digits[byte >> 4]);
        text.push_back(digits[byte & 0x0f]);
    }
    return text;
}

} // namespace velmo::velmoprotobuf::test
