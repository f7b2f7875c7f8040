/*
 * Turns lite protobuf messages into one-line text that tests can compare as plain strings. Lite
 * messages have no reflection, so a message is serialized, parsed again as a dynamic message built
 * from the descriptor set, and printed from there. Text written by a test is parsed and printed
 * through the same path, which gives both sides the same form. One schema object, built on first
 * use, serves all of these calls.
 */
#include "ProtobufText.h"
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <google/protobuf/descriptor.h>
#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/dynamic_message.h>
#include <google/protobuf/text_format.h>
#include <gtest/gtest.h>

namespace velmo::protocol::test {
namespace gp = google::protobuf;
namespace {

const char *const EnvelopeType = "velmo.protobuf.protocol.GameserverMessage";
const std::string Package = "velmo.protobuf.protocol.";

// The search resumes behind the inserted text, so a replacement that contains the pattern, such as
// "[" growing into "[" plus the package, is not matched again. The pattern must not be empty,
// because an empty one matches at every position.
void replaceAll(std::string &text, const std::string &from, const std::string &to)
{
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

class TSchema
{
public:
    TSchema()
    {
        std::ifstream file(VELMO_SERVER_MESSAGES_DESCRIPTOR_SET, std::ios::binary);
        gp::FileDescriptorSet files;
        if (!files.ParseFromIstream(&file)) {
            throw std::runtime_error("cannot read the server message descriptor set");
        }
        // BuildFile fails when an import is not in the pool yet, so the set must list each file
        // after the files it imports.
        for (const gp::FileDescriptorProto &proto : files.file()) {
            if (m_Pool.BuildFile(proto) == nullptr) {
                throw std::runtime_error("cannot build " + proto.name());
            }
        }
        m_Factory = std::make_unique<gp::DynamicMessageFactory>(&m_Pool);
    }

    std::unique_ptr<gp::Message> parse(const std::string &typeName, const std::string &bytes) const
    {
        std::unique_ptr<gp::Message> message = create(typeName);
        // Partial parsing accepts unset required fields, so an incomplete message can still be
        // printed.
        if (!message->ParsePartialFromString(bytes)) {
            throw std::runtime_error("bytes do not parse as " + typeName);
        }
        return message;
    }

    std::unique_ptr<gp::Message> create(const std::string &typeName) const
    {
        const gp::Descriptor *descriptor = m_Pool.FindMessageTypeByName(typeName);
        if (descriptor == nullptr) {
            throw std::runtime_error("no message type " + typeName);
        }
        // The prototype stays with the factory; New() makes a separate object that the caller
        // owns.
        return std::unique_ptr<gp::Message>(m_Factory->GetPrototype(descriptor)->New());
    }

    const gp::FieldDescriptor *envelopeExtension(int number) const
    {
        const gp::FieldDescriptor *field =
            m_Pool.FindExtensionByNumber(m_Pool.FindMessageTypeByName(EnvelopeType), number);
        if (field == nullptr) {
            throw std::runtime_error("no envelope extension " + std::to_string(number));
        }
        return field;
    }

private:
    // Declared before the factory, which points to it: members are destroyed in reverse order, so
    // the pool outlives the factory.
    gp::DescriptorPool m_Pool;
    std::unique_ptr<gp::DynamicMessageFactory> m_Factory;
};

const TSchema &schema()
{
    // Built on the first call. If the constructor throws, the next call tries again.
    static const TSchema instance;
    return instance;
}

std::string oneLine(const gp::Message &message)
{
    gp::TextFormat::Printer printer;
    printer.SetSingleLineMode(true);
    std::string text;
    printer.PrintToString(message, &text);
    // The single-line printer leaves a space behind the last field.
    while (!text.empty() && text.back() == ' ') {
        text.pop_back();
    }
    // Extensions are printed by their full name; the package adds nothing to read.
    replaceAll(text, "[" + Package, "[");
    return text;
}

} // namespace

std::vector<int> extensionNumbers(const protobuf::protocol::GameserverMessage &message)
{
    const std::unique_ptr<gp::Message> envelope = schema().parse(EnvelopeType, message.SerializePartialAsString());
    std::vector<const gp::FieldDescriptor *> fields;
    // ListFields returns only the fields that are set, ordered by number, so the result needs no
    // sorting.
    envelope->GetReflection()->ListFields(*envelope, &fields);
    std::vector<int> numbers;
    for (const gp::FieldDescriptor *field : fields) {
        if (field->is_extension()) {
            numbers.push_back(field->number());
        }
    }
    return numbers;
}

std::string payloadText(const protobuf::protocol::GameserverMessage &message, int extensionNumber)
{
    const std::unique_ptr<gp::Message> envelope = schema().parse(EnvelopeType, message.SerializePartialAsString());
    const gp::FieldDescriptor *extension = schema().envelopeExtension(extensionNumber);
    // A payload that is present but empty also gives "", so use extensionNumbers to tell the two
    // cases apart.
    if (!envelope->GetReflection()->HasField(*envelope, extension)) {
        return {};
    }
    return oneLine(envelope->GetReflection()->GetMessage(*envelope, extension));
}

std::string canonicalPayloadText(int extensionNumber, const std::string &text)
{
    return canonicalText(schema().envelopeExtension(extensionNumber)->message_type()->full_name(), text);
}

std::string canonicalText(const std::string &typeName, const std::string &text)
{
    const std::unique_ptr<gp::Message> message = schema().create(typeName);
    std::string fullText = text;
    // Undoes the shortening in oneLine: "[CreatureData.creature_data]" becomes
    // "[velmo.protobuf.protocol.CreatureData.creature_data]" for the parser. A bracket inside a
    // quoted string is expanded too, and oneLine shortens it back.
    replaceAll(fullText, "[", "[" + Package);
    if (!gp::TextFormat::ParseFromString(fullText, message.get())) {
        // Marks the running test as failed without leaving it; the marker returned is no valid
        // text format, so a comparison with real output fails too.
        ADD_FAILURE() << "expected text does not parse as " << typeName << ": " << text;
        return "<unparsable>";
    }
    return oneLine(*message);
}

std::string messageText(const google::protobuf::MessageLite &message)
{
    return oneLine(*schema().parse(message.GetTypeName(), message.SerializePartialAsString()));
}

} // namespace velmo::protocol::test
