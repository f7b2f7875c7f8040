#pragma once
#include <QtGlobal>
namespace velmo::input {

/// What the player protocol handler needs of the live session's movement intent handler.
class IPlayerMovementIntentHandler
{
public:
    virtual ~IPlayerMovementIntentHandler() = default;
    /// The server refused the last step; Direction (0 north, 1 east, 2 south, 3 west) is where
    /// the player faces now.
    virtual void snapBack(quint8 Direction) = 0;
};

} // namespace velmo::input
