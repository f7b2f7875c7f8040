#pragma once
#include <QtGlobal>
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionOnObject.h"
namespace velmo::input {

/// Goes up from a container to the container it lies in.
class TGameActionMoveUp : public TGameActionOnObject
{
public:
    TGameActionMoveUp(std::shared_ptr<IGameActionContext> locationContext,
                      std::shared_ptr<IGameActionContext> objectContext, quint8 flag)
        : TGameActionOnObject(std::move(locationContext), std::move(objectContext)), m_Flag(flag)
    {
    }
    int getType() const override { return GameActionTypeMoveUp; }
    quint8 getFlag() const { return m_Flag; }

private:
    quint8 m_Flag;
};

} // namespace velmo::input
