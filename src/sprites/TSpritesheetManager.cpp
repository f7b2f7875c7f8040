/*
 * Serves decoded sheets from the cache and starts a decode when one is missing. While a sheet is
 * decoded its contents wait in a second map, which marks it as busy; the decompressor's signal
 * leads to the slot that caches the image and moves the contents back, ready for a decode after
 * eviction. One mutex guards both maps and the cache.
 */
#include "TSpritesheetManager.h"
#include <QMutexLocker>
#include "shared/SpriteGeometry.h"
#include "sprites/TSpritesheetCache.h"
#include "sprites/TSpritesheetDecompressorSynchronous.h"

namespace velmo::sprites {

TSpritesheetManager::TSpritesheetManager(std::shared_ptr<TSpritesheetDecompressor> decompressor,
                                         std::shared_ptr<TSpritesheetCache> cache)
    : m_pDecompressor(std::move(decompressor)), m_pCache(std::move(cache))
{
    // Comes before the connection, which is queued when the signal is emitted outside this
    // object's thread and then needs the registered types.
    registerSpritesheetMetaTypes();
    connect(m_pDecompressor.get(), &TSpritesheetDecompressor::decompressingSpritesheetFinished, this,
            &TSpritesheetManager::onDecompressingSpritesheetFinished);
}

TSpritesheetManager::~TSpritesheetManager() = default;

void TSpritesheetManager::addCompressedSpritesheet(TSpritesheetID SpritesheetID,
                                                   TCompressedSpritesheetPointer pCompressedSpritesheet)
{
    QMutexLocker lock(&m_Mutex);
    m_CompressedSpritesheets.insert(SpritesheetID, std::move(pCompressedSpritesheet));
}

void TSpritesheetManager::storeDecompressedSpritesheet(TSpritesheetID SpritesheetID,
                                                       TSpritesheetPointer pDecompressedSpritesheet)
{
    // Caching the image and moving the contents back happen under one lock, so getSpritesheet()
    // cannot see the sheet between the two steps.
    QMutexLocker lock(&m_Mutex);
    m_pCache->put(SpritesheetID, pDecompressedSpritesheet);
    const auto decoding = m_SpritesheetsInDecompression.find(SpritesheetID);
    // An image stored without a decode under way has no contents waiting here and is only cached.
    if (decoding != m_SpritesheetsInDecompression.end()) {
        m_CompressedSpritesheets.insert(SpritesheetID, decoding.value());
        m_SpritesheetsInDecompression.erase(decoding);
    }
}

TSpritesheetPointer TSpritesheetManager::getSpritesheet(TSpritesheetID SpritesheetID)
{
    TSpritesheetPointer found;
    TCompressedSpritesheetPointer toDecode;
    {
        QMutexLocker lock(&m_Mutex);
        found = m_pCache->get(SpritesheetID);
        if (!found) {
            const auto compressed = m_CompressedSpritesheets.find(SpritesheetID);
            if (compressed != m_CompressedSpritesheets.end()) {
                toDecode = compressed.value();
                // Moved before the lock is released: a second caller then finds the sheet in
                // neither the cache nor the first map and gets null instead of starting another
                // decode.
                m_SpritesheetsInDecompression.insert(SpritesheetID, toDecode);
                m_CompressedSpritesheets.erase(compressed);
            }
        }
    }
    if (!toDecode) {
        return found;
    }
    // Called without the lock, because a synchronous decompressor emits inside this call and the
    // slot then locks the same non-recursive mutex; holding it here would deadlock.
    m_pDecompressor->decompressSpritesheet(SpritesheetID, toDecode);
    // Only a synchronous decompressor can be expected to have delivered by now, so the cache is
    // asked once more; with another one the caller gets null and has to ask again later.
    if (dynamic_cast<TSpritesheetDecompressorSynchronous *>(m_pDecompressor.get())) {
        QMutexLocker lock(&m_Mutex);
        found = m_pCache->get(SpritesheetID);
    }
    return found;
}

void TSpritesheetManager::onDecompressingSpritesheetFinished(TSpritesheetID SpritesheetID,
                                                             TSpritesheetPointer pDecompressedSpritesheet)
{
    if (pDecompressedSpritesheet && !pDecompressedSpritesheet->isNull()) {
        storeDecompressedSpritesheet(SpritesheetID, pDecompressedSpritesheet);
        return;
    }
    // Cached like a real sheet, so a damaged file is not decoded again on every frame.
    auto replacement = std::make_shared<QImage>(shared::SpritesheetSize, shared::SpritesheetSize,
                                                QImage::Format_ARGB32_Premultiplied);
    replacement->fill(Qt::magenta);
    // Stored before the signal, so a receiver that asks for the sheet at once can already get the
    // magenta image.
    storeDecompressedSpritesheet(SpritesheetID, replacement);
    Q_EMIT spritesheetUncompressFailed(SpritesheetID);
}

} // namespace velmo::sprites
