#pragma once
#include "appearances/TAppearanceType.h"
namespace velmo::protobuf::appearances { class Appearance; }
namespace velmo::sprites { class TSpritesheetsMetadataManager; }
namespace velmo::appearances {

/// One catalogue appearance as the client's type. Runs on worker threads, many at once, and
/// reads only the message and the metadata store. Throws std::runtime_error
/// "unhandled enum value" for a market flag of its own id restricted to a profession outside 0..4.
TAppearanceType convertAppearanceTypeFromProtobuf(EAppearanceCategory category,
    const protobuf::appearances::Appearance &appearance, const sprites::TSpritesheetsMetadataManager &metadata);

} // namespace velmo::appearances
