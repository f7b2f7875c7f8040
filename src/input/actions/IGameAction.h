#pragma once
#include <memory>
#include <QMetaType>
namespace velmo::input {

/// A request or notification that travels through the game-action routers. Handlers decide by
/// the type code alone (EGameActionType) and then cast to the class that code stands for.
/// Actions are created with std::make_shared, held as std::shared_ptr and not changed after
/// they are published.
class IGameAction
{
public:
    virtual ~IGameAction() = default;
    virtual int getType() const = 0;
};

/// Makes std::shared_ptr<velmo::input::IGameAction> known to Qt's meta-type system under that
/// name, so that actions can travel through queued connections. Call once before connecting.
void registerGameActionMetaType();

} // namespace velmo::input

Q_DECLARE_METATYPE(std::shared_ptr<velmo::input::IGameAction>)
