#include "TAppearancesManager.h"
#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <google/protobuf/arena.h>
#include "velmoprotobuf/appearances.pb.h"
#include "velmoshared/GameTables.h"
#include "sprites/TSpritesheetsMetadataManager.h"
#include "appearances/AppearanceTypeConversion.h"
#include "appearances/TCatalogueArena.h"

namespace velmo::appearances {

/// What the special sets and the market ask of the object types, noted while they are converted:
/// asked afterwards, the types are long out of the cache, and walking them took a tenth of the load.
struct TLoadedObjects
{
    enum : quint8 { Market = 1, Cumulative = 2, Liquid = 4, Animated = 8, MultiUse = 16 };
    struct TEntry
    {
        TAppearanceType::ID m_Id;
        quint8 m_Flags;
    };

    static quint8 flagsOf(const TAppearanceType &type)
    {
        return static_cast<quint8>((type.marketProperties() ? Market : 0) | (type.isCumulative() ? Cumulative : 0)
                                   | (type.isLiquid() ? Liquid : 0) | (type.isAnimated() ? Animated : 0)
                                   | (type.isMultiUse() ? MultiUse : 0));
    }

    void add(const TAppearanceType &type)
    {
        m_Ascending = m_Ascending && (m_Entries.empty() || m_Entries.back().m_Id < type.getId());
        m_Entries.push_back(TEntry{type.getId(), flagsOf(type)});
        if (type.marketProperties()) {
            m_pMarket->push_back(type);
        }
    }

    std::vector<TEntry> m_Entries;
    /// Copies of the types sold on the market, in catalogue order.
    std::shared_ptr<std::vector<TAppearanceType>> m_pMarket = std::make_shared<std::vector<TAppearanceType>>();
    /// Each id once and in ascending order, so the entries are the stored objects, in order. A
    /// catalogue that repeats an id is walked as stored instead.
    bool m_Ascending = true;
};

namespace {

namespace proto = protobuf::appearances;
using TTypesById = std::pmr::map<TAppearanceType::ID, TAppearanceType>;

constexpr TAppearanceType::ID SyntheticOutfitEffectId = 13;
constexpr qint32 SyntheticOutfitShift = 8;
// Blocks of about 60 KB: large enough that a catalogue needs a few hundred, small enough to come
// from the heap's free memory rather than fresh pages of their own.
constexpr size_t SpritesPerBlock = 60 * 1024 / sizeof(sprites::TSpriteFromSpritesheetInfo);
constexpr size_t FrameGroupsPerBlock = 60 * 1024 / sizeof(TAppearanceType::TFrameGroup);
constexpr size_t TypeMemoryBlockSize = 60 * 1024;
constexpr size_t ParseArenaBlockSize = 60 * 1024;

/// Converts the appearances in catalogue order, so a later duplicate id replaces an earlier one,
/// and gathers each type's sheets while its sprites are still at hand.
///
/// On the calling thread: spread over several threads, the conversion was no faster on eight
/// than on one, since it is mostly allocation and reference counting on shared data, and the
/// hand-over of the results cost as much again.
TTypesById convertCategory(EAppearanceCategory category,
                           const google::protobuf::RepeatedPtrField<proto::Appearance> &appearances,
                           sprites::TSpritesheetsMetadataManager *pMetadata,
                           TAppearanceTypeSpritesheetMapping &spritesheets, TCatalogueArena &arena,
                           std::pmr::memory_resource *pMemory, TLoadedObjects *pObjects = nullptr)
{
    TTypesById types(pMemory);
    if (pObjects) {
        pObjects->m_Entries.reserve(static_cast<size_t>(appearances.size()));
        pObjects->m_pMarket->reserve(3000);
    }
    for (const proto::Appearance &appearance : appearances) {
        TAppearanceType type;
        try {
            type = convertAppearanceTypeFromProtobuf(category, appearance, *pMetadata, arena);
        } catch (const std::exception &error) {
            throw std::runtime_error("appearance " + std::to_string(appearance.id()) + ": " + error.what());
        }
        spritesheets.addAsResolved(pMetadata, type);
        if (pObjects) {
            pObjects->add(type);
        }
        // The ids mostly ascend: each goes in next to the last.
        types.insert_or_assign(types.end(), type.getId(), std::move(type));
    }
    return types;
}

} // namespace

TAppearancesManager::TAppearancesManager()
    : m_TypeMemory(TypeMemoryBlockSize), m_pSpritesheetMapping(std::make_shared<TAppearanceTypeSpritesheetMapping>())
{
    for (const auto category : CategoriesInCreationOrder) {
        m_Types.emplace(category, TTypesById(&m_TypeMemory));
    }
}

void TAppearancesManager::loadAppearances(const QByteArray &data,
    std::shared_ptr<sprites::TSpritesheetsMetadataManager> pMetadata)
{
    // The parsed catalogue is hundreds of thousands of small messages, only read once: in an arena
    // they are made without a malloc each and go in one piece. The arena's own blocks stop at 8 KB,
    // which for a catalogue is thousands of mallocs; in blocks of 60 KB they are a few hundred.
    google::protobuf::ArenaOptions arenaOptions;
    arenaOptions.start_block_size = ParseArenaBlockSize;
    arenaOptions.max_block_size = ParseArenaBlockSize;
    google::protobuf::Arena arena(arenaOptions);
    proto::Appearances &catalogue = *google::protobuf::Arena::CreateMessage<proto::Appearances>(&arena);
    // A torn or foreign file must not pass for a catalogue with fewer appearances.
    if (!catalogue.ParseFromArray(data.constData(), data.size())) {
        throw std::runtime_error("Failed to parse appearance catalogue");
    }
    // All four first, so a conversion that fails leaves every category as it was.
    auto pSpritesheets = std::make_unique<TAppearanceTypeSpritesheetMapping>();
    TCatalogueArena storage(SpritesPerBlock, FrameGroupsPerBlock);
    TTypesById effects =
        convertCategory(EAppearanceCategory::Effect, catalogue.effect(), pMetadata.get(), *pSpritesheets, storage, &m_TypeMemory);
    TTypesById missiles =
        convertCategory(EAppearanceCategory::Missile, catalogue.missile(), pMetadata.get(), *pSpritesheets, storage, &m_TypeMemory);
    TLoadedObjects loadedObjects;
    TTypesById objects = convertCategory(EAppearanceCategory::Object, catalogue.object(), pMetadata.get(),
        *pSpritesheets, storage, &m_TypeMemory, &loadedObjects);
    TTypesById outfits =
        convertCategory(EAppearanceCategory::Outfit, catalogue.outfit(), pMetadata.get(), *pSpritesheets, storage, &m_TypeMemory);
    m_Types[EAppearanceCategory::Effect] = std::move(effects);
    m_Types[EAppearanceCategory::Missile] = std::move(missiles);
    m_Types[EAppearanceCategory::Object] = std::move(objects);
    m_Types[EAppearanceCategory::Outfit] = std::move(outfits);
    m_pLoadedSpritesheets = std::move(pSpritesheets);
    buildSpecialSets(loadedObjects);
}

void TAppearancesManager::buildSpecialSets(TLoadedObjects &objects)
{
    QSet<TAppearanceType::ID> multiUse;
    multiUse.reserve(1200);
    QSet<TAppearanceType::ID> cumulative;
    cumulative.reserve(1000);
    QSet<TAppearanceType::ID> liquid;
    liquid.reserve(50);
    QSet<TAppearanceType::ID> animated;
    animated.reserve(2500);
    // Filled while the objects were converted, in catalogue order.
    m_pMarketAppearances = objects.m_pMarket;
    const auto note = [&](TAppearanceType::ID id, quint8 flags) {
        if (flags & TLoadedObjects::Cumulative) {
            cumulative.insert(id);
        }
        if (flags & TLoadedObjects::Liquid) {
            liquid.insert(id);
        }
        if (flags & TLoadedObjects::Animated) {
            animated.insert(id);
        }
        if (flags & TLoadedObjects::MultiUse) {
            multiUse.insert(id);
        }
    };
    if (objects.m_Ascending) {
        for (const auto &[id, flags] : objects.m_Entries) {
            note(id, flags);
        }
    } else {
        m_pMarketAppearances->clear();
        for (const auto &[id, type] : m_Types[EAppearanceCategory::Object]) {
            if (type.marketProperties()) {
                m_pMarketAppearances->push_back(type);
            }
            note(id, TLoadedObjects::flagsOf(type));
        }
    }
    m_pSpecialAppearances = std::make_shared<TSpecialAppearancesForProtocolParsing>(cumulative, liquid, animated);
    m_pUseableAppearances = std::make_shared<TUseableAppearances>(multiUse);
}

void TAppearancesManager::completeLoading(sprites::TSpritesheetsMetadataManager *pMetadata)
{
    TAppearanceTypeSpritesInfo frames =
        getAppearanceType(EAppearanceCategory::Effect, SyntheticOutfitEffectId).spritesInfo(EFrameGroup::ObjectInitial);
    animation::TAnimationStaticData animation = frames.animationData();
    animation.setLoopKind(animation::EAnimationLoopKind::Infinite);
    animation.setSynchronised(true);
    frames.setAnimationData(animation);

    TAppearanceType builder;
    builder.setCategory(EAppearanceCategory::Outfit);
    builder.setShift(SyntheticOutfitShift, SyntheticOutfitShift);
    builder.setSpritesInfo(EFrameGroup::OutfitIdle, std::move(frames));
    TAppearanceType outfit;
    builder.finalize(outfit);
    m_Types[EAppearanceCategory::Outfit][0] = std::move(outfit);

    // The sheets of the loaded types were gathered while they were converted; walking tens of
    // thousands of types again, long out of the cache, took longer than converting them.
    if (m_pLoadedSpritesheets) {
        m_pLoadedSpritesheets->add(pMetadata, m_Types[EAppearanceCategory::Outfit][0]);
        *m_pSpritesheetMapping = std::move(*m_pLoadedSpritesheets);
        m_pLoadedSpritesheets.reset();
        return;
    }
    forEachAppearanceType(
        [this, pMetadata](const TAppearanceType &type) { m_pSpritesheetMapping->add(pMetadata, type); });
}

const TAppearanceType &TAppearancesManager::getAppearanceType(EAppearanceCategory category,
                                                              TAppearanceType::ID id) const
{
    const TTypesById &types = m_Types.at(category);
    const auto found = types.find(id);
    if (found == types.end()) {
        throw std::invalid_argument(QStringLiteral("The TAppearanceType::ID %1 does not exist in %2!")
                                        .arg(id)
                                        .arg(shared::tables::AppearanceCategoryNames.at(static_cast<int>(category)))
                                        .toStdString());
    }
    return found->second;
}

TSpecialAppearancesForProtocolParsing TAppearancesManager::getSpecialAppearancesForProtocolParsing() const
{
    return m_pSpecialAppearances ? *m_pSpecialAppearances : TSpecialAppearancesForProtocolParsing();
}

TUseableAppearances TAppearancesManager::getUseableAppearances() const
{
    return m_pUseableAppearances ? *m_pUseableAppearances : TUseableAppearances();
}

std::vector<TAppearanceType> TAppearancesManager::getMarketAppearances() const
{
    return m_pMarketAppearances ? *m_pMarketAppearances : std::vector<TAppearanceType>();
}

void TAppearancesManager::forEachAppearanceType(const std::function<void(const TAppearanceType &)> &function) const
{
    for (const auto &category : m_Types) {
        for (const auto &entry : category.second) {
            function(entry.second);
        }
    }
}

std::shared_ptr<TAppearanceTypeSpritesheetMapping> TAppearancesManager::getSpritesheetMapping() const
{
    return m_pSpritesheetMapping;
}

} // namespace velmo::appearances
