#pragma once
#include <memory>
#include <QMap>
#include <QMutex>
#include <QObject>
#include "sprites/SpritesheetTypes.h"
namespace velmo::sprites {
class TSpritesheetCache;
class TSpritesheetDecompressor;

/// Keeps every sheet's file contents, decodes a sheet the first time it is asked for and keeps
/// the decoded sheets in a bounded cache; an evicted sheet is decoded again when asked for.
/// May be called from any thread; the mutex is never held while decoding or emitting.
class TSpritesheetManager : public QObject
{
    Q_OBJECT
public:
    TSpritesheetManager(std::shared_ptr<TSpritesheetDecompressor> decompressor, std::shared_ptr<TSpritesheetCache> cache);
    ~TSpritesheetManager() override;

    /// Adds or replaces a sheet's contents.
    virtual void addCompressedSpritesheet(TSpritesheetID SpritesheetID, TCompressedSpritesheetPointer pCompressedSpritesheet);
    /// Caches the image and makes the contents available for decoding again.
    virtual void storeDecompressedSpritesheet(TSpritesheetID SpritesheetID, TSpritesheetPointer pDecompressedSpritesheet);
    /// The decoded sheet, or null while it is not available: unknown, being decoded, or (with a
    /// decompressor that works in the background) just asked for. At most one decoding of a
    /// sheet runs at a time.
    virtual TSpritesheetPointer getSpritesheet(TSpritesheetID SpritesheetID);

public Q_SLOTS:
    /// A null image stands for data that is no sheet: a magenta sheet takes its place.
    virtual void onDecompressingSpritesheetFinished(TSpritesheetID SpritesheetID, TSpritesheetPointer pDecompressedSpritesheet);

Q_SIGNALS:
    /// Once per failed decoding.
    void spritesheetUncompressFailed(TSpritesheetID SpritesheetID);

private:
    std::shared_ptr<TSpritesheetDecompressor> m_pDecompressor;
    /// Every sheet not being decoded right now.
    QMap<TSpritesheetID, TCompressedSpritesheetPointer> m_CompressedSpritesheets;
    QMap<TSpritesheetID, TCompressedSpritesheetPointer> m_SpritesheetsInDecompression;
    std::shared_ptr<TSpritesheetCache> m_pCache;
    QMutex m_Mutex;
};

} // namespace velmo::sprites
