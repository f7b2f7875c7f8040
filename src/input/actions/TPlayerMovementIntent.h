#pragma once
namespace velmo::input {

/// The kinds of movement the player can intend.
enum EPlayerMovementIntentKind : int
{
    PlayerMovementIntentTargetCoordinate = 0,
    PlayerMovementIntentDirection = 1,
    PlayerMovementIntentRotate = 2,
    PlayerMovementIntentStop = 3,
};

/// What the player wants to do about moving right now: walk to a field, walk or turn in a
/// direction, or stop. Immutable; held through std::shared_ptr.
class TPlayerMovementIntent
{
public:
    virtual ~TPlayerMovementIntent() = default;
    /// An EPlayerMovementIntentKind.
    virtual int getType() const = 0;
    /// Same kind and, for kinds that carry data, the same data.
    virtual bool isEqual(const TPlayerMovementIntent &other) const { return getType() == other.getType(); }
    virtual bool isNotEqual(const TPlayerMovementIntent &other) const { return !isEqual(other); }
};

} // namespace velmo::input
