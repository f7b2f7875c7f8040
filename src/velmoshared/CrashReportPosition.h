#pragma once
namespace velmo::shared {
class TCoordinate;

/// Records where the player stands, so a crash report tells where in the world it happened.
/// Replaces the previous position; never fails.
void setCrashReportPosition(const TCoordinate &position);

} // namespace velmo::shared
