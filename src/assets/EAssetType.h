#pragma once
#include <QtGlobal>
namespace velmo::assets {

/// What a catalog entry is; the value of the entry's "type" text.
enum EAssetType : qint32 {
    AssetTypeUnknown = 0,
    AssetTypeSprite = 1,
    AssetTypeAppearances = 2,
    AssetTypeClient = 3,
    AssetTypeUpdater = 4,
    /// The catalog file itself; never named inside the catalog.
    AssetTypeCatalog = 5,
};

} // namespace velmo::assets
