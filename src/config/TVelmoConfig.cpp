/*
 * Turns the entries of an ini file into typed settings, going back to the QSettings object on
 * every call instead of caching results. The named getters supply section, key, default and limits
 * to the typed getters, which read through value(). Bounded getters replace an out-of-range entry
 * through writeBack(), so calling a const getter can change the stored configuration. The open
 * group is state of that settings object, which makes the pairing of beginGroup and endGroup
 * essential.
 */
#include "TVelmoConfig.h"
#include <algorithm>
#include <stdexcept>
#include <QDebug>
#include <QSettings>
#include "config/GameserverKey.h"
#include "velmoshared/ConfigKeys.h"
#include "velmoshared/TVelmoFileSystemHelper.h"

namespace velmo::config {

using namespace shared::configkeys;

// The helper is dereferenced at once and not kept, so it must not be null; only the settings
// object it returns is held.
TVelmoConfig::TVelmoConfig(const std::shared_ptr<shared::TVelmoFileSystemHelper> &fileSystemHelper)
    : m_pSettings(fileSystemHelper->getConfigSettings())
{
    // Taken now: a later write-back that fails sets the same status on a file that was read.
    if (m_pSettings->status() != QSettings::NoError) {
        m_UnreadableFile = m_pSettings->fileName();
        qWarning().noquote() << "The configuration file" << m_UnreadableFile
                             << "could not be read; the default settings are used";
    }
}

QString TVelmoConfig::getFileName() const
{
    return m_pSettings->fileName();
}

QVariant TVelmoConfig::value(const QString &section, const QString &key, const QVariant &defaultValue) const
{
    // Groups nest, so a missing endGroup would make the next read look for its section inside this
    // one.
    m_pSettings->beginGroup(section);
    const QVariant result = m_pSettings->value(key, defaultValue);
    m_pSettings->endGroup();
    return result;
}

void TVelmoConfig::writeBack(const QString &section, const QString &key, const QVariant &value) const
{
    // This can be const because the settings sit behind a pointer. QSettings changes its memory
    // first and writes the file later.
    m_pSettings->beginGroup(section);
    m_pSettings->setValue(key, value);
    m_pSettings->endGroup();
}

QUrl TVelmoConfig::getUrl(const QString &key, const QUrl &defaultValue) const
{
    // A value holding a comma reads back as a list; join it again so the address survives.
    const QVariant raw = value(SectionUrls, key, defaultValue);
    // An unquoted a,b in the ini file arrives as the list a and b and leaves here as a,b.
    if (raw.type() == QVariant::StringList) {
        return QUrl(raw.toStringList().join(QLatin1Char(',')));
    }
    return raw.toUrl();
}

quint32 TVelmoConfig::getUInt(const QString &section, const QString &key, quint32 defaultValue) const
{
    // The default covers a missing key only. Text such as abc is present but does not convert, and
    // gives 0.
    return value(section, key, defaultValue).toUInt();
}

qint64 TVelmoConfig::getInt64(const QString &section, const QString &key, qint64 defaultValue) const
{
    return value(section, key, defaultValue).toLongLong();
}

double TVelmoConfig::getDouble(const QString &section, const QString &key, double defaultValue) const
{
    return value(section, key, defaultValue).toDouble();
}

QString TVelmoConfig::getString(const QString &section, const QString &key, const QString &defaultValue) const
{
    return value(section, key, defaultValue).toString();
}

bool TVelmoConfig::getBool(const QString &section, const QString &key, bool defaultValue) const
{
    return value(section, key, defaultValue).toBool();
}

quint32 TVelmoConfig::getUIntAtLeast(const QString &section, const QString &key, quint32 defaultValue,
                                     quint32 minimum) const
{
    const quint32 result = getUInt(section, key, defaultValue);
    // With a minimum of 5, a stored 3 is replaced by 5. Text that is no number reads as 0 and so
    // ends at the minimum too, not at the default. A default below the minimum would also be
    // raised and stored, even with no entry in the file.
    if (result < minimum) {
        writeBack(section, key, minimum);
        return minimum;
    }
    return result;
}

qint64 TVelmoConfig::getInt64AtLeast(const QString &key, qint64 defaultValue, qint64 minimum) const
{
    const qint64 result = getInt64(SectionFpsHistory, key, defaultValue);
    // Being signed, this also catches negative entries and raises them to the minimum.
    if (result < minimum) {
        writeBack(SectionFpsHistory, key, minimum);
        return minimum;
    }
    return result;
}

quint64 TVelmoConfig::getUInt64(quint64 defaultValue) const
{
    return value(SectionMovement, MaxMillisecondsToFinishCurrentMovementBeforeSendNext, defaultValue).toULongLong();
}

QUrl TVelmoConfig::getVelmoPageUrl() const { return getUrl(VelmoPageUrl, DefaultWebsiteRoot); }
QUrl TVelmoConfig::getVelmoStoreGetCoinsUrl() const { return getUrl(VelmoStoreGetCoinsUrl, DefaultWebsiteRoot); }
QUrl TVelmoConfig::getGetPremiumUrl() const { return getUrl(GetPremiumUrl, DefaultWebsiteRoot); }
QUrl TVelmoConfig::getCreateAccountUrl() const { return getUrl(CreateAccountUrl, DefaultWebsiteRoot); }
QUrl TVelmoConfig::getAccessAccountUrl() const { return getUrl(AccessAccountUrl, DefaultWebsiteRoot); }
QUrl TVelmoConfig::getLostAccountUrl() const { return getUrl(LostAccountUrl, DefaultWebsiteRoot); }
QUrl TVelmoConfig::getManualUrl() const { return getUrl(ManualUrl, DefaultWebsiteRoot); }
QUrl TVelmoConfig::getFaqUrl() const { return getUrl(FaqUrl, DefaultWebsiteRoot); }
QUrl TVelmoConfig::getGeneralOptionsUrl() const { return getUrl(GeneralOptionsUrl, DefaultWebsiteRoot); }
QUrl TVelmoConfig::getStatusOptionsUrl() const { return getUrl(StatusOptionsUrl, DefaultWebsiteRoot); }
QUrl TVelmoConfig::getGraphicsOptionsUrl() const { return getUrl(GraphicsOptionsUrl, DefaultWebsiteRoot); }
QUrl TVelmoConfig::getMessagesOptionsUrl() const { return getUrl(MessagesOptionsUrl, DefaultWebsiteRoot); }
QUrl TVelmoConfig::getLimesurveyUrl() const { return getUrl(LimesurveyUrl, DefaultWebsiteRoot); }
// From here on a missing key gives an empty QUrl, not the website root as for the pages above.
QUrl TVelmoConfig::getMotdUrl() const { return getUrl(MotdUrl, QUrl()); }
QUrl TVelmoConfig::getDunMarkUrl() const { return getUrl(DunMarkUrl, QUrl()); }
QUrl TVelmoConfig::getCrashReportUrl() const { return getUrl(CrashReportUrl, QUrl()); }
QUrl TVelmoConfig::getFpsHistoryRecipient() const { return getUrl(FpsHistoryRecipient, QUrl()); }
QUrl TVelmoConfig::getLoginWebService() const { return getUrl(LoginWebService, QUrl()); }
QUrl TVelmoConfig::getTutorialProgressWebService() const { return getUrl(TutorialProgressWebService, QUrl()); }

shared::TMilliseconds TVelmoConfig::getFpsHistorySampleRate() const
{
    // The default is 1000 ms and the floor 100 ms: a stored 50 is returned and written back as
    // 100.
    return shared::TMilliseconds(getInt64AtLeast(SampleRateMsec, 1000, 100));
}

shared::TSeconds TVelmoConfig::getFpsHistoryUploadRate() const
{
    return shared::TSeconds(getInt64AtLeast(UploadRateSec, 60, 1));
}

quint32 TVelmoConfig::getMaximumNumberOfEffects() const
{
    const quint32 result = getUInt(SectionGraphics, MaximumNumberOfEffects, 200);
    // Only the upper end is bounded: a stored 500 becomes 400, while 0 passes unchanged.
    if (result > 400) {
        writeBack(SectionGraphics, MaximumNumberOfEffects, 400u);
        return 400;
    }
    return result;
}

QString TVelmoConfig::getRenderLoopType() const
{
    return getString(SectionGraphics, RenderLoopType, DefaultRenderLoopType);
}

double TVelmoConfig::getTimeLapseFactor() const
{
    double factor = getDouble(SectionSessiondump, TimeLapseFactor, 1.0);
    // Text such as abc reads as 0.0 and therefore ends at 0.1, not at the default of 1.0. The two
    // limits exclude each other, so at most one write-back happens per call.
    if (factor < 0.1) {
        factor = 0.1;
        writeBack(SectionSessiondump, TimeLapseFactor, factor);
    }
    if (factor > 1000.0) {
        factor = 1000.0;
        writeBack(SectionSessiondump, TimeLapseFactor, factor);
    }
    return factor;
}

shared::TMilliseconds TVelmoConfig::getSimulatedGameclientLag() const
{
    // No limit applies to either simulated lag; a missing key means 0 ms.
    return shared::TMilliseconds(getUInt(SectionDebug, SimulatedGameclientLag, 0));
}

shared::TMilliseconds TVelmoConfig::getSimulatedGameserverLag() const
{
    return shared::TMilliseconds(getUInt(SectionDebug, SimulatedGameserverLag, 0));
}

shared::TMilliseconds TVelmoConfig::getMaxMillisecondsToFinishCurrentMovementBeforeSendNext() const
{
    return shared::TMilliseconds(static_cast<qint64>(getUInt64(0)));
}

quint32 TVelmoConfig::getMaxChatBacklogLength() const
{
    return getUIntAtLeast(SectionChat, MaxChatBacklogLength, 1000, 5);
}

quint32 TVelmoConfig::getMaxChatInputHistoryLength() const
{
    return getUIntAtLeast(SectionChat, MaxChatInputHistoryLength, 1000, 1);
}

quint32 TVelmoConfig::getMaxConcurrentDownloads() const
{
    return getUIntAtLeast(SectionNetwork, MaxConcurrentDownloads, 5, 1);
}

quint32 TVelmoConfig::getQsgAtlasWidth() const
{
    return getUIntAtLeast(SectionGraphics, QsgAtlasWidth, 2048, 512);
}

quint32 TVelmoConfig::getQsgAtlasHeight() const
{
    return getUIntAtLeast(SectionGraphics, QsgAtlasHeight, 2048, 512);
}

quint32 TVelmoConfig::defaultSpritesheetCacheSize(quint64 totalPhysicalMemory)
{
    constexpr quint64 fourGiB = 4294967296ULL;
    constexpr quint64 bytesPerSheet = 600000ULL;
    // The comparison keeps the unsigned subtraction from wrapping to a huge number on machines
    // below 4 GiB, and gives 0 when the memory size is unknown and passed as 0.
    const quint64 extra = totalPhysicalMemory > fourGiB ? totalPhysicalMemory - fourGiB : 0;
    // With 5 GiB the extra is 1073741824 bytes, half of it 536870912, which holds 894 whole
    // sheets; the result is 1244. The cap of 2000 is reached at 2,400,000,000 extra bytes, so 8
    // GiB gives 2350.
    const quint64 count = std::min<quint64>((extra / 2) / bytesPerSheet, 2000);
    return static_cast<quint32>(count + 350);
}

quint32 TVelmoConfig::getSpritesheetCacheSize(quint64 totalPhysicalMemory) const
{
    // The computed default is at least 350 and so never written back: without an entry the size
    // keeps following the memory passed in. Only a configured value below 2 is replaced.
    return getUIntAtLeast(SectionGraphics, SpritesheetCacheSize, defaultSpritesheetCacheSize(totalPhysicalMemory), 2);
}

quint32 TVelmoConfig::getMissileFlyDelayMsec() const
{
    // An unsigned value cannot fall below 0, so this never writes back, and a configured 0 is
    // accepted.
    return getUIntAtLeast(SectionGraphics, MissileFlyDelayMsec, 150, 0);
}

QByteArray TVelmoConfig::getGameserverRsaModulus() const
{
    // The invalid QVariant as default marks a missing key. An entry with empty text is still valid
    // and goes on to the parser instead of selecting the built-in key.
    const QVariant configured = value(SectionNetwork, GameserverRsaModulus, QVariant());
    if (!configured.isValid()) {
        return parseRsaModulusHex(DefaultGameserverRsaModulusHex);
    }
    const QByteArray modulus = parseRsaModulusHex(configured.toString().trimmed());
    // An empty array is the sign that parsing failed. The exception keeps a mistyped key from
    // being quietly replaced by the built-in one, so callers must be ready for it.
    if (modulus.isEmpty()) {
        qWarning() << "config.ini: NETWORK/gameserverRsaModulus is not 256 hexadecimal digits";
        throw std::runtime_error("invalid game server RSA modulus in config.ini");
    }
    return modulus;
}

} // namespace velmo::config
