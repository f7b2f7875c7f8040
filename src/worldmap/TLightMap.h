#pragma once
#include <functional>
#include <map>
#include <vector>
#include <QColor>
#include <QImage>
#include "worldmap/TWorldMapCoordinate.h"
#include "worldmap/TWorldMapSubfieldCoordinate.h"
namespace velmo::worldmap {

/// Intensity (in fields of reach) and colour of one light source.
struct TLightSource
{
    quint8 m_Intensity = 0;
    QColor m_Color;
};

/// One light colour per column and row of the rendered map area, seen on the player's floor, for
/// one frame: the ambient light, raised by the ambient boost of the options, and the light
/// sources around. The light-map item multiplies it over the world map, one pixel per field.
class TLightMap
{
public:
    using TGroundTest = std::function<bool(const TWorldMapCoordinate &)>;

    /// AmbientLightOption and LevelSeparatorOption are the graphics options (0 to 1); Surface
    /// is whether the player's floor is above ground.
    TLightMap(const TWorldMapCoordinate &Origin, qint32 Width, qint32 Height, float AmbientLightOption,
              float LevelSeparatorOption, const QColor &AmbientColour, bool Surface);
    virtual ~TLightMap() = default;

    /// The field of cell (0, 0).
    virtual TWorldMapCoordinate coordinate() const { return m_Origin; }
    /// The field's cell, projected onto the map's floor; null outside.
    virtual const QColor *findColour(const TWorldMapCoordinate &Field) const;
    virtual QColor *findColour(const TWorldMapCoordinate &Field);
    /// QColor::lightness of the field's cell, 0 outside.
    virtual quint8 lightnessAt(const TWorldMapCoordinate &Field) const;
    /// Bilinear between the four cells around the point.
    virtual quint8 lightnessAtSubfield(const TWorldMapSubfieldCoordinate &Point) const;
    /// Raise std::out_of_range outside the map.
    virtual QColor colourAt(const TWorldMapCoordinate &Field) const;
    virtual void setColourAt(const TWorldMapCoordinate &Field, const QColor &Colour);
    /// Lights the cells within Light's reach around Position (sub-fields); where GroundTest says
    /// the field has no ground, only with level-separator strength.
    virtual void addLightSource(const TWorldMapSubfieldCoordinate &Position, const TLightSource &Light,
                                const TGroundTest &GroundTest);
    /// Dims every cell by the level separator.
    virtual void scaleAllCells();
    /// The ambient colour (or black) raised by the ambient boost in the boost tint.
    virtual QColor baseColour(bool WithAmbient) const;
    /// Key 0: the base colour without ambient light, 1: with it; any other raises std::out_of_range.
    virtual void resetCell(const TWorldMapCoordinate &Field, quint8 Key);
    /// With ambient light on the surface, without it underground.
    virtual void resetCell(const TWorldMapCoordinate &Field);
    /// One pixel per cell.
    virtual QImage toImage() const;
    virtual void copyColumnOneToZero();
    virtual void copyRowOneToZero();

    qint32 width() const { return m_Width; }
    qint32 height() const { return m_Height; }
    float levelSeparator() const { return m_LevelSeparator; }
    quint8 ambientBoost() const { return m_AmbientBoost; }

private:
    /// -1 outside.
    qint32 cellIndex(const TWorldMapCoordinate &Field) const;
    QColor &cellAt(const TWorldMapCoordinate &Field);

    TWorldMapCoordinate m_Origin;
    TWorldMapSubfieldCoordinate m_SubfieldOrigin;
    qint32 m_Width;
    qint32 m_Height;
    quint8 m_AmbientBoost;
    QColor m_BoostTint;
    float m_LevelSeparator;
    QColor m_AmbientColour;
    std::map<quint8, QColor> m_BaseColours;
    bool m_Surface;
    std::vector<QColor> m_Cells;
};

/// The per-component maximum, alpha included.
QColor brighterOf(const QColor &A, const QColor &B);

} // namespace velmo::worldmap
