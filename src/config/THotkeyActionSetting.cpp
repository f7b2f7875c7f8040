/*
 * Implements the parts of a hotkey's setting that do more than store one value. The setters are
 * not symmetric: a non-empty chat text clears the object, but setting an object or action clears
 * nothing, so the order of calls matters.
 */
#include "THotkeyActionSetting.h"
#include <tuple>
#include <QStringList>

namespace velmo::config {

void THotkeyActionSetting::setChatText(const QString &text)
{
    m_ChatText = text;
    if (!text.isEmpty()) {
        m_UseObject = 0;
    }
}

void THotkeyActionSetting::setLiquidType(quint8 liquidType)
{
    // The separate flag keeps liquid type 0 distinct from having no liquid type.
    m_HasLiquidType = true;
    m_LiquidType = liquidType;
}

void THotkeyActionSetting::clearLiquidType()
{
    m_HasLiquidType = false;
    // Reset along with the flag, because operator== compares both; a cleared setting thus equals
    // one that never had a liquid type.
    m_LiquidType = 0;
}

bool THotkeyActionSetting::isEmpty() const
{
    // The send flag, use type and liquid type do not count, as they bind nothing by themselves.
    return m_ChatText.isEmpty() && m_ActionName.isEmpty() && m_UseObject == 0;
}

bool THotkeyActionSetting::isMovementAction() const
{
    // Built once, on the first call. Names are matched exactly, including case.
    static const QStringList s_MovementActions = {
        QStringLiteral("GoNorth"),     QStringLiteral("GoEast"),      QStringLiteral("GoWest"),
        QStringLiteral("GoSouth"),     QStringLiteral("GoNorthWest"), QStringLiteral("GoSouthWest"),
        QStringLiteral("GoNorthEast"), QStringLiteral("GoSouthEast"), QStringLiteral("StopPlayer"),
    };
    return s_MovementActions.contains(m_ActionName);
}

bool THotkeyActionSetting::operator==(const THotkeyActionSetting &other) const
{
    return std::tie(m_ChatText, m_SendAutomatically, m_ActionName, m_UseObject, m_UseType, m_HasLiquidType,
                    m_LiquidType) == std::tie(other.m_ChatText, other.m_SendAutomatically, other.m_ActionName,
                                              other.m_UseObject, other.m_UseType, other.m_HasLiquidType,
                                              other.m_LiquidType);
}

} // namespace velmo::config
