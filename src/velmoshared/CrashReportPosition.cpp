/*
 * Writes the position as text into the process-wide crash handler in advance, so it is already
 * there when a crash happens.
 */
#include "CrashReportPosition.h"
#include "shared/TCoordinate.h"
#include "velmoshared/TCrashHandler.h"
#include "velmoshared/VersionConstants.h"

namespace velmo::shared {

void setCrashReportPosition(const TCoordinate &position)
{
    // Each arg() fills the lowest-numbered marker still left, so the call order x, y, z decides
    // where each number lands.
    TCrashHandler::instance().setCrashData(
        crashkeys::Position,
        crashkeys::PositionPattern.arg(position.getX()).arg(position.getY()).arg(position.getZ()));
}

} // namespace velmo::shared
