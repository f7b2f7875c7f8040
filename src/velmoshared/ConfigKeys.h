/*
 * Names the places in config.ini where settings are looked up, and ends with two defaults that are
 * values, not keys. A setting is found by section and key together, but the constants do not
 * record which key belongs to which section. The only guide is the layout: the eight blocks of
 * keys follow the order of the eight section names. A caller that pairs a key with the wrong
 * section still compiles and simply does not find the entry.
 */
#pragma once
#include <QString>
#include <QUrl>
// Sections and keys of config.ini.
namespace velmo::shared::configkeys {

// Section names are written in capitals and keys in camel case, which keeps the two kinds apart in
// the file as well as in calls that take both.
inline const QString SectionUrls = QStringLiteral("URLS");
inline const QString SectionGraphics = QStringLiteral("GRAPHICS");
inline const QString SectionFpsHistory = QStringLiteral("FPSHISTORY");
inline const QString SectionNetwork = QStringLiteral("NETWORK");
inline const QString SectionSessiondump = QStringLiteral("SESSIONDUMP");
inline const QString SectionDebug = QStringLiteral("DEBUG");
inline const QString SectionMovement = QStringLiteral("MOVEMENT");
inline const QString SectionChat = QStringLiteral("CHAT");

// Stands in the first block, with the web addresses, and not beside SampleRateMsec and
// UploadRateSec.
inline const QString FpsHistoryRecipient = QStringLiteral("fpsHistoryRecipient");
inline const QString LoginWebService = QStringLiteral("loginWebService");
inline const QString VelmoStoreGetCoinsUrl = QStringLiteral("velmoStoreGetCoinsUrl");
inline const QString VelmoPageUrl = QStringLiteral("velmoPageUrl");
inline const QString GetPremiumUrl = QStringLiteral("getPremiumUrl");
inline const QString CreateAccountUrl = QStringLiteral("createAccountUrl");
inline const QString LostAccountUrl = QStringLiteral("lostAccountUrl");
inline const QString AccessAccountUrl = QStringLiteral("accessAccountUrl");
inline const QString ManualUrl = QStringLiteral("manualUrl");
inline const QString FaqUrl = QStringLiteral("faqUrl");
inline const QString GeneralOptionsUrl = QStringLiteral("generalOptionsUrl");
inline const QString StatusOptionsUrl = QStringLiteral("statusOptionsUrl");
inline const QString GraphicsOptionsUrl = QStringLiteral("graphicsOptionsUrl");
inline const QString MessagesOptionsUrl = QStringLiteral("messagesOptionsUrl");
inline const QString LimesurveyUrl = QStringLiteral("limesurveyUrl");
inline const QString MotdUrl = QStringLiteral("motdUrl");
inline const QString CrashReportUrl = QStringLiteral("crashReportUrl");
inline const QString DunMarkUrl = QStringLiteral("dunMarkUrl");
inline const QString TutorialProgressWebService = QStringLiteral("tutorialProgressWebService");

inline const QString SpritesheetCacheSize = QStringLiteral("spritesheetCacheSize");
// Qt Quick takes the size of its texture atlas from the environment variables QSG_ATLAS_WIDTH and
// QSG_ATLAS_HEIGHT when the scene graph is set up; setting them later does not resize an existing
// atlas.
inline const QString QsgAtlasWidth = QStringLiteral("qsgAtlasWidth");
inline const QString QsgAtlasHeight = QStringLiteral("qsgAtlasHeight");
inline const QString MaximumNumberOfEffects = QStringLiteral("maximumNumberOfEffects");
inline const QString MissileFlyDelayMsec = QStringLiteral("missileFlyDelayMsec");
inline const QString NumericalEffectDisplayDurationMsec = QStringLiteral("numericalEffectDisplayDurationMsec");
inline const QString NumericalEffectMergeDurationMsec = QStringLiteral("numericalEffectMergeDurationMsec");
inline const QString TemporaryMarkDisplayDurationMsec = QStringLiteral("temporaryMarkDisplayDurationMsec");
inline const QString RenderLoopType = QStringLiteral("renderLoopType");

inline const QString SampleRateMsec = QStringLiteral("sampleRateMsec");
// In seconds, while the sample rate above is in milliseconds, so one must be converted before they
// are compared: sampling every 500 ms and uploading every 60 s gives 60000 / 500 = 120 samples per
// upload.
inline const QString UploadRateSec = QStringLiteral("uploadRateSec");

inline const QString MaxConcurrentDownloads = QStringLiteral("maxConcurrentDownloads");
/// The game server's RSA modulus as 256 hex digits.
inline const QString GameserverRsaModulus = QStringLiteral("gameserverRsaModulus");

inline const QString TimeLapseFactor = QStringLiteral("timeLapseFactor");

inline const QString ShowSpeechBubbleBoundingRect = QStringLiteral("showSpeechBubbleBoundingRect");
inline const QString SimulatedGameserverLag = QStringLiteral("simulatedGameserverLag");
// Differs from the key above only in "client" for "server"; the two directions are set separately.
inline const QString SimulatedGameclientLag = QStringLiteral("simulatedGameclientLag");

inline const QString MaxMillisecondsToFinishCurrentMovementBeforeSendNext =
    QStringLiteral("maxMillisecondsToFinishCurrentMovementBeforeSendNext");
// A share of the movement, where the key above is an absolute time. For a movement of 500 ms, 100
// ms left and 80 percent done are the same moment; for one of 1000 ms, 100 ms left means 90
// percent.
inline const QString MinPercentageOfCurrentMovementBeforeSendNext =
    QStringLiteral("minPercentageOfCurrentMovementBeforeSendNext");

inline const QString MaxChatBacklogLength = QStringLiteral("maxChatBacklogLength");
inline const QString MaxChatInputHistoryLength = QStringLiteral("maxChatInputHistoryLength");

// A value for RenderLoopType, not a key. "basic" is Qt Quick's own name for the loop that renders
// on the GUI thread, so the spelling is Qt's and not free to change.
inline const QString DefaultRenderLoopType = QStringLiteral("basic");
/// Root of the game's public web site: the default of the web-page keys.
inline const QUrl DefaultWebsiteRoot = QUrl(QStringLiteral("http://www.velmo.example/"));

} // namespace velmo::shared::configkeys
