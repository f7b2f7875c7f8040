#pragma once
#include <QColor>
#include <QtGlobal>
namespace velmo::worldmap {

/// The light of the world outside any light source: daylight above ground, darkness below.
struct TAmbientLight
{
    quint32 m_Intensity = 0;
    QColor m_Color;
};

} // namespace velmo::worldmap
