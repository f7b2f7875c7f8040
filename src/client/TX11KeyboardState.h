#pragma once
#include <array>
#include <chrono>
#include <functional>
#include <optional>
#include <QObject>
#include "input/IKeyboardState.h"
struct xcb_connection_t;
namespace velmo::client {

/// The keyboard as the X server holds it, over a connection of its own: the program's windows
/// read their key events on another, in their own time.
class TX11KeyboardState : public input::IKeyboardState
{
public:
    /// How long the walk waits for the X server's answer at most. An answer that has not come by
    /// then holds the key's steps as a key let go does, until the next ask: a step the player may
    /// no longer want costs more than a step a moment late. On two busy cores the X server has
    /// taken tens of milliseconds to answer.
    static constexpr int AnswerWithinMs = 250;
    /// How long an answer holds at most, within its pass of the event loop too: a pass the client
    /// was stopped in, or spent drawing a long frame, reads the keyboard anew after it.
    static constexpr int AnswerHoldsMs = 4;

    /// The platform takes the display option out of the program's arguments as the application
    /// starts; before that, it is made the display this connection goes to as well. Without the
    /// option, both go to the display of the environment.
    static void followDisplayArgument(int Argc, char **Argv);

    /// Connects to the display the program shows its windows on; without it, it cannot tell.
    TX11KeyboardState();
    ~TX11KeyboardState() override;
    TX11KeyboardState(const TX11KeyboardState &) = delete;
    TX11KeyboardState &operator=(const TX11KeyboardState &) = delete;

    /// IsTheProgramsWindow tells whether the window the X server gives the keyboard to is the
    /// program's (nothing where it cannot tell): where it is not, every key is up for the program,
    /// whose windows get no key event any more, a release neither.
    void setFocusTest(std::function<std::optional<bool>(quint32 FocusWindow)> IsTheProgramsWindow)
    {
        m_IsTheProgramsWindow = std::move(IsTheProgramsWindow);
    }

    /// Asks the X server once in a pass of the event loop: every key asked about in the same pass,
    /// and within AnswerHoldsMs, is answered from the same map of the keys down.
    std::optional<bool> isKeyDown(quint32 NativeScanCode) override;

private:
    /// The X server's map of the keys down now, a bit each: all up where the keyboard is another
    /// window's or the server does not answer in time; none where the connection is broken.
    std::optional<std::array<quint8, 32>> askTheKeyMap();

    xcb_connection_t *m_pConnection = nullptr;
    std::function<std::optional<bool>(quint32)> m_IsTheProgramsWindow;
    /// The answer of this pass, when it came, and where the pass ends.
    std::optional<std::array<quint8, 32>> m_KeyMapOfThisPass;
    std::chrono::steady_clock::time_point m_AnsweredAt;
    bool m_AskedInThisPass = false;
    QObject m_PassEnd;
};

} // namespace velmo::client
