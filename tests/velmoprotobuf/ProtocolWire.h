#pragma once
#include <cstdint>
#include <string>

/// Hand-made protobuf wire encodings. Expected bytes are built with these rather than with
/// the library under test, so a wrong field number or type in a schema shows up.
namespace velmo::velmoprotobuf::test {

std::string varint(std::uint64_t value);
/// Field of wire type 0; negative int32 values take ten bytes, as on the wire.
std::string varintField(int number, std::uint64_t value);
/// Field of wire type 2 (string, bytes, sub-message, packed list).
std::string lengthField(int number, const std::string &content);
/// Field of wire type 1 holding the bit pattern of the double.
std::string doubleField(int number, double value);
/// "08 96 01" style text, for readable failures.
std::string toHex(const std::string &bytes);

} // namespace velmo::velmoprotobuf::test
