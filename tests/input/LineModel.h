#pragma once
#include <QtGlobal>
#include "appearances/AppearanceTestSupport.h"

/// The grounds of the line model's map and the codes its server logs what it is sent in, shared by
/// the walking tests and the grids that read their logs.
namespace velmo::input::test {

namespace proto = appearances::test::proto;

constexpr quint16 Ground = 100;
constexpr quint16 Wall = 101;
/// Slow enough ground for the player's speed to take one beat of 50 ms per step.
constexpr quint16 GroundWaypoints = 10;
/// The grounds a world whose steps follow the player's speed may lay, by their waypoints: 150 takes
/// 300 ms a step at the player's speed of 220 on beats of 50 ms.
constexpr quint16 WalkingGrounds[] = {75, 100, 150, 200, 250, 300};
/// The appearance of the ground of these waypoints.
constexpr quint16 groundOfWaypoints(quint16 Waypoints)
{
    return static_cast<quint16>(1000 + Waypoints);
}

inline proto::Appearances lineModelCatalogue()
{
    proto::Appearances catalogue;
    proto::Appearance ground = appearances::test::simpleAppearance(Ground);
    ground.mutable_flags()->mutable_bank()->set_waypoints(GroundWaypoints);
    *catalogue.add_object() = ground;
    proto::Appearance wall = appearances::test::simpleAppearance(Wall);
    wall.mutable_flags()->set_unpass(true);
    *catalogue.add_object() = wall;
    for (const quint16 waypoints : WalkingGrounds) {
        proto::Appearance walkingGround = appearances::test::simpleAppearance(groundOfWaypoints(waypoints));
        walkingGround.mutable_flags()->mutable_bank()->set_waypoints(waypoints);
        *catalogue.add_object() = walkingGround;
    }
    return catalogue;
}

/// What the server is sent, with the session time of each message.
struct TSent
{
    qint64 m_Time;
    int m_Kind; ///< a path step code for single steps, 100 + n for a path of n steps, 0 otherwise
};

/// A turn sent (0 north, 1 east, 2 south, 3 west).
constexpr int turnSent(int Direction)
{
    return -10 - Direction;
}
constexpr int RotateNorthSent = turnSent(0);
constexpr int StopSent = -2;
constexpr int CancelSent = -3;
constexpr int PathSent = 100;
/// A stop on its way to the server, among the steps.
constexpr int StopToServer = -1;
/// The start of a path among the steps: it replaces what the server still had to walk.
constexpr int PathToServer = -2;
/// A ping on its way to the server, answered as it arrives.
constexpr int PingToServer = -3;
/// A turn on its way to the server (0 north ... 3 west).
constexpr int turnToServer(int Direction)
{
    return -10 - Direction;
}
constexpr bool isTurnToServer(int Kind)
{
    return Kind <= -10;
}

} // namespace velmo::input::test
