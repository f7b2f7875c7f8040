/*
 * Makes the protocol payloads known to Qt at run time, by expanding the payload tables into one
 * qRegisterMetaType call per row marked Registered. The function has to run before a payload is
 * first sent through a queued connection.
 */
#include "ProtocolMetaTypes.h"

namespace velmo::protocol {

void registerProtocolMessageMetaTypes()
{
// Rows pick this macro or the empty one below by pasting their last column onto the prefix, so a
// new marker word needs a macro here too.
#define VELMO_REGISTER_Registered(Type) qRegisterMetaType<Type>();
#define VELMO_REGISTER_Unregistered(Type)
#define VELMO_REGISTER_GAMESERVER(Order, Payload, Parameter, Registration)                                             \
    VELMO_REGISTER_##Registration(protobuf::protocol::GameserverMessage##Payload)
#define VELMO_REGISTER_GAMECLIENT(Slot, Payload, Parameter, Registration)                                              \
    VELMO_REGISTER_##Registration(protobuf::protocol::GameclientMessage##Payload)
#define VELMO_REGISTER_UNSENT_GAMECLIENT(Payload) qRegisterMetaType<protobuf::protocol::GameclientMessage##Payload>();

    qRegisterMetaType<protobuf::protocol::GameclientMessage>();
    VELMO_GAMESERVER_PAYLOADS(VELMO_REGISTER_GAMESERVER)
    VELMO_GAMECLIENT_PAYLOADS(VELMO_REGISTER_GAMECLIENT)
    VELMO_UNSENT_GAMECLIENT_PAYLOADS(VELMO_REGISTER_UNSENT_GAMECLIENT)

#undef VELMO_REGISTER_Registered
#undef VELMO_REGISTER_Unregistered
#undef VELMO_REGISTER_GAMESERVER
#undef VELMO_REGISTER_GAMECLIENT
#undef VELMO_REGISTER_UNSENT_GAMECLIENT
}

} // namespace velmo::protocol
