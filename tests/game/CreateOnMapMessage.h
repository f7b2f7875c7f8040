#pragma once
#include <functional>
#include <memory>
#include "velmoprotobuf/server-messages.pb.h"
#include "worldmap/TWorldMapCoordinate.h"

namespace velmo::game::sessiontest {

/// The server's CreateOnMap of one object on a field at a stack position (255 places it by the
/// stacking rule), as the translator hands it to the queue; Describe fills in the object.
inline std::shared_ptr<protobuf::protocol::GameserverMessage>
createOnMapMessage(const worldmap::TWorldMapCoordinate &Field, quint32 StackPosition,
                   const std::function<void(protobuf::protocol::AppearanceInstance &)> &Describe)
{
    namespace proto = protobuf::protocol;
    auto pMessage = std::make_shared<proto::GameserverMessage>();
    pMessage->set_type(proto::EGameserverMessageType_CreateOnMap);
    auto &create = *pMessage->MutableExtension(proto::GameserverMessageCreateOnMap::payload);
    create.mutable_position()->set_x(static_cast<quint32>(Field.getX()));
    create.mutable_position()->set_y(static_cast<quint32>(Field.getY()));
    create.mutable_position()->set_z(static_cast<quint32>(Field.getZ()));
    create.set_stack_position(StackPosition);
    Describe(*create.mutable_object());
    return pMessage;
}

} // namespace velmo::game::sessiontest
