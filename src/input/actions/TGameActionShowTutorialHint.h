#pragma once
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionSimple.h"
namespace velmo::input {

/// Asks for one of the tutorial's hint pages (0 to 5 are defined).
class TGameActionShowTutorialHint : public TGameActionSimple
{
public:
    explicit TGameActionShowTutorialHint(int hintId)
        : TGameActionSimple(GameActionTypeShowTutorialHint), m_HintId(hintId)
    {
    }
    int getHintId() const { return m_HintId; }

private:
    int m_HintId;
};

} // namespace velmo::input
