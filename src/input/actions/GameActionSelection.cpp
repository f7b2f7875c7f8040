/*
 * Picks game actions out of an offered list by type code, in the order of the wanted types, not of
 * the offer. Both selections look up each type from the front of the list and share the actions
 * found instead of copying them.
 */
#include "GameActionSelection.h"
#include "input/actions/TGameActionContextMenuSeparator.h"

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

TGameActionList selectContextMenuGameActions(const std::vector<int> &wantedTypes, const TGameActionList &available)
{
    TGameActionList selected;
    bool actionAdded = false;
    bool lastIsSeparator = false;
    for (int type : wantedTypes) {
        if (type == GameActionTypeContextMenuSeparator) {
            // Wanted separator, A, separator, B, separator, C with B unavailable gives A,
            // separator, C: a missing action leaves lastIsSeparator set, so the next separator is
            // passed over.
            if (!lastIsSeparator && actionAdded) {
                selected.push_back(std::make_shared<TGameActionContextMenuSeparator>());
                lastIsSeparator = true;
            }
        } else if (std::shared_ptr<IGameAction> action = findGameActionOfType(available, type)) {
            selected.push_back(std::move(action));
            lastIsSeparator = false;
            actionAdded = true;
        }
    }
    // A separator is added before it is known whether an action follows, so one may be left at the
    // end.
    while (!selected.empty() && selected.back()->getType() == GameActionTypeContextMenuSeparator) {
        selected.pop_back();
    }
    return selected;
}

} // namespace velmo::input
