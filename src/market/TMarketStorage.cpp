/*
 * Holds the state behind the market dialog and announces its changes by signals. A category choice
 * or a name search fetches matching types from the appearance storage, drops those the filters
 * reject and publishes the rest. Received offers pass through merge(), which updates the stored
 * list or replaces it, depending on the one m_LastListing that object offers, own offers and
 * history share. Depot and coin counts feed both the listed items and the largest amount that can
 * be sold.
 */
#include "TMarketStorage.h"
#include <algorithm>
#include <limits>
#include "appearances/TAppearanceInstance.h"
#include "appearances/TAppearanceType.h"
#include "shared/GameFormulas.h"
#include "market/IMarketPlayerData.h"
#include "market/TMarketAppearanceStorage.h"

namespace velmo::market {
namespace {

constexpr quint16 OneHandedSlot = 6;
constexpr quint16 TwoHandedSlot = 0;
constexpr quint64 MinimumBalanceForSellFee = 20;
constexpr quint64 BalanceAboveEveryFee = 1000;

// Updates a stored list by offer id: an unknown offer is appended, a known one is overwritten, or
// erased when its new amount is 0. If 10 pieces are stored and the same id arrives with 4, then 4
// remain. Stored offers that were not received stay untouched.
void applyOffers(std::vector<TMarketOffer> &stored, const std::vector<TMarketOffer> &received)
{
    for (const TMarketOffer &offer : received) {
        const auto found = std::find_if(stored.begin(), stored.end(), [&offer](const TMarketOffer &candidate) {
            return candidate.m_OfferID == offer.m_OfferID;
        });
        if (found == stored.end()) {
            stored.push_back(offer);
        } else if (offer.m_Amount == 0) {
            stored.erase(found);
        } else {
            *found = offer;
        }
    }
}

// Orders by end time, then by counter, so offers with different ids never tie and the price sorts
// have a definite result.
bool earlierOffer(const TMarketOffer &left, const TMarketOffer &right)
{
    if (left.m_OfferID.m_Timestamp != right.m_OfferID.m_Timestamp) {
        return left.m_OfferID.m_Timestamp < right.m_OfferID.m_Timestamp;
    }
    return left.m_OfferID.m_Counter < right.m_OfferID.m_Counter;
}

} // namespace

TMarketStorage::TMarketStorage(std::shared_ptr<TMarketAppearanceStorage> pMarketAppearanceStorage,
                               std::shared_ptr<IMarketPlayerData> pPlayerData)
    : m_pMarketAppearanceStorage(std::move(pMarketAppearanceStorage)), m_pPlayerData(std::move(pPlayerData))
{
    reset();
}

TMarketStorage::~TMarketStorage() = default;

void TMarketStorage::reset()
{
    // The value -1 means that no category is chosen, as during a name search. The reset itself
    // emits no signal.
    m_CurrentCategory = -1;
    m_ActiveOfferCount = 0;
    m_CurrentNameFilter.clear();
    m_Filters = TMarketFilters();
    m_CategoryItems.clear();
    m_LastListing = 0;
    m_ItemDetails = TMarketItemDetails();
    m_Offers = TMarketOfferList();
    m_OwnOffers = TMarketOfferList();
    m_History = TMarketOfferList();
}

void TMarketStorage::searchByName(const QString &name, const TMarketFilters &filters)
{
    // Repeating a search does nothing. selectCategory() clears the stored name, so the same text
    // searched after a category choice runs again, while an empty text with unchanged filters
    // returns here and leaves the category's list.
    if (name == m_CurrentNameFilter && filters == m_Filters) {
        return;
    }
    m_CurrentCategory = -1;
    m_CurrentNameFilter = name;
    // Must be stored before listTypes(), because passesFilters() reads the member.
    m_Filters = filters;
    listTypes(m_pMarketAppearanceStorage->findByName(name));
}

void TMarketStorage::selectCategory(EMarketCategory category, const TMarketFilters &filters)
{
    // A name search sets the category back to -1, so choosing the former category afterwards lists
    // it anew.
    if (static_cast<int>(category) == m_CurrentCategory && filters == m_Filters) {
        return;
    }
    m_CurrentCategory = static_cast<int>(category);
    m_CurrentNameFilter.clear();
    m_Filters = filters;
    listTypes(m_pMarketAppearanceStorage->findByCategory(category));
}

void TMarketStorage::listTypes(const std::vector<const appearances::TAppearanceType *> &types)
{
    m_CategoryItems.clear();
    for (const appearances::TAppearanceType *pType : types) {
        if (!passesFilters(*pType)) {
            continue;
        }
        const TAppearanceMarketProperties &properties = *pType->marketProperties();
        // The instance is made from the id the properties name for display, which can differ from
        // the type's own id; depot counts are looked up by the latter.
        m_CategoryItems.push_back(TMarketCategoryItem{
            pType->getId(), m_pMarketAppearanceStorage->createInstance(properties.m_ShowAsObjectId), properties});
    }
    Q_EMIT categoryItemListUpdated(m_CategoryItems);
}

bool TMarketStorage::passesFilters(const appearances::TAppearanceType &type) const
{
    const TAppearanceMarketProperties &properties = *type.marketProperties();
    // Reaching the minimum is enough: level 50 passes a minimum of 50, level 49 does not.
    if (m_Filters.m_FilterByLevel && m_pPlayerData->getLevel() < properties.m_MinimumLevel) {
        return false;
    }
    // An empty profession list means that the type is open to everyone.
    if (m_Filters.m_FilterByProfession && !properties.m_Professions.empty() &&
        std::find(properties.m_Professions.begin(), properties.m_Professions.end(), m_pPlayerData->getVocation()) ==
            properties.m_Professions.end()) {
        return false;
    }
    if (m_Filters.m_OnlyOneHandedWeapons && !(type.hasClothesSlot() && type.getClothesSlot() == OneHandedSlot)) {
        return false;
    }
    // The slot must be known to exist first, because the two-handed slot is number 0 and an absent
    // slot must not pass for it.
    return !m_Filters.m_OnlyTwoHandedWeapons || (type.hasClothesSlot() && type.getClothesSlot() == TwoHandedSlot);
}

void TMarketStorage::updateForNextFrame(qint64 frameTime)
{
    bool advanced = false;
    for (const TMarketCategoryItem &item : m_CategoryItems) {
        const auto &pInstance = item.m_pAppearanceInstance;
        // An instance can be null, as the appearance storage makes none without a factory.
        if (pInstance && pInstance->getAppearanceType() && pInstance->getAppearanceType()->isAnimated()) {
            pInstance->updateAnimation(frameTime);
            advanced = true;
        }
    }
    // One signal covers all items of the frame, and a list without animated objects causes none.
    if (advanced) {
        Q_EMIT categoryItemPropertyUpdated();
    }
}

// Takes the counts as parameters instead of reading the members, so that applyDepotCounts() can
// compare the state before and after a change. The coin type ignores the map; a type missing from
// the map counts as 0.
int TMarketStorage::depotCountIn(const std::map<quint16, int> &counts, int storeCoinCount, quint16 typeId)
{
    if (typeId == StoreCoinTypeID) {
        return storeCoinCount;
    }
    const auto found = counts.find(typeId);
    return found == counts.end() ? 0 : found->second;
}

void TMarketStorage::setDepotCounts(const std::map<quint16, int> &counts)
{
    applyDepotCounts(counts, m_StoreCoinCount);
}

void TMarketStorage::setStoreCoinCount(int count)
{
    applyDepotCounts(m_DepotCounts, count);
}

void TMarketStorage::applyDepotCounts(const std::map<quint16, int> &counts, int storeCoinCount)
{
    // Compared as the list shows them, so a new coin count alone also refreshes the coin object.
    const bool listedCountChanged =
        std::any_of(m_CategoryItems.begin(), m_CategoryItems.end(), [&](const TMarketCategoryItem &item) {
            const auto typeId = static_cast<quint16>(item.m_AppearanceTypeID);
            return depotCountIn(m_DepotCounts, m_StoreCoinCount, typeId) !=
                   depotCountIn(counts, storeCoinCount, typeId);
        });
    // Replaced only after the comparison, which needs the old counts. Coming from
    // setStoreCoinCount(), the parameter is m_DepotCounts itself, and assigning a map to itself
    // changes nothing.
    m_DepotCounts = counts;
    m_StoreCoinCount = storeCoinCount;
    // The amounts that can be accepted depend on the depot.
    Q_EMIT marketOffersChanged(m_Offers);
    if (listedCountChanged) {
        Q_EMIT categoryItemPropertyUpdated();
    }
}

int TMarketStorage::getDepotCount(quint16 typeId) const
{
    return depotCountIn(m_DepotCounts, m_StoreCoinCount, typeId);
}

// A sell offer is bounded by fee, type limit and depot stock, whichever is smallest; a buy offer
// by what the balance pays for, fee included, and the type limit. A price of 0 gives 0 on both
// sides.
quint32 TMarketStorage::getMaximumOfferCreationAmount(quint16 typeId, quint8 kind, quint32 piecePrice) const
{
    const quint64 limit = m_pMarketAppearanceStorage->getMaximumOfferAmount(typeId);
    const quint64 balance = m_pPlayerData->getTotalBalance();
    if (kind == MarketOfferKindSell) {
        // The largest value stands for no bound by the fee and remains from a balance of 1000
        // upwards.
        quint64 byFee = std::numeric_limits<quint64>::max();
        if (piecePrice == 0 || balance < MinimumBalanceForSellFee) {
            byFee = 0;
        } else if (balance < BalanceAboveEveryFee) {
            // The balance is 20 to 999 here, so the subtraction cannot fall below zero. With 500
            // gold and a price of 100 this is (50000 - 99) / 100 = 499 pieces.
            byFee = (balance * 100 - 99) / piecePrice;
        }
        // A negative count would become a huge unsigned number, so it is raised to 0 before the
        // cast.
        const quint64 depot = static_cast<quint64>(std::max(0, getDepotCount(typeId)));
        return static_cast<quint32>(std::min({byFee, limit, depot}));
    }
    if (piecePrice == 0) {
        return 0;
    }
    // Starting at the limit gives the same answer, as a larger amount never costs less, and
    // keeps the amount within the fee's 32 bits.
    quint64 amount = std::min(balance / piecePrice, limit);
    // Gives up one piece at a time until price and fee fit. With 1000 gold and a price of 300 it
    // starts at 3 pieces for 900 gold and stays there if the fee is at most 100.
    while (amount > 0 &&
           amount * piecePrice + shared::marketOfferFee(piecePrice, static_cast<quint32>(amount)) > balance) {
        --amount;
    }
    return static_cast<quint32>(amount);
}

void TMarketStorage::setActiveOfferCount(TActiveOfferCount count)
{
    if (count != m_ActiveOfferCount) {
        m_ActiveOfferCount = count;
        Q_EMIT activeOfferCountChanged(count);
    }
}

void TMarketStorage::setMarketItemDetails(const TMarketItemDetails &details)
{
    m_ItemDetails = details;
    Q_EMIT marketItemDetailsChanged(m_ItemDetails);
}

// An answer for the listing received last counts as an update of it; any other replaces the stored
// list. Browsing type 100 twice merges the second answer, but with the history received in
// between, the second answer for type 100 replaces the list.
void TMarketStorage::merge(TMarketOfferList &stored, const TMarketOfferList &received, quint16 listing) const
{
    if (listing == m_LastListing) {
        applyOffers(stored.m_BuyOffers, received.m_BuyOffers);
        applyOffers(stored.m_SellOffers, received.m_SellOffers);
    } else {
        stored = received;
    }
}

void TMarketStorage::setMarketOffers(int typeId, const TMarketOfferList &offers)
{
    const auto listing = static_cast<quint16>(typeId);
    // merge() compares with the previous listing, so m_LastListing may change only afterwards.
    // Merging appends new offers at the end, hence the sorting after every answer.
    merge(m_Offers, offers, listing);
    m_LastListing = listing;
    // Best price first on either side; of equal prices the one that ends first.
    std::sort(m_Offers.m_BuyOffers.begin(), m_Offers.m_BuyOffers.end(),
              [](const TMarketOffer &left, const TMarketOffer &right) {
                  return left.m_PiecePrice != right.m_PiecePrice ? left.m_PiecePrice > right.m_PiecePrice
                                                                 : earlierOffer(left, right);
              });
    std::sort(m_Offers.m_SellOffers.begin(), m_Offers.m_SellOffers.end(),
              [](const TMarketOffer &left, const TMarketOffer &right) {
                  return left.m_PiecePrice != right.m_PiecePrice ? left.m_PiecePrice < right.m_PiecePrice
                                                                 : earlierOffer(left, right);
              });
    Q_EMIT marketOffersChanged(m_Offers);
}

void TMarketStorage::setMarketHistory(const TMarketOfferList &offers)
{
    // Unlike the object offers, the history is not sorted here: it keeps the received order, with
    // offers added by a merge at the end.
    merge(m_History, offers, HistoryListing);
    m_LastListing = HistoryListing;
    Q_EMIT marketHistoryChanged(m_History);
}

void TMarketStorage::setMarketOwnOffers(const TMarketOfferList &offers)
{
    merge(m_OwnOffers, offers, OwnOffersListing);
    m_LastListing = OwnOffersListing;
    Q_EMIT marketOwnOffersChanged(m_OwnOffers);
}

} // namespace velmo::market
