#pragma once
#include "input/actions/IGameAction.h"
namespace velmo::input {

/// A game action whose code is stored at construction. Used as is for the actions whose code
/// is their only content, and as the base of actions that add data to a fixed code.
class TGameActionSimple : public IGameAction
{
public:
    explicit TGameActionSimple(int type) : m_Type(type) {}
    int getType() const override { return m_Type; }

private:
    int m_Type;
};

} // namespace velmo::input
