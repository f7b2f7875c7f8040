/*
 * Converts chat, name list, survey and network options to and from JSON objects. Each read starts
 * from a default-constructed struct and assigns its fields from the object, so no earlier options
 * shine through. Each write uses the same keys as its read, which is what lets a saved group load
 * again. The functions share no state and can be called in any order.
 */
#include "TCommunicationOptionsJson.h"
#include <algorithm>
#include <QJsonArray>
#include "velmoshared/ClientOptionsKeys.h"
#include "config/TOptionValueReader.h"

namespace velmo::config {

using namespace shared::optionkeys;

namespace {

// A missing member or one that is no array gives an empty list, since toArray() then returns an
// empty array. An element that is no string stays as an empty string, so the positions of the
// others are kept.
QStringList readStrings(const QJsonValue &array)
{
    QStringList strings;
    for (const QJsonValue &element : array.toArray()) {
        strings.append(element.toString());
    }
    return strings;
}

} // namespace

TChatOptions TCommunicationOptionsJson::readChat(const QJsonObject &object)
{
    TChatOptions options;
    // Channels keep their file order, and duplicates are not removed.
    for (const QJsonValue &channel : object.value(OpenChannels).toArray()) {
        options.m_OpenChannels.push_back(static_cast<quint16>(channel.toInt()));
    }
    options.m_ChatModeOn = TOptionValueReader::freshBool(object, ChatModeOn, true);
    options.m_LootChannelOpen = TOptionValueReader::freshBool(object, LootChannelOpen, false);
    return options;
}

QJsonObject TCommunicationOptionsJson::writeChat(const TChatOptions &options)
{
    QJsonArray channels;
    for (quint16 channel : options.m_OpenChannels) {
        channels.append(static_cast<int>(channel));
    }
    return QJsonObject{
        {OpenChannels, channels},
        {ChatModeOn, options.m_ChatModeOn},
        {LootChannelOpen, options.m_LootChannelOpen},
    };
}

TWhiteBlacklistOptions TCommunicationOptionsJson::readWhiteBlacklist(const QJsonObject &object)
{
    TWhiteBlacklistOptions options;
    options.m_BlacklistedNames = readStrings(object.value(BlacklistedNames));
    options.m_WhitelistedNames = readStrings(object.value(WhitelistedNames));
    return options;
}

QJsonObject TCommunicationOptionsJson::writeWhiteBlacklist(const TWhiteBlacklistOptions &options)
{
    return QJsonObject{
        {BlacklistedNames, QJsonArray::fromStringList(options.m_BlacklistedNames)},
        {WhitelistedNames, QJsonArray::fromStringList(options.m_WhitelistedNames)},
    };
}

TSurveyInvitationOptions TCommunicationOptionsJson::readSurvey(const QJsonObject &object)
{
    TSurveyInvitationOptions options;
    // Read as a double because toInt() returns 0 for ids above 2147483647. The clamp comes before
    // the cast, as converting a double outside the range of quint32 is undefined: 3000000000 is
    // kept, -5 becomes 0 and 5000000000 becomes 4294967295.
    options.m_Id = static_cast<quint32>(std::clamp(object.value(Id).toDouble(), 0.0, 4294967295.0));
    options.m_Status = TOptionValueReader::freshInt(object, Status, 0, 0, 2);
    return options;
}

QJsonObject TCommunicationOptionsJson::writeSurvey(const TSurveyInvitationOptions &options)
{
    // The id is widened to qint64 so that one above 2147483647 is written as a positive number.
    return QJsonObject{
        {Id, static_cast<qint64>(options.m_Id)},
        {Status, options.m_Status},
    };
}

TNetworkOptions TCommunicationOptionsJson::readNetwork(const QJsonObject &object)
{
    TNetworkOptions options;
    options.m_UseProtectedNetworkRoute = TOptionValueReader::freshBool(object, UseProtectedNetworkRoute, false);
    return options;
}

QJsonObject TCommunicationOptionsJson::writeNetwork(const TNetworkOptions &options)
{
    return QJsonObject{{UseProtectedNetworkRoute, options.m_UseProtectedNetworkRoute}};
}

} // namespace velmo::config
