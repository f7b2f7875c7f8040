#pragma once
#include <functional>
#include <map>
#include <memory>
#include <memory_resource>
#include <vector>
#include <QByteArray>
#include "appearances/TAppearanceType.h"
#include "appearances/TAppearanceTypeSpritesheetMapping.h"
#include "appearances/TSpecialAppearancesForProtocolParsing.h"
#include "appearances/TUseableAppearances.h"
namespace velmo::sprites { class TSpritesheetsMetadataManager; }
namespace velmo::appearances {

struct TLoadedObjects;

/// Every appearance type of the catalogue by category and id, and what the protocol, the
/// interface and the market need to know of them as a whole. Loaded once on the GUI thread;
/// only read afterwards.
class TAppearancesManager
{
public:
    TAppearancesManager();
    virtual ~TAppearancesManager() = default;

    /// Parses and converts the catalogue and builds the special sets. Throws std::runtime_error
    /// "Failed to parse appearance catalogue" for bytes that are no catalogue (nothing changes),
    /// the text of a failed conversion (nothing changes) and std::invalid_argument for an object
    /// both cumulative and liquid (the types are replaced, the special sets stay).
    virtual void loadAppearances(const QByteArray &data,
                                 std::shared_ptr<sprites::TSpritesheetsMetadataManager> pMetadata);
    /// Adds outfit 0, made from effect 13, and fills the sheet mapping.
    virtual void completeLoading(sprites::TSpritesheetsMetadataManager *pMetadata);
    /// Throws std::invalid_argument "The TAppearanceType::ID <id> does not exist in <category>!".
    virtual const TAppearanceType &getAppearanceType(EAppearanceCategory category, TAppearanceType::ID id) const;
    virtual TSpecialAppearancesForProtocolParsing getSpecialAppearancesForProtocolParsing() const;
    virtual TUseableAppearances getUseableAppearances() const;
    /// The object types sold on the market, in id order.
    virtual std::vector<TAppearanceType> getMarketAppearances() const;
    /// Objects, outfits, effects, missiles; ids ascending within each.
    virtual void forEachAppearanceType(const std::function<void(const TAppearanceType &)> &function) const;
    virtual std::shared_ptr<TAppearanceTypeSpritesheetMapping> getSpritesheetMapping() const;

private:
    void buildSpecialSets(TLoadedObjects &objects);

    using TTypesById = std::pmr::map<TAppearanceType::ID, TAppearanceType>;

    /// Where the types are stored: they are only added, while loading.
    std::pmr::monotonic_buffer_resource m_TypeMemory;
    std::map<EAppearanceCategory, TTypesById> m_Types;
    std::shared_ptr<TAppearanceTypeSpritesheetMapping> m_pSpritesheetMapping;
    std::shared_ptr<TUseableAppearances> m_pUseableAppearances;
    std::shared_ptr<TSpecialAppearancesForProtocolParsing> m_pSpecialAppearances;
    std::shared_ptr<std::vector<TAppearanceType>> m_pMarketAppearances;
    /// The sheets of the types loadAppearances converted, until completeLoading takes them over.
    std::unique_ptr<TAppearanceTypeSpritesheetMapping> m_pLoadedSpritesheets;
};

} // namespace velmo::appearances
