/*
 * Exercises TAppearancesManager from serialised catalogue to look-ups. Loading has two steps:
 * loadAppearances() parses the bytes, stores the types and builds the special, useable and market
 * sets; completeLoading() then makes outfit 0 out of effect 13, so it needs the first step and
 * that effect. The fixture's load() runs both, while some tests call loadAppearances() alone
 * because the sets are ready by then. The remaining tests cover the sheets recorded for each type,
 * the texts of the exceptions and what is left in place after a failed load.
 */
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "appearances/TAppearancesManager.h"
#include "AppearanceTestSupport.h"

using namespace velmo::appearances;
using namespace velmo::appearances::test;

namespace {

// The length is passed explicitly because serialised protobuf may contain zero bytes, at which a
// plain C string would end. QByteArray copies the data, so the result outlives the local string.
QByteArray serialise(const proto::Appearances &catalogue)
{
    const std::string bytes = catalogue.SerializeAsString();
    return QByteArray(bytes.data(), static_cast<int>(bytes.size()));
}

/// Effect 13 with three animated 64 x 64 frames, so outfit 0 can be made of it.
proto::Appearance effect13()
{
    proto::Appearance effect;
    effect.set_id(13);
    proto::SpriteInfo info = spriteInfo({1, 1, 1, 1}, {300, 301, 302});
    proto::SpriteAnimation &animation = *info.mutable_animation();
    animation.set_loop_type(velmo::protobuf::shared::ANIMATION_LOOP_TYPE_COUNTED);
    animation.set_loop_count(1);
    for (int i = 0; i < 3; ++i) {
        // Adds phase i and then sets its maximum through the index, so that both limits are 100
        // and the phase has a fixed length.
        animation.add_sprite_phase()->set_duration_min(100);
        animation.mutable_sprite_phase(i)->set_duration_max(100);
    }
    addFrameGroup(effect, proto::FIXED_FRAME_GROUP_OBJECT_INITIAL, info);
    return effect;
}

// Most expected numbers of the tests below come from this catalogue. It has seven object entries
// with six distinct ids, one effect, two outfits and one missile, which makes ten stored types.
// Position matters as well as content: a later test reaches the cumulative object 200 as object
// number 2, so a new object belongs at the end.
proto::Appearances sampleCatalogue()
{
    proto::Appearances catalogue;
    *catalogue.add_effect() = effect13();
    *catalogue.add_object() = simpleAppearance(100, 1);
    *catalogue.add_object() = simpleAppearance(100, 2); // the later one wins
    proto::Appearance cumulative = simpleAppearance(200);
    cumulative.mutable_flags()->set_cumulative(true);
    cumulative.mutable_flags()->set_multiuse(true);
    *catalogue.add_object() = cumulative;
    proto::Appearance liquid = simpleAppearance(300);
    liquid.mutable_flags()->set_liquidpool(true);
    *catalogue.add_object() = liquid;
    proto::Appearance animated = effect13();
    animated.set_id(400);
    *catalogue.add_object() = animated;
    // 600 is added before 500 so that the market list can be seen to come out sorted by id and not
    // in catalogue order.
    for (quint32 id : {600u, 500u}) {
        proto::Appearance sold = simpleAppearance(id);
        sold.mutable_flags()->mutable_market()->set_trade_as_object_id(id);
        *catalogue.add_object() = sold;
    }
    *catalogue.add_outfit() = simpleAppearance(0, 7);
    *catalogue.add_outfit() = simpleAppearance(2, 145); // in no sheet
    *catalogue.add_missile() = simpleAppearance(1, 5);
    return catalogue;
}

class TAppearancesManagerTest : public ::testing::Test
{
protected:
    // The order is fixed: completeLoading() looks up effect 13 among the types that
    // loadAppearances() has stored, and throws if it is not there.
    void load(const proto::Appearances &catalogue)
    {
        m_Manager.loadAppearances(serialise(catalogue), m_pSheets);
        m_Manager.completeLoading(m_pSheets.get());
    }

    std::shared_ptr<velmo::sprites::TSpritesheetsMetadataManager> m_pSheets = sampleSheets();
    TAppearancesManager m_Manager;
};

// Runs the call and returns the text of the exception it throws. Only Exception and types derived
// from it are caught; another type passes through and fails the test. If nothing is thrown, the
// fixed text makes the comparison fail with a readable reason.
template <typename Exception>
std::string messageOf(const std::function<void()> &call)
{
    try {
        call();
    } catch (const Exception &error) {
        return error.what();
    }
    return "nothing thrown";
}

} // namespace

TEST_F(TAppearancesManagerTest, beforeLoadingEveryGetterShouldBeEmpty)
{
    EXPECT_FALSE(m_Manager.getSpecialAppearancesForProtocolParsing().isCumulative(200));
    EXPECT_TRUE(m_Manager.getUseableAppearances().ids().isEmpty());
    EXPECT_TRUE(m_Manager.getMarketAppearances().empty());
    int visited = 0;
    m_Manager.forEachAppearanceType([&visited](const TAppearanceType &) { ++visited; });
    EXPECT_EQ(visited, 0);
    // The categories used here are four, so 4 is just past the last. That gives std::out_of_range,
    // unlike an unknown id in a valid category, which gives std::invalid_argument.
    EXPECT_THROW(m_Manager.getAppearanceType(static_cast<EAppearanceCategory>(4), 1), std::out_of_range);
}

TEST_F(TAppearancesManagerTest, loadingShouldStoreEveryCategoryAndBuildTheSpecialSets)
{
    load(sampleCatalogue());
    EXPECT_EQ(m_Manager.getAppearanceType(EAppearanceCategory::Object, 100)
                  .spritesInfo(EFrameGroup::ObjectInitial).spriteList()[0]->getSpriteId(),
        2u);
    EXPECT_EQ(m_Manager.getAppearanceType(EAppearanceCategory::Missile, 1).getCategory(), EAppearanceCategory::Missile);

    const TSpecialAppearancesForProtocolParsing special = m_Manager.getSpecialAppearancesForProtocolParsing();
    EXPECT_TRUE(special.isCumulative(200));
    EXPECT_FALSE(special.isCumulative(300));
    EXPECT_TRUE(special.isLiquid(300));
    EXPECT_TRUE(special.isAnimated(400));
    EXPECT_FALSE(special.isAnimated(100));
    // Effects are not on the wire as objects: effect 13's animation marks no object id.
    EXPECT_FALSE(special.isAnimated(13));
    EXPECT_TRUE(m_Manager.getUseableAppearances().isMultiUse(200));

    std::vector<TAppearanceType::ID> market;
    for (const TAppearanceType &type : m_Manager.getMarketAppearances()) {
        market.push_back(type.getId());
    }
    EXPECT_EQ(market, (std::vector<TAppearanceType::ID>{500, 600}));

    std::vector<std::pair<EAppearanceCategory, TAppearanceType::ID>> order;
    m_Manager.forEachAppearanceType(
        [&order](const TAppearanceType &type) { order.emplace_back(type.getCategory(), type.getId()); });
    // Six objects come first, at 0 to 5, because the repeated id 100 is stored once. Outfit 0 is
    // therefore at index 6, and the single missile is last at index 9.
    ASSERT_EQ(order.size(), 10u);
    EXPECT_EQ(order.front(), std::make_pair(EAppearanceCategory::Object, TAppearanceType::ID(100)));
    EXPECT_EQ(order[6], std::make_pair(EAppearanceCategory::Outfit, TAppearanceType::ID(0)));
    EXPECT_EQ(order.back(), std::make_pair(EAppearanceCategory::Missile, TAppearanceType::ID(1)));
}

TEST_F(TAppearancesManagerTest, theSpecialSetsShouldDescribeTheStoredObjectsInAnyCatalogueOrder)
{
    // One bit for each property, so that a whole object and what is expected of it fit in one int.
    enum : int { Cumulative = 1, Liquid = 2, Animated = 4, MultiUse = 8, Sold = 16 };
    const auto object = [](quint32 id, int flags) {
        // The animated variant starts from effect13(), which brings its own id 13; the id is
        // therefore set again on the next line for both variants.
        proto::Appearance appearance = (flags & Animated) ? effect13() : simpleAppearance(id);
        appearance.set_id(id);
        appearance.mutable_flags()->set_cumulative(flags & Cumulative);
        appearance.mutable_flags()->set_liquidpool(flags & Liquid);
        appearance.mutable_flags()->set_multiuse(flags & MultiUse);
        if (flags & Sold) {
            appearance.mutable_flags()->mutable_market()->set_trade_as_object_id(id);
        }
        return appearance;
    };
    struct TCase
    {
        const char *m_Label;
        std::vector<proto::Appearance> m_Objects;
        std::map<quint32, int> m_Expected;
        std::vector<TAppearanceType::ID> m_Market;
    };
    // In the repeated-id case the first entry is cumulative and the second liquid. Nothing of the
    // first may remain: not its cumulative, multi-use or market mark, and the pair must not count
    // as the forbidden mix of cumulative and liquid in one object.
    const std::vector<TCase> cases = {
        {"ascending ids",
            {object(100, Cumulative | MultiUse), object(200, Liquid), object(300, Animated | Sold), object(400, Sold)},
            {{100, Cumulative | MultiUse}, {200, Liquid}, {300, Animated | Sold}, {400, Sold}}, {300, 400}},
        {"a repeated id: the later one counts",
            {object(100, Cumulative | MultiUse | Sold), object(100, Liquid), object(200, Sold)},
            {{100, Liquid}, {200, Sold}}, {200}},
        {"descending ids", {object(300, Sold | Cumulative), object(200, Animated), object(100, Sold)},
            {{300, Sold | Cumulative}, {200, Animated}, {100, Sold}}, {100, 300}},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.m_Label);
        proto::Appearances catalogue;
        *catalogue.add_effect() = effect13();
        for (const proto::Appearance &appearance : c.m_Objects) {
            *catalogue.add_object() = appearance;
        }
        TAppearancesManager manager;
        // completeLoading() is left out on purpose of the check: the sets have to be right after
        // this call alone.
        manager.loadAppearances(serialise(catalogue), m_pSheets);
        const TSpecialAppearancesForProtocolParsing special = manager.getSpecialAppearancesForProtocolParsing();
        for (const auto &[id, flags] : c.m_Expected) {
            SCOPED_TRACE(id);
            EXPECT_EQ(special.isCumulative(id), bool(flags & Cumulative));
            EXPECT_EQ(special.isLiquid(id), bool(flags & Liquid));
            EXPECT_EQ(special.isAnimated(id), bool(flags & Animated));
            EXPECT_EQ(manager.getUseableAppearances().isMultiUse(id), bool(flags & MultiUse));
        }
        std::vector<TAppearanceType::ID> market;
        for (const TAppearanceType &type : manager.getMarketAppearances()) {
            market.push_back(type.getId());
            // Compares addresses, not contents: the market list and the stored type must share one
            // properties object.
            EXPECT_EQ(&*type.marketProperties(),
                &*manager.getAppearanceType(EAppearanceCategory::Object, type.getId()).marketProperties());
        }
        EXPECT_EQ(market, c.m_Market);
    }
}

TEST_F(TAppearancesManagerTest, outfitZeroShouldBeMadeFromEffectThirteenLoopingInStep)
{
    load(sampleCatalogue());
    // The catalogue's own outfit 0 has sprite 7 and no shift. After loading it has the effect's
    // three frames and a shift of 8 in both directions, so the stored entry has been replaced.
    const TAppearanceType &outfit = m_Manager.getAppearanceType(EAppearanceCategory::Outfit, 0);
    EXPECT_EQ(outfit.getShiftX(), 8);
    EXPECT_EQ(outfit.getShiftY(), 8);
    for (const auto key : {EFrameGroup::OutfitIdle, EFrameGroup::OutfitMoving}) {
        const TAppearanceTypeSpritesInfo frames = outfit.spritesInfo(key);
        ASSERT_EQ(frames.spriteList().size(), 3u);
        EXPECT_EQ(frames.spriteList()[2]->getSpriteId(), 302u);
        // The effect's animation is counted with one loop. The outfit's copy is switched to an
        // endless, synchronised loop, and the check after this loop shows that the change did not
        // reach the effect.
        EXPECT_EQ(frames.animationData().getLoopKind(), velmo::animation::EAnimationLoopKind::Infinite);
        EXPECT_TRUE(frames.animationData().isSynchronised());
        EXPECT_EQ(frames.animationData().getPhaseCount(), 3u);
    }
    // The effect itself keeps its own loop.
    EXPECT_EQ(m_Manager.getAppearanceType(EAppearanceCategory::Effect, 13)
                  .spritesInfo(EFrameGroup::ObjectInitial).animationData().getLoopKind(),
        velmo::animation::EAnimationLoopKind::Counted);
}

TEST_F(TAppearancesManagerTest, eachTypeShouldKnowTheSheetsOfItsSprites)
{
    load(sampleCatalogue());
    const auto pMapping = m_Manager.getSpritesheetMapping();
    EXPECT_EQ(pMapping->getSpritesheets(m_Manager.getAppearanceType(EAppearanceCategory::Effect, 13)),
        std::set<QString>{"c"});
    EXPECT_EQ(pMapping->getSpritesheets(m_Manager.getAppearanceType(EAppearanceCategory::Outfit, 0)),
        std::set<QString>{"c"});
    // Sprite 145 lies in the gap before sheet "b", which the look-up yields.
    EXPECT_EQ(pMapping->getSpritesheets(m_Manager.getAppearanceType(EAppearanceCategory::Outfit, 2)),
        std::set<QString>{"b"});
    // An id that was never loaded gives an empty set and no exception.
    TAppearanceType unknown;
    unknown.setId(9999);
    EXPECT_TRUE(pMapping->getSpritesheets(unknown).empty());

    TAppearanceTypeSpritesheetMapping mapping;
    proto::Appearances beyond;
    *beyond.add_effect() = effect13();
    *beyond.add_object() = simpleAppearance(1, 400);
    TAppearancesManager other;
    other.loadAppearances(serialise(beyond), m_pSheets);
    // Sprite 400 lies past the last sheet, so nothing is recorded for it; the marker name of an
    // unresolved sprite must not appear as a sheet.
    mapping.add(m_pSheets.get(), other.getAppearanceType(EAppearanceCategory::Object, 1));
    EXPECT_TRUE(mapping.getSpritesheets(other.getAppearanceType(EAppearanceCategory::Object, 1)).empty());
}

TEST_F(TAppearancesManagerTest, theSheetsNotedWhileLoadingShouldBeThoseTheStoreGivesForEachType)
{
    proto::Appearances catalogue = sampleCatalogue();
    proto::Appearance withoutGroups;
    withoutGroups.set_id(700);
    *catalogue.add_object() = withoutGroups;
    proto::Appearance threeSheets;
    threeSheets.set_id(701);
    // Six layers and six sprites make one full phase, so the group is accepted. In order the
    // sprites give a, b, none, c, a and b, and the set keeps each sheet once.
    addFrameGroup(threeSheets, proto::FIXED_FRAME_GROUP_OBJECT_INITIAL, spriteInfo({1, 1, 1, 6}, {1, 200, 400, 300, 2, 145}));
    *catalogue.add_object() = threeSheets;
    // Three sprites on a two-wide pattern are refused. The default group with sprite 0 takes their
    // place, so the type must be listed under sheet a and not under c, where 300 to 302 lie.
    proto::Appearance rejected = simpleAppearance(702, 300);
    *rejected.mutable_frame_group(0)->mutable_sprite_info() = spriteInfo({2, 1, 1, 1}, {300, 301, 302});
    *catalogue.add_object() = rejected;
    load(catalogue);

    const auto pLoaded = m_Manager.getSpritesheetMapping();
    TAppearanceTypeSpritesheetMapping asked;
    int compared = 0;
    // Each type is looked up again through the sheet store and compared with what loading noted.
    // Outfit 0 has already been rebuilt from effect 13 by then, so the loaded mapping must have
    // followed that replacement.
    m_Manager.forEachAppearanceType([&](const TAppearanceType &type) {
        asked.add(m_pSheets.get(), type);
        EXPECT_EQ(pLoaded->getSpritesheets(type), asked.getSpritesheets(type)) << type.getId();
        ++compared;
    });
    // Ten types from the sample catalogue plus 700, 701 and 702. The count also guards against a
    // visit that skips types and so compares too little.
    EXPECT_EQ(compared, 13);
    // The empty sprite of a type without sprites has id 0, which the look-up places in sheet "a".
    EXPECT_EQ(pLoaded->getSpritesheets(m_Manager.getAppearanceType(EAppearanceCategory::Object, 700)),
        std::set<QString>{"a"});
    EXPECT_EQ(pLoaded->getSpritesheets(m_Manager.getAppearanceType(EAppearanceCategory::Object, 701)),
        (std::set<QString>{"a", "b", "c"}));
    EXPECT_EQ(pLoaded->getSpritesheets(m_Manager.getAppearanceType(EAppearanceCategory::Object, 702)),
        std::set<QString>{"a"});
}

TEST_F(TAppearancesManagerTest, failuresShouldNameWhatIsMissingOrWrong)
{
    load(sampleCatalogue());
    EXPECT_EQ(
        messageOf<std::invalid_argument>([this] { m_Manager.getAppearanceType(EAppearanceCategory::Object, 65535); }),
        "The TAppearanceType::ID 65535 does not exist in OBJECTS!");

    proto::Appearances withoutEffect;
    *withoutEffect.add_object() = simpleAppearance(1);
    TAppearancesManager noEffect;
    // Loading without effect 13 succeeds; the missing effect is reported only when
    // completeLoading() asks for it.
    noEffect.loadAppearances(serialise(withoutEffect), m_pSheets);
    EXPECT_EQ(messageOf<std::invalid_argument>([&] { noEffect.completeLoading(m_pSheets.get()); }),
        "The TAppearanceType::ID 13 does not exist in EFFECTS!");

    proto::Appearances both = sampleCatalogue();
    // Object number 2 is id 200, because id 100 takes up the first two entries. It is already
    // cumulative, so a liquid flag makes the two contradict each other.
    both.mutable_object(2)->mutable_flags()->set_liquidcontainer(true);
    TAppearancesManager conflicting;
    EXPECT_EQ(messageOf<std::invalid_argument>([&] { conflicting.loadAppearances(serialise(both), m_pSheets); }),
        "A cumulative appearance can't be at the same time a liquid appearance and vice versa");
    // The load threw, so none of its marks may show, not even for an object that was cumulative in
    // the rejected catalogue.
    EXPECT_FALSE(conflicting.getSpecialAppearancesForProtocolParsing().isCumulative(200));
}

TEST_F(TAppearancesManagerTest, aCatalogueThatFailsShouldLeaveTheLoadedTypesAlone)
{
    load(sampleCatalogue());
    EXPECT_EQ(
        messageOf<std::runtime_error>([this] { m_Manager.loadAppearances(QByteArray("\x0a\x05\x08", 3), m_pSheets); }),
        "Failed to parse appearance catalogue");

    proto::Appearances badProfession;
    proto::Appearance sold = simpleAppearance(7);
    sold.mutable_flags()->mutable_market()->set_trade_as_object_id(7);
    sold.mutable_flags()->mutable_market()->add_restrict_to_profession(
        velmo::protobuf::shared::PLAYER_PROFESSION_PROMOTED);
    *badProfession.add_object() = sold;
    // Catches std::exception and searches for part of the text, so neither the exact type nor any
    // words around the message are fixed here.
    const std::string text =
        messageOf<std::exception>([&] { m_Manager.loadAppearances(serialise(badProfession), m_pSheets); });
    EXPECT_NE(text.find("unhandled enum value"), std::string::npos) << text;

    // Both failed loads ran on a manager that was already filled. The old object 100 and the
    // cumulative mark of 200 must remain, and object 7 from the rejected catalogue must not have
    // been stored.
    EXPECT_NO_THROW(m_Manager.getAppearanceType(EAppearanceCategory::Object, 100));
    EXPECT_THROW(m_Manager.getAppearanceType(EAppearanceCategory::Object, 7), std::invalid_argument);
    EXPECT_TRUE(m_Manager.getSpecialAppearancesForProtocolParsing().isCumulative(200));
}
