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

} // namespace velmo::shared
