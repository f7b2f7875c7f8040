#pragma once
#include "appearances/TObjectAppearanceInstance.h"
namespace velmo::appearances {

/// A stackable object: more of it shows a bigger pile.
class TCumulativeObjectAppearanceInstance : public TObjectAppearanceInstance
{
public:
    TCumulativeObjectAppearanceInstance(const TAppearanceType *pType, quint8 amount, qint64 startTime);
    quint8 getAmount() const { return m_Amount; }

private:
    quint8 m_Amount;
};

} // namespace velmo::appearances
