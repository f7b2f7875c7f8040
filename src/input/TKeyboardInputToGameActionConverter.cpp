/*
 * Asks the interpreter's queries in a fixed order and makes a new intent object from the first
 * that answers yes. The last intent computed is kept, and a change is found by comparing the next
 * one with it, so each computation also moves the point from which the next comparison starts.
 */
#include "TKeyboardInputToGameActionConverter.h"
#include <functional>
#include "input/actions/TMovementIntentDirection.h"
#include "input/actions/TMovementIntentRotate.h"
#include "input/actions/TMovementIntentStop.h"
#include "input/TPlayerMovementInputInterpreter.h"

namespace velmo::input {

// Starting with a stop means there is an intent before the first computation; changedIntent
// dereferences the previous one without a check.
TKeyboardInputToGameActionConverter::TKeyboardInputToGameActionConverter(
    std::shared_ptr<TPlayerMovementInputInterpreter> pInterpreter, QObject *parent)
    : QObject(parent), m_pInterpreter(std::move(pInterpreter)), m_pCurrentIntent(std::make_shared<TMovementIntentStop>())
{
}

std::shared_ptr<TPlayerMovementIntent> TKeyboardInputToGameActionConverter::computeCurrentIntent()
{
    using TQuery = bool (TPlayerMovementInputInterpreter::*)() const;
    using TInterpreter = TPlayerMovementInputInterpreter;
    // The first query that holds wins, so the order counts where several do. Directions run
    // clockwise from north in eighths: east is 2, south-west is 5.
    static const std::pair<TQuery, int> walks[] = {
        {&TInterpreter::isGoNorthPressed, 0},     {&TInterpreter::isGoSouthPressed, 4},
        {&TInterpreter::isGoWestPressed, 6},      {&TInterpreter::isGoEastPressed, 2},
        {&TInterpreter::isGoNorthWestPressed, 7}, {&TInterpreter::isGoNorthEastPressed, 1},
        {&TInterpreter::isGoSouthWestPressed, 5}, {&TInterpreter::isGoSouthEastPressed, 3},
    };
    // Turns run clockwise in quarters: east is 1 here but 2 among the walks, so the numbers of the
    // two tables cannot be exchanged.
    static const std::pair<TQuery, quint8> turns[] = {
        {&TInterpreter::isRotateNorthPressed, 0},
        {&TInterpreter::isRotateEastPressed, 1},
        {&TInterpreter::isRotateWestPressed, 3},
        {&TInterpreter::isRotateSouthPressed, 2},
    };
    m_pCurrentIntent = [this]() -> std::shared_ptr<TPlayerMovementIntent> {
        if (m_pInterpreter) {
            const TInterpreter &interpreter = *m_pInterpreter;
            for (const auto &[query, direction] : walks) {
                if ((interpreter.*query)()) {
                    return std::make_shared<TMovementIntentDirection>(direction);
                }
            }
            for (const auto &[query, direction] : turns) {
                if ((interpreter.*query)()) {
                    return std::make_shared<TMovementIntentRotate>(direction);
                }
            }
        }
        return std::make_shared<TMovementIntentStop>();
    }();
    return m_pCurrentIntent;
}

std::shared_ptr<TPlayerMovementIntent> TKeyboardInputToGameActionConverter::changedIntent()
{
    // Taken before computing, which replaces the member; read afterwards, the new intent would be
    // compared with itself.
    const std::shared_ptr<TPlayerMovementIntent> pPrevious = m_pCurrentIntent;
    const std::shared_ptr<TPlayerMovementIntent> pNext = computeCurrentIntent();
    return pNext->isEqual(*pPrevious) ? nullptr : pNext;
}

} // namespace velmo::input
