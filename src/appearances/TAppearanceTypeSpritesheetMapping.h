#pragma once
#include <map>
#include <set>
#include <QString>
#include "appearances/TAppearanceType.h"
namespace velmo::sprites { class TSpritesheetsMetadataManager; }
namespace velmo::appearances {

/// The sprite-sheet files each appearance type draws from, so the sheets can be requested when
/// the first instance of a type appears. Filled once after loading, then only read.
class TAppearanceTypeSpritesheetMapping
{
public:
    TAppearanceTypeSpritesheetMapping();
    virtual ~TAppearanceTypeSpritesheetMapping() = default;

    /// Stores the type's sheet set, replacing what was stored for its category and id.
    virtual void add(sprites::TSpritesheetsMetadataManager *pMetadata, const TAppearanceType &type);
    /// An empty set for a type never added; std::out_of_range for a category outside 0..3.
    virtual const std::set<QString> &getSpritesheets(const TAppearanceType &type) const;

private:
    std::map<EAppearanceCategory, std::map<TAppearanceType::ID, std::set<QString>>> m_Spritesheets;
};

} // namespace velmo::appearances
