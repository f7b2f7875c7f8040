#pragma once
#include <deque>
#include <map>
#include <set>
#include <vector>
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
    TAppearanceTypeSpritesheetMapping(TAppearanceTypeSpritesheetMapping &&) = default;
    /// The stored sets move along: what getSpritesheets handed out of the source stays valid.
    TAppearanceTypeSpritesheetMapping &operator=(TAppearanceTypeSpritesheetMapping &&) = default;

    /// Stores the type's sheet set, replacing what was stored for its category and id.
    virtual void add(sprites::TSpritesheetsMetadataManager *pMetadata, const TAppearanceType &type);
    /// The same for a type converted with this store, from the sheets its sprites were resolved to.
    void addAsResolved(sprites::TSpritesheetsMetadataManager *pMetadata, const TAppearanceType &type);
    /// An empty set for a type never added; std::out_of_range for a category outside 0..3.
    virtual const std::set<QString> &getSpritesheets(const TAppearanceType &type) const;

private:
    using TFiles = std::vector<QString>;

    /// Notes a sheet file of the type unless it is the invalid one or the last noted.
    void noteFile(const QString &file);
    /// Stores the set of the files gathered in m_Files for the type.
    void storeFiles(const TAppearanceType &type);

    /// By category, the set of each type, indexed by its id; null where none is stored. Tens of
    /// thousands of types draw from a few dozen distinct sets of sheets, so each distinct set is
    /// stored once, in m_Sets.
    std::map<EAppearanceCategory, std::vector<const std::set<QString> *>> m_Spritesheets;
    /// Each distinct set by its files in ascending order.
    std::map<TFiles, std::set<QString>> m_Sets;
    /// The files of the type being added, as names held by its sprites or by m_LookedUp: copying
    /// the names, tens of thousands of times, cost more than all the rest.
    std::vector<const QString *> m_Files;
    std::deque<QString> m_LookedUp;
    /// The files of the type added last and their set.
    TFiles m_LastFiles;
    const std::set<QString> *m_pLastSet = nullptr;
};

} // namespace velmo::appearances
