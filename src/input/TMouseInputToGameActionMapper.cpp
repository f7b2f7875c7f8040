/*
 * Looks a click up in the current scheme's binding table to get a list of action types, then picks
 * from the available actions by that list. Schemes are stored by number, and selecting one copies
 * its table into m_CurrentBindings, which is what lookups read.
 */
#include "TMouseInputToGameActionMapper.h"
#include <stdexcept>

namespace velmo::input {

void TMouseInputToGameActionMapper::addControlScheme(int controlScheme, const TMouseBindingTable &bindings)
{
    m_ControlSchemes.emplace(controlScheme, bindings);
    if (m_CurrentBindings.empty()) {
        selectControlScheme(controlScheme);
    }
}

void TMouseInputToGameActionMapper::selectControlScheme(int controlScheme)
{
    // The lookup comes before any assignment, so an unknown number throws with the current scheme
    // unchanged.
    const auto found = m_ControlSchemes.find(controlScheme);
    if (found == m_ControlSchemes.end()) {
        throw std::out_of_range("invalid map<K, T> key");
    }
    m_ControlScheme = controlScheme;
    m_CurrentBindings = found->second;
}

std::vector<int> TMouseInputToGameActionMapper::findGameActionTypes(int locationKind, int mouseButton,
                                                                    int keyboardModifiers) const
{
    const TMouseBinding *generic = nullptr;
    // For a click in the battle list (1), a matching row of kind 1 returns even if a row of kind 0
    // matched earlier. A click on the world map itself can match only rows of kind 0, so there the
    // last match wins.
    for (const TMouseBinding &binding : m_CurrentBindings) {
        const bool locationMatches =
            binding.m_LocationKind == locationKind || binding.m_LocationKind == MouseInputLocationWorldMap;
        const bool modifiersMatch =
            binding.m_KeyboardModifiers == AnyKeyboardModifiers || binding.m_KeyboardModifiers == keyboardModifiers;
        if (!locationMatches || binding.m_MouseButton != mouseButton || !modifiersMatch) {
            continue;
        }
        if (binding.m_LocationKind != MouseInputLocationWorldMap) {
            return binding.m_GameActionTypes;
        }
        // Generic bindings are only the fallback, and a later one overrides an earlier one.
        generic = &binding;
    }
    return generic ? generic->m_GameActionTypes : std::vector<int>();
}

std::shared_ptr<IGameAction>
TMouseInputToGameActionMapper::convertMouseInputToGameAction(int locationKind, int mouseButton, int keyboardModifiers,
                                                             const TGameActionList &availableActions) const
{
    const TGameActionList selected =
        selectGameActionsOfTypes(findGameActionTypes(locationKind, mouseButton, keyboardModifiers), availableActions);
    // front() on an empty list is undefined, hence the check.
    return selected.empty() ? nullptr : selected.front();
}

} // namespace velmo::input
