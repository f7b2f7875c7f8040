#pragma once
#include "appearances/TObjectAppearanceInstance.h"
#include "worldmap/IWorldMapHangableInstance.h"
namespace velmo::appearances {

/// An object hung on a wall; it turns toward the wall's hook.
class THangableObjectAppearanceInstance : public TObjectAppearanceInstance, public worldmap::IWorldMapHangableInstance
{
public:
    THangableObjectAppearanceInstance(const TAppearanceType *pType, qint64 startTime);

    /// 0 none, 1 south, 2 east; a state beyond the pattern shows its last column.
    virtual void setHookState(quint8 state);
    void setHookDirection(quint8 hookDirection) override { setHookState(hookDirection); }
    quint8 getHookState() const { return m_HookState; }

private:
    quint8 m_HookState = 0;
};

} // namespace velmo::appearances
