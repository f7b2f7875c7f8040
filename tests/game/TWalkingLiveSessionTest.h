#pragma once
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>
#include <QElapsedTimer>
#include "TLocalWorldLiveSessionTest.h"
#include "creatures/ICreaturePlaceholderAppearanceInstance.h"
#include "input/actions/TGameActionPlayerMovementIntent.h"
#include "input/actions/TMovementIntentDirection.h"
#include "input/actions/TMovementIntentStop.h"
#include "input/actions/TMovementIntentTargetCoordinate.h"
#include "support/TDrawnWay.h"
#include "worldmap/TWorldMapField.h"

namespace velmo::game {

/// Walking in the local world, with the world's answers late or refused.
class TWalkingLiveSessionTest : public TLocalWorldLiveSessionTest
{
protected:
    /// What the client publishes when the movement keys change, or a click walks.
    void intend(std::shared_ptr<input::TPlayerMovementIntent> pIntent)
    {
        publish(std::make_shared<input::TGameActionPlayerMovementIntent>(std::move(pIntent)));
    }
    void pressAndRelease(qint32 Direction)
    {
        intend(std::make_shared<input::TMovementIntentDirection>(Direction));
        intend(std::make_shared<input::TMovementIntentStop>());
    }
    /// The field on which the map shows the player, checked to be the only one.
    worldmap::TWorldMapCoordinate shownAt() const
    {
        int fields = 0;
        for (const auto &entry : map()->getFieldsInVolume(map()->getStoredVolume())) {
            const quint8 stackPosition = entry.second->getStackPosition(player()->getPlaceholderInstance());
            fields += stackPosition != worldmap::TWorldMapField::NotOnField ? 1 : 0;
        }
        EXPECT_EQ(fields, 1) << "fields that show the player";
        return player()->getPosition();
    }
    worldmap::TWorldMapCoordinate serverPosition() const
    {
        const shared::TCoordinate &position = m_World.player().m_Position;
        return {position.getX(), position.getY(), position.getZ()};
    }
    /// Walks as a player does with the arrow keys: a press for each step once the last one is done.
    void walkByKeys(const std::vector<std::pair<qint32, int>> &Stretches)
    {
        for (const auto &[direction, steps] : Stretches) {
            for (int step = 0; step < steps; ++step) {
                const worldmap::TWorldMapCoordinate from = serverPosition();
                pressAndRelease(direction);
                ASSERT_TRUE(framesUntil([&] {
                    return serverPosition() != from && player()->getPosition() == serverPosition() &&
                           !map()->getMovementFlagAt(serverPosition()) && player()->allowsNextMovement();
                })) << "no step from "
                    << from.getX() << "," << from.getY();
            }
        }
    }
    /// Clicks the field as the map window does and follows the player there; every field on the
    /// way must lie between the start and the goal.
    void clickAndWalkStraightTo(const worldmap::TWorldMapCoordinate &Goal)
    {
        const worldmap::TWorldMapCoordinate start = serverPosition();
        publish(input::createTargetCoordinateMovementGameAction({Goal.getX(), Goal.getY(), Goal.getZ()}, 1));
        std::vector<worldmap::TWorldMapCoordinate> way{start};
        const bool arrived = framesUntil(
            [&] {
                if (way.back() != serverPosition()) {
                    way.push_back(serverPosition());
                }
                return serverPosition() == Goal;
            },
            20000);
        std::string fields;
        for (const worldmap::TWorldMapCoordinate &field : way) {
            fields += " " + std::to_string(field.getX()) + "," + std::to_string(field.getY());
        }
        EXPECT_TRUE(arrived) << "the way:" << fields;
        const auto between = [](int value, int a, int b) { return value >= std::min(a, b) && value <= std::max(a, b); };
        for (const worldmap::TWorldMapCoordinate &field : way) {
            EXPECT_TRUE(between(field.getX(), start.getX(), Goal.getX()) &&
                        between(field.getY(), start.getY(), Goal.getY()))
                << "a detour in the way:" << fields;
        }
    }
};

/// Walking in the local world over a line that is slow or stalls. Every walk here leads east and
/// north, so the character drawn must never move west or south; it must end where the player
/// asked, whenever the world's answers arrive.
class TWalkingOnALineLiveSessionTest : public TWalkingLiveSessionTest
{
protected:
    /// Every message this late in each direction; the walk counts on the round trip that the
    /// first ping measures.
    void setUpLine(int DelayEachWay)
    {
        m_World.gameServer().setDelays(DelayEachWay, DelayEachWay);
        m_SinceStart.start();
        TWalkingLiveSessionTest::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        ASSERT_TRUE(framesUntil([&] { return m_pSession->getLatency().count() >= 2 * DelayEachWay; }))
            << "no ping measured the round trip";
    }
    void click(qint32 X, qint32 Y) { publish(input::createTargetCoordinateMovementGameAction({X, Y, 7}, 1)); }
    /// Frames until the condition holds, watching where the character is drawn.
    bool walkUntil(const std::function<bool()> &Condition, int TimeoutMs = 15000)
    {
        return framesUntil(
            [&] {
                watchDrawnPosition();
                return Condition();
            },
            TimeoutMs);
    }
    /// A click far north, and the walk under way.
    void walkNorth()
    {
        click(100, 91);
        ASSERT_TRUE(walkUntil([this] { return serverPosition().getY() <= 98; })) << "no walk north";
    }
    bool isSettled() const
    {
        return player()->getPosition() == serverPosition() && player()->isMovementFinished() &&
               !map()->getMovementFlagAt(serverPosition());
    }
    /// Frames until the player stands on the field, as drawn and as the world has it.
    void expectToStandOn(const worldmap::TWorldMapCoordinate &Field)
    {
        const bool arrived = walkUntil([&] { return serverPosition() == Field && isSettled(); });
        EXPECT_TRUE(arrived) << "the world has the player at " << serverPosition().getX() << ","
                             << serverPosition().getY() << ", drawn on " << player()->getPosition().getX() << ","
                             << player()->getPosition().getY();
        EXPECT_EQ(shownAt(), Field);
    }
    /// The same, having walked there without going back.
    void expectToEndOn(const worldmap::TWorldMapCoordinate &Field)
    {
        expectToStandOn(Field);
        EXPECT_EQ(m_DrawnWay.backMoves(), std::vector<std::string>{}) << "the character drawn went back";
    }
    void watchDrawnPosition()
    {
        m_DrawnWay.sample(player()->getSubfieldPosition(),
                          "at " + std::to_string(m_SinceStart.elapsed()) + " ms, the world having the player on " +
                              std::to_string(serverPosition().getX()) + "," + std::to_string(serverPosition().getY()));
    }
    /// The world's steps from the one at that index on, each with its time on the world's clock.
    std::string worldStepsFrom(int First) const
    {
        std::string steps;
        for (const tools::TLocalStep &step : m_World.playerSteps().mid(First)) {
            steps += " " + std::to_string(step.m_To.getX()) + "," + std::to_string(step.m_To.getY()) + "@" +
                     std::to_string(step.m_AtMs);
        }
        return steps;
    }

    /// The gaps between the world's steps from the one at that index on keep the walk's pace: no
    /// more than `Allowed` of them are longer than 1.5 times their median. The world's clock here is the wall clock of a
    /// process that also runs the client's frames: a busy machine that holds a frame up at a join
    /// adds its own lateness to that gap. The walk's own pace at the joins (within 1.15 times the
    /// median) is held on the line model's clock; here a stretch that waits for a round trip that
    /// trails the line (half a step and more) must show. Those allowed may be longer by
    /// `AllowedLongerBy` at most.
    void expectThePaceKeptFrom(int First, long Allowed = 0, qint64 AllowedLongerBy = 0) const
    {
        std::vector<qint64> gaps;
        for (int index = First + 1; index < m_World.playerSteps().size(); ++index) {
            gaps.push_back(m_World.playerSteps()[index].m_AtMs - m_World.playerSteps()[index - 1].m_AtMs);
        }
        ASSERT_FALSE(gaps.empty()) << "no walk";
        std::vector<qint64> sorted = gaps;
        std::nth_element(sorted.begin(), sorted.begin() + sorted.size() / 2, sorted.end());
        const qint64 median = sorted[sorted.size() / 2];
        const auto longer =
            std::count_if(gaps.begin(), gaps.end(), [median](qint64 gap) { return gap * 100 > median * 150; });
        EXPECT_LE(longer, Allowed) << "gaps longer than 1.5 times the median gap of " << median
                             << " ms; the world's steps:" << worldStepsFrom(First);
        EXPECT_TRUE(Allowed == 0 ||
                    *std::max_element(gaps.begin(), gaps.end()) * 100 <= median * 150 + AllowedLongerBy * 100)
            << "a gap longer than 1.5 times the median gap of " << median << " ms and " << AllowedLongerBy
            << " ms; the world's steps:" << worldStepsFrom(First);
    }

    /// East and north.
    testsupport::TDrawnWay m_DrawnWay{1, -1};
    QElapsedTimer m_SinceStart;
};

} // namespace velmo::game
