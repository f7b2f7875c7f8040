#pragma once
#include <QtGlobal>
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionSimple.h"
namespace velmo::input {

/// Equips an object of an appearance type, as a hotkey entry names it.
class TGameActionTryToEquip : public TGameActionSimple
{
public:
    TGameActionTryToEquip(quint32 appearanceTypeId, quint32 hasData, quint8 data)
        : TGameActionSimple(GameActionTypeTryToEquip), m_AppearanceTypeId(appearanceTypeId), m_HasData(hasData),
          m_Data(data)
    {
    }
    quint32 getAppearanceTypeId() const { return m_AppearanceTypeId; }
    /// Non-zero when getData applies.
    quint32 getHasData() const { return m_HasData; }
    /// Such as the liquid of a container.
    quint8 getData() const { return m_Data; }

private:
    quint32 m_AppearanceTypeId;
    quint32 m_HasData;
    quint8 m_Data;
};

} // namespace velmo::input
