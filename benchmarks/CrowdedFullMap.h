#pragma once
#include <string>
#include "support/TFullMapReplay.h"
#include "protocol/TProtocolMessageQueue.h"

/// The test server's full view with the player and Creatures - 1 more creatures spread over it.
inline void fillCrowdedFullMap(velmo::protobuf::protocol::GameserverMessageFullMap &Map, int Creatures)
{
    namespace proto = velmo::protobuf::protocol;
    using TMap = velmo::testsupport::TFullMapReplay;
    TMap::fillFullMap(Map);
    for (int i = 1; i < Creatures; ++i) {
        const int x = 93 + (i * 7) % 15;
        const int y = 95 + (i * 3) % 11;
        auto *pCreature = Map.mutable_map_area()
                              ->mutable_fields((x - 92) * 14 + (y - 94))
                              ->add_objects()
                              ->MutableExtension(proto::CreatureData::creature_data);
        pCreature->set_creature_id(1000 + i);
        pCreature->set_name("Creature " + std::to_string(i));
        pCreature->set_health_percent(50);
        pCreature->mutable_outfit()->set_outfit_type_id(TMap::CreatureOutfit);
    }
}

/// The player's login and the crowded full view, as the server sends them after a game login.
inline void enqueueCrowdedWorld(velmo::protocol::TProtocolMessageQueue &Queue, int Creatures)
{
    namespace proto = velmo::protobuf::protocol;
    using TMap = velmo::testsupport::TFullMapReplay;
    Queue.enqueueGameserverMessage(TMap::message<proto::GameserverMessageLoginSuccess>(
        [](proto::GameserverMessageLoginSuccess &Login) { Login.set_player_creature_id(TMap::PlayerId); }));
    Queue.enqueueGameserverMessage(TMap::message<proto::GameserverMessageFullMap>(
        [Creatures](proto::GameserverMessageFullMap &Map) { fillCrowdedFullMap(Map, Creatures); }));
}
