#pragma once
#include <Qt>
namespace velmo::input {

/// Shift, Control, Meta and Alt: keys that only modify another key.
inline bool isModifierKey(int key)
{
    return key >= Qt::Key_Shift && key <= Qt::Key_Alt;
}

} // namespace velmo::input
