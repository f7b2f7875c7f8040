#pragma once
#include <QtGlobal>
#include "input/actions/IGameActionContext.h"
namespace velmo::input {

/// An object, by its appearance type. The sub-kind tells a plain object (0) from an object that
/// carries data of its own besides its type.
class TObjectApperanceTypeGameActionContext : public IGameActionContext
{
public:
    explicit TObjectApperanceTypeGameActionContext(quint16 appearanceTypeId) : m_AppearanceTypeId(appearanceTypeId) {}
    int getType() const override { return GameActionContextObjectAppearanceType; }
    virtual quint16 getAppearanceTypeId() const { return m_AppearanceTypeId; }
    virtual int getSubKind() const { return 0; }

    /// Two plain objects of the same appearance type; a sub-kind other than 0 compares its own
    /// data and is unequal here.
    bool operator==(const TObjectApperanceTypeGameActionContext &other) const
    {
        return getSubKind() == 0 && other.getSubKind() == 0 && m_AppearanceTypeId == other.m_AppearanceTypeId;
    }
    bool equalsSameKind(const IGameActionContext &other) const override
    {
        const auto *pOther = dynamic_cast<const TObjectApperanceTypeGameActionContext *>(&other);
        return pOther != nullptr && *this == *pOther;
    }

private:
    quint16 m_AppearanceTypeId;
};

} // namespace velmo::input
