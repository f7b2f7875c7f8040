/*
 * Turns the stored numerical effects into texts with pixel offsets and colours. getEntriesToRender
 * picks the fields by floor, drops those that isCoveredFromAbove finds hidden, and has
 * getEntriesForField lay out the rest. Widths are measured with the font helper that also supplies
 * getFont, so the spacing fits only text drawn in that font. Nothing is cached here: each call
 * reads the storages afresh.
 */
#include "TNumericalEffectRenderProvider.h"
#include <cmath>
#include "worldmap/TWorldMapCuboid.h"
#include "worldmap/TWorldMapField.h"
#include "worldmap/TWorldMapStorage.h"
#include "effects/TEffectStorage.h"
#include "effects/TNumericalEffect.h"
#include "chat/TFontMetricsHelper.h"

namespace velmo::renderer {

namespace {

/// Numbers of one field stand this far apart.
constexpr qint32 NumberSpacing = 6;
/// A number that would start further right than this is not shown.
constexpr qint32 MaximumOffset = 48;
/// How far a number rises over its display time.
constexpr double RiseHeight = 20;

} // namespace

TNumericalEffectRenderProvider::TNumericalEffectRenderProvider(
    std::shared_ptr<effects::TEffectStorage> pEffectStorage, std::shared_ptr<chat::TFontMetricsHelper> pFontMetrics,
    std::shared_ptr<worldmap::TWorldMapStorage> pWorldMapStorage)
    : m_pEffectStorage(std::move(pEffectStorage)),
      m_pFontMetrics(std::move(pFontMetrics)),
      m_pWorldMapStorage(std::move(pWorldMapStorage))
{
}

QFont TNumericalEffectRenderProvider::getFont() const
{
    return m_pFontMetrics->font();
}

TNumericalEffectRenderEntries
TNumericalEffectRenderProvider::getEntriesForField(const worldmap::TWorldMapCoordinate &Coordinate) const
{
    TNumericalEffectRenderEntries entries;
    qint32 x = 0;
    for (auto it = m_pEffectStorage->getNumericalEffectsBegin(Coordinate);
         it != m_pEffectStorage->getNumericalEffectsEnd(Coordinate); ++it) {
        const auto *pNumber = dynamic_cast<const effects::TNumericalEffect *>(it->get());
        // An effect of another type is passed over before x moves, so it leaves no gap between the
        // numbers.
        if (!pNumber) {
            continue;
        }
        if (!entries.empty()) {
            // QRect's right() is left() + width - 1, so a 10 pixel wide text moves x by 9 + 6 =
            // 15.
            const QRect previous = m_pFontMetrics->tightBoundingRect(entries.back().m_Text);
            x += previous.right() - previous.left() + NumberSpacing;
            // An x of exactly 48 is still shown. Later numbers would start even further right, so
            // the loop ends instead of skipping.
            if (x > MaximumOffset) {
                break;
            }
        }
        TNumericalEffectRenderEntry entry;
        entry.m_X = x;
        // Adding 0.5 before truncating rounds to the nearest pixel: progress 0.33 gives 6.6, then
        // 7.1, then 7, stored as -7 because up is negative.
        entry.m_Y = -static_cast<qint32>(std::trunc(pNumber->getProgress() * RiseHeight + 0.5));
        entry.m_Text = QString::number(pNumber->getValue());
        entry.m_Color = pNumber->getColor();
        entries.push_back(std::move(entry));
    }
    return entries;
}

bool TNumericalEffectRenderProvider::isCoveredFromAbove(const worldmap::TWorldMapCoordinate &Coordinate,
                                                        qint32 TopFloor) const
{
    const qint32 z = Coordinate.getZ();
    for (qint32 floor = z - 1; floor >= TopFloor; --floor) {
        // A field one floor up covers this one when its x and y are one larger. For (100, 100, 7)
        // and top floor 5 the loop looks at (101, 101, 6), then (102, 102, 5).
        const worldmap::TWorldMapCoordinate above(Coordinate.getX() + z - floor, Coordinate.getY() + z - floor, floor);
        const auto pField = m_pWorldMapStorage->getField(above);
        if (pField && pField->hasGround()) {
            return true;
        }
    }
    return false;
}

TNumericalEffectFieldEntries TNumericalEffectRenderProvider::getEntriesToRender(const worldmap::TWorldMapCuboid &Volume,
                                                                                 qint32 CurrentFloor) const
{
    // The last floor is inclusive, hence the - 1: origin 5 and extent 3 ask for floors 5 to 7.
    const qint32 topFloor = Volume.getOrigin().getZ();
    TNumericalEffectFieldEntries fields;
    for (const worldmap::TWorldMapCoordinate &coordinate :
         m_pEffectStorage->getCoordinatesWithNumericalEffects(topFloor, topFloor + Volume.getExtent().getZ() - 1)) {
        // Numbers on the current floor are kept without the cover test, even under a ground.
        if (coordinate.getZ() != CurrentFloor && isCoveredFromAbove(coordinate, topFloor)) {
            continue;
        }
        fields.emplace_back(coordinate, getEntriesForField(coordinate));
    }
    return fields;
}

} // namespace velmo::renderer
