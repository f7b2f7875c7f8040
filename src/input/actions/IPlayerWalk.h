#pragma once
namespace velmo::input {

/// What the map's click rules need of the live session's walk: whether the player is moving on.
class IPlayerWalk
{
public:
    virtual ~IPlayerWalk() = default;
    /// Steps sent may not be carried out yet, or more are to be sent: the player moves on.
    virtual bool isUnderWay() const = 0;
};

} // namespace velmo::input
