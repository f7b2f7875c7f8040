#pragma once
#include <memory>
#include "support/TReplayTestSession.h"
#include "protocol/TProtocolMessageQueue.h"
#include "velmoprotobuf/server-messages.pb.h"
namespace velmo::testsupport {

/// The surface around (100, 100, 7) as the test game's server sends it at login: ground on
/// every field of floor 7 (x 92 to 109, y 94 to 107), the player on the centre, a torch three
/// fields east, a stack of coins two fields south-west; the floors above empty; dim ambient
/// light. Header only, for the test programs that link the game module.
struct TFullMapReplay
{
    static constexpr quint32 PlayerId = 9;
    static constexpr quint32 GroundObject = 100;
    static constexpr quint32 TorchObject = 1500;
    static constexpr quint32 CoinsObject = 3031;
    static constexpr quint32 CoinsCount = 37;
    static constexpr qint32 CoinsX = 98;
    static constexpr qint32 CoinsY = 102;
    static constexpr quint32 CreatureOutfit = 128;

    template <typename TPayload, typename TFill>
    static std::shared_ptr<protobuf::protocol::GameserverMessage> message(TFill Fill)
    {
        auto pMessage = std::make_shared<protobuf::protocol::GameserverMessage>();
        Fill(*pMessage->MutableExtension(TPayload::payload));
        return pMessage;
    }

    static void fillFullMap(protobuf::protocol::GameserverMessageFullMap &Map)
    {
        namespace proto = protobuf::protocol;
        Map.mutable_position()->set_x(100);
        Map.mutable_position()->set_y(100);
        Map.mutable_position()->set_z(7);
        for (int x = 92; x < 110; ++x) {
            for (int y = 94; y < 108; ++y) {
                proto::MapField *pField = Map.mutable_map_area()->add_fields();
                pField->add_objects()->set_type_id(GroundObject);
                if (x == 100 && y == 100) {
                    auto *pCreature = pField->add_objects()->MutableExtension(proto::CreatureData::creature_data);
                    pCreature->set_creature_id(PlayerId);
                    pCreature->set_name("Tester");
                    pCreature->set_health_percent(100);
                    pCreature->mutable_outfit()->set_outfit_type_id(CreatureOutfit);
                }
                if (x == 103 && y == 100)
                    pField->add_objects()->set_type_id(TorchObject);
                if (x == CoinsX && y == CoinsY) {
                    auto *pCoins = pField->add_objects();
                    pCoins->set_type_id(CoinsObject);
                    pCoins->MutableExtension(proto::CumulativeObject::cumulative_object)->set_count(CoinsCount);
                }
            }
        }
        Map.mutable_map_area()->mutable_fields(18 * 14 - 1)->set_skip_count(18 * 14 * 7);
    }

    /// Plays the login, the map and the ambient light into the session.
    static void play(TReplayTestSession &Session)
    {
        namespace proto = protobuf::protocol;
        auto pQueue = Session.getProtocolMessageQueue();
        pQueue->enqueueGameserverMessage(message<proto::GameserverMessageLoginSuccess>(
            [](proto::GameserverMessageLoginSuccess &Login) { Login.set_player_creature_id(PlayerId); }));
        pQueue->enqueueGameserverMessage(message<proto::GameserverMessageFullMap>(fillFullMap));
        pQueue->enqueueGameserverMessage(
            message<proto::GameserverMessageAmbientLight>([](proto::GameserverMessageAmbientLight &Light) {
                Light.set_light_intensity(40);
                Light.set_light_color(215);
            }));
    }
};

} // namespace velmo::testsupport
