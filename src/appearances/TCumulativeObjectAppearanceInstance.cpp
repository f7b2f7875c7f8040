/*
 * Picks one of eight pile pictures for a stack by its amount, once, on construction.
 */
#include "TCumulativeObjectAppearanceInstance.h"

namespace velmo::appearances {
namespace {
quint32 pictureIndexOfAmount(quint8 amount)
{
    if (amount <= 1)
        return 0;
    // Amounts 2, 3 and 4 have a picture each, 1 to 3; from 5 on, a range shares one.
    if (amount <= 4)
        return amount - 1u;
    if (amount < 10)
        return 4;
    if (amount < 25)
        return 5;
    if (amount < 50)
        return 6;
    return 7;
}
} // namespace

TCumulativeObjectAppearanceInstance::TCumulativeObjectAppearanceInstance(const TAppearanceType *pType, quint8 amount,
                                                                         qint64 startTime)
    : TObjectAppearanceInstance(pType, startTime), m_Amount(amount)
{
    const auto &data = patternData();
    const bool single = data.patternWidth() == 1 && data.patternHeight() == 1 && data.patternDepth() == 1;
    // An amount of 30 gives index 6, so column 2 of row 1. A type with a single pattern position
    // stays at 0 for any amount.
    const quint32 index = single ? 0 : pictureIndexOfAmount(amount);
    // Eight pictures in four columns and two rows.
    updateSpriteInfos({index % 4, index / 4, 0});
}

} // namespace velmo::appearances
