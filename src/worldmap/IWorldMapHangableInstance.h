#pragma once
#include <QtGlobal>
#include "worldmap/IWorldMapAppearanceInstance.h"
namespace velmo::worldmap {

/// An object hung on a wall: its picture follows the hook of the wall it hangs on.
class IWorldMapHangableInstance : public virtual IWorldMapAppearanceInstance
{
public:
    /// 0 none, 1 south, 2 east.
    virtual void setHookDirection(quint8 HookDirection) = 0;
};

} // namespace velmo::worldmap
