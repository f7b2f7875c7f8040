#pragma once
#include <QColor>
#include <QtGlobal>
namespace velmo::worldmap {

/// What the minimap draws and plans paths with for one field. The defaults describe a field
/// nothing is known of: no colour, expensive, avoided and blocked.
struct TMinimapDataOfOneField
{
    QColor m_Color;
    quint8 m_Waypoints = 254;
    bool m_Avoid = true;
    bool m_Unpassable = true;
};

} // namespace velmo::worldmap
