#pragma once
#include <memory>
#include <QHash>
#include "appearances/IAppearanceInstanceSpriteInfo.h"
#include "velmoshared/TLeastRecentlyUsedCache.h"
class QSGTexture;
namespace velmo::renderer {

/// A sprite info as a cache key: equal infos of different objects find the same entry, so two
/// instances that show the same picture share one texture. Keeps its info alive.
struct TSpriteInfoCacheKey
{
    /// Implicit, so the cache is asked with the info pointer itself.
    TSpriteInfoCacheKey(appearances::TSpriteInfoPointer pInfo) : m_pInfo(std::move(pInfo)) {}

    /// Both null, or both set and equal by content.
    bool operator==(const TSpriteInfoCacheKey &other) const
    {
        if (!m_pInfo || !other.m_pInfo)
            return !m_pInfo && !other.m_pInfo;
        return m_pInfo->isEqual(*other.m_pInfo);
    }

    appearances::TSpriteInfoPointer m_pInfo;
};

inline uint qHash(const TSpriteInfoCacheKey &key, uint seed = 0)
{
    return (key.m_pInfo ? key.m_pInfo->hash() : 0u) ^ seed;
}

/// The sprite textures, bounded by the area of one texture atlas: QSG_ATLAS_WIDTH x
/// QSG_ATLAS_HEIGHT pixels, each 512 when unset or not a number.
class TSpriteTextureCache : public shared::TLeastRecentlyUsedCache<TSpriteInfoCacheKey, QSGTexture>
{
public:
    TSpriteTextureCache();
    ~TSpriteTextureCache() override;

    /// Costs the texture's area in pixels.
    virtual bool insertTexture(const TSpriteInfoCacheKey &key, std::shared_ptr<QSGTexture> pTexture);
};

} // namespace velmo::renderer
