#pragma once
#include <initializer_list>
#include "assetgenerator/TSyntheticAppearanceCatalogue.h"
#include "velmoprotobuf/server-messages.pb.h"
namespace velmo::testsupport {

/// Adds a monster as the server describes it: wearing the generated creature outfit, or looking
/// like the object ObjectTypeId (the animated torch moves from frame to frame).
inline void addPreyMonster(protobuf::protocol::GameserverMessagePreyData &Message, const char *Name,
                           quint32 ObjectTypeId = 0)
{
    protobuf::protocol::PreyMonster &monster = *Message.add_monsters();
    monster.set_name(Name);
    if (ObjectTypeId != 0) {
        monster.mutable_outfit()->set_object_type_id(ObjectTypeId);
    } else {
        monster.mutable_outfit()->set_outfit_type_id(tools::TSyntheticAppearanceCatalogue::CreatureOutfit);
    }
}

/// The prey data of one slot in one state, with its monsters; the test adds bonus and times.
inline protobuf::protocol::GameserverMessagePreyData preyDataMessage(quint32 Slot, int State,
                                                                      std::initializer_list<const char *> Monsters = {},
                                                                      quint32 ObjectTypeId = 0)
{
    protobuf::protocol::GameserverMessagePreyData message;
    message.set_prey_id(Slot);
    message.set_state(static_cast<protobuf::protocol::EPreySlotState>(State));
    for (const char *name : Monsters) {
        addPreyMonster(message, name, ObjectTypeId);
    }
    return message;
}

} // namespace velmo::testsupport
