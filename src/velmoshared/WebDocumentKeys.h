/*
 * Holds the string constants for reading and writing the JSON documents, grouped by the exchange
 * that introduces them. Most are member names, but a few are values or plain texts. The C++
 * identifier can be renamed freely, whereas changing a literal changes the document itself. Being
 * inline, each constant is one object shared by every source file that includes the header.
 */
#pragma once
#include <QString>
// Member names of the JSON documents exchanged with the web services.
namespace velmo::shared::webkeys {

// login request
inline const QString Type = QStringLiteral("type");
// A value and not a member name: it is the text stored under "type", as in "type": "login".
inline const QString TypeLogin = QStringLiteral("login");
inline const QString AccountName = QStringLiteral("accountname");
inline const QString Password = QStringLiteral("password");
inline const QString Token = QStringLiteral("token");
inline const QString StayLoggedIn = QStringLiteral("stayloggedin");
// login answer
inline const QString PlayData = QStringLiteral("playdata");
inline const QString Worlds = QStringLiteral("worlds");
inline const QString Id = QStringLiteral("id");
inline const QString Name = QStringLiteral("name");
inline const QString ExternalPort = QStringLiteral("externalport");
inline const QString ExternalAddress = QStringLiteral("externaladdress");
inline const QString PreviewState = QStringLiteral("previewstate");
// This key and the next begin with the whole of "externaladdress", so the three can only be told
// apart by comparing complete names, never by prefix.
inline const QString ExternalAddressProtected = QStringLiteral("externaladdressprotected");
inline const QString ExternalAddressUnprotected = QStringLiteral("externaladdressunprotected");
inline const QString Location = QStringLiteral("location");
inline const QString Characters = QStringLiteral("characters");
inline const QString WorldId = QStringLiteral("worldid");
inline const QString Tutorial = QStringLiteral("tutorial");
inline const QString IsMale = QStringLiteral("ismale");
inline const QString Session = QStringLiteral("session");
inline const QString SessionKey = QStringLiteral("sessionkey");
inline const QString PremiumUntil = QStringLiteral("premiumuntil");
inline const QString IsPremium = QStringLiteral("ispremium");
inline const QString Status = QStringLiteral("status");
inline const QString Survey = QStringLiteral("survey");
inline const QString InvitationText = QStringLiteral("invitationtext");
inline const QString InvitationToken = QStringLiteral("invitationtoken");
inline const QString EndTimestamp = QStringLiteral("endtimestamp");
// FPS history upload
inline const QString DataType = QStringLiteral("dataType");
// Qt looks up JSON members case-sensitively. The login keys are all lower case, while this group
// mixes "clientID", "FPSHistory" and "timeStamp", so the spelling must be kept letter for letter.
inline const QString ClientID = QStringLiteral("clientID");
inline const QString FPSHistory = QStringLiteral("FPSHistory");
inline const QString MaxFPS = QStringLiteral("maxFPS");
inline const QString MinFPS = QStringLiteral("minFPS");
inline const QString AverageFPS = QStringLiteral("averageFPS");
// Capital S in both the identifier and the text, unlike crashkeys::Timestamp, whose text is
// "Timestamp"; the two are not interchangeable.
inline const QString TimeStamp = QStringLiteral("timeStamp");
inline const QString Renderer = QStringLiteral("renderer");
// tutorial progress upload
inline const QString ClientSessionId = QStringLiteral("clientsessionid");
inline const QString CharacterName = QStringLiteral("charactername");
inline const QString Progress = QStringLiteral("progress");
// system survey
inline const QString UnknownManufacturer = QStringLiteral("Unknown Manufacturer");
inline const QString BrandNameNotSupported = QStringLiteral("Acquiring Brand Name not supported");

} // namespace velmo::shared::webkeys
