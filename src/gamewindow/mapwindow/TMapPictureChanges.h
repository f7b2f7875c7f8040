#pragma once
#include <optional>
#include <QSizeF>
#include <QtGlobal>
#include "renderer/TNumericalEffectRenderProvider.h"
#include "renderer/TWorldMapRenderProvider.h"
namespace velmo::worldmap {
class TLightMap;
class TWorldMapSubfieldCoordinate;
} // namespace velmo::worldmap
namespace velmo::gamewindow {

/// Remembers what the map window's items were last asked to draw, so that an item draws again
/// only when its picture changed: the camera, a sprite (a field, a creature, an effect, an
/// animation frame), the highlight's pulse, the light, or the rising numbers. Each question
/// remembers the picture it was asked about.
class TMapPictureChanges
{
public:
    /// The world map's sprites in draw order, where the camera looks and its scale; a
    /// highlighted sprite pulses with the wall clock. Only sprites that reach into the item's
    /// area (its own size, without the scale) count: the render volume reaches a field beyond
    /// it, where torches flicker and creatures walk unseen. An empty size counts every sprite.
    bool worldMapChanged(const worldmap::TWorldMapRenderProvider::TDrawCommands &Commands,
                         const worldmap::TWorldMapSubfieldCoordinate &TopLeft, float Scale, const QSizeF &ItemSize,
                         qint64 WallClockMs);
    /// Null: no light map.
    bool lightMapChanged(const worldmap::TLightMap *pLightMap);
    /// Without numbers the camera does not matter.
    bool numbersChanged(const renderer::TNumericalEffectFieldEntries &Fields,
                        const worldmap::TWorldMapSubfieldCoordinate &TopLeft, float Scale);
    /// Every next question is answered with yes: a new session, other options, a picture that
    /// was left incomplete.
    void forget();
    void forgetWorldMap() { m_WorldMap.reset(); }

private:
    static bool remember(std::optional<quint64> &Last, quint64 Signature);

    std::optional<quint64> m_WorldMap;
    std::optional<quint64> m_LightMap;
    std::optional<quint64> m_Numbers;
};

} // namespace velmo::gamewindow
