#pragma once
#include <QtGlobal>
namespace velmo::shared {

/// One percent of the offer's value, rounded up, kept between 20 and 1000.
quint64 marketOfferFee(quint32 price, quint32 amount);
/// Experience points needed to reach a level (1 or more).
qint64 experienceForLevel(quint16 level);
/// The look direction after a step: diagonals face east or west, "stop" (8) and unknown
/// directions keep the current one.
int lookDirectionFromMovementDirection(int currentLookDirection, int movementDirection);
/// The movement direction of a step by (dx, dy) with both in -1..1: 0 north, 1 north-east, 2
/// east, ... 7 north-west, clockwise, north being decreasing y; 8 for (0, 0).
int unitStepMovementDirection(int dx, int dy);

} // namespace velmo::shared
