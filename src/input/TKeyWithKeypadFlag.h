#pragma once
#include <vector>
namespace velmo::input {

/// A key as the movement keys see it: its Qt key code and whether it came from the numeric
/// keypad, so that keypad 7 (Home with NumLock off) and the Home key are different keys.
struct TKeyWithKeypadFlag
{
    int m_Key = 0;
    bool m_Keypad = false;

    bool operator==(const TKeyWithKeypadFlag &other) const
    {
        return m_Key == other.m_Key && m_Keypad == other.m_Keypad;
    }
    bool operator!=(const TKeyWithKeypadFlag &other) const { return !(*this == other); }
};

using TKeyWithKeypadFlagList = std::vector<TKeyWithKeypadFlag>;

} // namespace velmo::input
