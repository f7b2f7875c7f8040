/*
 * Tests a single creature object, with fakes in place of its outfit, mount, placeholder and step
 * tween. The fakes record the calls they get and report what a test presets, so a typical test
 * sets the tween's state, makes a call such as startMovement or updateAnimation, and reads the
 * records. Frames, names, change signals, walking and drawing positions are covered this way. The
 * frame switches are global variables, which the fixture turns back on after a test. The last two
 * tests do without the fixture: one uses a creature with no parts factory, the other the function
 * that derives a direction from two fields.
 */
#include <functional>
#include <gtest/gtest.h>
#include <QSignalSpy>
#include "CreatureTestDoubles.h"
#include "velmoshared/ClientColors.h"
#include "creatures/CreatureMarkSettings.h"
#include "creatures/MovementDirections.h"
#include "creatures/TCreature.h"

namespace velmo::creatures {
namespace {

using testing::TFakeOutfit;
using testing::TFakePartsFactory;
using worldmap::TWorldMapCoordinate;

/// A creature built the way the storage builds one, with fake parts, an outfit and a mount.
class TCreatureTest : public ::testing::Test
{
protected:
    TCreatureTest()
    {
        // Member initialisers run before this body, so the shared pointer already owns the
        // creature when the placeholder is made and refers back to it.
        m_pCreature->createPlaceholderInstance();
        m_pCreature->createMovementTween();
        m_pCreature->setId(42);
    }
    // The switches outlive the fixture. Restoring them here also covers a test that leaves early
    // through a failed ASSERT, which would otherwise change the result of later tests.
    ~TCreatureTest() override
    {
        instances::ShowFrames = true;
        instances::ShowFramesPvp = true;
        instances::HighlightMouseTarget = true;
    }
    // Empties the state records after dressing, so that tests count just the states set from then
    // on. The recorded walks are not emptied, which is why a test looks at the last one.
    void dress()
    {
        m_pCreature->setOutfitInstance(m_pOutfit);
        m_pCreature->setMountInstance(m_pMount);
        m_pOutfit->m_States.clear();
        m_pMount->m_States.clear();
    }
    // Looks up the factory's latest tween on each call. A floor change or createMovementTween
    // replaces the tween, so a reference kept across either would lead to the old one.
    testing::TFakeMovementTween &tween() { return *m_pFactory->m_pLastTween; }

    // Must stay ahead of m_pCreature, whose initialiser uses the factory.
    std::shared_ptr<TFakePartsFactory> m_pFactory = std::make_shared<TFakePartsFactory>();
    std::shared_ptr<TCreature> m_pCreature = std::make_shared<TCreature>(m_pFactory);
    std::shared_ptr<TFakeOutfit> m_pOutfit = std::make_shared<TFakeOutfit>();
    std::shared_ptr<TFakeOutfit> m_pMount = std::make_shared<TFakeOutfit>();
};

TEST_F(TCreatureTest, newCreatureShouldHaveFullHealthDimBlueLightAndTheCountersValue)
{
    EXPECT_EQ(m_pCreature->getHealthPercent(), 100);
    EXPECT_FALSE(m_pCreature->isDead());
    EXPECT_EQ(m_pCreature->getLight().m_Intensity, 0);
    EXPECT_EQ(m_pCreature->getLight().m_Color, QColor(0, 0, 102));
    EXPECT_EQ(m_pFactory->m_pLastPlaceholder->getCreature(), m_pCreature) << "the placeholder refers back";

    // Taking a number advances the shared counter, and the next creature starts at its value.
    const qint32 next = m_pCreature->assignSequenceNumber();
    // The returned value is one past the number taken: with the counter at 10, the creature gets
    // 10, the call returns 11, and a new creature reads 11.
    EXPECT_EQ(next, m_pCreature->getSequenceNumber() + 1);
    EXPECT_EQ(TCreature().getSequenceNumber(), next);
}

TEST_F(TCreatureTest, onlyNonPlayersShouldShowCapitalisedNames)
{
    m_pCreature->setName("cave rat");
    m_pCreature->setCreatureType(1);
    EXPECT_EQ(m_pCreature->getName(), "Cave Rat");
    // Going back to type 0 brings the lower-case name back, so capitalising must not overwrite the
    // name that was set.
    m_pCreature->setCreatureType(0);
    EXPECT_EQ(m_pCreature->getName(), "cave rat");
}

TEST_F(TCreatureTest, markSettersShouldSignalOnlyRealChanges)
{
    struct TCase
    {
        const char *m_Name;
        void (TCreature::*m_Signal)();
        // The signals share one signature and fit a plain member pointer; the setters are wrapped
        // in lambdas so that one loop can drive them.
        std::function<void(TCreature &, quint8)> m_Set;
    };
    const TCase cases[] = {
        {"skull", &TCreature::playerKillerMarkChanged, [](TCreature &c, quint8 v) { c.setSkull(v); }},
        {"guild flag", &TCreature::playerGuildFlagChanged, [](TCreature &c, quint8 v) { c.setGuildFlag(v); }},
        {"inspection", &TCreature::inspectionStateChanged, [](TCreature &c, quint8 v) { c.setInspectionState(v); }},
    };
    for (const TCase &entry : cases) {
        QSignalSpy spy(m_pCreature.get(), entry.m_Signal);
        // A new creature holds 0 in these three marks, so setting 0 is no change and must stay
        // silent.
        entry.m_Set(*m_pCreature, 0);
        EXPECT_EQ(spy.count(), 0) << entry.m_Name << ": the stored value";
        entry.m_Set(*m_pCreature, 3);
        // Repeats the value just stored, so the count has to stay at 1.
        entry.m_Set(*m_pCreature, 3);
        EXPECT_EQ(spy.count(), 1) << entry.m_Name;
    }
}

TEST_F(TCreatureTest, floorChangeShouldResetTheMovement)
{
    // The first placement comes before the records are emptied, so whatever it triggers is not
    // counted below.
    m_pCreature->setPosition({100, 100, 7});
    dress();
    const auto firstTween = m_pCreature->getMovementTween();
    m_pFactory->m_pLastPlaceholder->m_ResetFlags.clear();

    QSignalSpy spy(m_pCreature.get(), &TCreature::positionWasUpdated);
    // A step on the same floor gives one signal and leaves the tween and the outfit's state alone.
    m_pCreature->setPosition({101, 100, 7});
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(m_pCreature->getMovementTween(), firstTween);
    EXPECT_TRUE(m_pOutfit->m_States.empty());

    // Just the floor differs, 7 to 8. The spy still holds the signal of the first step, so a count
    // of 3 means two new ones.
    m_pCreature->setPosition({101, 100, 8});
    EXPECT_EQ(spy.count(), 3) << "once for the reset, once for the position";
    EXPECT_NE(m_pCreature->getMovementTween(), firstTween) << "a fresh step animation";
    EXPECT_EQ(m_pFactory->m_pLastPlaceholder->m_ResetFlags, std::vector<int>{1});
    ASSERT_EQ(m_pOutfit->m_States.size(), 1u);
    EXPECT_TRUE(m_pOutfit->m_States[0].m_Force);
    EXPECT_EQ(m_pCreature->getPosition(), TWorldMapCoordinate(101, 100, 8));
}

TEST_F(TCreatureTest, timedMarkShouldShowForTheDisplayTime)
{
    const QColor yellow(Qt::yellow);
    m_pCreature->setTimedMarkColor(yellow, 5000);
    EXPECT_TRUE(m_pCreature->hasVisibleFrame());
    // Expiry takes effect through updateAnimation, which supplies the time. A mark set at 5000
    // still shows at 5999 and is gone at 6000, so it lasts 1000 with an exclusive end.
    m_pCreature->updateAnimation(5999);
    EXPECT_EQ(m_pCreature->getFrameColors(), QList<QColor>{yellow});
    m_pCreature->updateAnimation(6000);
    EXPECT_FALSE(m_pCreature->hasVisibleFrame());
    EXPECT_TRUE(m_pCreature->getFrameColors().isEmpty());
}

TEST_F(TCreatureTest, frameSwitchesShouldHideTheirColours)
{
    const QColor pvp(Qt::yellow);
    m_pCreature->setFrameColor(shared::colors::FrameAttackTarget);
    m_pCreature->setMarkColor(pvp);
    // The order is part of the check: the frame colour comes first, then the mark colour.
    EXPECT_EQ(m_pCreature->getFrameColors(), (QList<QColor>{shared::colors::FrameAttackTarget, pvp}));

    instances::ShowFramesPvp = false;
    EXPECT_EQ(m_pCreature->getFrameColors(), QList<QColor>{shared::colors::FrameAttackTarget});
    instances::ShowFramesPvp = true;

    // The PvP switch is on again and both colours are still set, so the empty list is the work of
    // ShowFrames alone.
    instances::ShowFrames = false;
    EXPECT_TRUE(m_pCreature->getFrameColors().isEmpty());
    EXPECT_FALSE(m_pCreature->hasVisibleFrame());
    instances::ShowFrames = true;

    // With both switches on again, the missing frame can come from nothing but the cleared
    // colours.
    m_pCreature->clearMarkColor();
    m_pCreature->clearFrameColor();
    EXPECT_FALSE(m_pCreature->hasVisibleFrame()) << "alpha 0 is no frame";
}

TEST_F(TCreatureTest, exceptHighlightShouldDropOnlyTheWhiteFrame)
{
    for (const QColor &frame :
         {shared::colors::FrameHighlight, shared::colors::FrameAttackTarget, shared::colors::FrameFollowTarget}) {
        m_pCreature->setFrameColor(frame);
        instances::HighlightMouseTarget = true;
        // The highlight is recognised by its colour. That frame is left out while
        // HighlightMouseTarget is on, and with the switch off it is returned like the two target
        // frames.
        const bool white = frame == shared::colors::FrameHighlight;
        EXPECT_EQ(m_pCreature->getFrameColorsExceptHighlight(), white ? QList<QColor>{} : QList<QColor>{frame})
            << frame.name().toStdString();
        instances::HighlightMouseTarget = false;
        EXPECT_EQ(m_pCreature->getFrameColorsExceptHighlight(), QList<QColor>{frame});
    }
}

TEST_F(TCreatureTest, aStepAfterMoreThanASecondShouldForceAFreshWalkAnimation)
{
    struct TCase
    {
        qint64 m_Start;
        bool m_Forced;
    };
    for (const TCase &entry : {TCase{1500, false}, TCase{1501, true}}) {
        // The creature already stands on the destination, so the tween is restarted.
        m_pCreature->setPosition({101, 100, 7});
        dress();
        // The pause is measured from the end of the previous step: a start at 1500 is exactly 1000
        // later and not forced, a start at 1501 is 1001 later and forced.
        tween().m_EndTime = 500;
        m_pCreature->startMovement({entry.m_Start, entry.m_Start + 200, {100, 100, 7}, MovementEast, 0, 0});
        ASSERT_EQ(m_pOutfit->m_States.size(), 1u);
        EXPECT_EQ(m_pOutfit->m_States[0].m_Force, entry.m_Forced) << entry.m_Start;
        // The mount gets a state of its own with the same force flag as the outfit.
        ASSERT_EQ(m_pMount->m_States.size(), 1u);
        EXPECT_FALSE(m_pMount->m_States[0].m_Mounted) << "the mount itself is never ridden";
        EXPECT_EQ(m_pMount->m_States[0].m_Force, entry.m_Forced);
    }
}

TEST_F(TCreatureTest, startMovementShouldRestartTheTweenOnlyWhenTheStepIsNew)
{
    struct TCase
    {
        const char *m_Name;
        TWorldMapCoordinate m_Position;
        qint32 m_TweenMode;
        bool m_StepRunning;
        bool m_TweenHasThisStep;
        int m_ExpectedStartMode; ///< -1: not restarted
        qint32 m_ExpectedMode;
    };
    const TWorldMapCoordinate origin(100, 100, 7);
    const TWorldMapCoordinate destination(100, 99, 7);
    // At the destination, the tween is kept just in the case where it is in mode 0 and already
    // holds this origin and destination; it then switches to mode 1. The other two destination
    // cases restart it in mode 1. At the origin, it is restarted in mode 0 if a step is running
    // and left alone if none is.
    const TCase cases[] = {
        {"shown while waiting, now confirmed", destination, 0, false, true, -1, 1},
        {"waiting for another step", destination, 0, false, false, 1, 1},
        {"moved on during a step", destination, 1, true, true, 1, 1},
        {"at the origin, nothing running", origin, 1, false, false, -1, 1},
        {"at the origin, a step running", origin, 1, true, false, 0, 0},
    };
    for (const TCase &entry : cases) {
        SCOPED_TRACE(entry.m_Name);
        m_pCreature->setPosition(entry.m_Position);
        // A fresh tween for each case starts with an empty record and without the last case's
        // origin and destination. It has to be made before the presets below, because tween()
        // returns the latest one.
        m_pCreature->createMovementTween();
        dress();
        tween().m_Mode = entry.m_TweenMode;
        tween().m_StepRunning = entry.m_StepRunning;
        if (entry.m_TweenHasThisStep) {
            tween().m_Origin = origin;
            tween().m_Destination = destination;
        }
        m_pCreature->startMovement({1000, 1300, origin, MovementNorth, 0, 0});

        // The outfit's state goes with the restart: no restart means no new state, one restart
        // means exactly one.
        if (entry.m_ExpectedStartMode < 0) {
            EXPECT_TRUE(tween().m_Starts.empty());
            EXPECT_TRUE(m_pOutfit->m_States.empty());
        } else {
            ASSERT_EQ(tween().m_Starts.size(), 1u);
            EXPECT_EQ(tween().m_Starts[0].m_Mode, entry.m_ExpectedStartMode);
            EXPECT_EQ(m_pOutfit->m_States.size(), 1u);
        }
        EXPECT_EQ(tween().m_Mode, entry.m_ExpectedMode);
        // Every step walks, whatever happened to the tween.
        ASSERT_FALSE(m_pOutfit->m_Walks.empty());
        // The walk is given as duration and start: 1300 - 1000 = 300, beginning at 1000.
        EXPECT_EQ(m_pOutfit->m_Walks.back(), std::make_pair(qint64(300), qint64(1000)));
        EXPECT_EQ(m_pMount->m_Walks.back(), std::make_pair(qint64(300), qint64(1000)));
        EXPECT_EQ(m_pCreature->getDirection(), LookNorth);
    }
}

TEST_F(TCreatureTest, diagonalStepsShouldFaceEastOrWest)
{
    // Starts from a direction that the step does not lead to, so a missing update would show.
    m_pCreature->setAnimationDirection(LookSouth);
    m_pCreature->startMovement({0, 100, {5, 5, 7}, MovementSouthWest, 0, 0});
    EXPECT_EQ(m_pCreature->getDirection(), LookWest);
    EXPECT_EQ(m_pCreature->getAnimationDirection(), LookWest);
    m_pCreature->startMovement({0, 100, {5, 5, 7}, MovementNone, 0, 0});
    EXPECT_EQ(m_pCreature->getDirection(), LookWest) << "no direction keeps the previous one";
}

TEST_F(TCreatureTest, updateAnimationShouldRaiseThePlaceholderOnlyWhenTheTweenChanged)
{
    dress();
    // The elevation is preset, but the tween reports no change yet, so the placeholder keeps its
    // initial -1.
    tween().m_Elevation = 8;
    m_pCreature->updateAnimation(100);
    EXPECT_EQ(m_pFactory->m_pLastPlaceholder->m_Elevation, -1);
    tween().m_ChangesOnUpdate = true;
    m_pCreature->updateAnimation(200);
    EXPECT_EQ(m_pFactory->m_pLastPlaceholder->m_Elevation, 8);
    EXPECT_EQ(tween().m_LastUpdate, 200);
    // Outfit and mount are animated on both updates, whether or not the tween changed.
    EXPECT_EQ(m_pOutfit->m_AnimationTimes, (std::vector<qint64>{100, 200}));
    EXPECT_EQ(m_pMount->m_AnimationTimes, (std::vector<qint64>{100, 200}));
}

TEST_F(TCreatureTest, subfieldPositionsShouldFollowTheStepAndTheDisplacement)
{
    m_pCreature->setPosition({100, 100, 7});
    tween().m_FieldOffset = {-1, 0, 0};
    tween().m_Displacement = {8, 0, 0};
    // The placeholder needs the tween's displacement as well, since the expected drawing position
    // includes those 8 units.
    m_pFactory->m_pLastPlaceholder->m_Displacement = tween().m_Displacement;
    // A field is 32 units wide. The offset of -1 puts the creature on field 99, and the
    // displacement adds 8: 99 * 32 + 8 = 3176, with y at 100 * 32 = 3200.
    EXPECT_EQ(m_pCreature->getSubfieldPosition(), worldmap::TWorldMapSubfieldCoordinate(99 * 32 + 8, 100 * 32, 7));
    // Drawn from the walking position, moved by the outfit's shift (4, 6) and the elevation 2.
    m_pFactory->m_pLastPlaceholder->m_Extent = {4, 6, 2};
    // The elevation is subtracted on both axes along with the shift: x loses 4 + 2 = 6 and becomes
    // 3170, y loses 6 + 2 = 8 and becomes 3192.
    EXPECT_EQ(m_pCreature->getDrawingSubfieldPosition(),
              worldmap::TWorldMapSubfieldCoordinate(99 * 32 + 8 - 6, 100 * 32 - 8, 7));
}

TEST_F(TCreatureTest, aCreatureThatKeepsMovingShouldAllowTheNextStepHalfWayThroughTheCurrentOne)
{
    // With no step running the next one is allowed, even without the keeps-moving flag. During a
    // step it takes both the second half and that flag; either one alone is not enough.
    const struct
    {
        bool m_Running;
        bool m_SecondHalf;
        bool m_KeepsMoving;
        bool m_Allows;
    } cases[] = {{false, true, false, true},  {true, false, false, false}, {true, true, false, false},
                 {true, false, true, false},  {true, true, true, true}};
    for (const auto &c : cases) {
        tween().m_StepRunning = c.m_Running;
        tween().m_InSecondHalf = c.m_SecondHalf;
        m_pCreature->setKeepsMoving(c.m_KeepsMoving);
        EXPECT_EQ(m_pCreature->allowsNextMovement(), c.m_Allows)
            << "running " << c.m_Running << ", second half " << c.m_SecondHalf << ", keeps moving " << c.m_KeepsMoving;
    }
}

// Without a factory there are no parts, so creating, moving, animating and changing floor must all
// work without a tween, placeholder or outfit.
TEST(TCreatureWithoutPartsTest, shouldStandStillOnItsField)
{
    auto pCreature = std::make_shared<TCreature>();
    pCreature->createPlaceholderInstance();
    pCreature->createMovementTween();
    pCreature->setPosition({3, 4, 7});
    pCreature->startMovement({0, 100, {3, 4, 7}, MovementEast, 0, 0});
    pCreature->updateAnimation(50);
    pCreature->setPosition({3, 4, 6});
    // The step was to last until 100 and the animation time is 50, yet the movement counts as
    // finished with end time 0, because no tween keeps track of it.
    EXPECT_TRUE(pCreature->isMovementFinished());
    EXPECT_EQ(pCreature->getMovementEndTime(), 0);
    EXPECT_EQ(pCreature->getDrawingSubfieldPosition(), worldmap::TWorldMapSubfieldCoordinate(3 * 32, 4 * 32, 6));
}

TEST(MovementDirectionsTest, movementDirectionBetweenShouldTellStepsFromJumps)
{
    struct TCase
    {
        TWorldMapCoordinate m_To;
        qint32 m_Direction;
    };
    const TWorldMapCoordinate from(5, 5, 7);
    // A neighbouring field on the same floor gives one of the eight step directions. Longer
    // distances give a far direction, and so does a move that also changes floor: (5, 4, 6) is one
    // field north and one floor off, hence MovementFarNorth. A floor change alone gives
    // MovementNone. For (3, 9, 7) the offsets are -2 and +4, and the result is MovementFarWest, so
    // x decides although y is larger.
    const TCase cases[] = {
        {{6, 4, 7}, MovementNorthEast}, {{7, 5, 7}, MovementFarEast},  {{5, 5, 6}, MovementNone},
        {{5, 4, 6}, MovementFarNorth},  {{5, 5, 7}, MovementNone},     {{5, 4, 7}, MovementNorth},
        {{5, 6, 7}, MovementSouth},     {{4, 6, 7}, MovementSouthWest}, {{4, 4, 7}, MovementNorthWest},
        {{3, 9, 7}, MovementFarWest},   {{5, 7, 7}, MovementFarSouth},  {{6, 6, 7}, MovementSouthEast},
    };
    for (const TCase &entry : cases) {
        EXPECT_EQ(movementDirectionBetween(from, entry.m_To), entry.m_Direction) << entry.m_To;
    }
}

} // namespace
} // namespace velmo::creatures
