/*
 * Maps a liquid type to a colour index once, at construction, and shows the pattern cell of that
 * index.
 */
#include "TLiquidObjectAppearanceInstance.h"

namespace velmo::appearances {
namespace {
quint32 colourIndexOfLiquid(quint8 liquidType)
{
    switch (liquidType) {
    case 0: return 0;
    case 5: case 11: return 2;
    case 3: case 4: case 7: case 13: case 16: case 17: return 3;
    case 6: return 4;
    case 8: case 12: case 14: return 5;
    case 9: case 15: return 6;
    case 2: case 10: return 7;
    // Types not listed, 1 among them, share index 1.
    default: return 1;
    }
}
quint32 wrap(quint32 value, quint32 size)
{
    return size == 0 ? 0 : value % size;
}
} // namespace

TLiquidObjectAppearanceInstance::TLiquidObjectAppearanceInstance(const TAppearanceType *pType, quint8 liquidType,
                                                                 qint64 startTime)
    : TObjectAppearanceInstance(pType, startTime), m_LiquidType(liquidType)
{
    const auto &data = patternData();
    const quint32 index = colourIndexOfLiquid(liquidType);
    // The low two bits pick the column and the rest the row: index 6 gives column 2, row 1 in a 4
    // x 2 pattern.
    updateSpriteInfos({wrap(index & 3, data.patternWidth()), wrap((index >> 2) & 63, data.patternHeight()), 0});
}

} // namespace velmo::appearances
