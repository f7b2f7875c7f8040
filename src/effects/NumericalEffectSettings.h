#pragma once
#include <QtGlobal>
// The numbers' process-wide timings. The client reads them from config.ini once, before any
// number is made; the numbers only read them.
namespace velmo::effects::instances {

/// How long a number rises before it vanishes, in milliseconds of the session clock.
inline qint64 NumericalEffectDisplayDurationMs = 1000;
/// A number of the same colour on the same field starting less than this after another one is
/// added to it instead of being shown beside it.
inline qint64 NumericalEffectMergeDurationMs = 100;

} // namespace velmo::effects::instances
