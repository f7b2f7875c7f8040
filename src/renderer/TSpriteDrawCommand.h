#pragma once
#include <memory>
#include <QColor>
#include <QRect>
#include "appearances/IAppearanceInstanceSpriteInfo.h"
#include "worldmap/TWorldMapSubfieldCoordinate.h"
namespace velmo::worldmap {

/// What decides where a sprite goes in the draw order, from its appearance type.
enum class ESpriteDrawType : quint8 {
    Missile = 0,
    TopEffect = 1,
    Effect = 2,
    TopObject = 3,
    Creature = 4,
    LyingObject = 5,
    CommonObject = 6,
    BottomObject = 7,
    ClipObject = 8,
    Ground = 9,
};

/// One sprite the world-map item draws: at (x, y) in map pixels, in ascending order of the key.
struct TSpriteDrawCommand
{
    appearances::TSpriteInfoPointer m_pSpriteInfo;
    /// 48 bits: floor, layer, diagonal, column, priority, stack order, secondary order, value.
    quint64 m_Key = 0;
    qint32 m_X = 0;
    qint32 m_Y = 0;
    qint32 m_Floor = 0;
    bool m_Hidden = false;
    bool m_Highlighted = false;

    QRect rect() const { return {m_X, m_Y, m_pSpriteInfo->getSize().width(), m_pSpriteInfo->getSize().height()}; }
};

/// A light source met while building the draw commands.
struct TSpriteDrawCommandLight
{
    TWorldMapSubfieldCoordinate m_Position;
    quint8 m_Intensity = 0;
    QColor m_Color;
};

} // namespace velmo::worldmap
