/*
 * Uses the hook state as the pattern column, on construction and on each turn.
 */
#include "THangableObjectAppearanceInstance.h"
#include <algorithm>

namespace velmo::appearances {

THangableObjectAppearanceInstance::THangableObjectAppearanceInstance(const TAppearanceType *pType, qint64 startTime)
    : TObjectAppearanceInstance(pType, startTime)
{
    setHookState(0);
}

void THangableObjectAppearanceInstance::setHookState(quint8 state)
{
    m_HookState = state;
    // Width 2 clamps state 2 to column 1; width 0 counts as 1, so width - 1 cannot wrap.
    const quint32 width = std::max<quint32>(patternData().patternWidth(), 1);
    updateSpriteInfos({std::min<quint32>(state, width - 1), 0, 0});
}

} // namespace velmo::appearances
