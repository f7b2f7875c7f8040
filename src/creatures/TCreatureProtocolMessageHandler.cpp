/*
 * Applies decoded server messages to the stored creatures and to the map. Messages that carry a
 * CreatureData go through applyCreatureDescription, which finds or creates the creature, copies
 * the fields that are present and announces the own player once it is filled in. Messages for
 * marks, PvP helpers, moves and cleared targets carry plain values and act directly. An unknown
 * creature is handled differently by path: a move by id throws, descriptions and marks log a
 * warning, and PvP helpers are skipped silently.
 */
#include "TCreatureProtocolMessageHandler.h"
#include <stdexcept>
#include <QtDebug>
#include "shared/ColorHelpers.h"
#include "shared/IClockService.h"
#include "velmoprotobuf/messages-common.pb.h"
#include "velmoprotobuf/server-messages.pb.h"
#include "worldmap/IMinimapTileStorage.h"
#include "worldmap/TWorldMapField.h"
#include "worldmap/ProtobufWorldMapCoordinate.h"
#include "worldmap/TWorldMapStorage.h"
#include "creatures/ICreatureOutfitFactory.h"
#include "creatures/ICreaturePlaceholderAppearanceInstance.h"
#include "creatures/TCreature.h"
#include "creatures/TCreatureStorage.h"

namespace velmo::creatures {
namespace {

using namespace protobuf::protocol;

// Mark colour value that removes the mark instead of painting one. It is compared after narrowing
// to eight bits, so 511 would match as well.
constexpr quint8 NoMarkColor = 255;

QColor colorOf(quint32 value)
{
    return shared::creatures::eightBitColorToQColor(static_cast<quint8>(value));
}

} // namespace

// Only the outfit factory may be null, as its uses are tested; the two storages and the clock are
// used without a test.
TCreatureProtocolMessageHandler::TCreatureProtocolMessageHandler(std::shared_ptr<worldmap::TWorldMapStorage> pWorldMapStorage,
                                                                 std::shared_ptr<TCreatureStorage> pCreatureStorage,
                                                                 std::shared_ptr<ICreatureOutfitFactory> pOutfitFactory,
                                                                 std::shared_ptr<shared::IClockService> pClock)
    : m_pWorldMapStorage(std::move(pWorldMapStorage)),
      m_pCreatureStorage(std::move(pCreatureStorage)),
      m_pOutfitFactory(std::move(pOutfitFactory)),
      m_pClock(std::move(pClock))
{
}

TCreatureProtocolMessageHandler::~TCreatureProtocolMessageHandler() = default;

void TCreatureProtocolMessageHandler::setMinimapTileStorage(std::shared_ptr<worldmap::IMinimapTileStorage> pMinimapTileStorage)
{
    m_pMinimapTileStorage = std::move(pMinimapTileStorage);
}

// An absent field leaves the creature's value as it is, so one routine serves both a full
// description and an update of a single value. Numbers are narrowed by casts, which drop higher
// bits without an error.
void TCreatureProtocolMessageHandler::applyCreatureDataToCreature(TCreature &Creature, const CreatureData &Data)
{
    if (Data.has_name())
        Creature.setName(QString::fromStdString(Data.name()));
    if (Data.has_health_percent())
        Creature.setHealthPercent(static_cast<quint8>(Data.health_percent()));
    // The direction comes before the outfit and the mount, so that new ones face the right way.
    if (Data.has_direction())
        Creature.setDirection(static_cast<quint8>(Data.direction()));
    // The intensity alone decides: a colour without it is not applied.
    if (Data.has_light_intensity())
        Creature.setLight({static_cast<quint8>(Data.light_intensity()), colorOf(Data.light_color())});
    if (Data.has_speed())
        Creature.setSpeed(static_cast<quint16>(Data.speed()));
    if (Data.has_skull())
        Creature.setSkull(static_cast<quint8>(Data.skull()));
    if (Data.has_party_flag())
        Creature.setPartyFlag(static_cast<quint8>(Data.party_flag()));
    if (Data.has_inspection_state())
        Creature.setInspectionState(static_cast<quint8>(Data.inspection_state()));
    if (Data.has_guild_flag())
        Creature.setGuildFlag(static_cast<quint8>(Data.guild_flag()));
    if (Data.has_creature_type())
        Creature.setCreatureType(static_cast<quint8>(Data.creature_type()));
    if (Data.has_speech_category())
        Creature.setSpeechCategory(static_cast<quint8>(Data.speech_category()));
    if (Data.has_pvp_helpers())
        Creature.setPvPHelpers(static_cast<quint16>(Data.pvp_helpers()));
    if (Data.has_unpassable())
        Creature.setUnpassable(Data.unpassable());
    // Three outcomes: an absent field keeps the present mark, 255 clears it, and another value
    // sets it.
    if (Data.has_mark_color()) {
        if (static_cast<quint8>(Data.mark_color()) == NoMarkColor)
            Creature.clearMarkColor();
        else
            Creature.setMarkColor(colorOf(Data.mark_color()));
    }
    // Called unconditionally, since both methods make their own presence checks.
    applyOutfitToCreature(Creature, Data);
    applyMountToCreature(Creature, Data);
}

// The direction is taken from the creature, so a message with an outfit but no direction keeps the
// current facing. Without a factory the former outfit stays.
void TCreatureProtocolMessageHandler::applyOutfitToCreature(TCreature &Creature, const CreatureData &Data)
{
    if (!Data.has_outfit() || !m_pOutfitFactory)
        return;
    Creature.setOutfitInstance(m_pOutfitFactory->createOutfitInstanceFromProtobuf(Data.outfit(), Creature.getDirection()));
}

// An absent mount type changes nothing, 0 dismounts, and another value makes a new mount instance
// even if the creature is already mounted.
void TCreatureProtocolMessageHandler::applyMountToCreature(TCreature &Creature, const CreatureData &Data)
{
    if (!Data.has_mount_outfit_type())
        return;
    const auto mountType = static_cast<quint16>(Data.mount_outfit_type());
    if (mountType == 0) {
        // Dismounting keeps the mount instance, ready for the next time.
        Creature.setMounted(false);
        return;
    }
    // The new mount is set before the flag, so the creature is not marked as mounted while it
    // still holds a former mount.
    if (m_pOutfitFactory)
        Creature.setMountInstance(m_pOutfitFactory->createMountInstance(mountType, Creature.getDirection()));
    Creature.setMounted(true);
}

// The creature is named either by id or, without one, by field and stack position. The minimap is
// refreshed after the move, so that whatever reads the map in response finds the new state; a move
// that throws skips the refresh.
void TCreatureProtocolMessageHandler::handleMoveCreatureMessage(const GameserverMessageMoveCreature &Message)
{
    const worldmap::TWorldMapCoordinate to = worldmap::fromProtobufCoordinate(Message.to_position());
    if (!Message.has_creature_id()) {
        // Named by its place on the map.
        const worldmap::TWorldMapCoordinate from = worldmap::fromProtobufCoordinate(Message.from_position());
        m_pWorldMapStorage->moveCreature(from, static_cast<quint8>(Message.from_stack_position()), to);
        refreshMinimap(from);
        refreshMinimap(to);
        return;
    }
    // Both lookups come before the map is touched, so a failure here leaves it as it was.
    const auto pCreature = m_pCreatureStorage->getCreature(Message.creature_id());
    if (!pCreature)
        throw std::runtime_error(QStringLiteral("no creature with id %1 found").arg(Message.creature_id()).toStdString());
    const auto pInstance = pCreature->getPlaceholderInstance();
    if (!pInstance)
        throw std::runtime_error("creature has no CreaturePlaceholderAppearanceInstance");
    m_pWorldMapStorage->moveCreatureInstance(pInstance, to);
    refreshMinimap(to);
}

// Has to come before the own creature is first described: addCreature compares ids only while
// adding, so an id set later neither marks the player nor leads to playerAdded.
void TCreatureProtocolMessageHandler::handleLoginSuccessMessage(const GameserverMessageLoginSuccess &Message)
{
    m_pCreatureStorage->setPlayerCreatureId(Message.player_creature_id());
}

// Like the other handlers that pass on a CreatureData, this lets the fields present decide what
// changes, not the kind of message. An outfit message that also held a speed would set both.
void TCreatureProtocolMessageHandler::handleCreatureOutfitMessage(const GameserverMessageCreatureOutfit &Message)
{
    updateOrCreateCreatureFromProtobuf(Message.creature());
}

void TCreatureProtocolMessageHandler::handleCreatureHealthMessage(const GameserverMessageCreatureHealth &Message)
{
    updateOrCreateCreatureFromProtobuf(Message.creature());
}

void TCreatureProtocolMessageHandler::handleCreatureSpeedMessage(const GameserverMessageCreatureSpeed &Message)
{
    updateOrCreateCreatureFromProtobuf(Message.creature());
}

void TCreatureProtocolMessageHandler::handleCreatureSkullMessage(const GameserverMessageCreatureSkull &Message)
{
    updateOrCreateCreatureFromProtobuf(Message.creature());
}

void TCreatureProtocolMessageHandler::handleCreaturePartyMessage(const GameserverMessageCreatureParty &Message)
{
    updateOrCreateCreatureFromProtobuf(Message.creature());
}

void TCreatureProtocolMessageHandler::handleInspectionStateMessage(const GameserverMessageInspectionState &Message)
{
    updateOrCreateCreatureFromProtobuf(Message.creature());
}

void TCreatureProtocolMessageHandler::handleCreatureUnpassMessage(const GameserverMessageCreatureUnpass &Message)
{
    updateOrCreateCreatureFromProtobuf(Message.creature());
}

// Type 1 sets a timed mark and type 2 a lasting one; other types are ignored. The creature is
// never created here, unlike in a description.
void TCreatureProtocolMessageHandler::handleCreatureMarksMessage(const GameserverMessageCreatureMarks &Message)
{
    const auto pCreature = m_pCreatureStorage->getCreature(Message.creature_id());
    if (!pCreature) {
        qWarning().noquote()
            << QStringLiteral("handleCreatureMarksMessage: no creature with id %1 found").arg(Message.creature_id());
        return;
    }
    const QColor color = colorOf(Message.mark_color());
    switch (Message.mark_type()) {
    case 1:
        // The clock is read on handling, so the time passed on is the client's and not one from
        // the message. 255 does not clear anything for this type.
        pCreature->setTimedMarkColor(color, m_pClock->getMilliseconds().count());
        break;
    case 2:
        if (static_cast<quint8>(Message.mark_color()) == NoMarkColor)
            pCreature->clearMarkColor();
        else
            pCreature->setMarkColor(color);
        break;
    default:
        break;
    }
}

void TCreatureProtocolMessageHandler::handleCreatureDataMessage(const GameserverMessageCreatureData &Message)
{
    updateOrCreateCreatureFromProtobuf(Message.creature());
}

void TCreatureProtocolMessageHandler::handleCreatureLightMessage(const GameserverMessageCreatureLight &Message)
{
    updateOrCreateCreatureFromProtobuf(Message.creature());
}

// The id is compared first, so a message about a former target cannot end the current one: with 7
// attacked, clearing 5 does nothing. One branch is enough, because setTarget leaves at most one of
// the two targets set.
void TCreatureProtocolMessageHandler::handleClearTargetMessage(const GameserverMessageClearTarget &Message)
{
    const quint32 id = Message.creature_id();
    if (id == m_pCreatureStorage->getAttackTargetId())
        m_pCreatureStorage->setAttackTargetId(0);
    else if (id == m_pCreatureStorage->getFollowTargetId())
        m_pCreatureStorage->setFollowTargetId(0);
}

// An id that is not stored is ignored without a warning.
void TCreatureProtocolMessageHandler::handleCreaturePvPHelpersMessage(const GameserverMessageCreaturePvPHelpers &Message)
{
    if (const auto pCreature = m_pCreatureStorage->getCreature(Message.creature_id()))
        pCreature->setPvPHelpers(static_cast<quint16>(Message.pvp_helpers()));
}

void TCreatureProtocolMessageHandler::updateOrCreateCreatureFromProtobuf(const CreatureData &Data)
{
    applyCreatureDescription(Data);
}

// Returns the creature's map instance for the caller to place, or null when the description named
// an unknown creature. The caller gets it with the position already set.
std::shared_ptr<worldmap::IWorldMapAppearanceInstance>
TCreatureProtocolMessageHandler::placeCreatureFromProtobuf(const CreatureData &Data,
                                                           const worldmap::TWorldMapCoordinate &Coordinate)
{
    // Looked up before the description is applied, which may put a new creature in its place.
    const auto pStanding = m_pCreatureStorage->getCreature(Data.creature_id());
    const auto pCreature = applyCreatureDescription(Data);
    if (!pCreature)
        return nullptr;
    // After an introduction the storage holds the new object, so only pStanding still leads to the
    // old one. In an update both pointers name the same creature, which is lifted while it still
    // has its old position.
    if (pStanding)
        m_pWorldMapStorage->liftCreatureForPlacement(pStanding);
    pCreature->setPosition(Coordinate);
    return pCreature->getPlaceholderInstance();
}

std::shared_ptr<TCreature> TCreatureProtocolMessageHandler::applyCreatureDescription(const CreatureData &Data)
{
    const quint32 id = Data.creature_id();
    std::shared_ptr<TCreature> pCreature;
    // With creature id 12, a previous id of 12 means an update, and a previous id of 9 introduces
    // 12 as a new creature.
    const bool introduced = id != Data.previous_creature_id();
    if (introduced) {
        // The previous id is neither looked up nor removed: the server may still refer to it.
        pCreature = m_pCreatureStorage->createCreature(id);
    } else {
        pCreature = m_pCreatureStorage->getCreature(id);
        if (!pCreature) {
            qWarning().noquote() << QStringLiteral("updateOrCreateCreatureFromProtobuf: no creature with id %1 found").arg(id);
            return nullptr;
        }
    }
    applyCreatureDataToCreature(*pCreature, Data);
    if (introduced) {
        pCreature->assignSequenceNumber();
        // createCreature has already marked the own player through addCreature. The notice waits
        // until here so that listeners receive a creature with its data and sequence number, and
        // an update does not repeat it.
        if (pCreature->isOwnPlayer())
            m_pCreatureStorage->notifyPlayerAdded(pCreature);
    }
    return pCreature;
}

// Without a minimap storage the change is dropped, not kept for later.
void TCreatureProtocolMessageHandler::refreshMinimap(const worldmap::TWorldMapCoordinate &Coordinate)
{
    if (m_pMinimapTileStorage)
        m_pMinimapTileStorage->onWorldMapFieldChanged(Coordinate);
}

} // namespace velmo::creatures
