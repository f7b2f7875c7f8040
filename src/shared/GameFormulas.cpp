/*
 * Pure integer arithmetic and table lookups for game rules; the functions share no state and do
 * not call each other.
 */
#include "GameFormulas.h"
#include <algorithm>

namespace velmo::shared {
namespace {

constexpr quint64 MinimumMarketFee = 20;
constexpr quint64 MaximumMarketFee = 1000;

} // namespace

quint64 marketOfferFee(quint32 price, quint32 amount)
{
    // Widened before multiplying, since the product of two 32-bit values can pass 32 bits. Adding
    // 99 rounds up: 2001 * 1 gives 2100 / 100 = 21.
    const quint64 fee = (static_cast<quint64>(price) * amount + 99) / 100;
    return std::clamp(fee, MinimumMarketFee, MaximumMarketFee);
}

qint64 experienceForLevel(quint16 level)
{
    const qint64 l = level;
    // The division is exact for whole levels: level 8 gives 100 * 252 / 6 = 4200.
    return 100 * (((l - 6) * l + 17) * l - 12) / 6;
}

int lookDirectionFromMovementDirection(int currentLookDirection, int movementDirection)
{
    switch (movementDirection) {
    case 0:
    case 9:
        return 0;
    case 1:
    case 2:
    case 3:
    case 10:
        return 1;
    case 4:
    case 11:
        return 2;
    case 5:
    case 6:
    case 7:
    case 12:
        return 3;
    default:
        return currentLookDirection;
    }
}

int unitStepMovementDirection(int dx, int dy)
{
    Q_ASSERT(dx >= -1 && dx <= 1 && dy >= -1 && dy <= 1);
    // Indexed by (dy + 1) * 3 + (dx + 1).
    static constexpr int unitSteps[9] = {7, 0, 1, 6, 8, 2, 5, 4, 3};
    // For example (1, -1) reads index 2, which holds 1.
    return unitSteps[(dy + 1) * 3 + (dx + 1)];
}

} // namespace velmo::shared
