#pragma once
#include <map>
#include <memory>
#include <vector>
#include "input/actions/GameActionSelection.h"
#include "input/actions/IGameAction.h"
#include "input/TMouseBinding.h"
namespace velmo::input {

/// Decides which of the actions possible at a clicked place the click means, by the binding
/// table of the current control scheme.
class TMouseInputToGameActionMapper
{
public:
    /// Keeps the table under the scheme number; a number already added keeps its first table.
    /// The first scheme added becomes current.
    void addControlScheme(int controlScheme, const TMouseBindingTable &bindings);
    /// Raises std::out_of_range "invalid map<K, T> key" for a scheme that was never added.
    void selectControlScheme(int controlScheme);
    /// 0 until a scheme was added.
    int getControlScheme() const { return m_ControlScheme; }

    /// The action types of the binding that matches, or an empty list. A binding for the
    /// clicked location itself wins at once; otherwise the last matching binding for every
    /// location (kind 0) applies.
    std::vector<int> findGameActionTypes(int locationKind, int mouseButton, int keyboardModifiers) const;
    /// The available action of the first listed type that has one; empty when none has.
    std::shared_ptr<IGameAction> convertMouseInputToGameAction(int locationKind, int mouseButton, int keyboardModifiers,
                                                               const TGameActionList &availableActions) const;

private:
    int m_ControlScheme = 0;
    TMouseBindingTable m_CurrentBindings;
    std::map<int, TMouseBindingTable> m_ControlSchemes;
};

} // namespace velmo::input
