/*
 * Turns the server's session messages into Qt signals for the rest of the client. Login data goes
 * to the speed settings and out as signals, a death is reduced to a dialog type with a factor, and
 * inspection entries are converted one by one before a single signal opens the matching dialog.
 * The handlers share the flag m_EnterWorldOnPendingState: a death clears it,
 * emitSendEnterWorldMessage sets it, and a pending state is answered only while it is set.
 */
#include "TGameProtocolMessageHandler.h"
#include <stdexcept>
#include "protocol/ProtocolEnumConverters.h"
#include "creatures/ICreatureMovementSpeedSettings.h"
#include "shared/IClockService.h"
#include "game/IDialogAppearanceInstance.h"
#include "game/IDialogAppearanceInstanceFactory.h"

namespace velmo::game {
namespace {

namespace proto = protobuf::protocol;

constexpr quint8 s_FacingSouth = 2;
constexpr quint32 s_FairFightFactorLimit = 100;

} // namespace

TGameProtocolMessageHandler::TGameProtocolMessageHandler(
    std::shared_ptr<creatures::ICreatureMovementSpeedSettings> pMovementSpeedSettings,
    std::shared_ptr<IDialogAppearanceInstanceFactory> pAppearanceInstanceFactory,
    std::shared_ptr<shared::IClockService> pClock)
    : m_pMovementSpeedSettings(std::move(pMovementSpeedSettings)),
      m_pAppearanceInstanceFactory(std::move(pAppearanceInstanceFactory)), m_pClock(std::move(pClock))
{
    qRegisterMetaType<EDeathType>("velmo::game::EDeathType");
    // Queued connections look argument types up by name, so the registered name must keep the
    // spelling used in the signal declarations.
    qRegisterMetaType<std::vector<TInspectObjectData>>("std::vector<velmo::game::TInspectObjectData>");
}

TGameProtocolMessageHandler::~TGameProtocolMessageHandler() = default;

void TGameProtocolMessageHandler::handleLoginSuccessMessage(const proto::GameserverMessageLoginSuccess &Message)
{
    if (m_pMovementSpeedSettings) {
        m_pMovementSpeedSettings->setFormula(Message.speed_formula_a(), Message.speed_formula_b(),
                                                  Message.speed_formula_c());
        m_pMovementSpeedSettings->setBeatDuration(static_cast<quint16>(Message.beat_duration()));
    }
    // Both settings go out before loginSuccess, so a directly connected receiver of that signal
    // runs after they have been delivered.
    Q_EMIT settingHintsFromServer(Message.can_change_pvp_frame_setting());
    Q_EMIT canReportBugsSettingReceived(Message.can_report_bugs());
    Q_EMIT loginSuccess();
}

void TGameProtocolMessageHandler::handlePendingStateEnteredMessage(
    const proto::GameserverMessagePendingStateEntered & /*Message*/)
{
    if (m_EnterWorldOnPendingState) {
        emitSendEnterWorldMessage();
    }
}

void TGameProtocolMessageHandler::emitSendEnterWorldMessage()
{
    // Set before the signals, so one call after a death is enough to have later pending states
    // answered again.
    m_EnterWorldOnPendingState = true;
    Q_EMIT expectDisconnect(false);
    Q_EMIT sendEnterWorldMessage(proto::GameclientMessageEnterWorld());
}

void TGameProtocolMessageHandler::handleDeadMessage(const proto::GameserverMessageDead &Message)
{
    // Cleared before anything is emitted: a directly connected receiver may call
    // emitSendEnterWorldMessage at once, and clearing the flag afterwards would undo that.
    m_EnterWorldOnPendingState = false;
    EDeathType type = DeathTypeRegular;
    TFairFightFactor factor = 0;
    switch (Message.death_type()) {
    case proto::EDeathKind_AdventurerBlessing:
        type = DeathTypeAdventurersBlessing;
        break;
    case proto::EDeathKind_WithoutPenalty:
        type = DeathTypeNoPenalty;
        break;
    // Only this branch reads the factor: 60 gives DeathTypeUnfair with 60, while 100 or an absent
    // field keeps DeathTypeRegular with 0.
    default:
        // A factor of 100 or more means the fight was fair.
        if (Message.has_fair_fight_factor() && Message.fair_fight_factor() < s_FairFightFactorLimit) {
            type = DeathTypeUnfair;
            factor = static_cast<TFairFightFactor>(Message.fair_fight_factor());
        }
        break;
    }
    Q_EMIT expectDisconnect(true);
    Q_EMIT requestOpenDeathDialog(type, factor);
}

void TGameProtocolMessageHandler::handleInspectionListMessage(const proto::GameserverMessageInspectionList &Message)
{
    std::vector<TInspectObjectData> entries;
    entries.reserve(static_cast<std::size_t>(Message.entries_size()));
    for (const proto::InspectObjectInformation &information : Message.entries()) {
        entries.push_back(makeInspectObjectData(information));
    }
    // A list without entries opens no dialog, whatever its type.
    if (entries.empty()) {
        return;
    }
    if (Message.list_type() == proto::EInspectionKind_Objects) {
        Q_EMIT requestOpenInspectObjectDialog(entries);
    } else {
        // Any list type other than EInspectionKind_Objects ends up here.
        Q_EMIT requestOpenInspectPlayerDialog(entries);
    }
}

TInspectObjectData
TGameProtocolMessageHandler::makeInspectObjectData(const proto::InspectObjectInformation &Information) const
{
    TInspectObjectData data;
    data.m_Name = QString::fromStdString(Information.name());
    if (m_pAppearanceInstanceFactory) {
        // An object of type 0 stands for none: a player's entry then shows the outfit instead.
        if (Information.has_object() && Information.object().type_id() != 0) {
            // The clock is read on this path without a check, so whoever passes a factory must
            // pass a clock too.
            data.m_pAppearanceInstance =
                m_pAppearanceInstanceFactory->createInstance(Information.object(), m_pClock->getMilliseconds().count());
        } else if (Information.has_outfit()) {
            data.m_pAppearanceInstance =
                m_pAppearanceInstanceFactory->createOutfitInstanceFromProtobuf(Information.outfit(), s_FacingSouth);
        }
    }
    // A single item gets no count text: a count of 1 leaves it empty, a count of 5 gives "5". The
    // check also covers entries that got no picture.
    if (data.m_pAppearanceInstance && data.m_pAppearanceInstance->getCumulativeCount() > 1) {
        data.m_CountText = QString::number(data.m_pAppearanceInstance->getCumulativeCount());
    }
    // Without the field the slot keeps the default of TInspectObjectData.
    if (Information.has_inventory_slot()) {
        data.m_InventorySlot = protocol::convertInventorySlotFromProtobuf(Information.inventory_slot());
    }
    data.m_ImbuementIconIds.assign(Information.imbuement_icon_ids().begin(), Information.imbuement_icon_ids().end());
    for (const proto::KeyValuePair &detail : Information.details()) {
        data.m_Details.emplace_back(QString::fromStdString(detail.key()), QString::fromStdString(detail.value()));
    }
    return data;
}

} // namespace velmo::game
