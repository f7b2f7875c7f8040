#pragma once
#include "appearances/TAppearanceType.h"
namespace velmo::protobuf::appearances { class Appearance; }
namespace velmo::sprites { class TSpritesheetsMetadataManager; }
namespace velmo::appearances {

class TCatalogueArena;

/// One catalogue appearance as the client's type. Reads only the message and the metadata store.
/// Throws std::runtime_error "unhandled enum value" for a market flag of its own id restricted to a
/// profession outside 0..4.
TAppearanceType convertAppearanceTypeFromProtobuf(EAppearanceCategory category,
    const protobuf::appearances::Appearance &appearance, const sprites::TSpritesheetsMetadataManager &metadata);
/// The same, with the sprites and frame groups in the arena's blocks.
TAppearanceType convertAppearanceTypeFromProtobuf(EAppearanceCategory category,
    const protobuf::appearances::Appearance &appearance, const sprites::TSpritesheetsMetadataManager &metadata,
    TCatalogueArena &arena);

} // namespace velmo::appearances
