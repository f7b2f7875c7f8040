#include "TAssetManager.h"
#include <stdexcept>
#include <QDebug>
#include <QJsonDocument>
#include <QJsonParseError>
#include "assets/AssetFileNames.h"
#include "assets/TAssetFileSystemHelper.h"
#include "assets/TContentCatalog.h"
#include "shared/TReadOnlyMemoryBlob.h"

namespace velmo::assets {

TAssetManager::TAssetManager(std::shared_ptr<TAssetFileSystemHelper> fileSystemHelper, QObject *parent)
    : QObject(parent), m_pFileSystemHelper(std::move(fileSystemHelper)), m_pContentCatalog(std::make_shared<TContentCatalog>())
{
    m_QueueTimer.setSingleShot(true);
    m_QueueTimer.setInterval(0);
    connect(&m_QueueTimer, &QTimer::timeout, this, &TAssetManager::processNextLocalAssetFileInQueue);
}

TAssetManager::~TAssetManager() = default;

void TAssetManager::start()
{
    if (m_State != INITIAL) {
        throw std::runtime_error("m_State != INITIAL");
    }
    m_State = LOADING_CATALOG;
    reportProgress();
    // Any failure here, also a duplicate sheet refused by the metadata store, is reported, not
    // thrown: the caller is the start-up sequence, which cannot mend a catalog.
    try {
        loadCatalog();
    } catch (const std::exception &failure) {
        reportError(QStringLiteral("Failed to decode data from '") + filenames::CatalogContentJson +
                    QStringLiteral("': ") + QString::fromUtf8(failure.what()));
        return;
    }
    Q_EMIT spritesheetMetadataComplete(m_pContentCatalog->spritesheetsMetadataManager());
    m_State = LOADING_FILES;
    QSet<QString> distinct;
    for (const TAsset &asset : m_pContentCatalog->getAssets()) {
        m_Queue.push_back(asset);
        distinct.insert(asset.getFileName());
    }
    m_DistinctFileCount = distinct.size();
    if (!m_Queue.empty() && !m_StopRequested) {
        m_QueueTimer.start();
    }
    reportProgress();
}

void TAssetManager::loadCatalog()
{
    const TAsset catalogAsset(AssetTypeCatalog, filenames::CatalogContentJson, true);
    // The blob's bytes are its file mapping: the blob must outlive them.
    const std::shared_ptr<shared::TReadOnlyMemoryBlob> blob = m_pFileSystemHelper->getAssetBlob(catalogAsset);
    const QByteArray bytes = blob->getData();
    // Up to the first zero byte, as a text file is read.
    const int end = bytes.indexOf('\0');
    const QByteArray text = QString::fromUtf8(bytes.constData(), end < 0 ? bytes.size() : end).toUtf8();
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(text, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        throw std::runtime_error(parseError.errorString().toStdString());
    }
    auto catalog = std::make_shared<TContentCatalog>();
    if (!catalog->parse(document)) {
        throw std::runtime_error("Invalid catalog data.");
    }
    m_pContentCatalog = catalog;
}

void TAssetManager::requestStop()
{
    m_StopRequested = true;
}

void TAssetManager::processNextLocalAssetFileInQueue()
{
    // A stop requested after the timer was armed still ends the queue here.
    if (m_Queue.empty() || m_StopRequested) {
        return;
    }
    const TAsset asset = m_Queue.front();
    processAsset(asset);
    m_Queue.pop_front();
    if (!m_Queue.empty() && !m_StopRequested) {
        m_QueueTimer.start();
    }
}

void TAssetManager::processAsset(const TAsset &asset)
{
    // Receivers run inside the emission: what they throw is this file's failure, and must not
    // leave the event loop.
    try {
        const std::shared_ptr<shared::TReadOnlyMemoryBlob> blob = m_pFileSystemHelper->getAssetBlob(asset);
        m_ProcessedFiles.insert(asset.getFileName());
        reportProgress();
        Q_EMIT assetDataAccessible(asset, blob);
    } catch (const std::exception &failure) {
        reportError(QStringLiteral("Failed to access '") + asset.getFileName() + QStringLiteral("': ") +
                    QString::fromUtf8(failure.what()));
    }
}

void TAssetManager::reportProgress()
{
    const NormalizedProgress progress = m_State == INITIAL || m_State == LOADING_CATALOG
                                            ? NormalizedProgress(0, 1)
                                            : NormalizedProgress(m_ProcessedFiles.size(), m_DistinctFileCount);
    Q_EMIT normalizedProgress(progress);
    if (!m_ProcessedFiles.isEmpty() && m_ProcessedFiles.size() == m_DistinctFileCount && m_State != COMPLETE) {
        m_State = COMPLETE;
        Q_EMIT assetsComplete();
    }
}

void TAssetManager::reportError(const QString &reason)
{
    qCritical().noquote() << reason;
    Q_EMIT error(reason);
}

} // namespace velmo::assets
