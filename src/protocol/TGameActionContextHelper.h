#pragma once
namespace velmo::input { class IGameActionContext; }
namespace velmo::protobuf::protocol {
class ObjectIdentifier;
class ObjectPosition;
} // namespace velmo::protobuf::protocol
namespace velmo::protocol {

/// How the handlers that send object messages describe where an object is and which object it
/// is: from the game-action contexts to the protocol's ObjectPosition and ObjectIdentifier. One
/// per session, shared by those handlers; stateless.
class TGameActionContextHelper
{
public:
    virtual ~TGameActionContextHelper() = default;

    /// A map field with or without stack position, an inventory slot, a container slot (slot
    /// 255 as any slot, 254 as the move up) or the unknown location; any other context, and an
    /// inventory slot the protocol does not know, leave the position as it is.
    virtual void fillObjectPosition(const input::IGameActionContext *pLocation,
                                    protobuf::protocol::ObjectPosition *pPosition) const;
    /// Only an object's type (with the liquid a liquid container holds); any other context
    /// leaves the identifier empty.
    virtual void fillObjectIdentifier(const input::IGameActionContext *pObject,
                                      protobuf::protocol::ObjectIdentifier *pIdentifier) const;
};

} // namespace velmo::protocol
