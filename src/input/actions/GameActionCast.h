#pragma once
#include <memory>
#include <stdexcept>
#include "input/actions/IGameAction.h"
namespace velmo::input {

/// The action as the class its type code promises; std::invalid_argument when it is another,
/// so a handler drops a mislabelled action instead of misreading it.
template <typename TAction> std::shared_ptr<TAction> gameActionAs(const std::shared_ptr<IGameAction> &pAction)
{
    auto pTyped = std::dynamic_pointer_cast<TAction>(pAction);
    if (!pTyped) {
        throw std::invalid_argument("game action of an unexpected class for its type code");
    }
    return pTyped;
}

} // namespace velmo::input
