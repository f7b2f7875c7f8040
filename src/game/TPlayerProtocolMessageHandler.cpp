/*
 * Translates server messages about the player into setter calls on the shared player data, the own
 * creature and the spell storage, and sends walking requests and game actions out as signals. The
 * handlers keep no message; where enum values or blessing bits are checked, that happens before
 * the first setter runs, so a throw leaves the old state whole. Entering the world publishes the
 * tactics captured by the constructor and the inspection choice, then announces worldEntered.
 * Snap-backs go through the movement intent handler while one is set, and otherwise straight to
 * the own creature.
 */
#include "TPlayerProtocolMessageHandler.h"
#include <array>
#include <set>
#include <stdexcept>
#include "config/TPlayerOptions.h"
#include "creatures/TCreature.h"
#include "creatures/TCreatureStorage.h"
#include "input/actions/EGameActionType.h"
#include "input/actions/IPlayerMovementIntentHandler.h"
#include "input/actions/TGameActionSetTactics.h"
#include "input/actions/TGameActionSimple.h"
#include "input/actions/TGameActionTryToSwitchHotkeySet.h"
#include "shared/IClockService.h"
#include "game/TPlayerData.h"
#include "game/TSpellStorage.h"

namespace velmo::game {
namespace {

namespace proto = protobuf::protocol;

// The message carries the gain components as hundredths: 150 is stored as 1.5.
constexpr double s_ExperienceGainScale = 100.0;

// Checks both modes in one go, so that a caller can run it ahead of its setters and never store
// one mode of a message whose other mode is unknown.
void requireTactics(int combatMode, int pvpMode)
{
    if (!proto::ECombatMode_IsValid(combatMode) || !proto::EPvPMode_IsValid(pvpMode)) {
        throw std::runtime_error("unhandled enum value");
    }
}

/// Blessings arrive as single bits; the player data numbers them by bit position.
int blessingIndex(int blessingBit)
{
    // Compares against 1, 2, 4 and so on up to 64, so 8 gives index 3. Zero, a combination such as
    // 3, and 128 or more match nothing and reach the throw.
    for (int index = 0; index <= 6; ++index) {
        if (blessingBit == (1 << index)) {
            return index;
        }
    }
    throw std::invalid_argument("Invalid enum value");
}

/// The protocol numbers path steps from east counter-clockwise in eighths.
proto::EPathStepDirection pathStepOf(creatures::EMovementDirection direction)
{
    // Indexed by the movement direction, which runs clockwise from north at 0, so the order of the
    // entries matters: direction 2 picks East and 7 picks NorthWest. The two numberings differ,
    // which is why a cast would not do.
    static const std::array<proto::EPathStepDirection, 8> steps = {
        proto::EPathStepDirection_North,     proto::EPathStepDirection_NorthEast, proto::EPathStepDirection_East,
        proto::EPathStepDirection_SouthEast, proto::EPathStepDirection_South,     proto::EPathStepDirection_SouthWest,
        proto::EPathStepDirection_West,      proto::EPathStepDirection_NorthWest};
    // The signed integer lets the range check catch negative values as well as those from 8 up,
    // before the value becomes an array index.
    const int index = static_cast<int>(direction);
    if (index < 0 || index >= static_cast<int>(steps.size())) {
        throw std::invalid_argument("Invalid direction");
    }
    return steps[static_cast<std::size_t>(index)];
}

} // namespace

// Combat mode and chase setting are copied out of the options here, so later changes to the
// options do not alter what is announced on entering the world. Secure mode and PvP mode are fixed
// values rather than options.
TPlayerProtocolMessageHandler::TPlayerProtocolMessageHandler(
    std::shared_ptr<TPlayerData> pPlayerData, std::shared_ptr<creatures::TCreatureStorage> pCreatureStorage,
    std::shared_ptr<TSpellStorage> pSpellStorage, std::shared_ptr<shared::IClockService> pClock,
    const config::TPlayerOptions &playerOptions, bool allowAllToInspect)
    : m_pPlayerData(std::move(pPlayerData)), m_pCreatureStorage(std::move(pCreatureStorage)),
      m_pSpellStorage(std::move(pSpellStorage)),
      m_pClock(std::move(pClock)), m_InitialTactics{playerOptions.m_CombatMode, playerOptions.m_ChaseModeEnabled, true,
                                                    0},
      m_AllowAllToInspect(allowAllToInspect)
{
    // A queued connection has to copy the signal's argument, which needs a registered type. The
    // name is written out in full, as in the declaration of showSelectOutfitDialog.
    qRegisterMetaType<std::shared_ptr<TSelectOutfitDialogData>>(
        "std::shared_ptr<velmo::game::TSelectOutfitDialogData>");
}

TPlayerProtocolMessageHandler::~TPlayerProtocolMessageHandler() = default;

// Takes only the vocation and the prey setting; the premium fields of the same message are read by
// TPremiumProtocolMessageHandler. The vocation is checked before either setter runs.
void TPlayerProtocolMessageHandler::handlePlayerDataBasicMessage(const proto::GameserverMessagePlayerDataBasic &Message)
{
    const int vocation = Message.vocation();
    if (!proto::EVocation_IsValid(vocation)) {
        throw std::runtime_error("unhandled enum value");
    }
    m_pPlayerData->setVocation(static_cast<quint8>(vocation));
    m_pPlayerData->setPlayerStateFlag(Message.prey_enabled());
}

void TPlayerProtocolMessageHandler::handlePlayerDataCurrentMessage(
    const proto::GameserverMessagePlayerDataCurrent &Message)
{
    TPlayerData &data = *m_pPlayerData;
    data.setHealth(static_cast<quint16>(Message.health()));
    data.setMaxHealth(static_cast<quint16>(Message.max_health()));
    data.setFreeCapacity(Message.free_capacity());
    data.setMaxCapacity(Message.max_capacity());
    data.setExperience(Message.experience());
    data.setLevel(static_cast<quint16>(Message.level()));
    data.setLevelPercent(static_cast<quint8>(Message.level_percent()));
    // The position in the list identifies the component, so the order has to stay that of the
    // message fields.
    data.setExperienceGainComponents({Message.experience_gain_component_1() / s_ExperienceGainScale,
                                      Message.experience_gain_component_2() / s_ExperienceGainScale,
                                      Message.experience_gain_component_3() / s_ExperienceGainScale,
                                      Message.experience_gain_component_4() / s_ExperienceGainScale,
                                      Message.experience_gain_component_5() / s_ExperienceGainScale});
    data.setMana(static_cast<quint16>(Message.mana()));
    data.setMaxMana(static_cast<quint16>(Message.max_mana()));
    // Magic level is stored as skill 4 through the same setter as the numbers in
    // handlePlayerSkillsMessage. That message does not contain it, so this is the call that keeps
    // it current.
    data.setSkill(4, static_cast<quint16>(Message.magic_level()), static_cast<quint16>(Message.base_magic_level()),
                  static_cast<quint16>(Message.magic_level_percent()));
    data.setSoulPoints(static_cast<quint8>(Message.soul_points()));
    data.setBaseSpeed(static_cast<quint16>(Message.base_speed()));
    data.setStamina(Message.stamina());
    data.setFoodTime(Message.food_time());
    data.setOfflineTrainingTime(Message.offline_training_time());
    // The names of these two setters do not show what they hold: the first receives the remaining
    // store experience boost time, the second whether such a boost can be bought.
    data.setTrainingValue(Message.store_experience_boost_time());
    data.setPlayerFlag24(Message.can_buy_experience_boost());
}

void TPlayerProtocolMessageHandler::handlePlayerStateMessage(const proto::GameserverMessagePlayerState &Message)
{
    // The list is handed over whole rather than merged, so an empty message passes an empty list.
    m_pPlayerData->setPlayerStates(QList<qint32>(Message.states().begin(), Message.states().end()));
}

void TPlayerProtocolMessageHandler::handleCreatureSpeedMessage(const proto::GameserverMessageCreatureSpeed &Message)
{
    // The own creature's id is known from the login on, but the creature itself only once the
    // map has placed it; until then there is no own creature whose speed this could be.
    const std::shared_ptr<creatures::TCreature> pPlayer = m_pCreatureStorage->getPlayerCreature();
    if (!pPlayer || pPlayer->getId() != Message.creature().creature_id()) {
        return;
    }
    // The current speed sits in the nested creature entry, the base speed beside it in the message
    // itself.
    m_pPlayerData->setSpeeds(static_cast<quint16>(Message.creature().speed()),
                             static_cast<quint16>(Message.base_speed()));
}

void TPlayerProtocolMessageHandler::handleSnapBackMessage(const proto::GameserverMessageSnapBack &Message)
{
    // The code is the direction the player faces after the refused step; anything else would
    // end up as a creature's direction.
    const int direction = Message.snap_back_type();
    if (!proto::ESnapBackType_IsValid(direction)) {
        throw std::runtime_error("unhandled enum value");
    }
    // With a handler set, the whole reaction is left to it. Without one, the own creature's
    // movement is reset and its direction set here; if there is no own creature either, the
    // message has no effect.
    if (m_pMovementIntentHandler) {
        m_pMovementIntentHandler->snapBack(static_cast<quint8>(direction));
    } else if (const std::shared_ptr<creatures::TCreature> pPlayer = m_pCreatureStorage->getPlayerCreature()) {
        pPlayer->resetMovement();
        pPlayer->setDirection(static_cast<quint8>(direction));
    }
}

void TPlayerProtocolMessageHandler::handleSetTacticsMessage(const proto::GameserverMessageSetTactics &Message)
{
    // Has to stay ahead of the setters: with a valid combat mode and an unknown PvP mode, a later
    // check would leave the new combat mode stored beside the old PvP mode.
    requireTactics(Message.combat_mode(), Message.pvp_mode());
    m_pPlayerData->setCombatMode(Message.combat_mode());
    m_pPlayerData->setChaseEnabled(Message.chase_enabled());
    m_pPlayerData->setSecureModeEnabled(Message.secure_mode_enabled());
    m_pPlayerData->setPvPMode(Message.pvp_mode());
}

void TPlayerProtocolMessageHandler::handleWorldEnteredMessage(const proto::GameserverMessageWorldEntered & /*Message*/)
{
    // The message content is not used. Both actions are published before worldEntered, so directly
    // connected receivers handle the tactics and the inspection setting first. The tactics are
    // those from construction, which handleSetTacticsMessage does not change.
    Q_EMIT publishGameAction(std::make_shared<input::TGameActionSetTactics>(
        m_InitialTactics.m_CombatMode, m_InitialTactics.m_ChaseEnabled, m_InitialTactics.m_SecureModeEnabled,
        m_InitialTactics.m_PvPMode));
    Q_EMIT publishGameAction(std::make_shared<input::TGameActionSimple>(
        m_AllowAllToInspect ? input::GameActionTypeAllowAllToInspectOn : input::GameActionTypeAllowAllToInspectOff));
    Q_EMIT worldEntered();
}

void TPlayerProtocolMessageHandler::handleOutfitMessage(const proto::GameserverMessageOutfit &Message)
{
    // The dialog data copies what it needs out of the message, so receivers may hold on to the
    // pointer after this call has returned.
    Q_EMIT showSelectOutfitDialog(std::make_shared<TSelectOutfitDialogData>(Message));
}

void TPlayerProtocolMessageHandler::handlePlayerSkillsMessage(const proto::GameserverMessagePlayerSkills &Message)
{
    // Pairs each field with the skill number the player data uses for it. The second members are
    // references into the message, so the table must not outlive this call. A field the server
    // left unset reads as protobuf's default entry and stores zeros.
    const std::pair<qint32, const proto::SkillInfo &> skills[] = {{14, Message.axe_fighting()},
                                                                  {12, Message.club_fighting()},
                                                                  {11, Message.distance_fighting()},
                                                                  {15, Message.fist_fighting()},
                                                                  {10, Message.shielding()},
                                                                  {13, Message.sword_fighting()},
                                                                  {16, Message.fishing()},
                                                                  {21, Message.critical_hit_chance()},
                                                                  {22, Message.critical_extra_damage()},
                                                                  {23, Message.hit_points_leech_chance()},
                                                                  {24, Message.hit_points_leech_amount()},
                                                                  {25, Message.mana_leech_chance()},
                                                                  {26, Message.mana_leech_amount()}};
    for (const auto &[number, skill] : skills) {
        m_pPlayerData->setSkill(number, static_cast<quint16>(skill.value()), static_cast<quint16>(skill.base_value()),
                                static_cast<quint16>(skill.progress_percent()));
    }
}

void TPlayerProtocolMessageHandler::handleSpellDelayMessage(const proto::GameserverMessageSpellDelay &Message)
{
    // The message gives a duration, the storage takes an end time on the millisecond clock: a
    // delay of 2000 received at 10000 is stored as 12000.
    const qint64 now = m_pClock->getMilliseconds().count();
    m_pSpellStorage->setSpellCooldown(static_cast<quint8>(Message.spell_id()), now + Message.delay());
}

void TPlayerProtocolMessageHandler::handleSpellGroupDelayMessage(const proto::GameserverMessageSpellGroupDelay &Message)
{
    // One clock reading serves as both start and base of the end, so the stored span is exactly
    // the delay.
    const qint64 now = m_pClock->getMilliseconds().count();
    m_pSpellStorage->setSpellGroupCooldown(static_cast<quint8>(Message.spell_group()), now, now + Message.delay());
}

void TPlayerProtocolMessageHandler::handleBlessingsMessage(const proto::GameserverMessageBlessings &Message)
{
    // Collected completely before storing, so an invalid bit throws while the previous blessings
    // are still in place. The set drops repeated bits, and an empty message clears the blessings.
    std::set<qint32> blessings;
    for (const int blessing : Message.blessings()) {
        blessings.insert(blessingIndex(blessing));
    }
    m_pPlayerData->setBlessings(blessings);
}

void TPlayerProtocolMessageHandler::handleSwitchPresetMessage(const proto::GameserverMessageSwitchPreset &Message)
{
    static const QString hotkeySetNames[] = {QStringLiteral("Knight"), QStringLiteral("Paladin"),
                                             QStringLiteral("Sorcerer"), QStringLiteral("Druid")};
    const int vocation = Message.vocation();
    // The bounds protect the array access below, which relies on the four vocations being numbered
    // 1 to 4 in the order of the names: 2 picks "Paladin". Any other vocation publishes nothing.
    if (vocation >= proto::EVocation_Knight && vocation <= proto::EVocation_Druid) {
        Q_EMIT publishGameAction(
            std::make_shared<input::TGameActionTryToSwitchHotkeySet>(hotkeySetNames[vocation - 1], true));
    }
}

void TPlayerProtocolMessageHandler::handleLoginSuccessMessage(const proto::GameserverMessageLoginSuccess &Message)
{
    // This option flag holds whether the export mode button is enabled.
    m_pPlayerData->setPlayerOptionFlag(Message.export_mode_button_enabled());
}

void TPlayerProtocolMessageHandler::handleResourceBalanceMessage(const proto::GameserverMessageResourceBalance &Message)
{
    switch (Message.resource_type()) {
    case proto::EResourceType_BankBalance:
        m_pPlayerData->setBankBalance(Message.balance());
        break;
    case proto::EResourceType_InventoryMoney:
        m_pPlayerData->setInventoryBalance(Message.balance());
        break;
    // Balances of other resource types are ignored without an error.
    default:
        break;
    }
}

void TPlayerProtocolMessageHandler::setMovementIntentHandler(
    std::shared_ptr<input::IPlayerMovementIntentHandler> pMovementIntentHandler)
{
    // Null is accepted and brings back the direct path in handleSnapBackMessage.
    m_pMovementIntentHandler = std::move(pMovementIntentHandler);
}

// Builds the complete message before sending, so a bad direction in the middle of the path does
// not send the steps before it. An empty path is still sent, as a message without steps.
void TPlayerProtocolMessageHandler::sendGoPath(const std::vector<creatures::EMovementDirection> &Directions)
{
    proto::GameclientMessageGoPath message;
    for (const creatures::EMovementDirection direction : Directions) {
        message.add_steps(pathStepOf(direction));
    }
    // The protobuf argument selects the signal of the same name, not this method again.
    Q_EMIT sendGoPath(message);
}

} // namespace velmo::game
