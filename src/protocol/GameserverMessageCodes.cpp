/*
 * Checks a message code against a table of 256 flags, which is filled from inclusive ranges at
 * compile time, so a check is one array access. Code 0 lies in no range and can therefore stand
 * for rejection: 133 yields 133, but 132 yields 0.
 */
#include "GameserverMessageCodes.h"
#include <array>

namespace velmo::protocol {
namespace {

struct TCodeRange
{
    quint8 m_First;
    quint8 m_Last;
};

constexpr TCodeRange ValidCodeRanges[] = {
    {1, 3},     {10, 10},   {15, 15},   {20, 23},   {25, 25},   {29, 31},   {40, 40},   {100, 114},
    {118, 127}, {130, 131}, {133, 133}, {135, 135}, {140, 151}, {156, 168}, {170, 174}, {178, 184},
    {190, 191}, {200, 200}, {210, 212}, {220, 221}, {223, 225}, {230, 233}, {235, 238}, {240, 254},
};

constexpr std::array<bool, 256> buildValidityTable()
{
    std::array<bool, 256> table{};
    // An int counter can pass 255, so even a range ending there would terminate.
    for (const TCodeRange &range : ValidCodeRanges) {
        for (int code = range.m_First; code <= range.m_Last; ++code) {
            table[static_cast<std::size_t>(code)] = true;
        }
    }
    return table;
}

constexpr std::array<bool, 256> ValidityTable = buildValidityTable();

} // namespace

quint8 isValidGameserverMessageType(quint8 code)
{
    return ValidityTable[code] ? code : 0;
}

} // namespace velmo::protocol
