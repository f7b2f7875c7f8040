#pragma once
#include "config/OptionValueNames.h"
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionSimple.h"
namespace velmo::input {

/// Opens a sidebar widget, or closes it when it is open.
class TGameActionToggleWidget : public TGameActionSimple
{
public:
    /// A `targetSidebar` of -1 leaves the choice of sidebar to the sidebar manager.
    TGameActionToggleWidget(config::EWidgetType widgetType, config::TSidebarID targetSidebar)
        : TGameActionSimple(GameActionTypeToggleWidget), m_WidgetType(widgetType), m_TargetSidebar(targetSidebar)
    {
    }
    config::EWidgetType getWidgetType() const { return m_WidgetType; }
    config::TSidebarID getTargetSidebar() const { return m_TargetSidebar; }

private:
    config::EWidgetType m_WidgetType;
    config::TSidebarID m_TargetSidebar;
};

} // namespace velmo::input
