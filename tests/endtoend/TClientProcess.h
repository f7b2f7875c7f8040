#pragma once
#include <functional>
#include <optional>
#include <QImage>
#include <QPoint>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSize>
#include <QRect>
#include <QStringList>
#include "support/TEventLoop.h"
#include "support/TTempBaseLayout.h"
namespace velmo::endtoend {

/// How long the runs wait: for the program to start up and log in, for one step of a player to
/// show, and for a frame to hold still before it counts as settled. Each wait ends as soon as
/// what it waits for shows: a machine starved of the processor shows a step many times later
/// than an idle one, and only what never shows fails.
constexpr int StartUpMs = 30000;
constexpr int StepMs = 20000;
constexpr int SettleMs = 300;

/// The real client program in a throw-away base folder, on the X display of this test program,
/// driven from outside as a player drives it: keys and clicks through xdotool, the close button
/// as a window manager reports it, and what it drew read back from the display.
class TClientProcess
{
public:
    TClientProcess();
    /// Stops the program. A QML warning in what it wrote, in any of its runs, fails the test
    /// that started it, whatever else the test checks.
    ~TClientProcess();

    /// Copies the program, its graphics pack, texts and assets into the base folder, writes the
    /// config.ini and starts the program; false if it did not start.
    bool start(const QByteArray &configIni);
    /// Before start(): another build of the program (a file named velmoclient), and variables
    /// of its environment besides this program's. Without one, the build the environment
    /// variable VELMO_SANITIZED_CLIENT names (scripts/sanitize sets it), else this build's.
    void setProgram(const QString &path) { m_Program = path; }
    void addEnvironment(const QString &name, const QString &value) { m_ExtraEnvironment.insert(name, value); }
    qint64 processId() const { return m_Process.processId(); }
    /// Ends the program at once, as a crash or a killed process would; start() starts it again
    /// on the same base folder.
    void stop();
    bool isRunning() const { return m_Process.state() != QProcess::NotRunning; }
    /// Waits for the program's top-level window and gives it the keyboard focus.
    bool waitForWindow(int timeoutMs);
    QString windowTitle() const;
    QImage grab() const;
    /// Waits until what `look` reads from the window is there and stays the same across a moment
    /// (SettleMs): what it looks at is built and holds still. `look` gives what it reads as a
    /// std::optional, empty while that is not on the screen; the reading that held still, or an
    /// empty one when none did in time.
    template <typename Look>
    auto settled(Look look, int timeoutMs) const -> decltype(look(QImage()));
    /// The window once it is drawn (not a plain colour or two) and holds still, or once the part
    /// of it holds still; empty when it does not in time.
    std::optional<QImage> settledScreen(int timeoutMs, const std::function<QRect(const QImage &)> &part = {}) const;
    /// Keeps what the window shows as <name>.png in the folder VELMO_SCREENSHOT_DIR names, if any.
    void saveScreenshot(const QString &name) const;

    /// Sizes the window as a player drags its corner.
    bool resize(const QSize &size);
    /// The keyboard goes to the window first (another window may have taken it).
    bool typeText(const QString &text);
    bool keyClick(const QString &keySequence);
    /// Key sequences one after the other in one go, each the given time after the one before:
    /// the pause between them is kept to the millisecond, as two calls of keyClick cannot.
    bool keyClicks(const QStringList &keySequences, int pauseMs);
    /// A key pressed and held, as a player's finger rests on it, and its release.
    bool keyDown(const QString &key);
    bool keyUp(const QString &key);
    /// The program stops where it is, as on a machine too busy to give it a turn, until thaw():
    /// what comes meanwhile waits for it.
    bool freeze();
    bool thaw();
    /// A click at a point of the window, with the left button (1) or another (3 the right one).
    bool click(const QPoint &inWindow, int button = 1);
    /// Clicks with the left button at a point of the window in one go, each the given time after
    /// the one before, as a player's hand makes them.
    bool clickBurst(const QPoint &inWindow, int clicks, int gapMs);
    /// A drag with the left button from one point of the window to another, in steps a player's
    /// hand takes, each given time to arrive.
    bool drag(const QPoint &from, const QPoint &to);
    /// A drag with the left button that passes every point of the way in steps of a few pixels,
    /// so that each place it crosses sees it go by.
    bool dragThrough(const QPoint &from, const QPoint &to);
    /// As the window manager's close button: WM_DELETE_WINDOW to the window.
    bool requestClose();

    /// Waits until the program has ended of itself; false if it still runs.
    bool waitForExit(int timeoutMs);
    /// The exit code of a program that ended of itself; -1 while it runs or after a crash.
    int exitCode() const;
    /// A file of the base folder (conf/clientoptions.json, ...), written before the program
    /// starts or read after it wrote it (empty when there is none).
    void writeFile(const QString &relative, const QByteArray &content) const { m_Layout.writeFile(relative, content); }
    QByteArray readFile(const QString &relative) const { return m_Layout.readFile(relative); }

    /// What the program wrote to its standard output and error, every run after the other.
    QString logFile() const;
    QString readLog() const;

private:
    bool xdotool(const QStringList &arguments, QByteArray *output = nullptr) const;
    /// xdotool's words that move the pointer to the point of the window and click there, up to
    /// the click's options and button.
    QStringList clickAt(const QPoint &inWindow) const;
    bool focus();

    testsupport::TTempBaseLayout m_Layout;
    QProcess m_Process;
    QString m_Program;
    QProcessEnvironment m_ExtraEnvironment;
    quint32 m_Window = 0;
};

template <typename Look>
auto TClientProcess::settled(Look look, int timeoutMs) const -> decltype(look(QImage()))
{
    decltype(look(QImage())) previous;
    decltype(look(QImage())) reading;
    testsupport::waitUntil(
        [&] {
            auto current = look(grab());
            if (current && current == previous) {
                reading = std::move(current);
                return true;
            }
            previous = std::move(current);
            testsupport::processEventsFor(SettleMs);
            return false;
        },
        timeoutMs);
    return reading;
}

} // namespace velmo::endtoend
