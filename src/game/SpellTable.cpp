/*
 * Holds the spell data as a constant array and turns it, on first request, into a map from spell
 * id to TSpellInfo that lasts until the program exits. getSpellTable walks the rows once,
 * translates each name, converts the strings and carries the numbers over; later calls hand out
 * the same map. Because names are translated in that single pass, the translations have to be
 * loaded before the first call. spellGroupTextId works apart from the table: it maps a group code
 * to a text id and leaves the translating to its caller.
 */
#include "SpellTable.h"

namespace velmo::game {
namespace {

/// One row as written below; the name is translated when the table is built.
struct TSpellRow
{
    // Becomes the map key, so it has to be unique among the rows; as a byte it cannot exceed 255.
    // The rows fill this struct by position, so adding, removing or moving a field means changing
    // every row in step. Swapping two neighbours of the same type would still compile and silently
    // exchange their numbers.
    quint8 m_Id;
    // Used twice: qtTrId turns it into the display name, and the id itself is stored beside the
    // result.
    const char *m_NameTextId;
    // May carry placeholders, such as {0:-creature} in id 3 or {0:-up|down} in id 71. Nothing here
    // expands them, so a reader of the table gets the braces too.
    const char *m_Words;
    // The rows use 1, 2 and 3 here; 4 occurs only as a second group.
    quint8 m_Group;
    // Where this is 0, the second group cooldown is 0 as well; where it is 4, as in id 88, that
    // cooldown is 8000. Keep the two in step when editing a row.
    quint8 m_SecondGroup;
    // The value 0 is in use (id 105), so it cannot double as a mark for a missing icon. The rows
    // go up to 137.
    quint8 m_Icon;
    // Reaches 19900 in the rows, far beyond a byte. This and the other numbered values are
    // assigned to TSpellInfo as they stand, without a range check.
    qint32 m_Value1;
    qint32 m_Value2;
    qint32 m_Value3;
    quint8 m_Flag;
    // Every row holds an even number from 2 to 30, so bit 0 is clear throughout and at least one
    // of bits 1 to 4 is set: 28, for example, is 16 + 8 + 4. Testing for a single bit therefore
    // takes &, not ==.
    quint8 m_Mask;
    qint32 m_Value4;
    qint32 m_Value5;
    // The longest is 600000, ten minutes, as in id 12; a 16-bit field could not hold it.
    qint64 m_Cooldown;
    // Can be longer than the spell's own cooldown: id 33 has 2000 and 4000, while id 12 has 600000
    // and 2000. Code that combines the two cannot assume which one ends last. Rows of group 2 use
    // 1000 and rows of group 3 use 2000 throughout; group 1 has both 2000 and 4000.
    qint64 m_GroupCooldown;
    qint64 m_SecondGroupCooldown;
};

// clang-format off
// id, name text id, words, group, second group, icon, value 1 to 3, flag, mask, value 4 and 5,
// cooldown, group cooldown, second group cooldown (milliseconds).
const TSpellRow s_SpellRows[] = {
    {1, "spell_name_minor_mending", "fentor sai", 2, 0, 5, 0, 1, 8, 0, 28, 20, 0, 1000, 1000, 0},
    {3, "spell_name_rime_volley", "ka {0:-creature}", 1, 0, 112, 0, 2, 69, 1, 8, 470, 0, 6000, 4000, 0},
    {5, "spell_name_silver_veil", "zirfen ka", 3, 0, 53, 1850, 2, 9, 1, 24, 35, 1, 2000, 2000, 0},
    {6, "spell_name_bramble_lance", "myross saivel", 1, 0, 35, 12000, 1, 105, 0, 18, 35, 0, 12000, 4000, 0},
    {7, "spell_name_void_strike", "grimor solbel", 1, 0, 89, 950, 1, 72, 0, 10, 760, 0, 24000, 4000, 0},
    {12, "spell_name_deep_stride", "belgri ul", 3, 0, 106, 6450, 1, 60, 1, 28, 730, 2, 600000, 2000, 0},
    {13, "spell_name_bound_anchor", "shoter morka", 3, 0, 22, 3050, 2, 62, 0, 8, 705, 0, 10000, 2000, 0},
    {14, "spell_name_bound_seal", "ri", 3, 0, 38, 17850, 1, 25, 0, 12, 755, 3, 600000, 2000, 0},
    {15, "spell_name_mending_salve", "ri kal", 2, 0, 67, 9900, 1, 20, 0, 28, 500, 3, 1000, 1000, 0},
    {16, "spell_name_bramble_wave", "dramyr rivin bellun", 1, 0, 61, 12950, 1, 84, 1, 16, 455, 0, 2000, 2000, 0},
    {18, "spell_name_glimmer_flare", "pem ri", 1, 0, 13, 300, 1, 101, 1, 4, 990, 0, 30000, 2000, 0},
    {19, "spell_name_warding_ward", "fensol ka", 3, 0, 110, 14500, 2, 39, 0, 28, 775, 5, 2000, 2000, 0},
    {20, "spell_name_gentle_balm", "pemira", 2, 0, 2, 10300, 1, 31, 1, 6, 600, 2, 1000, 1000, 0},
    {21, "spell_name_iron_fang", "mor vensai", 1, 0, 84, 19100, 1, 105, 0, 10, 315, 2, 4000, 4000, 0},
    {23, "spell_name_venom_fang", "ritor ossvel dra", 1, 0, 12, 16400, 1, 16, 0, 24, 805, 2, 6000, 4000, 0},
    {24, "spell_name_open_seal", "quoka ter", 3, 0, 69, 16250, 1, 9, 0, 10, 15, 2, 30000, 2000, 0},
    {25, "spell_name_swift_sight", "dravin lun", 3, 0, 132, 4650, 1, 30, 0, 30, 165, 0, 600000, 2000, 0},
    {26, "spell_name_glimmer_ring", "phe ul", 1, 0, 75, 8900, 2, 15, 0, 28, 735, 3, 24000, 4000, 0},
    {27, "spell_name_ember_flare", "sainah", 1, 0, 16, 19150, 1, 41, 1, 6, 300, 0, 12000, 4000, 0},
    {29, "spell_name_dawn_light", "solira fennah", 2, 0, 78, 0, 1, 3, 1, 6, 650, 3, 60000, 1000, 0},
    {30, "spell_name_hidden_ward", "kador", 3, 0, 10, 6900, 1, 69, 1, 8, 680, 0, 60000, 2000, 0},
    {31, "spell_name_spark_lash", "nah", 1, 0, 88, 5100, 1, 81, 0, 20, 670, 5, 6000, 4000, 0},
    {33, "spell_name_gale_lance", "nuri", 1, 0, 92, 2800, 1, 23, 1, 6, 270, 0, 2000, 4000, 0},
    {35, "spell_name_rime_lance", "ael", 1, 0, 74, 11700, 1, 59, 0, 2, 765, 3, 30000, 2000, 0},
    {36, "spell_name_calm_salve", "irater quo", 2, 0, 30, 700, 1, 100, 0, 28, 320, 2, 60000, 1000, 0},
    {38, "spell_name_hidden_echo", "dorzir saikal", 3, 0, 90, 9150, 1, 16, 1, 12, 735, 0, 2000, 2000, 0},
    {39, "spell_name_restful_current", "mor", 2, 0, 76, 0, 1, 2, 0, 18, 185, 0, 60000, 1000, 0},
    {40, "spell_name_far_anchor", "zirter ka", 3, 0, 33, 5150, 2, 96, 1, 12, 630, 0, 600000, 2000, 0},
    {41, "spell_name_bound_stride", "shotor myrvin ul", 3, 0, 87, 0, 1, 5, 1, 16, 80, 5, 6000, 2000, 0},
    {42, "spell_name_venom_lance", "phe", 1, 0, 41, 16450, 2, 95, 1, 6, 375, 5, 8000, 2000, 0},
    {43, "spell_name_glimmer_volley", "velmyr zir", 1, 0, 136, 0, 1, 3, 0, 30, 455, 0, 8000, 2000, 0},
    {45, "spell_name_still_mantle", "kaquo lundor nu", 3, 0, 31, 18700, 2, 100, 1, 18, 1085, 0, 600000, 2000, 0},
    {46, "spell_name_bramble_cleave", "numor vinul", 1, 0, 40, 11700, 1, 26, 0, 10, 130, 3, 6000, 2000, 0},
    {47, "spell_name_storm_shard", "lun vel", 1, 0, 48, 11450, 1, 26, 0, 16, 265, 0, 4000, 4000, 0},
    {48, "spell_name_iron_shard", "kal myr", 1, 0, 86, 1650, 1, 61, 1, 6, 130, 1, 6000, 2000, 0},
    {49, "spell_name_still_path", "thaael", 3, 0, 94, 700, 2, 77, 1, 4, 205, 5, 10000, 2000, 0},
    {50, "spell_name_gale_flare", "nahter", 1, 0, 130, 12150, 2, 102, 0, 10, 1085, 2, 40000, 2000, 0},
    {52, "spell_name_restful_bloom", "dordor fen", 2, 0, 98, 10200, 1, 48, 0, 12, 390, 0, 60000, 1000, 0},
    {53, "spell_name_shadow_lance", "sho lun", 1, 0, 127, 4300, 2, 79, 1, 12, 165, 1, 2000, 2000, 0},
    {54, "spell_name_iron_volley", "pem grika", 1, 0, 43, 1150, 1, 74, 0, 16, 450, 5, 24000, 2000, 0},
    {55, "spell_name_steady_lantern", "solvel", 3, 0, 80, 2550, 1, 11, 0, 8, 750, 1, 2000, 2000, 0},
    {58, "spell_name_hollow_echo", "lunira nuka", 3, 0, 128, 9950, 2, 110, 1, 16, 145, 0, 6000, 2000, 0},
    {59, "spell_name_hail_wave", "grifen ossvel", 1, 0, 54, 850, 1, 11, 0, 4, 720, 0, 2000, 4000, 0},
    {61, "spell_name_hidden_step", "vin torsai", 3, 0, 36, 1400, 2, 70, 1, 24, 520, 0, 120000, 2000, 0},
    {62, "spell_name_calm_embrace", "fen nahdra", 2, 0, 102, 15600, 1, 93, 0, 4, 135, 0, 60000, 1000, 0},
    {63, "spell_name_dawn_salve", "ri fen", 2, 0, 125, 13500, 2, 78, 1, 20, 585, 5, 2000, 1000, 0},
    {65, "spell_name_warding_anchor", "shoael", 3, 0, 111, 14650, 1, 35, 1, 8, 430, 0, 120000, 2000, 0},
    {67, "spell_name_open_glow", "bel tha", 3, 0, 56, 3350, 1, 103, 1, 10, 830, 0, 6000, 2000, 0},
    {69, "spell_name_spark_spike", "kallun {0:-creature}", 1, 0, 117, 19550, 1, 75, 0, 2, 255, 0, 8000, 4000, 0},
    {70, "spell_name_patient_gate", "gri osssho", 3, 0, 77, 19500, 2, 67, 0, 28, 300, 0, 600000, 2000, 0},
    {71, "spell_name_waking_stride", "nahnu nahlun {0:-up|down}", 3, 0, 124, 12200, 1, 62, 0, 30, 905, 0, 30000, 2000, 0},
    {72, "spell_name_spring_balm", "torvel", 2, 0, 65, 1550, 2, 30, 1, 2, 465, 2, 60000, 1000, 0},
    {75, "spell_name_keen_bond", "lunka terul", 3, 0, 60, 19900, 2, 37, 0, 4, 770, 0, 120000, 2000, 0},
    {76, "spell_name_warding_lantern", "zir quo lun", 3, 0, 14, 3050, 1, 89, 0, 20, 510, 0, 2000, 2000, 0},
    {78, "spell_name_dawn_rain", "ter thabel", 2, 0, 93, 5650, 1, 78, 0, 20, 470, 2, 2000, 1000, 0},
    {79, "spell_name_rime_strike", "fenlun kaquo", 1, 0, 96, 6500, 2, 34, 1, 4, 235, 0, 2000, 2000, 0},
    {81, "spell_name_deep_gate", "sai oss", 3, 0, 44, 1700, 1, 65, 1, 24, 255, 2, 120000, 2000, 0},
    {82, "spell_name_hail_lance", "pheter myr", 1, 0, 122, 14550, 1, 38, 1, 18, 240, 0, 30000, 2000, 0},
    {83, "spell_name_hollow_anchor", "bel tersai", 3, 0, 85, 200, 1, 61, 1, 30, 605, 0, 120000, 2000, 0},
    {84, "spell_name_hidden_path", "torul draira phe", 3, 0, 137, 13000, 2, 99, 0, 4, 530, 2, 2000, 2000, 0},
    {85, "spell_name_frost_wave", "drapem ulnah", 1, 0, 119, 0, 1, 1, 0, 20, 455, 0, 12000, 2000, 0},
    {86, "spell_name_soothing_touch", "pemoss", 2, 0, 7, 0, 1, 5, 1, 30, 965, 0, 2000, 1000, 0},
    {87, "spell_name_restful_touch", "quotha saibel", 2, 0, 133, 4950, 1, 68, 0, 4, 1040, 3, 6000, 1000, 0},
    {88, "spell_name_bramble_ring", "solvin luntha", 1, 4, 118, 8850, 1, 38, 0, 8, 510, 1, 40000, 4000, 8000},
    {89, "spell_name_silver_lantern", "vel phevin", 3, 0, 64, 7400, 1, 93, 1, 18, 30, 2, 6000, 2000, 0},
    {90, "spell_name_stone_bolt", "fen ul", 1, 0, 71, 2200, 1, 77, 1, 24, 695, 2, 30000, 4000, 0},
    {92, "spell_name_lofty_gate", "tha kalquo", 3, 0, 34, 18450, 1, 62, 1, 28, 730, 0, 2000, 2000, 0},
    {93, "spell_name_silver_echo", "sai osska", 3, 0, 28, 950, 1, 36, 1, 8, 525, 1, 60000, 2000, 0},
    {94, "spell_name_thorn_nova", "iratha quoven", 1, 0, 62, 1300, 1, 45, 1, 8, 1060, 3, 4000, 2000, 0},
    {95, "spell_name_open_echo", "kanu sho {0:-name}", 3, 0, 95, 5800, 1, 60, 0, 18, 730, 0, 2000, 2000, 0},
    {97, "spell_name_frost_fang", "ter lunter torka {0:-creature}", 1, 0, 19, 1050, 1, 34, 0, 30, 780, 0, 12000, 4000, 0},
    {99, "spell_name_steady_veil", "vin shosho riphe", 3, 0, 15, 13250, 1, 18, 1, 4, 825, 2, 30000, 2000, 0},
    {100, "spell_name_lofty_echo", "ventha", 3, 0, 6, 8650, 2, 96, 1, 30, 950, 2, 2000, 2000, 0},
    {101, "spell_name_storm_bolt", "gri vel", 1, 0, 120, 0, 2, 4, 1, 4, 1015, 0, 24000, 4000, 0},
    {102, "spell_name_waking_ward", "shodra ulpem", 3, 0, 47, 17950, 1, 95, 1, 16, 195, 1, 2000, 2000, 0},
    {104, "spell_name_still_stride", "vinter lun", 3, 0, 97, 7950, 1, 47, 0, 4, 585, 0, 10000, 2000, 0},
    {105, "spell_name_iron_nova", "vinael myrdra", 1, 0, 0, 4450, 1, 82, 1, 16, 935, 1, 40000, 4000, 0},
    {107, "spell_name_dusk_fang", "zirter vin", 1, 0, 83, 19600, 1, 15, 1, 4, 95, 0, 24000, 4000, 0},
    {108, "spell_name_dusk_burst", "tor", 1, 0, 113, 1100, 1, 81, 0, 2, 915, 0, 6000, 4000, 0},
    {109, "spell_name_rime_nova", "lunira morter", 1, 0, 126, 13450, 1, 33, 0, 6, 445, 5, 24000, 4000, 0},
    {110, "spell_name_verdant_breath", "veldra", 2, 0, 18, 11150, 1, 87, 0, 20, 790, 0, 600000, 1000, 0},
    {111, "spell_name_dawn_touch", "veltor solquo", 2, 0, 39, 17950, 2, 32, 1, 12, 975, 3, 1000, 1000, 0},
    {112, "spell_name_clear_bloom", "ul draven", 2, 0, 109, 7150, 1, 69, 0, 30, 115, 5, 60000, 1000, 0},
    {113, "spell_name_tide_spike", "thaka ven", 1, 0, 55, 18000, 1, 42, 0, 12, 415, 2, 2000, 4000, 0},
    {114, "spell_name_bramble_lash", "gri pem", 1, 0, 57, 6550, 1, 103, 1, 24, 855, 0, 40000, 4000, 0},
    {115, "spell_name_bound_step", "nu", 3, 0, 37, 7100, 1, 28, 1, 28, 355, 5, 6000, 2000, 0},
    {116, "spell_name_far_seal", "ritor pem phe", 3, 0, 129, 0, 1, 2, 0, 6, 575, 0, 10000, 2000, 0},
    {117, "spell_name_glimmer_spike", "lun irabel", 1, 4, 52, 13300, 2, 16, 1, 24, 890, 0, 6000, 4000, 8000},
    {118, "spell_name_keen_lantern", "vinira belter", 3, 0, 51, 11100, 1, 36, 1, 6, 920, 0, 600000, 2000, 0},
    {119, "spell_name_tide_shard", "kator tor phekal", 1, 0, 46, 6950, 1, 53, 0, 30, 765, 1, 6000, 4000, 0},
    {120, "spell_name_ember_ring", "belka ulmor", 1, 0, 123, 18750, 1, 15, 1, 4, 135, 1, 30000, 4000, 0},
    {121, "spell_name_stone_ring", "ven vellun", 1, 0, 20, 0, 1, 4, 0, 8, 540, 5, 2000, 2000, 0},
    {122, "spell_name_void_volley", "torael lunoss", 1, 4, 58, 19800, 2, 29, 1, 28, 325, 0, 4000, 4000, 8000},
    {123, "spell_name_open_ward", "ul", 3, 0, 59, 5150, 1, 99, 0, 4, 585, 0, 6000, 2000, 0},
    {124, "spell_name_warm_current", "dorka nahtha", 2, 0, 27, 4200, 1, 71, 1, 6, 385, 0, 1000, 1000, 0},
    {127, "spell_name_clear_salve", "phedor velnah", 2, 0, 70, 15650, 1, 15, 1, 20, 915, 3, 1000, 1000, 0},
    {128, "spell_name_soothing_balm", "dorul saiter", 2, 0, 131, 14100, 1, 55, 0, 20, 365, 3, 1000, 1000, 0},
    {130, "spell_name_warding_gate", "vinvel", 3, 0, 99, 2600, 1, 10, 1, 30, 950, 0, 30000, 2000, 0},
    {131, "spell_name_thorn_surge", "belael pheira", 1, 0, 26, 13900, 2, 45, 0, 8, 1025, 2, 24000, 4000, 0},
    {132, "spell_name_warding_echo", "ri dra quo", 3, 0, 135, 14100, 1, 56, 0, 4, 885, 5, 30000, 2000, 0},
    {134, "spell_name_iron_flare", "terkal oss", 1, 0, 82, 0, 1, 3, 1, 8, 310, 0, 2000, 2000, 0},
    {136, "spell_name_still_ward", "dormyr myrvel", 3, 0, 11, 18450, 1, 101, 0, 8, 585, 0, 2000, 2000, 0},
    {137, "spell_name_warding_veil", "ritha pem", 3, 0, 23, 14950, 1, 93, 1, 10, 80, 3, 60000, 2000, 0},
    {138, "spell_name_swift_bond", "ul vinoss", 3, 0, 21, 15450, 1, 56, 0, 20, 890, 0, 60000, 2000, 0},
    {139, "spell_name_steady_gate", "nuka dra beloss", 3, 0, 114, 3700, 1, 14, 0, 4, 30, 1, 600000, 2000, 0},
    {140, "spell_name_far_echo", "shoael lunnah", 3, 0, 108, 9350, 2, 66, 1, 24, 375, 2, 2000, 2000, 0},
    {141, "spell_name_still_veil", "nu myrmor", 3, 0, 63, 16800, 2, 91, 0, 12, 510, 2, 120000, 2000, 0},
    {142, "spell_name_hail_bolt", "nah quooss", 1, 0, 91, 8950, 1, 57, 1, 28, 940, 2, 6000, 2000, 0},
    {144, "spell_name_bright_rain", "lun lun", 2, 0, 4, 15300, 1, 68, 1, 20, 625, 1, 1000, 1000, 0},
    {145, "spell_name_tide_bolt", "pemfen sho", 1, 0, 103, 4300, 1, 52, 0, 16, 240, 0, 24000, 4000, 0},
    {146, "spell_name_venom_ring", "griael drasai", 1, 0, 45, 4900, 1, 10, 1, 12, 25, 0, 2000, 2000, 0},
    {149, "spell_name_sundering_crash", "nah riter", 1, 4, 50, 5000, 1, 55, 1, 8, 60, 0, 8000, 2000, 8000},
    {150, "spell_name_spark_wave", "zirgri oss", 1, 0, 105, 2000, 1, 32, 0, 16, 380, 5, 6000, 4000, 0},
    {152, "spell_name_silver_sight", "zirphe", 3, 0, 9, 16500, 1, 110, 0, 8, 100, 2, 2000, 2000, 0},
    {154, "spell_name_thorn_volley", "bel vinael grimyr", 1, 0, 8, 18000, 2, 52, 0, 20, 120, 1, 40000, 4000, 0},
    {155, "spell_name_quiet_rain", "ulmyr", 2, 0, 134, 10900, 1, 94, 0, 2, 770, 5, 2000, 1000, 0},
    {156, "spell_name_frost_volley", "venael ossmor", 1, 0, 72, 6050, 1, 101, 1, 10, 765, 0, 30000, 4000, 0},
    {157, "spell_name_waking_mantle", "zirquo kalsol nahsol", 3, 0, 81, 10900, 2, 97, 0, 4, 315, 1, 2000, 2000, 0},
    {158, "spell_name_long_renewal", "shoven", 2, 0, 3, 6000, 1, 80, 1, 2, 200, 0, 600000, 1000, 0},
    {159, "spell_name_hail_shard", "oss fendra", 1, 0, 121, 12350, 1, 41, 0, 16, 765, 2, 12000, 4000, 0},
    {160, "spell_name_ember_lash", "ossquo dornah", 1, 0, 29, 13850, 1, 8, 1, 24, 165, 5, 6000, 2000, 0},
    {161, "spell_name_stone_fang", "thamyr solira", 1, 0, 66, 11100, 2, 63, 1, 18, 945, 2, 4000, 4000, 0},
    {162, "spell_name_lofty_sight", "shopem sai drator", 3, 0, 101, 10150, 2, 71, 0, 6, 590, 3, 2000, 2000, 0},
    {163, "spell_name_lofty_step", "nahquo vin", 3, 0, 107, 17200, 2, 47, 0, 10, 995, 0, 2000, 2000, 0},
    {164, "spell_name_hidden_stride", "belven", 3, 0, 32, 4250, 2, 59, 0, 30, 650, 0, 2000, 2000, 0},
    {165, "spell_name_tide_burst", "nuul dra", 1, 0, 116, 12750, 1, 63, 0, 20, 835, 2, 4000, 2000, 0},
    {166, "spell_name_void_surge", "ossmyr quo phegri", 1, 0, 73, 5000, 1, 37, 0, 30, 450, 2, 4000, 2000, 0},
    {168, "spell_name_tide_volley", "phe griphe", 1, 0, 49, 19850, 1, 71, 0, 6, 5, 0, 24000, 2000, 0},
    {169, "spell_name_warm_bloom", "dorsho", 2, 0, 100, 11100, 2, 17, 1, 30, 795, 0, 1000, 1000, 0},
    {170, "spell_name_warm_touch", "ultor", 2, 0, 1, 7450, 1, 88, 0, 2, 295, 3, 1000, 1000, 0},
    {171, "spell_name_hollow_seal", "dravel myr", 3, 0, 17, 5050, 1, 59, 1, 6, 680, 1, 30000, 2000, 0},
    {172, "spell_name_thorn_ring", "nu gri", 1, 0, 68, 200, 1, 32, 1, 10, 845, 3, 8000, 2000, 0},
    {173, "spell_name_bramble_spike", "fen ter", 1, 4, 24, 0, 2, 6, 0, 24, 305, 1, 24000, 2000, 8000},
    {174, "spell_name_restful_light", "zirtor saiul", 2, 0, 115, 14800, 2, 24, 0, 28, 320, 0, 60000, 1000, 0},
    {176, "spell_name_venom_spike", "quotha ven", 1, 0, 42, 13200, 2, 39, 1, 16, 140, 2, 6000, 4000, 0},
    {178, "spell_name_verdant_salve", "fenmor", 2, 0, 104, 16450, 2, 13, 1, 18, 795, 3, 1000, 1000, 0},
};
// clang-format on

} // namespace

// Hands out a reference to one shared map, sorted by id and valid until static destruction at
// exit. It is const, so operator[] is not available. The ids have gaps, so look one up with find,
// which gives end() for the absent id 2, where at() would throw.
const std::map<quint8, TSpellInfo> &getSpellTable()
{
    // A function-local static is built on the first call, not at start-up, and the language makes
    // concurrent first calls wait until it is complete. Filling it inside a lambda allows the map
    // itself to be const. Should the building throw, the static stays uninitialised and the next
    // call starts again.
    static const std::map<quint8, TSpellInfo> table = [] {
        std::map<quint8, TSpellInfo> spells;
        // The order of the rows does not show in the result, since the map sorts by id; it would
        // matter only if two rows shared an id.
        for (const TSpellRow &row : s_SpellRows) {
            // A fresh object for each row, because the previous one has been moved from.
            TSpellInfo info;
            info.m_Id = row.m_Id;
            // Resolved against the translators installed at this moment; qtTrId returns the id
            // itself when it finds no translation, so spell 1 would then be called
            // spell_name_minor_mending. The result stays in the static map, and a later change of
            // language does not reach it.
            info.m_Name = qtTrId(row.m_NameTextId);
            // Decoded as UTF-8, so words outside ASCII would survive too.
            info.m_Words = QString::fromUtf8(row.m_Words);
            info.m_Group = row.m_Group;
            info.m_SecondGroup = row.m_SecondGroup;
            info.m_Icon = row.m_Icon;
            info.m_Value1 = row.m_Value1;
            info.m_Value2 = row.m_Value2;
            info.m_Value3 = row.m_Value3;
            info.m_Flag = row.m_Flag;
            info.m_Mask = row.m_Mask;
            info.m_Value4 = row.m_Value4;
            info.m_Value5 = row.m_Value5;
            // The three cooldowns are fixed durations, for id 88 40000, 4000 and 8000, not points
            // in time. The table thus holds no running state, and tracking when a spell is ready
            // again has to happen elsewhere.
            info.m_Cooldown = row.m_Cooldown;
            info.m_GroupCooldown = row.m_GroupCooldown;
            info.m_SecondGroupCooldown = row.m_SecondGroupCooldown;
            // With the id at hand a reader can translate the name again after a change of
            // language, when m_Name still holds the old text. Latin-1 is enough because the ids
            // are plain ASCII.
            info.m_NameTextId = QString::fromLatin1(row.m_NameTextId);
            // emplace does not overwrite: of two rows with the same id the first would stay and
            // the second would vanish without an error. The move passes the strings on instead of
            // copying them, so info must not be read after this line.
            spells.emplace(row.m_Id, std::move(info));
        }
        return spells;
    }();
    return table;
}

// The result is a text id, not text for display; the caller still has to translate it. Doing so at
// the time of display follows the current language, unlike the m_Name stored by getSpellTable.
QString spellGroupTextId(quint8 group)
{
    // The parameter is a raw byte, so values other than the four constants can arrive. A new group
    // needs its own case here, or it ends in the default branch.
    switch (group) {
    case SpellGroupAttack:
        // QStringLiteral lays out the string data at compile time, so returning it needs no heap
        // allocation.
        return QStringLiteral("spellcooldown_spell_attack");
    case SpellGroupHealing:
        return QStringLiteral("spellcooldown_spell_healing");
    case SpellGroupSupport:
        return QStringLiteral("spellcooldown_spell_support");
    case SpellGroupSpecial:
        return QStringLiteral("spellcooldown_spell_special");
    default:
        // A null QString, for which isEmpty() is also true, stands for a code without a text.
        // Callers can test for it before they translate.
        return QString();
    }
}

} // namespace velmo::game
