/*
 * Turns the creatures in the viewport's visible area into battle-list entries and gives those that
 * were not listed last time a fresh sequence number. A collection reads the storage, numbers the
 * newcomers through the counter in TCreature, copies each creature's state into an entry and
 * finally forgets the ids that are gone. The remembered ids carry over between calls, so
 * collecting changes state: an absence counts only if a collection ran during it.
 */
#include "creatures/TBattleListRenderProvider.h"
#include <cstdlib>
#include "creatures/TCreature.h"
#include "creatures/TCreatureStorage.h"
#include "worldmap/TWorldMapViewport.h"

namespace velmo::creatures {
namespace {

/// Creature types 3 and 4 are the two kinds of summon.
constexpr quint8 FirstSummonType = 3;
constexpr quint8 SecondSummonType = 4;
/// More helpers than this make a fight risky.
constexpr quint16 RiskyHelperCount = 4;

quint8 summonFlagOf(quint8 CreatureType)
{
    return CreatureType == FirstSummonType ? 1 : CreatureType == SecondSummonType ? 2 : 0;
}

} // namespace

TBattleListRenderProvider::TBattleListRenderProvider(std::shared_ptr<TCreatureStorage> pCreatureStorage,
                                                     std::shared_ptr<worldmap::TWorldMapViewport> pViewport)
    : m_pCreatureStorage(std::move(pCreatureStorage)), m_pViewport(std::move(pViewport))
{
}

TBattleListRenderProvider::~TBattleListRenderProvider() = default;

std::vector<TBattleListEntry> TBattleListRenderProvider::collectBattleListEntries()
{
    std::vector<TBattleListEntry> entries;
    if (!m_pCreatureStorage || !m_pViewport) {
        return entries;
    }
    const std::shared_ptr<TCreature> pPlayer = m_pCreatureStorage->getPlayerCreature();
    // Returning here leaves the remembered ids alone, so creatures already listed do not count as
    // new once the player's creature is there again.
    if (!pPlayer) {
        return entries;
    }
    const auto creatures = m_pCreatureStorage->getCreaturesOnMapInVolume(m_pViewport->getVisibleArea());
    const quint32 highlightedId = m_pCreatureStorage->getHighlightedCreatureId();
    // The first creatures seen keep the numbers they were made with: none of them is newer
    // than the others.
    if (m_ListedCreatureIds.empty()) {
        // The set is also empty after a collection that found no creature, so the next arrivals
        // are likewise only remembered, not renumbered.
        for (const auto &[id, pCreature] : creatures) {
            m_ListedCreatureIds.insert(id);
        }
    }
    const worldmap::TWorldMapCoordinate playerPosition = pPlayer->getPosition();
    entries.reserve(creatures.size());
    for (const auto &[id, pCreature] : creatures) {
        // The insertion succeeds only for an id missing from the previous collection; right after
        // the seeding above it fails for all of them.
        if (m_ListedCreatureIds.insert(id).second) {
            pCreature->assignSequenceNumber();
        }
        const worldmap::TWorldMapCoordinate position = pCreature->getPosition();
        TBattleListEntry entry;
        entry.m_CreatureId = id;
        // The counter behind this number is signed and wraps; the cast restores its unsigned
        // order, so -2147483648 becomes 2147483648, one above 2147483647.
        entry.m_SequenceNumber = static_cast<quint32>(pCreature->getSequenceNumber());
        entry.m_Name = pCreature->getName();
        entry.m_pIcon = pCreature->getOutfitInstance();
        // The larger of the two axis distances counts, and the floor is left out: 3 fields east
        // and 5 south give 5.
        entry.m_Distance = std::max(std::abs(position.getX() - playerPosition.getX()),
                                    std::abs(position.getY() - playerPosition.getY()));
        entry.m_HealthFraction = pCreature->getHealthFraction();
        entry.m_Highlighted = id == highlightedId;
        entry.m_FrameColors = pCreature->getFrameColors();
        entry.m_SummonFlag = summonFlagOf(pCreature->getCreatureType());
        entry.m_GuildFlag = pCreature->getGuildFlag();
        entry.m_PartyFlag = pCreature->getPartyFlag();
        entry.m_PlayerKillerFlag = pCreature->getSkull();
        entry.m_RiskinessFlag = pCreature->getPvPHelpers() > RiskyHelperCount ? 1 : 0;
        entries.push_back(std::move(entry));
    }
    // Without this pruning a creature that left and came back would keep its old number. Erasing
    // yields the next iterator, so the loop advances on both paths.
    for (auto listed = m_ListedCreatureIds.begin(); listed != m_ListedCreatureIds.end();) {
        listed = creatures.count(*listed) == 0 ? m_ListedCreatureIds.erase(listed) : std::next(listed);
    }
    return entries;
}

} // namespace velmo::creatures
