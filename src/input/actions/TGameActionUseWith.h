#pragma once
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionOnObject.h"
namespace velmo::input {

/// Uses an object with a target that the player chooses afterwards. The target contexts are
/// empty until the use-with handler fills them in; nothing else changes after construction.
class TGameActionUseWith : public TGameActionOnObject
{
public:
    using TGameActionOnObject::TGameActionOnObject;
    int getType() const override { return GameActionTypeUseWith; }
    std::shared_ptr<IGameActionContext> getTargetLocationContext() const { return m_pTargetLocationContext; }
    std::shared_ptr<IGameActionContext> getTargetObjectContext() const { return m_pTargetObjectContext; }
    void setTargetLocationContext(std::shared_ptr<IGameActionContext> context)
    {
        m_pTargetLocationContext = std::move(context);
    }
    void setTargetObjectContext(std::shared_ptr<IGameActionContext> context)
    {
        m_pTargetObjectContext = std::move(context);
    }

private:
    std::shared_ptr<IGameActionContext> m_pTargetLocationContext;
    std::shared_ptr<IGameActionContext> m_pTargetObjectContext;
};

} // namespace velmo::input
