#pragma once
#include <optional>
#include "input/IKeyboardState.h"
struct xcb_connection_t;
namespace velmo::client {

/// The keyboard as the X server holds it, over a connection of its own: the program's windows
/// read their key events on another, in their own time.
class TX11KeyboardState : public input::IKeyboardState
{
public:
    /// Connects to the display the program shows its windows on; without it, it cannot tell.
    TX11KeyboardState();
    ~TX11KeyboardState() override;
    TX11KeyboardState(const TX11KeyboardState &) = delete;
    TX11KeyboardState &operator=(const TX11KeyboardState &) = delete;

    std::optional<bool> isKeyDown(quint32 NativeScanCode) override;

private:
    xcb_connection_t *m_pConnection = nullptr;
};

} // namespace velmo::client
