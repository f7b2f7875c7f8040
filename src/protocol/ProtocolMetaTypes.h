#pragma once
#include <QMetaType>
#include "protocol/ProtocolMessageTables.h"
#include "velmoprotobuf/client-messages.pb.h"
#include "velmoprotobuf/server-messages.pb.h"

// Meta-type declarations of the protocol payloads, so that they can travel through queued
// connections and QVariant under their full names ("velmo::protobuf::protocol::..."). Only the
// payloads marked Registered in the tables get one.
#define VELMO_PROTOCOL_METATYPE_Registered(Type) Q_DECLARE_METATYPE(Type)
#define VELMO_PROTOCOL_METATYPE_Unregistered(Type)
#define VELMO_DECLARE_GAMESERVER_METATYPE(Order, Payload, Parameter, Registration)                                     \
    VELMO_PROTOCOL_METATYPE_##Registration(velmo::protobuf::protocol::GameserverMessage##Payload)
#define VELMO_DECLARE_GAMECLIENT_METATYPE(Slot, Payload, Parameter, Registration)                                      \
    VELMO_PROTOCOL_METATYPE_##Registration(velmo::protobuf::protocol::GameclientMessage##Payload)
#define VELMO_DECLARE_UNSENT_GAMECLIENT_METATYPE(Payload)                                                              \
    Q_DECLARE_METATYPE(velmo::protobuf::protocol::GameclientMessage##Payload)

Q_DECLARE_METATYPE(velmo::protobuf::protocol::GameclientMessage)
VELMO_GAMESERVER_PAYLOADS(VELMO_DECLARE_GAMESERVER_METATYPE)
VELMO_GAMECLIENT_PAYLOADS(VELMO_DECLARE_GAMECLIENT_METATYPE)
VELMO_UNSENT_GAMECLIENT_PAYLOADS(VELMO_DECLARE_UNSENT_GAMECLIENT_METATYPE)

#undef VELMO_DECLARE_GAMESERVER_METATYPE
#undef VELMO_DECLARE_GAMECLIENT_METATYPE
#undef VELMO_DECLARE_UNSENT_GAMECLIENT_METATYPE

namespace velmo::protocol {

/// Registers GameclientMessage and every payload declared above with Qt's meta-type system.
/// Cheap after the first call.
void registerProtocolMessageMetaTypes();

} // namespace velmo::protocol
