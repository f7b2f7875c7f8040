#pragma once
#include <vector>
#include <QString>
#include <QtGlobal>
namespace velmo::market {

/// Identifies an offer: the moment it ends and a counter among the offers ending then.
struct TMarketOfferID
{
    quint32 m_Timestamp = 0;
    quint16 m_Counter = 0;

    bool operator==(const TMarketOfferID &other) const
    {
        return m_Timestamp == other.m_Timestamp && m_Counter == other.m_Counter;
    }
    bool operator!=(const TMarketOfferID &other) const { return !(*this == other); }
};

/// 0 a buy offer, 1 a sell offer.
enum EMarketOfferKind : quint8
{
    MarketOfferKindBuy = 0,
    MarketOfferKindSell = 1,
};

/// One offer of the market, the player's own or another's, open or in the history.
struct TMarketOffer
{
    TMarketOfferID m_OfferID;
    quint8 m_Kind = MarketOfferKindBuy;
    quint16 m_AppearanceTypeID = 0;
    quint32 m_Amount = 0;
    quint32 m_PiecePrice = 0;
    /// 0 active, 1 cancelled, 2 expired, 3 accepted.
    quint8 m_State = 0;
    QString m_CharacterName;
};

/// The buy and the sell side of one listing.
struct TMarketOfferList
{
    std::vector<TMarketOffer> m_BuyOffers;
    std::vector<TMarketOffer> m_SellOffers;
};

/// The number of the player's open offers.
using TActiveOfferCount = quint16;

} // namespace velmo::market
