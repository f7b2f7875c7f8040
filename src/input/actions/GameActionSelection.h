#pragma once
#include <memory>
#include <vector>
#include "input/actions/IGameAction.h"
namespace velmo::input {

using TGameActionList = std::vector<std::shared_ptr<IGameAction>>;

/// The first non-empty action of `available` with that type code; empty when there is none.
std::shared_ptr<IGameAction> findGameActionOfType(const TGameActionList &available, int type);

/// For each wanted type in order, the first available action of that type; types without one
/// are skipped, and a type wanted twice yields its action twice.
TGameActionList selectGameActionsOfTypes(const std::vector<int> &wantedTypes, const TGameActionList &available);

/// As selectGameActionsOfTypes, where the separator code stands for a line between groups: a
/// menu never starts or ends with one and never shows two in a row, so a group whose actions
/// are all unavailable leaves no trace.
TGameActionList selectContextMenuGameActions(const std::vector<int> &wantedTypes, const TGameActionList &available);

} // namespace velmo::input
