#pragma once
#include <optional>
#include <QtGlobal>
namespace velmo::input {

/// The keys the keyboard holds down now, asked of the window system. A busy client reads a key's
/// release some time after the player let go: the timers and the news that fall due meanwhile
/// come first. The keyboard itself already tells.
class IKeyboardState
{
public:
    virtual ~IKeyboardState() = default;
    /// Whether the key of the window system's scan code is down now; nullopt where it cannot tell.
    virtual std::optional<bool> isKeyDown(quint32 NativeScanCode) = 0;
};

} // namespace velmo::input
