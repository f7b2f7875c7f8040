/*
 * Sets the cache's budget once, at construction, from two environment variables and charges each
 * texture its pixel area. With the default 512 x 512 that is 262144, the cost of 256 textures of
 * 32 x 32.
 */
#include "TSpriteTextureCache.h"
#include <algorithm>
#include <limits>
#include <QSGTexture>

namespace velmo::renderer {

namespace {
int atlasSide(const char *Variable)
{
    bool isNumber = false;
    const int side = qEnvironmentVariableIntValue(Variable, &isNumber);
    return isNumber ? side : 512;
}

int atlasArea()
{
    // Two large sides would overflow the cost counter; no atlas is that large anyway.
    const qint64 area = qint64(atlasSide("QSG_ATLAS_WIDTH")) * atlasSide("QSG_ATLAS_HEIGHT");
    return static_cast<int>(std::min<qint64>(area, std::numeric_limits<int>::max()));
}
} // namespace

TSpriteTextureCache::TSpriteTextureCache()
    : TLeastRecentlyUsedCache(atlasArea())
{
}

TSpriteTextureCache::~TSpriteTextureCache() = default;

bool TSpriteTextureCache::insertTexture(const TSpriteInfoCacheKey &key, std::shared_ptr<QSGTexture> pTexture)
{
    // A null texture gets the invalid QSize of -1 x -1, whose product makes its cost 1.
    const QSize size = pTexture ? pTexture->textureSize() : QSize();
    return insert(key, std::move(pTexture), size.width() * size.height());
}

} // namespace velmo::renderer
