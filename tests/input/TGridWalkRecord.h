#pragma once
#include <optional>
#include <string>
#include <vector>
#include <QtGlobal>
#include "worldmap/TWorldMapCoordinate.h"

namespace velmo::input::test {

/// When a held key's walk began and ended as the world could see it: the key's first step and
/// a step sent as the key was let go would have reached the world then.
struct TKeyAtTheWorld
{
    qint64 m_PressArrives = 0;
    qint64 m_ReleaseArrives = 0;
    /// When the key had been held past the keyboard's delay: a key let go sooner asks for one step.
    qint64 m_RepeatsFrom = 0;
};

/// A step the world took: when, from where to where, and how long it took at the player's speed
/// on the ground it reached.
struct TGridWorldStep
{
    qint64 m_At;
    worldmap::TWorldMapCoordinate m_From;
    worldmap::TWorldMapCoordinate m_To;
    qint64 m_StepMs;
    /// When the client sent the message of the step and it reached the world; where the walk
    /// cannot tell which message it was, both are the time it reached the world. A stretch's steps
    /// share the time it was sent.
    qint64 m_SentAt = 0;
    qint64 m_ArrivedAt = 0;
    /// When the client heard of the step; none where it never did.
    std::optional<qint64> m_HeardAt;
    /// When the news of the step reached the client, which a busy machine reads later.
    std::optional<qint64> m_NewsArrivedAt;
    /// How much later the world took it than its least lateness, by chance: at random or at its
    /// next beat, which no walk can know ahead.
    qint64 m_LateByChance = 0;
    /// When the world would have taken it at its least lateness.
    qint64 leastAt() const { return m_At - m_LateByChance; }
};

/// The character drawn onto a field.
struct TGridDrawnStep
{
    qint64 m_At;
    worldmap::TWorldMapCoordinate m_To;
};

/// A while the character was drawn standing, from the first frame that showed it so to the
/// first that showed it walking again.
struct TGridStand
{
    qint64 m_From;
    qint64 m_To;
};

/// The character drawn back from a field onto the one it came from, off a field the world had not
/// stood on: when.
struct TGridTakeBack
{
    worldmap::TWorldMapCoordinate m_From;
    worldmap::TWorldMapCoordinate m_To;
    qint64 m_At;
};

/// A creature the world had standing on a field, from a time until a time or for good.
struct TGridCreatureStand
{
    worldmap::TWorldMapCoordinate m_Field;
    qint64 m_From;
    std::optional<qint64> m_Until;
    bool standsAt(qint64 At) const { return At >= m_From && (!m_Until || At < *m_Until); }
};

/// What happened on a walk of the grid, as its verdict reads it.
struct TGridWalkRecord
{
    qint64 m_ClickAt = 0;
    qint64 m_LastClickAt = 0;
    /// When a stop sent at the last click would have reached the world at the latest.
    qint64 m_StopCouldArriveBy = 0;
    /// The field clicked last, and the one the character was drawn on then.
    worldmap::TWorldMapCoordinate m_Target;
    worldmap::TWorldMapCoordinate m_DrawnAtTheLastClick;
    int m_ChangesOfMind = 0;
    /// Where the character was drawn as the key was let go, and when.
    std::optional<worldmap::TWorldMapCoordinate> m_ReleasedOn;
    std::optional<qint64> m_ReleasedAt;
    /// When the last key pressed asked for a step of its own, where one did (not an arrow that
    /// walks on after a turn): its one step goes out however short the press.
    std::optional<qint64> m_LastPressAt;
    /// When each step went out after the key was let go, a stretch's steps each at its time; and
    /// whether the last key pressed had none go out before.
    std::vector<qint64> m_StepsSentAfterTheKeyUp;
    bool m_PressStepOwed = false;
    /// The steps the client sent from the last press on, a path's each counted; and where the world
    /// had the player as the key went down.
    int m_StepsSentSinceThePress = 0;
    std::optional<worldmap::TWorldMapCoordinate> m_WorldAtThePress;
    worldmap::TWorldMapCoordinate m_DrawnAtThePress;
    /// That key's way (a move direction): north or south.
    int m_KeyDirection = 0;
    TKeyAtTheWorld m_Key;
    std::vector<TGridWorldStep> m_WorldSteps;
    /// Every field the character was drawn onto after the first input.
    std::vector<TGridDrawnStep> m_Drawn;
    /// Every while the character was drawn standing after the first input.
    std::vector<TGridStand> m_Stands;
    int m_StepsTakenBack = 0;
    /// The first step taken back.
    std::string m_TakenBack;
    /// Every step taken back.
    std::vector<TGridTakeBack> m_TakeBacks;
    std::vector<TGridCreatureStand> m_Creatures;
    /// The fields the world refused a step onto, and when.
    std::vector<worldmap::TWorldMapCoordinate> m_RefusedOnto;
    std::vector<qint64> m_RefusedAt;
    /// The field the world stood on as it refused each, and when the message of the step reached it.
    std::vector<worldmap::TWorldMapCoordinate> m_RefusedFrom;
    std::vector<qint64> m_RefusedArrivedAt;
    /// The fields the steps the world dropped as it cancelled its walk led onto, the first of each,
    /// and when the message of that step reached it.
    std::vector<worldmap::TWorldMapCoordinate> m_DroppedOnto;
    std::vector<qint64> m_DroppedArrivedAt;
    /// When the world cancelled its walk of its own accord, and the field it stood on then.
    std::vector<qint64> m_WorldCancelsAt;
    std::vector<worldmap::TWorldMapCoordinate> m_WorldCancelledOn;
    /// When the client sent each cancel, and when it heard of each snap back.
    std::vector<qint64> m_CancelsAt;
    std::vector<qint64> m_SnapBacksHeardAt;
    /// How the walk ended: the world standing still, and on which field, the character drawn on
    /// which, and on how many fields the map shows it.
    bool m_Stopped = false;
    worldmap::TWorldMapCoordinate m_WorldEnd;
    worldmap::TWorldMapCoordinate m_DrawnEnd;
    int m_FieldsShowingThePlayer = 1;
    int m_Stops = 0;
    /// When the world began to leave every step untaken, where it did, and the messages with steps
    /// the client sent from then on.
    std::optional<qint64> m_StepsIgnoredFrom;
    int m_StepMessagesIgnored = 0;
};

} // namespace velmo::input::test
