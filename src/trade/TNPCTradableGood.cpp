/*
 * Works out what an amount of a trade good costs and how many pieces a player can buy. The price
 * goes up from pieces to stacks to bags; the maximum goes the other way, from a budget down to
 * pieces, using the same helpers for gold and for capacity. A stackable good counts 100 pieces as
 * one object, any other good one piece, and a bag holds 20 objects.
 */
#include "TNPCTradableGood.h"
#include <algorithm>
#include <cmath>
#include <limits>
#include "appearances/TAppearanceInstance.h"
#include "appearances/TAppearanceType.h"

namespace velmo::trade {
namespace {

// Stands for "no limit"; the final cap of 100 is always smaller.
constexpr double UnlimitedAmount = std::numeric_limits<quint32>::max();
constexpr quint64 PiecesPerStack = 100;
constexpr quint64 ObjectsPerBag = 20;
constexpr double BagPrice = 20;
// In the same hundredths as the weight of a good, so 18 capacity units.
constexpr double BagWeight = 1800;
constexpr double MaximumTradeAmount = 100;

quint64 ceilDivide(quint64 value, quint64 divisor)
{
    // Rounds up in whole numbers: 101 pieces in stacks of 100 give 200 / 100 = 2, and 0 stays 0.
    return (value + divisor - 1) / divisor;
}

/// Whole pieces that Budget pays for at PerPiece each; a piece costing nothing limits nothing.
double piecesWithin(double Budget, double PerPiece)
{
    return PerPiece > 0 ? std::floor(Budget / PerPiece) : UnlimitedAmount;
}

/// Full bags of PiecesPerBag pieces first, then what the rest after one more bag pays for.
double piecesInBags(double Budget, double PerPiece, double PiecesPerBag, double PerBag)
{
    if (PerPiece <= 0) {
        return UnlimitedAmount;
    }
    // With a budget of 1000, a price of 10, 20 pieces per bag and 20 per bag, a full bag costs
    // 220. Four bags take 880, the fifth bag 20, and the remaining 100 buys 10 pieces: 90 in all.
    const double fullBag = PerPiece * PiecesPerBag + PerBag;
    const double bags = std::floor(Budget / fullBag);
    // Negative when the budget does not cover another bag; then only the full bags count.
    const double rest = Budget - (bags * fullBag + PerBag);
    return bags * PiecesPerBag + (rest > 0 ? std::floor(rest / PerPiece) : 0);
}

} // namespace

quint16 TNPCTradableGood::getTypeId() const
{
    const appearances::TAppearanceType *pType = m_pAppearanceInstance ? m_pAppearanceInstance->getAppearanceType() : nullptr;
    return pType ? static_cast<quint16>(pType->getId()) : 0;
}

bool TNPCTradableGood::isCumulative() const
{
    const appearances::TAppearanceType *pType = m_pAppearanceInstance ? m_pAppearanceInstance->getAppearanceType() : nullptr;
    return pType && pType->isCumulative();
}

quint64 TNPCTradableGood::priceIncludingBackpacks(quint8 Amount) const
{
    // For 45 pieces that do not stack this gives 45 objects and 3 bags, so at a price of 10 the
    // total is 450 + 60 = 510.
    const quint64 objects = isCumulative() ? ceilDivide(Amount, PiecesPerStack) : Amount;
    const quint64 bags = ceilDivide(objects, ObjectsPerBag);
    return quint64(Amount) * m_BuyPrice + bags * static_cast<quint64>(BagPrice);
}

quint8 TNPCTradableGood::maximumBuyAmount(quint64 Money, quint32 FreeCapacity, bool IgnoreCapacity,
                                          bool BuyWithBackpacks) const
{
    const double money = static_cast<double>(Money);
    const double capacity = FreeCapacity;
    double byMoney = 0;
    double byCapacity = UnlimitedAmount;
    if (BuyWithBackpacks) {
        const double piecesPerBag = isCumulative() ? PiecesPerStack * ObjectsPerBag : ObjectsPerBag;
        byMoney = piecesInBags(money, m_BuyPrice, piecesPerBag, BagPrice);
        if (!IgnoreCapacity) {
            byCapacity = piecesInBags(capacity, m_Weight, piecesPerBag, BagWeight);
        }
    } else {
        byMoney = piecesWithin(money, m_BuyPrice);
        if (!IgnoreCapacity) {
            byCapacity = piecesWithin(capacity, m_Weight);
        }
    }
    // The cap also keeps the result within the range of quint8.
    return static_cast<quint8>(std::max(0.0, std::min({byMoney, byCapacity, MaximumTradeAmount})));
}

bool TNPCTradableGood::operator==(const TNPCTradableGood &other) const
{
    // A good without an instance equals nothing, not even itself, so operator!= is true for it.
    return m_pAppearanceInstance && other.m_pAppearanceInstance &&
           m_pAppearanceInstance->isEquivalent(*other.m_pAppearanceInstance) && m_Name == other.m_Name &&
           m_SellPrice == other.m_SellPrice && m_BuyPrice == other.m_BuyPrice && m_Weight == other.m_Weight;
}

} // namespace velmo::trade
