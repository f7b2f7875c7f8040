/*
 * Turns login credentials into a JSON request and takes an answer apart into characters, worlds,
 * session and survey. The class keeps no state, so the parse methods can be called in any order on
 * the same answer. parsePlayData walks both arrays and hands each element to parseCharacter or
 * parseWorld, which check their required members before converting. The session and survey readers
 * convert directly and rely on Qt's defaults for members that are missing or of the wrong type.
 */
#include "TAuthenticationJsonDocumentHelper.h"
#include <limits>
#include <QJsonArray>
#include <QVariant>
#include "shared/TJsonObjectValidator.h"
#include "velmoshared/WebDocumentKeys.h"

namespace velmo::authentication {
namespace keys = shared::webkeys;
namespace {

// The match is exact and case-sensitive: "EUR" is Europe, while "eur" and any unknown text become
// LocationOther.
int locationFromText(const QString &text)
{
    if (text == QLatin1String("EUR")) {
        return TWorldListEntry::LocationEurope;
    }
    if (text == QLatin1String("USA")) {
        return TWorldListEntry::LocationUsa;
    }
    if (text == QLatin1String("BRA")) {
        return TWorldListEntry::LocationBrazil;
    }
    return TWorldListEntry::LocationOther;
}

// Anything but the two known words counts as a normal account, also what a missing or non-string
// member reads as.
int accountStatusFromText(const QString &text)
{
    if (text == QLatin1String("frozen")) {
        return TPlaySessionData::AccountFrozen;
    }
    if (text == QLatin1String("suspended")) {
        return TPlaySessionData::AccountSuspended;
    }
    return TPlaySessionData::AccountNormal;
}

/// Survey ids and times are 64-bit; the parser keeps whole numbers as 64-bit integers, and
/// reading them through toDouble() would round ids above 2^53.
quint64 unsigned64(const QJsonValue &value)
{
    // A whole number such as 9007199254740993 (2^53 + 1) stays exact on this path, where a double
    // would give 9007199254740992. A negative one becomes 0.
    const QVariant number = value.toVariant();
    if (number.userType() == QMetaType::LongLong) {
        return static_cast<quint64>(qMax<qint64>(0, number.toLongLong()));
    }
    // Fractions, numbers too large for qint64 and values that are no numbers end up here; the last
    // kind reads as 0. The limit tested below is 2^64 once rounded to a double, so only values
    // under it are cast, which keeps the conversion defined. 1.5 gives 1.
    const double approximate = value.toDouble();
    if (approximate <= 0) {
        return 0;
    }
    // Beyond the 64-bit range the parser gives only a double.
    return approximate >= 18446744073709551615.0 ? std::numeric_limits<quint64>::max()
                                                 : static_cast<quint64>(approximate);
}

} // namespace

QJsonDocument TAuthenticationJsonDocumentHelper::createLoginRequestDocument(const TLoginCredentials &credentials) const
{
    QJsonObject request{
        {keys::Type, keys::TypeLogin},
        {keys::AccountName, credentials.m_AccountName},
        {keys::Password, credentials.m_Password},
        {keys::StayLoggedIn, credentials.m_StayLoggedIn},
    };
    if (!credentials.m_Token.isEmpty()) {
        request.insert(keys::Token, credentials.m_Token);
    }
    return QJsonDocument(request);
}

bool TAuthenticationJsonDocumentHelper::parseWorld(const QJsonObject &world, TWorldListEntry &entry) const
{
    shared::TJsonObjectValidator validator(world);
    // The checks come before the first assignment, so the conversions below need no fallback for
    // these six members.
    const bool valid =
        validator[keys::Id].isInteger().isValid() && validator[keys::Name].isString().isValid() &&
        validator[keys::ExternalAddress].isString().isValid() && validator[keys::ExternalPort].isInteger().isValid() &&
        validator[keys::PreviewState].isInteger().isValid() && validator[keys::Location].isString().isValid();
    if (!valid) {
        return false;
    }
    entry.m_Id = world.value(keys::Id).toInt();
    entry.m_Name = world.value(keys::Name).toString();
    // Both addresses start as the general one. They are replaced only as a pair: if the answer
    // carries just one of the two special members, the general address stays in both.
    entry.m_UnprotectedAddress = entry.m_ProtectedAddress = world.value(keys::ExternalAddress).toString();
    entry.m_Port = world.value(keys::ExternalPort).toInt();
    entry.m_PreviewState = world.value(keys::PreviewState).toInt();
    entry.m_Location = locationFromText(world.value(keys::Location).toString());
    if (world.contains(keys::ExternalAddressProtected) && world.contains(keys::ExternalAddressUnprotected)) {
        entry.m_ProtectedAddress = world.value(keys::ExternalAddressProtected).toString();
        entry.m_UnprotectedAddress = world.value(keys::ExternalAddressUnprotected).toString();
    }
    return true;
}

bool TAuthenticationJsonDocumentHelper::parseCharacter(const QJsonObject &character, TCharacterListEntry &entry) const
{
    shared::TJsonObjectValidator validator(character);
    if (!validator[keys::Name].isString().isValid() || !validator[keys::WorldId].isInteger().isValid()) {
        return false;
    }
    // Neither value is read from the answer; resetting them keeps the contents of a reused entry
    // from showing through.
    entry.m_Text.clear();
    entry.m_Level = 0;
    entry.m_CharacterName = character.value(keys::Name).toString();
    entry.m_WorldId = character.value(keys::WorldId).toInt();
    // The gender only matters for the tutorial, so the service sends it only together with it.
    const bool hasTutorial = character.contains(keys::Tutorial);
    // Without the tutorial member both flags are false, even if the object does carry a gender.
    entry.m_Tutorial = hasTutorial && character.value(keys::Tutorial).toBool();
    entry.m_IsMale = hasTutorial && character.value(keys::IsMale).toBool();
    return true;
}

void TAuthenticationJsonDocumentHelper::parsePlayData(const QJsonObject &answer, TCharacterList &characters,
                                                      TWorldList &worlds) const
{
    // A missing member reads as an empty object, so the array test below also covers an answer
    // without play data. Unless both arrays are present, neither list is touched.
    const QJsonObject playData = answer.value(keys::PlayData).toObject();
    if (!playData.value(keys::Characters).isArray() || !playData.value(keys::Worlds).isArray()) {
        return;
    }
    // An element that is not an object reads as an empty one, fails the check for a name and is
    // skipped; the rest of the array is still read.
    for (const QJsonValue &value : playData.value(keys::Characters).toArray()) {
        TCharacterListEntry entry;
        if (parseCharacter(value.toObject(), entry)) {
            characters.push_back(entry);
        }
    }
    for (const QJsonValue &value : playData.value(keys::Worlds).toArray()) {
        TWorldListEntry entry;
        if (parseWorld(value.toObject(), entry)) {
            worlds.insert(entry.m_Id, entry);
        }
    }
}

void TAuthenticationJsonDocumentHelper::parseSession(const QJsonObject &answer, TPlaySessionData &session) const
{
    // Without a session object the struct keeps what it held, so a reused one still shows its
    // earlier values.
    if (!answer.value(keys::Session).isObject()) {
        return;
    }
    const QJsonObject object = answer.value(keys::Session).toObject();
    session.m_SessionKey = object.value(keys::SessionKey).toString();
    session.m_IsPremium = object.value(keys::IsPremium).toBool();
    // toInt() gives 0 for a missing member and for anything that is not a whole number in the
    // range of int.
    session.m_PremiumUntil = object.value(keys::PremiumUntil).toInt();
    session.m_AccountStatus = accountStatusFromText(object.value(keys::Status).toString());
}

bool TAuthenticationJsonDocumentHelper::parseSurvey(const QJsonObject &answer, TSurveyInformation &survey) const
{
    // Any object counts as an invitation, even an empty one; its missing members then read as 0 or
    // as empty text.
    if (!answer.value(keys::Survey).isObject()) {
        return false;
    }
    const QJsonObject object = answer.value(keys::Survey).toObject();
    survey.m_Id = unsigned64(object.value(keys::Id));
    survey.m_EndTimestamp = unsigned64(object.value(keys::EndTimestamp));
    survey.m_InvitationText = object.value(keys::InvitationText).toString();
    survey.m_InvitationToken = object.value(keys::InvitationToken).toString();
    return true;
}

} // namespace velmo::authentication
