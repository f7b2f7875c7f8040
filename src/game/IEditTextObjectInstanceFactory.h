#pragma once
#include <memory>
#include <QtGlobal>
namespace velmo::protobuf::protocol {
class AppearanceInstance;
}
namespace velmo::game {
class IEditTextObjectInstance;

/// Makes the instance of an object whose text is edited, placed at 0, 0, 0.
class IEditTextObjectInstanceFactory
{
public:
    virtual ~IEditTextObjectInstanceFactory() = default;
    /// Animations start at StartTime (the session clock's milliseconds). Empty for an
    /// appearance that the catalogue does not know.
    virtual std::shared_ptr<IEditTextObjectInstance>
    createEditTextObjectInstance(const protobuf::protocol::AppearanceInstance &Instance, qint64 StartTime) = 0;
};

} // namespace velmo::game
