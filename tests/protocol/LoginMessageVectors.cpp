/*
 * Supplies test vectors for messages around login, ping and death, as wire bytes with the text
 * expected of them. Messages without fields expect an empty text.
 */
#include "ProtocolTestSupport.h"
#include "ServerMessageVectors.h"

namespace velmo::protocol::test {
namespace {

// Offset that stands for zero in a scaled double. The byte before the u32 gives the decimal
// places: 3 with ScaledZero + 857 is 857 / 1000 = 0.857, and 2 with 0 is -2147483647 / 100 =
// -21474836.47.
constexpr quint32 ScaledZero = 2147483647;

} // namespace

std::vector<TServerMessageVector> loginMessageVectors()
{
    // The export mode byte is 2 and still expected as true, so a flag need not be exactly 1. The
    // byte \xe9 must come out as é in UTF-8. Death type 0 is followed by a fight factor, type 2 by
    // nothing.
    return {
        {"pending state entered", TWire{10}, ""},
        {"world entered", TWire{15}, ""},
        {"login error", TWire{20}.str("Wrong password"), R"(message: "Wrong password")"},
        {"login advice in Latin-1", TWire{21}.str("Caf\xe9 closed"), R"(message: "Café closed")"},
        {"login wait", TWire{22}.str("Too many players").u8(30), R"(message: "Too many players" wait_time: 30)"},
        {"login success with exact scaled doubles",
         TWire{23}
             .u32(0x10000001)
             .u16(50)
             .u8(3).u32(ScaledZero + 857)
             .u8(0).u32(4294967295u)
             .u8(2).u32(0)
             .u8(1).u8(0).u8(2)
             .str("http://127.0.0.1/store/")
             .u16(250),
         "player_creature_id: 268435457 beat_duration: 50 speed_formula_a: 0.857 "
         "speed_formula_b: 2147483648 speed_formula_c: -21474836.47 can_report_bugs: true "
         "can_change_pvp_frame_setting: false export_mode_button_enabled: true "
         R"(store_image_base_url: "http://127.0.0.1/store/" minimum_transfer_coins: 250)"},
        {"store button indicators", TWire{25, 1, 0}, "sale_flag: true new_flag: false"},
        {"ping", TWire{29}, ""},
        {"ping back", TWire{30}, ""},
        {"login challenge", TWire{31}.u32(0xDEADBEEF).u8(7), "challenge_word: 3735928559 challenge_byte: 7"},
        {"regular death with fair fight factor", TWire{40, 0, 100},
         "death_type: EDeathKind_Regular fair_fight_factor: 100"},
        {"death without penalty ends after its type", TWire{40, 2}, "death_type: EDeathKind_WithoutPenalty"},
    };
}

} // namespace velmo::protocol::test
