/*
 * Makes the set of traded object types that market tests look up by id. It copies the generator's
 * coin and animated object under new ids with their own market flags, then serialises the extended
 * catalogue and lets a TAppearancesManager load it with the sprite sheet metadata of the
 * generator's catalogue entries. The enumerators are the ids of the finished types, so a test can
 * compare them directly with the ids the market code returns. A new type needs both an enumerator
 * and an add call.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>
#include <QJsonDocument>
#include "assetgenerator/TSyntheticAppearanceCatalogue.h"
#include "assetgenerator/TSyntheticAssetGenerator.h"
#include "appearances/TAppearancesManager.h"
#include "assets/TContentCatalog.h"
namespace velmo::market::test {

namespace proto = protobuf::appearances;
namespace shared_proto = protobuf::shared;

/// Object types of the market test catalogue beside the generator's coin (3031, cumulative)
/// and bag (2853).
enum EMarketTestType : quint16
{
    Coin = 3031,
    Bag = 2853,
    /// Another bag, named "Bag": equal names keep their id order.
    BigBag = 2860,
    GiantSword = 3300, ///< two-handed, knights from level 55
    Wand = 3074,       ///< one-handed, sorcerers and druids from level 7
    Axe = 3270,        ///< one-handed, no restriction
    Arrow = 3447,      ///< ammunition
    Torch = 2051,      ///< animated
    StoreCoin = 22118, ///< the store's coins, cumulative
};

/// The generator's standard catalogue with more traded types, loaded and converted the way the
/// client loads the asset folder, over the generator's sprite sheets.
inline std::shared_ptr<appearances::TAppearancesManager> marketTestAppearances()
{
    proto::Appearances catalogue = tools::TSyntheticAppearanceCatalogue::standardCatalogue();
    const proto::Appearance *pCoin = nullptr;
    const proto::Appearance *pTorch = nullptr;
    for (const proto::Appearance &object : catalogue.object()) {
        if (object.id() == tools::TSyntheticAppearanceCatalogue::StackableObject) {
            pCoin = &object;
        } else if (object.id() == tools::TSyntheticAppearanceCatalogue::AnimatedObject) {
            pTorch = &object;
        }
    }
    // Both ids must exist in the standard catalogue, because the pointers start as null and are
    // dereferenced here. The copies are taken before the first add, so every new type starts from
    // the unchanged object.
    const proto::Appearance coin = *pCoin;
    const proto::Appearance torch = *pTorch;
    // Copies the whole source object and then overrides what has to differ. A negative slot leaves
    // the clothes flags as the source has them. The result points into the catalogue, so a caller
    // can still change flags before it is serialised.
    auto add = [&catalogue](const proto::Appearance &from, quint32 id, shared_proto::ITEM_CATEGORY category,
                            const std::string &name, int slot, std::vector<shared_proto::PLAYER_PROFESSION> professions,
                            quint32 minimumLevel) {
        proto::Appearance &type = *catalogue.add_object();
        type = from;
        type.set_id(id);
        // Cleared because the source may be cumulative, as the coin is. Arrow and StoreCoin set it
        // again after add has returned, which gives them the higher offer limit.
        type.mutable_flags()->set_cumulative(false);
        if (slot >= 0) {
            type.mutable_flags()->mutable_clothes()->set_slot(static_cast<quint32>(slot));
        }
        proto::AppearanceFlagMarket &market = *type.mutable_flags()->mutable_market();
        market.set_category(category);
        market.set_trade_as_object_id(id);
        market.set_show_as_object_id(id);
        market.set_name(name);
        market.set_minimum_level(minimumLevel);
        // Professions are appended to the copied market flags; an empty list adds no restriction.
        for (const auto profession : professions) {
            market.add_restrict_to_profession(profession);
        }
        return &type;
    };
    add(coin, BigBag, shared_proto::ITEM_CATEGORY_CONTAINERS, "Bag", -1, {}, 0);
    // Slot 0 makes the sword two-handed, while slot 6 makes the wand and the axe one-handed.
    add(coin, GiantSword, shared_proto::ITEM_CATEGORY_SWORDS, "giant sword", 0,
        {shared_proto::PLAYER_PROFESSION_KNIGHT}, 55);
    add(coin, Wand, shared_proto::ITEM_CATEGORY_WANDS_RODS, "wand of vortex", 6,
        {shared_proto::PLAYER_PROFESSION_SORCERER, shared_proto::PLAYER_PROFESSION_DRUID}, 7);
    add(coin, Axe, shared_proto::ITEM_CATEGORY_AXES, "axe", 6, {}, 0);
    add(coin, Arrow, shared_proto::ITEM_CATEGORY_AMMUNITION, "arrow", -1, {}, 0)->mutable_flags()->set_cumulative(true);
    add(torch, Torch, shared_proto::ITEM_CATEGORY_OTHERS, "torch", -1, {}, 0);
    add(coin, StoreCoin, shared_proto::ITEM_CATEGORY_VELMO_COINS, "store coin", -1, {}, 0)
        ->mutable_flags()
        ->set_cumulative(true);

    assets::TContentCatalog catalog;
    catalog.parse(QJsonDocument(tools::TSyntheticAssetGenerator::catalogEntries()));
    auto pAppearances = std::make_shared<appearances::TAppearancesManager>();
    // The catalogue entries must be parsed first, since loading and completing both use the sprite
    // sheet metadata that comes from them.
    pAppearances->loadAppearances(tools::TSyntheticAppearanceCatalogue::serialise(catalogue),
                                  catalog.spritesheetsMetadataManager());
    pAppearances->completeLoading(catalog.spritesheetsMetadataManager().get());
    return pAppearances;
}

} // namespace velmo::market::test
