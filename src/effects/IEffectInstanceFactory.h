#pragma once
#include <memory>
#include <QtGlobal>
#include "shared/TimeUnits.h"
namespace velmo::worldmap { class TWorldMapCoordinate; }
namespace velmo::effects {
class IEffectInstance;

/// The two parts of a tutorial marker, both drawn on the marked field.
enum ETutorialMarkerKind : int
{
    TutorialMarkerEffect56 = 0, ///< Effect appearance 56.
    TutorialMarkerEffect57 = 1, ///< Effect appearance 57.
};

/// Makes graphical effects. Implemented by the appearance code; each result is empty for an
/// appearance it does not know.
class IEffectInstanceFactory
{
public:
    virtual ~IEffectInstanceFactory() = default;
    /// Drawn raised by `elevation` sub-fields, on top of what lies on the field.
    virtual std::shared_ptr<IEffectInstance> createFieldEffect(quint16 TypeId, const worldmap::TWorldMapCoordinate &Position,
                                                               quint8 Elevation, shared::TMilliseconds StartTime) = 0;
    virtual std::shared_ptr<IEffectInstance>
    createMissileEffect(quint16 TypeId, const worldmap::TWorldMapCoordinate &From, quint8 FromElevation,
                        const worldmap::TWorldMapCoordinate &To, quint8 ToElevation, shared::TMilliseconds StartTime) = 0;
    /// Empty for a kind that is no ETutorialMarkerKind.
    virtual std::shared_ptr<IEffectInstance> createTutorialMarker(int Kind, const worldmap::TWorldMapCoordinate &Position) = 0;
};

} // namespace velmo::effects
