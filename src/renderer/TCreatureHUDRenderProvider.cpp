/*
 * Builds the list of creature HUDs for the current viewport, anew on each getRenderInfo() call.
 * Creatures come from the visible volume of the map, and the own character from the creature
 * storage if that volume lacks it. qualifies() drops those whose HUD is switched off, and
 * buildRenderInfo() fills one record for each that remains. The status options are copied into
 * plain members at construction and again on their change signal, so the work per creature reads
 * only these members. The own character has switches separate from those of other creatures.
 */
#include "TCreatureHUDRenderProvider.h"
#include <algorithm>
#include "config/TClientOptions.h"
#include "creatures/TCreature.h"
#include "creatures/TCreatureStorage.h"
#include "renderer/IPlayerHealthAndMana.h"
#include "renderer/TRenderVolumeProvider.h"
#include "renderer/TWorldMapRenderProvider.h"
#include "worldmap/TWorldMapStorage.h"
#include "worldmap/TWorldMapViewport.h"

namespace velmo::worldmap {
namespace {

// Compared directly with getCreatureType(), so the values must stay equal to the codes that
// creatures carry.
enum ECreatureType : quint8 { Player = 0, Monster = 1, Npc = 2, OwnSummon = 3, OtherSummon = 4 };

/// The own character's HUD stays readable in the dark.
constexpr quint8 s_OwnCharacterMinimumLightLevel = 102;
/// More PvP helpers than this make a player risky to attack.
constexpr quint16 s_RiskyPvPHelpers = 4;

void setPlayerIcons(const creatures::TCreature &Creature, TCreatureHUDRenderInfo &Info)
{
    Info.m_Icons[TCreatureHUDRenderInfo::GuildFlag] = Creature.getGuildFlag();
    Info.m_Icons[TCreatureHUDRenderInfo::PartyFlag] = Creature.getPartyFlag();
    Info.m_Icons[TCreatureHUDRenderInfo::Skull] = Creature.getSkull();
    // Strictly more than the limit: 4 helpers give 0, 5 give 1.
    Info.m_Icons[TCreatureHUDRenderInfo::Riskiness] = Creature.getPvPHelpers() > s_RiskyPvPHelpers ? 1 : 0;
}

} // namespace

TCreatureHUDRenderProvider::TCreatureHUDRenderProvider(std::shared_ptr<TWorldMapStorage> pWorldMapStorage,
                                                       std::shared_ptr<creatures::TCreatureStorage> pCreatureStorage,
                                                       std::shared_ptr<TWorldMapViewport> pViewport,
                                                       std::shared_ptr<TWorldMapRenderProvider> pWorldMapRenderProvider,
                                                       std::shared_ptr<IPlayerHealthAndMana> pPlayerData,
                                                       std::shared_ptr<config::TClientOptions> pClientOptions)
    : m_pWorldMapStorage(std::move(pWorldMapStorage)), m_pCreatureStorage(std::move(pCreatureStorage)),
      m_pViewport(std::move(pViewport)), m_pWorldMapRenderProvider(std::move(pWorldMapRenderProvider)),
      m_pPlayerData(std::move(pPlayerData)), m_pClientOptions(std::move(pClientOptions))
{
    if (m_pClientOptions) {
        connect(m_pClientOptions.get(), &config::TClientOptions::statusOptionsChanged, this,
                &TCreatureHUDRenderProvider::readStatusOptions);
        // The signal tells only of later changes, so the current values are read once here.
        readStatusOptions();
    }
}

TCreatureHUDRenderProvider::~TCreatureHUDRenderProvider() = default;

void TCreatureHUDRenderProvider::readStatusOptions()
{
    // Relies on the options being present: the constructor connects and calls this only inside its
    // null check.
    const config::TStatusOptions &options = *m_pClientOptions->getStatusOptions();
    m_PlayerHudEnabled = options.playerHudEnabled();
    m_PlayerShowName = options.playerShowName();
    m_ShowAsArc = options.playerHudStyle() == config::TStatusOptions::HudStyleArc;
    m_PlayerShowHealth = options.playerShowHealth();
    m_PlayerShowMana = options.playerShowMana();
    m_PlayerShowMarks = options.playerShowMarks();
    m_CreatureHudEnabled = options.creatureHudEnabled();
    m_CreatureShowName = options.creatureShowName();
    m_CreatureShowHealth = options.creatureShowHealth();
    m_CreatureShowMarks = options.creatureShowMarks();
    m_NpcShowIcon = options.npcShowIcon();
}

// One enabled element is enough to keep a HUD. Only the switches and the own-player flag count,
// not the creature type: with m_NpcShowIcon as the sole element switched on, a monster qualifies
// too and gets a record without name, bar or icon.
bool TCreatureHUDRenderProvider::qualifies(const creatures::TCreature &Creature) const
{
    if (Creature.isOwnPlayer()) {
        return m_PlayerHudEnabled && (m_PlayerShowName || m_PlayerShowHealth || m_PlayerShowMana || m_PlayerShowMarks);
    }
    return m_CreatureHudEnabled && (m_CreatureShowName || m_CreatureShowHealth || m_CreatureShowMarks || m_NpcShowIcon);
}

std::vector<TCreatureHUDRenderInfo> TCreatureHUDRenderProvider::getRenderInfo()
{
    std::vector<TCreatureHUDRenderInfo> result;
    // Map, viewport and creature storage are required. The render provider and the player data may
    // be null and are tested where they are used.
    if (!m_pWorldMapStorage || !m_pViewport || !m_pCreatureStorage) {
        return result;
    }
    std::vector<std::shared_ptr<creatures::TCreature>> creatures;
    bool ownCharacterFound = false;
    for (const auto &pOnMap : m_pWorldMapStorage->getCreaturesInVolume(m_pViewport->getVisibleArea())) {
        auto pCreature = std::dynamic_pointer_cast<creatures::TCreature>(pOnMap);
        if (pCreature) {
            ownCharacterFound = ownCharacterFound || pCreature->isOwnPlayer();
            creatures.push_back(std::move(pCreature));
        }
    }
    // Keeps the own character's HUD when the volume search did not return it; the flag prevents a
    // second record when it did.
    if (!ownCharacterFound) {
        if (auto pPlayer = m_pCreatureStorage->getPlayerCreature()) {
            creatures.push_back(std::move(pPlayer));
        }
    }

    // Computed once from the viewport's centre field, because the covered test of every creature
    // in this list uses the same floor.
    const qint32 firstFloor = renderer::firstVisibleFloor(*m_pWorldMapStorage, m_pViewport->getCenterField());
    result.reserve(creatures.size());
    for (const auto &pCreature : creatures) {
        if (qualifies(*pCreature)) {
            result.push_back(buildRenderInfo(*pCreature, firstFloor));
        }
    }
    return result;
}

TCreatureHUDRenderInfo TCreatureHUDRenderProvider::buildRenderInfo(const creatures::TCreature &Creature,
                                                                   qint32 FirstVisibleFloor)
{
    TCreatureHUDRenderInfo info;
    info.m_CreatureId = Creature.getId();
    info.m_Name = Creature.getName();
    info.m_ShowCreatureName = m_CreatureShowName;
    info.m_OwnCharacter = Creature.isOwnPlayer();
    info.m_Position = Creature.getDrawingSubfieldPosition();
    // Cover is judged at the creature's map position, while the HUD's place and its lightness use
    // the drawing position in sub-fields.
    info.m_Covered = !renderer::isVisibleFromAbove(*m_pWorldMapStorage, Creature.getPosition(), FirstVisibleFloor);
    // Reads info.m_Position, so that has to be set first. Without a render provider the level is
    // 255, the same as the record's default.
    info.m_LightLevel = m_pWorldMapRenderProvider ? m_pWorldMapRenderProvider->getLightnessAtSubfield(info.m_Position)
                                                  : 255;

    switch (Creature.getCreatureType()) {
    case Player:
        if (info.m_OwnCharacter) {
            info.m_ShowAsArc = m_ShowAsArc;
            // Replaces the general creature switch set above with the own character's switch.
            info.m_ShowCreatureName = m_PlayerShowName;
            info.m_ShowHealthBar = m_PlayerShowHealth;
            info.m_ShowManaBar = m_PlayerShowMana;
            // Without player data both percentages keep the record's default of 255, which lies
            // outside the 0 to 100 range.
            if (m_pPlayerData) {
                info.m_HealthPercent = m_pPlayerData->getHealthPercent();
                info.m_ManaPercent = m_pPlayerData->getManaPercent();
            }
            // A lower bound, not a fixed level: 30 is raised to 102, while 180 stays 180. It has
            // to follow the lightness lookup above.
            info.m_LightLevel = std::max(info.m_LightLevel, s_OwnCharacterMinimumLightLevel);
            if (m_PlayerShowMarks) {
                setPlayerIcons(Creature, info);
            }
        } else {
            // Other players get no mana bar: m_ShowManaBar and m_ManaPercent keep their defaults.
            info.m_ShowHealthBar = m_CreatureShowHealth;
            info.m_HealthPercent = Creature.getHealthPercent();
            if (m_CreatureShowMarks) {
                setPlayerIcons(Creature, info);
            }
        }
        break;
    case Monster:
        info.m_ShowHealthBar = m_CreatureShowHealth;
        info.m_HealthPercent = Creature.getHealthPercent();
        break;
    case Npc:
        // An NPC's health bar stays off and its health percentage unset; the speech icon is the
        // only element added to the common fields.
        if (m_NpcShowIcon) {
            info.m_Icons[TCreatureHUDRenderInfo::Speech] = Creature.getSpeechCategory();
        }
        break;
    case OwnSummon:
    case OtherSummon:
        info.m_ShowHealthBar = m_CreatureShowHealth;
        info.m_HealthPercent = Creature.getHealthPercent();
        if (m_CreatureShowMarks) {
            // 1 marks an own summon and 2 a summon of someone else; 0 remains when marks are off
            // or the creature is no summon.
            info.m_Icons[TCreatureHUDRenderInfo::Summon] = Creature.getCreatureType() == OwnSummon ? 1 : 2;
        }
        break;
    // An unknown type still yields a record with name, position, cover and light, but without bars
    // or icons.
    default:
        break;
    }
    return info;
}

} // namespace velmo::worldmap
