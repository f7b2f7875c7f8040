#pragma once
#include <memory>
#include <QByteArray>
#include <QString>
#include <QUrl>
#include <QVariant>
#include "shared/TimeUnits.h"
class QSettings;
namespace velmo::shared { class TVelmoFileSystemHelper; }
namespace velmo::config {

/// Typed, defaulted access to config.ini. Values are read on every call; bounded values are
/// clamped and the clamped value written back. No getter fails: a missing key gives the
/// default, an unconvertible number 0.
class TVelmoConfig
{
public:
    explicit TVelmoConfig(const std::shared_ptr<shared::TVelmoFileSystemHelper> &fileSystemHelper);

    /// The user's config.ini when it is there but could not be read (a folder in its place, no
    /// right to read it, not an ini file): every getter then gives its code default. Empty when
    /// the settings were read.
    QString getUnreadableFile() const { return m_UnreadableFile; }
    /// The file the settings come from: the user's config.ini, or the built-in one without it.
    QString getFileName() const;

    QUrl getUrl(const QString &key, const QUrl &defaultValue) const;
    quint32 getUInt(const QString &section, const QString &key, quint32 defaultValue) const;
    qint64 getInt64(const QString &section, const QString &key, qint64 defaultValue) const;
    double getDouble(const QString &section, const QString &key, double defaultValue) const;
    quint32 getUIntAtLeast(const QString &section, const QString &key, quint32 defaultValue, quint32 minimum) const;
    /// Always in section FPSHISTORY.
    qint64 getInt64AtLeast(const QString &key, qint64 defaultValue, qint64 minimum) const;
    /// Always MOVEMENT/maxMillisecondsToFinishCurrentMovementBeforeSendNext.
    quint64 getUInt64(quint64 defaultValue) const;
    QString getString(const QString &section, const QString &key, const QString &defaultValue) const;
    bool getBool(const QString &section, const QString &key, bool defaultValue) const;

    QUrl getVelmoPageUrl() const;
    QUrl getVelmoStoreGetCoinsUrl() const;
    QUrl getGetPremiumUrl() const;
    QUrl getCreateAccountUrl() const;
    QUrl getAccessAccountUrl() const;
    QUrl getLostAccountUrl() const;
    QUrl getManualUrl() const;
    QUrl getFaqUrl() const;
    QUrl getGeneralOptionsUrl() const;
    QUrl getStatusOptionsUrl() const;
    QUrl getGraphicsOptionsUrl() const;
    QUrl getMessagesOptionsUrl() const;
    QUrl getLimesurveyUrl() const;
    QUrl getMotdUrl() const;
    QUrl getDunMarkUrl() const;
    QUrl getCrashReportUrl() const;
    QUrl getFpsHistoryRecipient() const;
    QUrl getLoginWebService() const;
    QUrl getTutorialProgressWebService() const;

    shared::TMilliseconds getFpsHistorySampleRate() const;
    shared::TSeconds getFpsHistoryUploadRate() const;
    quint32 getMaximumNumberOfEffects() const;
    QString getRenderLoopType() const;
    double getTimeLapseFactor() const;
    shared::TMilliseconds getSimulatedGameclientLag() const;
    shared::TMilliseconds getSimulatedGameserverLag() const;
    shared::TMilliseconds getMaxMillisecondsToFinishCurrentMovementBeforeSendNext() const;
    quint32 getMaxChatBacklogLength() const;
    quint32 getMaxChatInputHistoryLength() const;
    quint32 getMaxConcurrentDownloads() const;
    quint32 getQsgAtlasWidth() const;
    quint32 getQsgAtlasHeight() const;
    /// The configured cache size, or the default sized from the machine's memory (bytes, 0 when
    /// unknown); at least 2.
    quint32 getSpritesheetCacheSize(quint64 totalPhysicalMemory) const;
    /// A missile's flight time per square root of a field of distance; 150 when not set.
    quint32 getMissileFlyDelayMsec() const;
    /// 350 sprite sheets, plus one per 600,000 bytes of half the memory above 4 GiB, at most 2350.
    static quint32 defaultSpritesheetCacheSize(quint64 totalPhysicalMemory);

    /// The game server's RSA modulus, 128 big-endian bytes: NETWORK/gameserverRsaModulus, or
    /// the built-in key when the key is absent. Raises std::runtime_error when the setting is
    /// present but not exactly 256 hex digits; there is no silent fallback.
    QByteArray getGameserverRsaModulus() const;

private:
    QVariant value(const QString &section, const QString &key, const QVariant &defaultValue) const;
    void writeBack(const QString &section, const QString &key, const QVariant &value) const;

    std::shared_ptr<QSettings> m_pSettings;
    QString m_UnreadableFile;
};

} // namespace velmo::config
