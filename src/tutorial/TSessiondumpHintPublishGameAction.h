#pragma once
#include "tutorial/TSessiondumpHintBase.h"
namespace velmo::tutorial {

/// A hint that publishes one game action when it comes due, and is done with that.
class TSessiondumpHintPublishGameAction : public TSessiondumpHintBase
{
public:
    TSessiondumpHintPublishGameAction(int kind, std::shared_ptr<input::IGameAction> pGameAction)
        : TSessiondumpHintBase(kind), m_pGameAction(std::move(pGameAction))
    {
    }
    std::vector<std::shared_ptr<input::IGameAction>> takeGameActions() override
    {
        markTriggered();
        return {m_pGameAction};
    }
    std::shared_ptr<input::IGameAction> getGameAction() const { return m_pGameAction; }

private:
    std::shared_ptr<input::IGameAction> m_pGameAction;
};

} // namespace velmo::tutorial
