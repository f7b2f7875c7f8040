/*
 * Holds one row of the NPC trade list with its price and weight formatted for display; only a new
 * picture raises a signal.
 */
#include "TQmlTradableGood.h"
#include <algorithm>
#include "appearances/TAppearanceInstanceSpriteInfoWrapper.h"

namespace velmo::trade {

// The clamp turns 250 into 100 and -1 into 0, and 0 makes canBeTraded false.
TQmlTradableGood::TQmlTradableGood(const QString &Name, quint32 Price, quint32 Weight, int MaximumTradeAmount,
                                   appearances::TSpriteInfoPointer pSpriteInfo)
    : m_Name(Name),
      m_Price(Price),
      m_Weight(Weight),
      m_MaximumTradeAmount(std::clamp(MaximumTradeAmount, 0, 100)),
      m_pSpriteInfo(std::move(pSpriteInfo))
{
}

TQmlTradableGood::~TQmlTradableGood() = default;

QVariant TQmlTradableGood::getDisplaySprite() const
{
    return QVariant::fromValue(std::make_shared<appearances::TAppearanceInstanceSpriteInfoWrapper>(m_pSpriteInfo));
}

QString TQmlTradableGood::getPriceAndWeight() const
{
    // Weight is stored in hundredths: 1850 is shown as 18.50.
    return qtTrId("npc_trade_item_price_and_weight")
        .arg(QString::number(m_Price), QString::number(m_Weight / 100.0, 'f', 2));
}

void TQmlTradableGood::setSpriteInfo(appearances::TSpriteInfoPointer pSpriteInfo)
{
    if (pSpriteInfo == m_pSpriteInfo) {
        return;
    }
    m_pSpriteInfo = std::move(pSpriteInfo);
    Q_EMIT displaySpriteChanged();
}

} // namespace velmo::trade
