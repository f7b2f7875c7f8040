#pragma once
#include <vector>
#include "appearances/TAppearanceTypeSpritesInfo.h"
namespace velmo::protobuf::appearances { class SpriteInfo; }
namespace velmo::sprites { class TSpritesheetsMetadataManager; }
namespace velmo::appearances {

class TCatalogueArena;

// Conversions of a frame group's catalogue data. They run on worker threads, many at once; they
// only read the message and the metadata store.

/// Every sprite id resolved to its sheet and rectangle; an id no sheet holds lies on the sheet
/// "invalid_spritesheet_id".
std::vector<sprites::TSpriteFromSpritesheetInfoPointer> convertSpritesFromProtobuf(
    const protobuf::appearances::SpriteInfo &info, const sprites::TSpritesheetsMetadataManager &metadata);
/// The frame group's sprite data, pattern sizes as the catalogue gives them (0 when absent).
TAppearanceTypeSpritesInfo convertSpritesInfoFromProtobuf(const protobuf::appearances::SpriteInfo &info,
    const sprites::TSpritesheetsMetadataManager &metadata);
/// The same, with the sprites in the arena's blocks.
TAppearanceTypeSpritesInfo convertSpritesInfoFromProtobuf(const protobuf::appearances::SpriteInfo &info,
    const sprites::TSpritesheetsMetadataManager &metadata, TCatalogueArena &arena);

} // namespace velmo::appearances
