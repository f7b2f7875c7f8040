/*
 * Checks a JSON dump script piece by piece and feeds it to a TSessiondumpWriter, which produces
 * the bytes. writeSessiondumpScript reads the metadata first, as the writer encodes its header on
 * construction, then hands over the packets in list order, each with its messages. The helpers
 * pass along a "where" text, such as "packet 2, message 1", so that an error in the script names
 * its place. Missing keys get defaults, while unknown keys and wrong types are refused.
 */
#include "SessiondumpScript.h"
#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include <QStringList>
#include "sessiondumpwriter/TSessiondumpWriter.h"

namespace velmo::sessiondumpwriter {
namespace {

// Being noreturn, it lets callers go on as if the check had passed, and lets a function that
// returns a value end in a call to it.
[[noreturn]] void fail(const QString &where, const QString &what)
{
    throw std::invalid_argument((where + QStringLiteral(": ") + what).toStdString());
}

// Catches misspelt keys: without it, "timestmp" would be ignored and the default used in its place
// without a word.
void requireKnownKeys(const QJsonObject &object, const QStringList &keys, const QString &where)
{
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (!keys.contains(it.key())) {
            fail(where, QStringLiteral("unknown key \"%1\"").arg(it.key()));
        }
    }
}

// An explicit null is refused too, as it is not an object. Leaving out the metadata is handled by
// the caller before it gets here.
QJsonObject objectAt(const QJsonValue &value, const QString &where)
{
    if (!value.isObject()) {
        fail(where, QStringLiteral("expected an object"));
    }
    return value.toObject();
}

// Only a key that is left out gets the default; null or "5" in quotes is an error. JSON numbers
// arrive as doubles, which hold whole numbers exactly up to 2^53, far above the largest limit used
// here, 0xFFFFFFFF.
quint64 unsignedValue(const QJsonObject &object, const QString &key, quint64 defaultValue, quint64 largest,
                      const QString &where)
{
    const QJsonValue value = object.value(key);
    if (value.isUndefined()) {
        return defaultValue;
    }
    const double number = value.toDouble(-1.0);
    // With a limit of 255, 255 passes, while 256, -1 and 1.5 fail. The range is checked before the
    // conversion to an integer, which is undefined for a double that does not fit.
    if (!value.isDouble() || number < 0.0 || number > static_cast<double>(largest) || std::floor(number) != number) {
        fail(where, QStringLiteral("\"%1\" must be a whole number from 0 to %2").arg(key).arg(largest));
    }
    return static_cast<quint64>(number);
}

QByteArray latin1Text(const QJsonObject &object, const QString &key, const QString &where)
{
    const QJsonValue value = object.value(key);
    if (value.isUndefined()) {
        return {};
    }
    const QString text = value.toString();
    // The size counts UTF-16 units. As none may be above 0xFF, each becomes exactly one Latin-1
    // byte, so 255 characters fit the single length byte the writer puts before a text.
    if (!value.isString() || text.size() > 255 ||
        std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() > 0xFF; })) {
        fail(where, QStringLiteral("\"%1\" must be a Latin-1 text of at most 255 characters").arg(key));
    }
    return text.toLatin1();
}

// The defaults repeat those of TSessiondumpWriterMetadata, so an empty object gives the same
// header as a writer built without metadata; change them together. Each limit is the largest value
// of its field, so the casts cut nothing off.
TSessiondumpWriterMetadata readMetadata(const QJsonObject &object)
{
    const QString where = QStringLiteral("metadata");
    requireKnownKeys(object,
                     {QStringLiteral("value1"), QStringLiteral("value2"), QStringLiteral("value3"),
                      QStringLiteral("value4"), QStringLiteral("value5"), QStringLiteral("timestamp"),
                      QStringLiteral("worldName"), QStringLiteral("value6"), QStringLiteral("text")},
                     where);
    TSessiondumpWriterMetadata metadata;
    metadata.m_Value1 = static_cast<quint16>(unsignedValue(object, QStringLiteral("value1"), 0, 0xFFFF, where));
    metadata.m_Value2 = static_cast<quint16>(unsignedValue(object, QStringLiteral("value2"), 1, 0xFFFF, where));
    metadata.m_Value3 = static_cast<quint16>(unsignedValue(object, QStringLiteral("value3"), 0, 0xFFFF, where));
    metadata.m_Value4 = static_cast<quint32>(unsignedValue(object, QStringLiteral("value4"), 0, 0xFFFFFFFF, where));
    metadata.m_Value5 = static_cast<quint8>(unsignedValue(object, QStringLiteral("value5"), 0, 0xFF, where));
    metadata.m_Timestamp =
        static_cast<quint32>(unsignedValue(object, QStringLiteral("timestamp"), 0, 0xFFFFFFFF, where));
    metadata.m_WorldName = latin1Text(object, QStringLiteral("worldName"), where);
    metadata.m_Value6 = static_cast<quint32>(unsignedValue(object, QStringLiteral("value6"), 0, 0xFFFFFFFF, where));
    metadata.m_Text = latin1Text(object, QStringLiteral("text"), where);
    return metadata;
}

QByteArray hexBytes(const QJsonValue &value, const QString &where)
{
    QString digits = value.toString();
    // Blanks go before the digits are paired, so they may stand anywhere: "8c 2a" and "8 c2a" both
    // give the bytes 8C 2A.
    digits.remove(QRegularExpression(QStringLiteral("\\s")));
    static const QRegularExpression hexDigits(QStringLiteral("^([0-9a-fA-F]{2})*$"));
    // The pattern would accept an empty text, so that is refused separately. The check has to come
    // before fromHex, which skips characters that are not hexadecimal instead of reporting them.
    if (!value.isString() || digits.isEmpty() || !hexDigits.match(digits).hasMatch()) {
        fail(where, QStringLiteral("the bytes must be pairs of hexadecimal digits"));
    }
    return QByteArray::fromHex(digits.toLatin1());
}

void addMessage(TSessiondumpWriter &writer, const QJsonObject &message, const QString &where)
{
    requireKnownKeys(message, {QStringLiteral("server"), QStringLiteral("client")}, where);
    // With other keys already refused, exactly one member means either a server or a client
    // message; an empty object or one with both fails. This also makes begin() below the message's
    // bytes.
    if (message.size() != 1) {
        fail(where, QStringLiteral("a message is either \"server\" or \"client\""));
    }
    const bool isServer = message.contains(QStringLiteral("server"));
    writer.message(isServer ? TSessiondumpWriter::ServerMessage : TSessiondumpWriter::ClientMessage,
                   hexBytes(message.begin().value(), where));
}

/// Returns the packet's timestamp.
quint32 addPacket(TSessiondumpWriter &writer, const QJsonObject &packet, const QString &where)
{
    requireKnownKeys(packet, {QStringLiteral("timestamp"), QStringLiteral("type"), QStringLiteral("messages")}, where);
    const auto timestamp =
        static_cast<quint32>(unsignedValue(packet, QStringLiteral("timestamp"), 0, 0xFFFFFFFF, where));
    const auto type = static_cast<quint8>(unsignedValue(packet, QStringLiteral("type"), 1, 0xFF, where));
    if (type != 1 && type != 2) {
        fail(where, QStringLiteral("\"type\" must be 1 or 2"));
    }
    const QJsonValue messages = packet.value(QStringLiteral("messages"));
    if (!messages.isUndefined() && !messages.isArray()) {
        fail(where, QStringLiteral("\"messages\" must be a list"));
    }
    // Opened before the messages are read, so a packet with an empty list or none still goes into
    // the dump.
    writer.packet(timestamp, type);
    const QJsonArray list = messages.toArray();
    for (int i = 0; i < list.size(); ++i) {
        // Places are counted from 1 in error texts, while the list index starts at 0.
        const QString messageWhere = where + QStringLiteral(", message %1").arg(i + 1);
        addMessage(writer, objectAt(list.at(i), messageWhere), messageWhere);
    }
    return timestamp;
}

} // namespace

QByteArray writeSessiondumpScript(const QJsonDocument &script)
{
    const QString where = QStringLiteral("script");
    if (!script.isObject()) {
        fail(where, QStringLiteral("expected an object"));
    }
    const QJsonObject root = script.object();
    requireKnownKeys(root, {QStringLiteral("metadata"), QStringLiteral("packets")}, where);
    const QJsonValue metadata = root.value(QStringLiteral("metadata"));
    // Metadata that is left out is read as an empty object and so takes the same path and defaults
    // as "metadata": {}.
    TSessiondumpWriter writer(
        readMetadata(metadata.isUndefined() ? QJsonObject() : objectAt(metadata, QStringLiteral("metadata"))));
    const QJsonValue packets = root.value(QStringLiteral("packets"));
    if (!packets.isUndefined() && !packets.isArray()) {
        fail(where, QStringLiteral("\"packets\" must be a list"));
    }
    const QJsonArray list = packets.toArray();
    // Zero is the smallest timestamp, so the first packet passes the order check whatever its
    // time.
    quint32 previousTimestamp = 0;
    for (int i = 0; i < list.size(); ++i) {
        const QString packetWhere = QStringLiteral("packet %1").arg(i + 1);
        const quint32 timestamp = addPacket(writer, objectAt(list.at(i), packetWhere), packetWhere);
        // The player plays packets in file order, so a packet earlier than the one before it
        // would be played late.
        if (timestamp < previousTimestamp) {
            fail(packetWhere, QStringLiteral("its timestamp is earlier than the previous packet's"));
        }
        previousTimestamp = timestamp;
    }
    try {
        return writer.data();
    } catch (const std::length_error &error) {
        fail(where, QString::fromStdString(error.what()));
    }
}

} // namespace velmo::sessiondumpwriter
