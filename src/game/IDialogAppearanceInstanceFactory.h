#pragma once
#include <memory>
#include <QtGlobal>
namespace velmo::protobuf::protocol {
class AppearanceInstance;
class Outfit;
} // namespace velmo::protobuf::protocol
namespace velmo::game {
class IDialogAppearanceInstance;

/// Makes the appearance instances that dialogs show, from protocol data or from a type id.
/// Every maker returns an empty pointer for an appearance that the catalogue does not know.
class IDialogAppearanceInstanceFactory
{
public:
    virtual ~IDialogAppearanceInstanceFactory() = default;
    /// Data is the extra value of the object: a count, a liquid or a fluid colour.
    virtual std::shared_ptr<IDialogAppearanceInstance> createObjectInstance(quint16 TypeId, quint32 Data) = 0;
    /// Animations start at StartTime (the session clock's milliseconds).
    virtual std::shared_ptr<IDialogAppearanceInstance>
    createInstance(const protobuf::protocol::AppearanceInstance &Instance, qint64 StartTime) = 0;
    /// An outfit instance facing Direction (0 north, 1 east, 2 south, 3 west) when the outfit
    /// has an outfit type, an object instance when it has only an object type, else empty.
    virtual std::shared_ptr<IDialogAppearanceInstance>
    createOutfitInstanceFromProtobuf(const protobuf::protocol::Outfit &Outfit, quint8 Direction) = 0;
};

} // namespace velmo::game
