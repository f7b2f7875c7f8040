#pragma once
#include <QColor>
#include <QtGlobal>
namespace velmo::worldmap {

/// The flags of an appearance type that a map field consults to stack, draw and judge its
/// objects; the appearance catalogue names them (`bank` is what makes an object a ground).
struct TAppearanceTypeFlags
{
    bool m_Ground = false;
    quint16 m_Waypoints = 0; ///< Walking cost of a ground.
    bool m_Clip = false;
    bool m_Bottom = false;
    bool m_Top = false;
    bool m_ForceUse = false;
    bool m_LiquidPool = false;
    bool m_Unpass = false;
    bool m_Unmove = false;
    bool m_Unsight = false;
    bool m_Avoid = false;
    bool m_NoMovementAnimation = false;
    bool m_DontHide = false;
    bool m_Translucent = false;
    bool m_IgnoreLook = false;
    bool m_LyingObject = false; ///< Creatures and top objects beside it sort after it.
    quint8 m_HookDirection = 0; ///< 0 none, 1 south, 2 east.
    quint8 m_Elevation = 0;     ///< Height in sub-fields by which the object raises what lies on it.
    QColor m_AutomapColor;      ///< Invalid when the appearance has no minimap colour.
};

} // namespace velmo::worldmap
