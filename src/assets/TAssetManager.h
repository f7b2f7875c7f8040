#pragma once
#include <list>
#include <memory>
#include <utility>
#include <QObject>
#include <QSet>
#include <QString>
#include <QTimer>
#include "assets/TAsset.h"
#include "sprites/SpritesheetTypes.h"
#include "sprites/TSpritesheetsMetadataManager.h"
namespace velmo::assets {
class TAssetFileSystemHelper;
class TContentCatalog;

/// Files done and files in total.
using NormalizedProgress = std::pair<qint32, qint32>;

/// Loads the local game data at start-up: reads the catalog, announces the sprite-sheet
/// metadata, then hands over one listed file per event-loop turn, so the window stays
/// responsive. Runs on the GUI thread only.
class TAssetManager : public QObject
{
    Q_OBJECT
public:
    enum EState : qint32 {
        INITIAL = 0,
        /// Also where a catalog that cannot be read leaves the manager for good.
        LOADING_CATALOG = 1,
        LOADING_FILES = 2,
        COMPLETE = 3,
    };

    explicit TAssetManager(std::shared_ptr<TAssetFileSystemHelper> fileSystemHelper, QObject *parent = nullptr);
    ~TAssetManager() override;

    /// Reads the catalog and queues its files; failures are reported through `error`. Throws
    /// std::runtime_error "m_State != INITIAL" when called a second time.
    void start();
    /// Empty until start() has parsed the catalog.
    std::shared_ptr<TContentCatalog> contentCatalog() const { return m_pContentCatalog; }
    qint32 getState() const { return m_State; }
    /// No further file is read; the state stays as it is.
    void requestStop();

Q_SIGNALS:
    void error(QString reason);
    void normalizedProgress(velmo::assets::NormalizedProgress Progress);
    void spritesheetMetadataComplete(velmo::sprites::TSpritesMetadataManagerPointer pSpritesheetsMetadataManager);
    /// For a file that exists only as "<name>.lzma", the blob unpacks it on access.
    void assetDataAccessible(velmo::assets::TAsset Asset, std::shared_ptr<::velmo::shared::TReadOnlyMemoryBlob> pData);
    /// Every distinct file of the catalog was read and handed over.
    void assetsComplete();

private Q_SLOTS:
    void processNextLocalAssetFileInQueue();

private:
    void loadCatalog();
    void processAsset(const TAsset &asset);
    void reportProgress();
    void reportError(const QString &reason);

    std::shared_ptr<TAssetFileSystemHelper> m_pFileSystemHelper;
    std::shared_ptr<TContentCatalog> m_pContentCatalog;
    qint32 m_State = INITIAL;
    std::list<TAsset> m_Queue;
    QSet<QString> m_ProcessedFiles;
    /// Completion is judged by distinct names: a file listed twice is read twice but counts once.
    qint32 m_DistinctFileCount = 0;
    bool m_StopRequested = false;
    QTimer m_QueueTimer;
};

} // namespace velmo::assets
