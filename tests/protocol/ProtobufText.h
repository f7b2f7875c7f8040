#pragma once
#include <string>
#include <vector>
#include "velmoprotobuf/server-messages.pb.h"

/// The protobuf text format for the lite server messages, through the schema's descriptor set.
namespace velmo::protocol::test {

/// The extension numbers set on an envelope, ascending.
std::vector<int> extensionNumbers(const protobuf::protocol::GameserverMessage &message);
/// One-line text of the payload under that extension number ("" when it is absent).
/// Extension names are written without the package: [CreatureData.creature_data].
std::string payloadText(const protobuf::protocol::GameserverMessage &message, int extensionNumber);
/// Expected payload text as written in a test, parsed and printed back in the form of
/// payloadText; a text that does not parse fails the calling test.
std::string canonicalPayloadText(int extensionNumber, const std::string &text);
/// The same for any message of the schema, by its full type name.
std::string canonicalText(const std::string &typeName, const std::string &text);
/// One-line text of any message of the schema, by its full type name.
std::string messageText(const google::protobuf::MessageLite &message);

} // namespace velmo::protocol::test
