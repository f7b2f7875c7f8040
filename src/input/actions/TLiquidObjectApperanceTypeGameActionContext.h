#pragma once
#include <QtGlobal>
#include "input/actions/TObjectApperanceTypeGameActionContext.h"
namespace velmo::input {

/// A liquid container or splash, by its appearance type and the liquid it holds.
class TLiquidObjectApperanceTypeGameActionContext : public TObjectApperanceTypeGameActionContext
{
public:
    TLiquidObjectApperanceTypeGameActionContext(quint16 appearanceTypeId, quint8 liquidData)
        : TObjectApperanceTypeGameActionContext(appearanceTypeId), m_LiquidData(liquidData)
    {
    }
    int getSubKind() const override { return 1; }
    virtual quint8 getLiquidData() const { return m_LiquidData; }

    /// Another liquid context of the same type holding the same liquid; a plain object of that
    /// type is a different thing.
    bool equalsSameKind(const IGameActionContext &other) const override
    {
        const auto *pOther = dynamic_cast<const TLiquidObjectApperanceTypeGameActionContext *>(&other);
        return pOther != nullptr && pOther->getSubKind() == getSubKind() && pOther->getType() == getType()
            && pOther->getAppearanceTypeId() == getAppearanceTypeId() && pOther->getLiquidData() == m_LiquidData;
    }

private:
    quint8 m_LiquidData;
};

} // namespace velmo::input
