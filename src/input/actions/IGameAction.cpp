#include "IGameAction.h"

namespace velmo::input {

void registerGameActionMetaType()
{
    // The name must match the normalised signal signature, which spells the type out in full.
    qRegisterMetaType<std::shared_ptr<velmo::input::IGameAction>>("std::shared_ptr<velmo::input::IGameAction>");
}

} // namespace velmo::input
