/*
 * Builds a small catalogue of appearance types and checks the instances a factory makes from it:
 * which sprite they show, when they end and what they keep alive. The manager holds the types, the
 * factory turns an id into an instance of the fitting class, and the tracker counts live instances
 * per category and id and asks for sprite sheets. An instance reports to the tracker again when it
 * is destroyed, so several checks hinge on the exact moment a shared pointer is let go.
 */
#include <functional>
#include <gtest/gtest.h>
#include <QSignalSpy>
#include "appearances/TAppearanceInstanceFactory.h"
#include "appearances/TAppearanceInstanceTracker.h"
#include "appearances/TAppearancesManager.h"
#include "appearances/TCumulativeObjectAppearanceInstance.h"
#include "appearances/TCustomizableOutfitAppearanceInstance.h"
#include "appearances/TFieldEffectInstance.h"
#include "appearances/THangableObjectAppearanceInstance.h"
#include "appearances/TLiquidObjectAppearanceInstance.h"
#include "appearances/TMissileEffectInstance.h"
#include "appearances/TObjectOutfitAppearanceInstance.h"
#include "appearances/TOutfitColorsAndAddons.h"
#include "appearances/TSpritesheetAppearanceInstanceSpriteInfo.h"
#include "appearances/TTutorialFieldEffectInstance.h"
#include "velmoprotobuf/messages-common.pb.h"
#include "support/TLogCapture.h"
#include "AppearanceTestSupport.h"

using namespace velmo::appearances;
using namespace velmo::appearances::test;
using velmo::worldmap::TWorldMapCoordinate;

namespace {

// Numbers the sprites 1, 2, 3 and so on through the grid, so the sprite an instance shows tells
// which cell it chose: a 4 x 2 object has sprites 1 to 8, and sprite 5 is column 0 of row 1. No
// sprite gets id 0, which spriteIdOf returns when there is none.
proto::Appearance patterned(quint32 id, quint32 width, quint32 height, quint32 layers = 1)
{
    proto::Appearance appearance;
    appearance.set_id(id);
    proto::SpriteInfo info = spriteInfo({width, height, 1, layers}, {});
    for (quint32 i = 0; i < width * height * layers; ++i)
        info.add_sprite_id(1 + i);
    addFrameGroup(appearance, proto::FIXED_FRAME_GROUP_OBJECT_INITIAL, info);
    return appearance;
}

// Minimum and maximum are equal, so each of the two phases lasts exactly 100 ms; with one loop the
// effect is over after 200 ms.
proto::Appearance animatedEffect(quint32 id, quint32 loops)
{
    proto::Appearance effect;
    effect.set_id(id);
    proto::SpriteInfo info = spriteInfo({1, 1, 1, 1}, {10, 11});
    proto::SpriteAnimation &animation = *info.mutable_animation();
    animation.set_loop_type(velmo::protobuf::shared::ANIMATION_LOOP_TYPE_COUNTED);
    animation.set_loop_count(loops);
    for (int i = 0; i < 2; ++i) {
        animation.add_sprite_phase()->set_duration_min(100);
        animation.mutable_sprite_phase(i)->set_duration_max(100);
    }
    addFrameGroup(effect, proto::FIXED_FRAME_GROUP_OBJECT_INITIAL, info);
    return effect;
}

// The idle and moving groups get the same ids, from 20 up, so a sprite id does not tell which
// group it came from. Each layer adds 12 sprites: one layer ends at 31, two at 43.
proto::Appearance outfit(quint32 id, quint32 layers)
{
    proto::Appearance appearance;
    appearance.set_id(id);
    for (const auto role : {proto::FIXED_FRAME_GROUP_OUTFIT_IDLE, proto::FIXED_FRAME_GROUP_OUTFIT_MOVING}) {
        proto::SpriteInfo info = spriteInfo({4, 3, 1, layers}, {});
        for (quint32 i = 0; i < 4 * 3 * layers; ++i)
            info.add_sprite_id(20 + i);
        addFrameGroup(appearance, role, info);
    }
    return appearance;
}

// GoogleTest makes a new fixture for each test, so instance counts start at zero. Members are
// initialised in the order declared: the tracker needs the manager's sheet mapping and the factory
// needs both, so they must not be reordered.
class TAppearanceInstanceTest : public ::testing::Test
{
protected:
    // Object 201 has no flag and a single cell, to see that amounts and liquids do not reach
    // outside so small a grid. Outfits 10 and 11 differ, apart from their ids, only in the number
    // of layers. Effect 56 is the one that tutorial marker 0 resolves to.
    static proto::Appearances catalogue()
    {
        proto::Appearances catalogue;
        *catalogue.add_object() = patterned(100, 4, 4);
        proto::Appearance coins = patterned(200, 4, 2);
        coins.mutable_flags()->set_cumulative(true);
        *catalogue.add_object() = coins;
        *catalogue.add_object() = patterned(201, 1, 1);
        proto::Appearance hangable = patterned(300, 3, 1);
        hangable.mutable_flags()->set_hang(true);
        *catalogue.add_object() = hangable;
        proto::Appearance liquid = patterned(400, 4, 2);
        liquid.mutable_flags()->set_liquidpool(true);
        *catalogue.add_object() = liquid;
        *catalogue.add_outfit() = outfit(10, 1);
        *catalogue.add_outfit() = outfit(11, 2);
        *catalogue.add_effect() = animatedEffect(13, 1);
        *catalogue.add_effect() = animatedEffect(56, 1);
        *catalogue.add_effect() = animatedEffect(57, 1);
        *catalogue.add_missile() = patterned(1, 3, 3);
        return catalogue;
    }

    static quint32 spriteIdOf(const TAppearanceInstance &instance)
    {
        const auto pInfo =
            std::dynamic_pointer_cast<TSpritesheetAppearanceInstanceSpriteInfo>(instance.getCurrentSpriteInfo());
        return pInfo ? pInfo->getSpriteId() : 0;
    }
    /// Single layer, single phase: sprite ids count from 1 along x, then y.
    static quint32 idAt(quint32 width, quint32 x, quint32 y) { return 1 + y * width + x; }

    std::shared_ptr<TAppearancesManager> m_pManager = loadedManager(catalogue());
    std::shared_ptr<TAppearanceInstanceTracker> m_pTracker =
        std::make_shared<TAppearanceInstanceTracker>(m_pManager->getSpritesheetMapping());
    TAppearanceInstanceFactory m_Factory{m_pManager, m_pTracker};
};

} // namespace

TEST_F(TAppearanceInstanceTest, objectsShouldChooseThePatternOfTheirKind)
{
    // The field's position modulo the grid picks the cell: 33 mod 4 = 1 and 34 mod 4 = 2, so the
    // sprite is 1 + 2 x 4 + 1 = 10.
    EXPECT_EQ(spriteIdOf(*m_Factory.createObjectInstance(100, {33, 34, 7}, 0)), idAt(4, 1, 2));

    struct TAmount { quint8 m_Amount; quint32 m_X; quint32 m_Y; };
    // The amounts probe the edges of the steps: 4 shows the last cell of the first row and 5 the
    // first of the second, 24 still shows cell (1, 1) while 25 moves to (2, 1), and 50 and 100
    // share the last cell, sprite 8.
    for (const TAmount &c : {TAmount{1, 0, 0}, TAmount{4, 3, 0}, TAmount{5, 0, 1}, TAmount{24, 1, 1},
                             TAmount{25, 2, 1}, TAmount{50, 3, 1}, TAmount{100, 3, 1}}) {
        EXPECT_EQ(spriteIdOf(*m_Factory.createCumulativeObjectInstance(200, c.m_Amount, 0)), idAt(4, c.m_X, c.m_Y))
            << int(c.m_Amount);
        EXPECT_EQ(spriteIdOf(*m_Factory.createCumulativeObjectInstance(201, c.m_Amount, 0)), 1u) << int(c.m_Amount);
    }

    const auto pHangable = std::dynamic_pointer_cast<THangableObjectAppearanceInstance>(
        m_Factory.createObjectInstance(300, {1, 1, 7}, 0));
    ASSERT_TRUE(pHangable);
    // The state is the column, held at the last one: 5 lies past the three columns and shows
    // column 2.
    for (const auto &[state, x] : {std::pair<quint8, quint32>{0, 0}, {1, 1}, {2, 2}, {5, 2}}) {
        pHangable->setHookState(state);
        EXPECT_EQ(spriteIdOf(*pHangable), idAt(3, x, 0)) << int(state);
    }

    // The liquid type is not itself the cell number: type 2 shows column 3 of row 1, sprite 8,
    // where counting cells from 0 would give sprite 3.
    EXPECT_EQ(spriteIdOf(*m_Factory.createLiquidObjectInstance(400, 2, 0)), idAt(4, 3, 1));
    EXPECT_EQ(spriteIdOf(*m_Factory.createLiquidObjectInstance(201, 2, 0)), 1u);
}

TEST_F(TAppearanceInstanceTest, protobufInstanceShouldPreferLiquidOverCumulative)
{
    velmo::protobuf::protocol::AppearanceInstance message;
    // Type 400 is flagged as a liquid pool, not as cumulative, yet without the liquid extension
    // the same type becomes a cumulative instance. So the extensions in the message decide the
    // class, not the flags of the type.
    message.set_type_id(400);
    message.MutableExtension(velmo::protobuf::protocol::CumulativeObject::cumulative_object)->set_count(5);
    message.MutableExtension(velmo::protobuf::protocol::LiquidObject::liquid_object)->set_liquid_type(2);
    EXPECT_TRUE(std::dynamic_pointer_cast<TLiquidObjectAppearanceInstance>(
        m_Factory.createObjectInstanceFromProtobuf(message, {0, 0, 7}, 0)));
    message.ClearExtension(velmo::protobuf::protocol::LiquidObject::liquid_object);
    const auto pCumulative = std::dynamic_pointer_cast<TCumulativeObjectAppearanceInstance>(
        m_Factory.createObjectInstanceFromProtobuf(message, {0, 0, 7}, 0));
    ASSERT_TRUE(pCumulative);
    EXPECT_EQ(pCumulative->getAmount(), 5);
}

TEST_F(TAppearanceInstanceTest, trackerShouldAskForSheetsWhenATypeComesIntoUse)
{
    QSignalSpy requests(m_pTracker.get(), &TAppearanceInstanceTracker::loadSpritesheetWithID);
    {
        // Both instances must be held in variables: a dropped one would bring the count back to 0,
        // and the next would ask for the sheet again, as pThird does below.
        auto pFirst = m_Factory.createObjectInstance(100, {0, 0, 7}, 0);
        auto pSecond = m_Factory.createObjectInstance(100, {1, 0, 7}, 0);
        EXPECT_EQ(requests.count(), 1) << "one sheet, requested once";
        EXPECT_EQ(m_pTracker->instanceCount(EAppearanceCategory::Object, 100), 2);
    }
    EXPECT_EQ(m_pTracker->instanceCount(EAppearanceCategory::Object, 100), 0);
    auto pThird = m_Factory.createObjectInstance(100, {0, 0, 7}, 0);
    EXPECT_EQ(requests.count(), 2);
    EXPECT_EQ(requests.last().at(0).toString(), QStringLiteral("a"));

    // Too many destructions are reported and change nothing.
    m_pTracker->appearanceInstanceDestroyed(m_pManager->getAppearanceType(EAppearanceCategory::Object, 200));
    EXPECT_EQ(m_pTracker->instanceCount(EAppearanceCategory::Object, 200), 0);
}

TEST_F(TAppearanceInstanceTest, instancesShouldReportToTheTrackerAfterTheFactoryIsGone)
{
    std::shared_ptr<TAppearanceInstance> pInstance;
    std::weak_ptr<TAppearanceInstanceTracker> tracker;
    {
        // This is not the fixture's tracker: it is moved into the factory, so once the block ends
        // only the instance can still own it. The weak pointer watches without owning.
        auto pTracker = std::make_shared<TAppearanceInstanceTracker>(m_pManager->getSpritesheetMapping());
        tracker = pTracker;
        TAppearanceInstanceFactory factory(m_pManager, std::move(pTracker));
        pInstance = factory.createObjectInstance(100, {0, 0, 7}, 0);
    }
    const std::shared_ptr<TAppearanceInstanceTracker> pKept = tracker.lock();
    ASSERT_TRUE(pKept) << "the instance keeps the tracker it reports to";
    EXPECT_EQ(pKept->instanceCount(EAppearanceCategory::Object, 100), 1);
    pInstance.reset();
    EXPECT_EQ(pKept->instanceCount(EAppearanceCategory::Object, 100), 0);
}

// At exit the client lets go of the factory, the catalogue and the tracker, and only then does
// the QML engine's heap let go of the objects it holds, with their instances: each instance
// keeps its type and the tracker, of every kind and of a fallback type alike.
TEST_F(TAppearanceInstanceTest, instancesShouldKeepTheirTypesWhenTheyOutliveTheFactoryAndTheCatalogue)
{
    using TFactory = TAppearanceInstanceFactory;
    // m_Create takes the factory as an argument because the loop builds a new one for each case.
    // m_Category and m_Id are what the tracker counts under, which can differ from what was asked
    // for: an unknown id is counted as 0, and an object worn as an outfit under Object.
    struct TCase
    {
        const char *m_Label;
        std::function<std::shared_ptr<TAppearanceInstance>(TFactory &)> m_Create;
        EAppearanceCategory m_Category;
        quint16 m_Id;
    };
    const TOutfitColorsAndAddons colors(Qt::red, Qt::green, Qt::blue, Qt::white, 1);
    const TWorldMapCoordinate at(0, 0, 7);
    const TCase cases[] = {
        {"object", [&](TFactory &f) { return f.createObjectInstance(100, at, 0); }, EAppearanceCategory::Object,
         100},
        {"hangable", [&](TFactory &f) { return f.createObjectInstance(300, at, 0); }, EAppearanceCategory::Object,
         300},
        {"cumulative", [](TFactory &f) { return f.createCumulativeObjectInstance(200, 5, 0); },
         EAppearanceCategory::Object, 200},
        {"liquid", [](TFactory &f) { return f.createLiquidObjectInstance(400, 2, 0); }, EAppearanceCategory::Object,
         400},
        {"unknown object", [&](TFactory &f) { return f.createObjectInstance(9999, at, 0); },
         EAppearanceCategory::Object, 0},
        {"plain outfit", [&](TFactory &f) { return f.createOutfitInstance(10, 2, colors, 0); },
         EAppearanceCategory::Outfit, 10},
        {"coloured outfit", [&](TFactory &f) { return f.createOutfitInstance(11, 2, colors, 0); },
         EAppearanceCategory::Outfit, 11},
        {"unknown outfit", [&](TFactory &f) { return f.createOutfitInstance(9999, 2, colors, 0); },
         EAppearanceCategory::Outfit, 0},
        {"object outfit", [](TFactory &f) { return f.createObjectOutfitInstance(100, 0); }, EAppearanceCategory::Object,
         100},
        {"field effect", [&](TFactory &f) { return f.createFieldEffectInstance(13, at, 0, 0); },
         EAppearanceCategory::Effect, 13},
        {"missile", [&](TFactory &f) { return f.createMissileInstance(1, at, 0, {2, 2, 7}, 0, 0); },
         EAppearanceCategory::Missile, 1},
        {"tutorial marker", [&](TFactory &f) { return f.createTutorialFieldEffectInstance(0, at); },
         EAppearanceCategory::Effect, 56},
    };
    for (const TCase &c : cases) {
        std::shared_ptr<TAppearanceInstance> pInstance;
        std::weak_ptr<TAppearancesManager> manager;
        std::weak_ptr<TAppearanceInstanceTracker> tracker;
        {
            // Both pointers are moved into the factory below, so after the block only pInstance
            // can keep the manager or the tracker alive.
            auto pManager = loadedManager(catalogue());
            auto pTracker = std::make_shared<TAppearanceInstanceTracker>(pManager->getSpritesheetMapping());
            manager = pManager;
            tracker = pTracker;
            TAppearanceInstanceFactory factory(std::move(pManager), std::move(pTracker));
            pInstance = c.m_Create(factory);
            ASSERT_TRUE(pInstance) << c.m_Label;
        }
        // Id 0: a fallback type, which the factory held; a type of the catalogue keeps it.
        EXPECT_EQ(manager.expired(), c.m_Id == 0) << c.m_Label << ": whether the catalogue is gone";
        EXPECT_EQ(pInstance->getAppearanceType()->getCategory(), c.m_Category) << c.m_Label;
        EXPECT_EQ(pInstance->getAppearanceType()->getId(), c.m_Id) << c.m_Label;
        const std::shared_ptr<TAppearanceInstanceTracker> pKept = tracker.lock();
        ASSERT_TRUE(pKept) << c.m_Label;
        EXPECT_EQ(pKept->instanceCount(c.m_Category, c.m_Id), 1) << c.m_Label;
        // Capturing has to start before the reset, so that a warning logged while the instance is
        // destroyed is caught.
        velmo::testsupport::TLogCapture log;
        pInstance.reset();
        EXPECT_EQ(pKept->instanceCount(c.m_Category, c.m_Id), 0) << c.m_Label;
        EXPECT_TRUE(log.warnings().isEmpty())
            << c.m_Label << ": " << log.warnings().join(QLatin1Char(' ')).toStdString();
        // A catalogue type kept the manager alive up to the reset; with a fallback type it was
        // gone already, so this holds for both.
        EXPECT_TRUE(manager.expired()) << c.m_Label << ": the catalogue outlives its last instance";
    }
}

TEST_F(TAppearanceInstanceTest, unknownIdsShouldGiveFallbacksOrNothing)
{
    const auto pObject = m_Factory.createObjectInstance(9999, {0, 0, 7}, 0);
    ASSERT_TRUE(pObject);
    EXPECT_EQ(spriteIdOf(*pObject), 0u) << "the empty fallback draws nothing";
    const auto pOutfit = m_Factory.createOutfitInstance(9999, 2, TOutfitColorsAndAddons(), 0);
    ASSERT_TRUE(pOutfit);
    // Unknown objects and outfits get a fallback type, but an unknown effect or missile gives no
    // instance at all, so callers have to check for null.
    EXPECT_EQ(m_Factory.createFieldEffectInstance(9999, {0, 0, 7}, 0, 0), nullptr);
    EXPECT_EQ(m_Factory.createMissileInstance(9999, {0, 0, 7}, 0, {1, 1, 7}, 0, 0), nullptr);
    EXPECT_EQ(m_pTracker->instanceCount(EAppearanceCategory::Effect, 9999), 0);
    EXPECT_EQ(m_Factory.createTutorialFieldEffectInstance(2, {0, 0, 7}), nullptr);
}

TEST_F(TAppearanceInstanceTest, outfitKindShouldFollowItsLayers)
{
    // Both outfits get the same colours and addon, so the differing class comes from the layers
    // alone: one in type 10, two in type 11.
    const TOutfitColorsAndAddons colors(Qt::red, Qt::green, Qt::blue, Qt::white, 1);
    const auto pPlain = m_Factory.createOutfitInstance(10, 2, colors, 0);
    EXPECT_FALSE(std::dynamic_pointer_cast<TCustomizableOutfitAppearanceInstance>(pPlain));
    const auto pCustom = m_Factory.createOutfitInstance(11, 2, colors, 0);
    ASSERT_TRUE(std::dynamic_pointer_cast<TCustomizableOutfitAppearanceInstance>(pCustom));
    EXPECT_EQ(pCustom->getIdleSpriteInfo()->getType(), 2) << "the worn addon is layered on top";
    EXPECT_TRUE(pCustom->getFrontViewSpriteInfo());
    EXPECT_TRUE(pPlain->isCreature());
}

TEST_F(TAppearanceInstanceTest, effectsShouldEndAsTheirKindSays)
{
    // Field 10 begins at sub-field 10 x 32 = 320, and the offset of 8 is taken off both axes: 312.
    const auto pField = m_Factory.createFieldEffectInstance(13, {10, 10, 7}, 8, 0);
    const auto position = pField->getSubfieldCoordinate();
    EXPECT_EQ(position, velmo::worldmap::TWorldMapSubfieldCoordinate(312, 312, 7));
    EXPECT_FALSE(pField->isFinished());
    pField->updateAnimation(qint64(1000));
    EXPECT_TRUE(pField->isFinished());

    // Effect 56 has the same single 200 ms loop as effect 13, yet its marker is still running at
    // 5000 and ends only through stop.
    const auto pMarker = m_Factory.createTutorialFieldEffectInstance(0, {10, 10, 7});
    pMarker->updateAnimation(qint64(5000));
    EXPECT_FALSE(pMarker->isFinished()) << "a marker loops";
    pMarker->stop();
    EXPECT_TRUE(pMarker->isFinished());

    struct TFlight { const char *m_Label; TWorldMapCoordinate m_To; int m_Code; qint64 m_FlightTime; };
    // As y grows southward, a target with a smaller y lies north, code 1. Flight time does not
    // grow in step with distance: 10 fields take 450 ms, while 3 across and 4 down take 300.
    for (const TFlight &c : {TFlight{"south-east", {103, 104, 7}, 8, 300}, TFlight{"own field", {100, 100, 7}, 5, 0},
                             TFlight{"north", {100, 90, 7}, 1, 450}, TFlight{"west", {90, 100, 7}, 3, 450}}) {
        const auto pMissile = m_Factory.createMissileInstance(1, {100, 100, 7}, 0, c.m_To, 0, 1000);
        EXPECT_EQ(pMissile->getDirectionCode(), c.m_Code) << c.m_Label;
        // One millisecond before arrival the missile must still be flying: 1299 for the 300 ms
        // flight started at 1000, with 1300 ending it. A flight to its own field has no such
        // moment, as it is over at its start time.
        if (c.m_FlightTime > 0) {
            pMissile->updateAnimation(qint64(1000 + c.m_FlightTime - 1));
            EXPECT_FALSE(pMissile->isFinished()) << c.m_Label;
        }
        pMissile->updateAnimation(qint64(1000 + c.m_FlightTime));
        EXPECT_TRUE(pMissile->isFinished()) << c.m_Label;
    }
}
