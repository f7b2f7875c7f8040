#pragma once
#include <memory>
#include <utility>
#include <vector>
#include <QColor>
#include <QFont>
#include <QString>
#include "worldmap/TWorldMapCoordinate.h"
namespace velmo::chat { class TFontMetricsHelper; }
namespace velmo::effects { class TEffectStorage; }
namespace velmo::worldmap {
class TWorldMapCuboid;
class TWorldMapStorage;
} // namespace velmo::worldmap
namespace velmo::renderer {

/// One number laid out relative to its field's first number, in pixels.
struct TNumericalEffectRenderEntry
{
    qint32 m_X = 0;
    qint32 m_Y = 0;
    QString m_Text;
    QColor m_Color;
};
using TNumericalEffectRenderEntries = std::vector<TNumericalEffectRenderEntry>;
using TNumericalEffectFieldEntries = std::vector<std::pair<worldmap::TWorldMapCoordinate, TNumericalEffectRenderEntries>>;

/// Lays out the rising numbers of the effect storage: those of one field side by side, each
/// risen by its progress, for every field of the render volume that no ground above covers.
class TNumericalEffectRenderProvider
{
public:
    TNumericalEffectRenderProvider(std::shared_ptr<effects::TEffectStorage> pEffectStorage,
                                   std::shared_ptr<chat::TFontMetricsHelper> pFontMetrics,
                                   std::shared_ptr<worldmap::TWorldMapStorage> pWorldMapStorage);
    virtual ~TNumericalEffectRenderProvider() = default;

    virtual QFont getFont() const;
    /// In the storage's order; numbers that would start more than 48 pixels right are left out.
    virtual TNumericalEffectRenderEntries getEntriesForField(const worldmap::TWorldMapCoordinate &Coordinate) const;
    virtual TNumericalEffectFieldEntries getEntriesToRender(const worldmap::TWorldMapCuboid &Volume,
                                                            qint32 CurrentFloor) const;

private:
    /// A ground on a floor between the field's and the volume's top hides the field's numbers.
    bool isCoveredFromAbove(const worldmap::TWorldMapCoordinate &Coordinate, qint32 TopFloor) const;

    std::shared_ptr<effects::TEffectStorage> m_pEffectStorage;
    std::shared_ptr<chat::TFontMetricsHelper> m_pFontMetrics;
    std::shared_ptr<worldmap::TWorldMapStorage> m_pWorldMapStorage;
};

} // namespace velmo::renderer
