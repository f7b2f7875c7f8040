#pragma once
#include "appearances/TObjectAppearanceInstance.h"
namespace velmo::appearances {

/// A pool or a container showing the colour of its liquid.
class TLiquidObjectAppearanceInstance : public TObjectAppearanceInstance
{
public:
    TLiquidObjectAppearanceInstance(const TAppearanceType *pType, quint8 liquidType, qint64 startTime);
    quint8 getLiquidType() const { return m_LiquidType; }

private:
    quint8 m_LiquidType;
};

} // namespace velmo::appearances
