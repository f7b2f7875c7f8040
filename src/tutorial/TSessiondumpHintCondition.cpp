/*
 * Runs a tutorial step that waits for the player, and builds such a step from JSON.
 * createFromJsonObject() picks a creator by condition type; the creator stores the expected action
 * and appends markers, texts and trails through addHintGameAction(). Afterwards takeGameActions()
 * hands out the stored actions and starts the wait, checkGameAction() compares what the player
 * does, and the next takeGameActions() clears the markers and ends the hint. The two methods meet
 * only in m_State, which moves forward and never back.
 */
#include "TSessiondumpHintCondition.h"
#include <QString>
#include "shared/TCoordinate.h"
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionAddHintAtTutorialMarker.h"
#include "input/actions/TGameActionRemoveAllTutorialMarkers.h"
#include "input/actions/TLocationContainerWithSlotGameActionContext.h"
#include "input/actions/TLocationInventoryGameActionContext.h"
#include "input/actions/TLocationWorldMapCoordinateContext.h"
#include "input/actions/TLocationWorldMapCoordinateWithStackPositionContext.h"
#include "tutorial/SessiondumpHintJson.h"

namespace velmo::tutorial {
namespace {

/// In a location, this x names a slot of the inventory or of a container instead of a field.
constexpr qint64 SlotLocationX = 65535;
/// Below this y the slot is an inventory slot; from it on, y minus it is a container id.
constexpr qint64 FirstContainerY = 64;

} // namespace

TSessiondumpHintCondition::TSessiondumpHintCondition(std::shared_ptr<input::IGameAction> pExpectedGameAction)
    : TSessiondumpHintBase(HintKindCondition), m_pExpectedGameAction(std::move(pExpectedGameAction))
{
}

std::vector<std::shared_ptr<input::IGameAction>> TSessiondumpHintCondition::takeGameActions()
{
    switch (m_State) {
    case StateNotDue:
        // The state moves on before the actions are returned, so they are handed out once; calls
        // during the wait fall to the default branch and return nothing.
        m_State = StateWaiting;
        return m_HintGameActions;
    case StateMet:
        // m_State stays at StateMet, so it is the triggered flag of the base class that tells the
        // hint is done.
        markTriggered();
        return {std::make_shared<input::TGameActionRemoveAllTutorialMarkers>()};
    default:
        return {};
    }
}

void TSessiondumpHintCondition::checkGameAction(const std::shared_ptr<input::IGameAction> &pGameAction)
{
    // Only the state changes here. The markers stay until takeGameActions() is called again.
    if (m_State == StateWaiting && gameActionsMatch(m_pExpectedGameAction, pGameAction)) {
        m_State = StateMet;
    }
}

void TSessiondumpHintCondition::addHintGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    // The order of adding is the order of publishing, so a marker has to be added before the text
    // or trail that names its id. An action added after the hint came due is stored but not
    // published.
    m_HintGameActions.push_back(std::move(pGameAction));
}

std::shared_ptr<TSessiondumpHintCondition> TSessiondumpHintCondition::createFromJsonObject(const QJsonObject &hint)
{
    // The data is required before the type is looked at, so a hint without it throws even if its
    // condition type is unknown.
    const QJsonObject data = requireObject(hint, QStringLiteral("conditiondata"), InvalidHintObjectText);
    const QString type = requireString(hint, QStringLiteral("conditiontype"));
    if (type == QLatin1String("AUTOWALK")) {
        return createAutowalkHintFromJsonObject(data);
    }
    if (type == QLatin1String("MOVE")) {
        return createMoveHintFromJsonObject(data);
    }
    if (type == QLatin1String("ATTACK")) {
        return createAttackOrGreetHintFromJsonObject(data, input::GameActionTypeAttack);
    }
    if (type == QLatin1String("GREET")) {
        return createAttackOrGreetHintFromJsonObject(data, input::GameActionTypeStartTalkingToNPC);
    }
    if (type == QLatin1String("USE")) {
        return createUseHintFromJsonObject(data, input::GameActionTypeUse);
    }
    if (type == QLatin1String("OPEN_IN_NEW_WINDOW")) {
        return createUseHintFromJsonObject(data, input::GameActionTypeOpenInNewWindow);
    }
    if (type == QLatin1String("TALK")) {
        return createTalkHintFromJsonObject(data);
    }
    if (type == QLatin1String("USE_WITH")) {
        return createUseWithHintFromJsonObject(data);
    }
    return nullptr;
}

std::shared_ptr<input::IGameActionContext>
TSessiondumpHintCondition::createLocationContextFromJsonObject(const QJsonObject &location)
{
    // All three numbers are required for each kind of location, even for an inventory slot, which
    // does not use z.
    const qint64 x = requireWholeNumber(location, QStringLiteral("x"), InvalidHintObjectText);
    const qint64 y = requireWholeNumber(location, QStringLiteral("y"), InvalidHintObjectText);
    const qint64 z = requireWholeNumber(location, QStringLiteral("z"), InvalidHintObjectText);
    // For example, x 65535 with y 3 is inventory slot 3.
    if (x == SlotLocationX && y < FirstContainerY) {
        return std::make_shared<input::TLocationInventoryGameActionContext>(static_cast<qint32>(y));
    }
    // For example, x 65535, y 66 and z 4 is slot 4 of container 2, since 66 - 64 = 2.
    if (x == SlotLocationX) {
        return std::make_shared<input::TLocationContainerWithSlotGameActionContext>(
            static_cast<quint8>(y - FirstContainerY), static_cast<qint32>(z));
    }
    const shared::TCoordinate field(static_cast<qint32>(x), static_cast<qint32>(y), static_cast<qint32>(z));
    // The presence of the member decides, not its value: a stack position of 0 still gives the
    // context with a stack position.
    if (location.contains(QStringLiteral("stackposition"))) {
        const qint64 stackPosition =
            requireWholeNumber(location, QStringLiteral("stackposition"), InvalidHintObjectText);
        return std::make_shared<input::TLocationWorldMapCoordinateWithStackPositionContext>(
            field, static_cast<quint8>(stackPosition));
    }
    return std::make_shared<input::TLocationWorldMapCoordinateContext>(field);
}

std::shared_ptr<input::TGameActionAddHintAtTutorialMarker>
TSessiondumpHintCondition::createTextHintFromJsonObject(const QJsonObject &textHint)
{
    auto pTextHint = std::make_shared<input::TGameActionAddHintAtTutorialMarker>();
    // The text is a translation id, translated once, when the document is read.
    pTextHint->setText(qtTrId(requireString(textHint, QStringLiteral("text")).toUtf8().constData()));
    // Border and anchor are optional: a missing value or one of the wrong type takes the default,
    // whereas a missing text rejects the hint.
    const QJsonValue border = textHint.value(QStringLiteral("border"));
    pTextHint->setBorder(border.isBool() ? border.toBool() : true);
    const QJsonValue anchor = textHint.value(QStringLiteral("textanchor"));
    pTextHint->setTextAnchor(anchor.isString() ? anchor.toString() : QStringLiteral("topLeft"));
    return pTextHint;
}

void TSessiondumpHintCondition::addTextHintsFromJsonObject(TSessiondumpHintCondition &condition,
                                                           const QJsonObject &data, int markerId,
                                                           int destinationMarkerId)
{
    const auto addTextHint = [&condition, &data](const QString &key, int id) {
        const QJsonValue textHint = data.value(key);
        // A text hint that is absent or not an object is skipped without an error. One that is an
        // object must be well formed, or the exception ends the reading of the whole condition.
        if (id != 0 && textHint.isObject()) {
            auto pTextHint = createTextHintFromJsonObject(textHint.toObject());
            pTextHint->setMarkerId(id);
            condition.addHintGameAction(pTextHint);
        }
    };
    addTextHint(QStringLiteral("texthint"), markerId);
    addTextHint(QStringLiteral("destinationtexthint"), destinationMarkerId);
}

} // namespace velmo::tutorial
