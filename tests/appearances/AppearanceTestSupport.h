#pragma once
#include <initializer_list>
#include <memory>
#include <QtGlobal>
#include "sprites/TSpritesheetsMetadataManager.h"
#include "velmoprotobuf/appearances.pb.h"
namespace velmo::appearances { class TAppearancesManager; }
namespace velmo::appearances::test {

namespace proto = protobuf::appearances;

/// Sheets as a small catalog lists them: "a" 32 x 32 (ids 1..144), "b" 64 x 32 (ids 200..271),
/// "c" 64 x 64 (ids 300..335). Ids 145..199 and from 336 on lie in no sheet.
std::shared_ptr<sprites::TSpritesheetsMetadataManager> sampleSheets();
/// A frame group's sprite data with the given pattern (width, height, depth, layers) and ids.
proto::SpriteInfo spriteInfo(std::initializer_list<quint32> pattern, std::initializer_list<quint32> spriteIds);
/// Appends a frame group of that role to the appearance.
void addFrameGroup(proto::Appearance &appearance, proto::FIXED_FRAME_GROUP role, const proto::SpriteInfo &info);
/// An appearance with one object-initial group of one sprite.
proto::Appearance simpleAppearance(quint32 id, quint32 spriteId = 1);

/// A manager that has loaded the catalogue over sampleSheets(); an effect 13, which outfit 0
/// is made of, is added when the catalogue lacks one.
std::shared_ptr<TAppearancesManager> loadedManager(proto::Appearances catalogue);

} // namespace velmo::appearances::test
