/*
 * Builds deterministic input for the market benchmarks, so runs can be compared. The catalogue is
 * extended with tradable copies of one object, serialised and loaded through the real appearance
 * manager, whose market appearances then fill the storage. Listings refer to the first of those
 * copies, so storage and offers fit together by type id.
 */
#pragma once
// What the market benchmarks list: 5,000 traded types over the generator's sprite sheets and
// listings of 500 offers.
#include <memory>
#include <string>
#include <QJsonDocument>
#include "assetgenerator/TSyntheticAppearanceCatalogue.h"
#include "assetgenerator/TSyntheticAssetGenerator.h"
#include "appearances/TAppearanceInstanceFactory.h"
#include "appearances/TAppearanceInstanceTracker.h"
#include "appearances/TAppearancesManager.h"
#include "assets/TContentCatalog.h"
#include "market/IMarketPlayerData.h"
#include "market/TMarketAppearanceStorage.h"
#include "market/TMarketOffer.h"

namespace velmo::benchmarks {

namespace proto = protobuf::appearances;

inline constexpr int TypeCount = 5000;
inline constexpr int OfferCount = 500;
inline const char *const Words[] = {"Sword", "axe", "Shield", "ring", "Amulet", "boots", "Potion", "rune"};

// The balance exceeds the dearest offer made here, at most 500 pieces at 99,999 each, or
// 49,999,500.
class TRichPlayer : public market::IMarketPlayerData
{
public:
    quint16 getLevel() const override { return 100; }
    quint8 getVocation() const override { return 1; }
    quint64 getTotalBalance() const override { return 1000000000; }
};

inline std::shared_ptr<market::TMarketAppearanceStorage> tradedTypes()
{
    proto::Appearances catalogue = tools::TSyntheticAppearanceCatalogue::standardCatalogue();
    const proto::Appearance coin = catalogue.object(1);
    for (int index = 0; index < TypeCount; ++index) {
        proto::Appearance &type = *catalogue.add_object();
        type = coin;
        // Ids run from 10000 to 14999.
        const auto id = static_cast<quint32>(10000 + index);
        type.set_id(id);
        proto::AppearanceFlagMarket &market = *type.mutable_flags()->mutable_market();
        market.set_trade_as_object_id(id);
        market.set_show_as_object_id(id);
        // Categories cycle through 1 to 21: index 20 gives 21, index 21 gives 1 again.
        market.set_category(static_cast<protobuf::shared::ITEM_CATEGORY>(1 + index % 21));
        // 7919 shares no factor with 5000, so the numbers are scattered without repeating: index 1
        // gives "axe of the 2919", index 8 "Sword of the 3352". Each word starts 625 names.
        market.set_name(std::string(Words[index % 8]) + " of the " + std::to_string(index * 7919 % TypeCount));
    }
    assets::TContentCatalog catalog;
    catalog.parse(QJsonDocument(tools::TSyntheticAssetGenerator::catalogEntries()));
    auto pAppearances = std::make_shared<appearances::TAppearancesManager>();
    pAppearances->loadAppearances(tools::TSyntheticAppearanceCatalogue::serialise(catalogue),
                                  catalog.spritesheetsMetadataManager());
    pAppearances->completeLoading(catalog.spritesheetsMetadataManager().get());
    auto pStorage =
        std::make_shared<market::TMarketAppearanceStorage>(std::make_shared<appearances::TAppearanceInstanceFactory>(
            pAppearances,
            std::make_shared<appearances::TAppearanceInstanceTracker>(pAppearances->getSpritesheetMapping())));
    pStorage->setAppearanceTypes(pAppearances->getMarketAppearances());
    return pStorage;
}

// Only the prices depend on priceShift; two calls give the same offer ids, so a second listing can
// refresh the first.
inline market::TMarketOfferList offers(quint32 priceShift)
{
    market::TMarketOfferList list;
    for (int index = 0; index < OfferCount; ++index) {
        market::TMarketOffer offer;
        // The first part repeats after 37 offers, but the index in the second keeps each id
        // unique.
        offer.m_OfferID =
            market::TMarketOfferID{static_cast<quint32>(1700000000 + index % 37), static_cast<quint16>(index)};
        offer.m_Kind = index % 2;
        offer.m_AppearanceTypeID = 10000;
        offer.m_Amount = 1 + static_cast<quint32>(index);
        // The unsigned product wraps, which spreads prices over 0 to 99,999: index 1 costs 35,761,
        // or 35,778 with a shift of 17.
        offer.m_PiecePrice = (static_cast<quint32>(index) * 2654435761u + priceShift) % 100000;
        offer.m_CharacterName = QStringLiteral("Trader %1").arg(index);
        (offer.m_Kind == 0 ? list.m_BuyOffers : list.m_SellOffers).push_back(offer);
    }
    return list;
}

} // namespace velmo::benchmarks
