/*
 * Picks actions out of a list by their type; the selection runs the single lookup once for each
 * wanted type.
 */
#include "GameActionSelection.h"

namespace velmo::input {

std::shared_ptr<IGameAction> findGameActionOfType(const TGameActionList &available, int type)
{
    for (const std::shared_ptr<IGameAction> &action : available) {
        // Providers may leave gaps in their lists.
        if (action && action->getType() == type) {
            return action;
        }
    }
    return {};
}

// The result follows the order of wantedTypes: wanting {2, 1} from actions of types {1, 2, 2}
// gives the first 2, then the 1. A type without an action is skipped.
TGameActionList selectGameActionsOfTypes(const std::vector<int> &wantedTypes, const TGameActionList &available)
{
    TGameActionList selected;
    for (int type : wantedTypes) {
        if (std::shared_ptr<IGameAction> action = findGameActionOfType(available, type)) {
            selected.push_back(std::move(action));
        }
    }
    return selected;
}

} // namespace velmo::input
