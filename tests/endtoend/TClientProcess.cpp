/*
 * Runs the real client as a separate process and steers it as a user would, with xdotool for keys
 * and pointer and XCB for screenshots and the close request. start() lays out a folder with the
 * program, its data and its configuration; waitForWindow() must follow, since it finds the window
 * id that input and screenshots depend on. That id is 0 before then and after stop(), and focus()
 * refuses it, which makes the input methods that call it fail. The client's output gathers in one
 * log, which the destructor searches for QML warnings.
 */
#include "TClientProcess.h"
#include <signal.h>
#include <unistd.h>
#include <algorithm>
#include <cstdlib>
#include <xcb/xcb.h>
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include "support/TEventLoop.h"
#include "support/TGeneratedAssets.h"
#include "QmlWarnings.h"
#include "TScreenAnalysis.h"

namespace velmo::endtoend {
namespace {

// Applies separately to starting xdotool and to its finishing, and so also limits the pauses a
// single command line may contain.
constexpr int XdotoolTimeoutMs = 5000;
constexpr int KeyDelayMs = 30;

/// A hard link where the file system allows it (the program is large), else a copy.
bool placeFile(const QString &from, const QString &to)
{
    // Neither link() nor QFile::copy() replaces an existing file, so one left by an earlier start
    // has to go first.
    QFile::remove(to);
    return ::link(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0 || QFile::copy(from, to);
}

xcb_atom_t atom(xcb_connection_t *connection, const char *name)
{
    // The 0 asks the server to create the name if it does not know it yet, so XCB_ATOM_NONE comes
    // back only when the request fails.
    const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(connection, 0, static_cast<quint16>(qstrlen(name)), name);
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t value = reply != nullptr ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
    free(reply);
    return value;
}

/// The window's pixels as 32-bit little-endian words of 0xRRGGBB, which is how a 24-bit X
/// display keeps them; a null image for any other layout or a failed read.
QImage rgb32Image(const xcb_setup_t &setup, const xcb_get_image_reply_t *reply, int width, int height)
{
    const int bytes = width * height * 4;
    // The length check also guards the image built below, which reads width * height * 4 bytes:
    // 100 by 50 pixels need 20000.
    if (reply == nullptr || reply->depth != 24 || setup.image_byte_order != XCB_IMAGE_ORDER_LSB_FIRST ||
        xcb_get_image_data_length(reply) != bytes) {
        return {};
    }
    // The inner QImage only borrows the reply's memory, which the caller frees right after, so
    // copy() has to give the result pixels of its own.
    return QImage(xcb_get_image_data(reply), width, height, width * 4, QImage::Format_RGB32).copy();
}

/// xdotool's words that move the pointer to a point of the window and give it time to arrive.
QStringList pointerMove(const QString &window, const QPoint &point, const char *pauseSeconds)
{
    return {QStringLiteral("mousemove"), QStringLiteral("--window"), window, QString::number(point.x()),
            QString::number(point.y()), QStringLiteral("sleep"), QString::fromLatin1(pauseSeconds)};
}

} // namespace

TClientProcess::TClientProcess() = default;

TClientProcess::~TClientProcess()
{
    // The program is ended first, so that nothing more is written to the log while it is read.
    stop();
    const QStringList warnings = qmlWarnings(readLog());
    if (!warnings.isEmpty()) {
        // Marks the running test as failed without leaving the destructor, so the object has to be
        // destroyed before its test ends.
        ADD_FAILURE() << "the client logged QML warnings:\n" << warnings.join(QLatin1Char('\n')).toStdString();
    }
}

void TClientProcess::stop()
{
    if (isRunning()) {
        // kill() sends SIGKILL, which also ends a program that freeze() has stopped; a polite
        // request would stay pending there.
        m_Process.kill();
        m_Process.waitForFinished(5000);
    }
    // Forgets the window, so after a restart waitForWindow() has to find the new one before any
    // input is sent.
    m_Window = 0;
}

bool TClientProcess::start(const QByteArray &configIni)
{
    QDir().mkpath(m_Layout.binPath());
    const QString sanitized = qEnvironmentVariable("VELMO_SANITIZED_CLIENT");
    // A program set on the object wins over the environment variable, and that one over the path
    // built in.
    const QString program = !m_Program.isEmpty() ? m_Program
                            : !sanitized.isEmpty() ? sanitized
                                                   : QStringLiteral(VELMO_CLIENT_PROGRAM);
    for (const QString &file : {program, QStringLiteral(VELMO_GRAPHICS_PACK_FILE),
                                QStringLiteral(VELMO_ENGLISH_QM_FILE)}) {
        // Files keep their own names here, while the start below asks for velmoclient, so
        // whichever program is chosen must carry that file name.
        if (!placeFile(file, m_Layout.binPath() + QLatin1Char('/') + QFileInfo(file).fileName())) {
            return false;
        }
    }
    testsupport::copyGeneratedAssets(m_Layout.path(QStringLiteral("assets")));
    m_Layout.writeFile(QStringLiteral("conf/config.ini"), configIni);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"http_proxy", "https_proxy", "HTTP_PROXY", "HTTPS_PROXY", "all_proxy", "ALL_PROXY",
                             "VELMO_TEST_USE_DISPLAY"}) {
        // Proxy settings of the machine could lead the client's connections away from the local
        // servers.
        environment.remove(QString::fromLatin1(name));
    }
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    // Inserted last, so a test's own settings override the inherited ones and the platform set
    // above.
    environment.insert(m_ExtraEnvironment);
    m_Process.setProcessEnvironment(environment);
    // Appended: a warning of an earlier run is still there when the test ends.
    m_Process.setStandardOutputFile(m_Layout.path(QStringLiteral("client-output.txt")), QIODevice::Append);
    m_Process.setProcessChannelMode(QProcess::MergedChannels);
    m_Process.start(m_Layout.binPath() + QStringLiteral("/velmoclient"), QStringList());
    // True means that the process runs, not that it has a window.
    return m_Process.waitForStarted(10000);
}

bool TClientProcess::waitForWindow(int timeoutMs)
{
    const bool found = testsupport::waitUntil(
        [this] {
            QByteArray output;
            // A search without a match makes xdotool fail, which here only means trying again. If
            // the client has died, the wait runs to its timeout.
            if (!isRunning() ||
                !xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                          QString::number(m_Process.processId())},
                         &output)) {
                return false;
            }
            const QList<QByteArray> windows = output.trimmed().split('\n');
            // The search prints one id per line and the last is taken. Text that is not a number
            // gives 0, which counts as not found.
            m_Window = windows.last().toUInt();
            return m_Window != 0;
        },
        timeoutMs);
    return found && focus();
}

QString TClientProcess::windowTitle() const
{
    QByteArray output;
    xdotool({QStringLiteral("getwindowname"), QString::number(m_Window)}, &output);
    // Empty when xdotool fails, for instance because no window has been found.
    return QString::fromUtf8(output).trimmed();
}

std::optional<QImage> TClientProcess::settledScreen(int timeoutMs, const std::function<QRect(const QImage &)> &part) const
{
    QImage window;
    const bool held = settled(
                          [&](const QImage &grabbed) -> std::optional<QImage> {
                              // Keeps the whole window even when only a part is compared, so the
                              // caller gets the full picture that belongs to the last part seen.
                              window = grabbed;
                              if (grabbed.isNull()) {
                                  return std::nullopt;
                              }
                              // With a part given, only that part has to hold still, and the
                              // colour check below is skipped.
                              if (part) {
                                  return grabbed.copy(part(grabbed));
                              }
                              // A window with 20 colours or fewer counts as not drawn yet. Without
                              // this, a blank window that holds still would pass for a settled
                              // screen.
                              constexpr int DrawnColours = 20;
                              if (TScreenAnalysis(grabbed).distinctColours(grabbed.rect()) <= DrawnColours) {
                                  return std::nullopt;
                              }
                              return grabbed;
                          },
                          timeoutMs)
                          .has_value();
    return held ? std::optional<QImage>(window) : std::nullopt;
}

void TClientProcess::saveScreenshot(const QString &name) const
{
    const QString folder = qEnvironmentVariable("VELMO_SCREENSHOT_DIR");
    if (!folder.isEmpty()) {
        // The folder has to exist already, as QImage::save() does not create it.
        grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
    }
}

QImage TClientProcess::grab() const
{
    // Read from the X display itself, not through this program's screen: a test program started
    // by hand, without the display setting CTest gives, draws offscreen, where no window of
    // another program can be grabbed.
    QImage image;
    // The display comes from DISPLAY. xcb_connect() returns an object even on failure, which is
    // why the error is asked for separately and the disconnect below runs on either path.
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (m_Window != 0 && xcb_connection_has_error(connection) == 0) {
        xcb_get_geometry_reply_t *geometry =
            xcb_get_geometry_reply(connection, xcb_get_geometry(connection, m_Window), nullptr);
        if (geometry != nullptr) {
            // The reply is null when the server refuses, as it does for a window that is not
            // viewable; rgb32Image() then gives a null image.
            xcb_get_image_reply_t *reply =
                xcb_get_image_reply(connection,
                                    xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, m_Window, 0, 0,
                                                  geometry->width, geometry->height, ~0U),
                                    nullptr);
            image = rgb32Image(*xcb_get_setup(connection), reply, geometry->width, geometry->height);
            free(reply);
        }
        free(geometry);
    }
    xcb_disconnect(connection);
    return image;
}

bool TClientProcess::resize(const QSize &size)
{
    // True means that xdotool passed the request on; the client may still be drawing at the old
    // size.
    return m_Window != 0 && xdotool({QStringLiteral("windowsize"), QString::number(m_Window),
                                     QString::number(size.width()), QString::number(size.height())});
}

bool TClientProcess::typeText(const QString &text)
{
    return focus() && xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QString::number(KeyDelayMs), text});
}

bool TClientProcess::keyClick(const QString &keySequence)
{
    return focus() && xdotool({QStringLiteral("key"), keySequence});
}

bool TClientProcess::keyClicks(const QStringList &keySequences, int pauseMs)
{
    // The keys go out in a single xdotool call, so no process start comes between them and pauseMs
    // sets their pace.
    return focus() &&
           xdotool(QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QString::number(pauseMs)} + keySequences);
}

bool TClientProcess::keyDown(const QString &key)
{
    // The key stays down until keyUp() is called for it.
    return focus() && xdotool({QStringLiteral("keydown"), key});
}

bool TClientProcess::keyUp(const QString &key)
{
    // The release goes where the press went, whether or not the program is running.
    return xdotool({QStringLiteral("keyup"), key});
}

bool TClientProcess::freeze()
{
    // Stopped in the middle of its work, the program would finish after thaw() what it had begun
    // before: it is stopped again until its main thread was waiting for something to do.
    const auto pid = static_cast<pid_t>(m_Process.processId());
    // The main thread's id equals the process id, hence the same number twice.
    const QString task = QStringLiteral("/proc/%1/task/%1/").arg(pid);
    // Opens the file anew for each look, because its content changes with the thread. A failed
    // read gives an empty array, which matches none of the conditions below.
    const auto read = [&task](const char *File) {
        QFile file(task + QLatin1String(File));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    for (int attempt = 0; attempt < 1000 && isRunning(); ++attempt) {
        if (::kill(pid, SIGSTOP) != 0) {
            return false;
        }
        // The stat's third field is the thread's state, T once it has stopped.
        const bool stopped = testsupport::waitUntil([&] { return read("stat").split(' ').value(2) == "T"; }, 5000);
        // The system call it is in, and the number of files it waits on: the event loop's poll
        // (7, or ppoll 271) waits on several; a round trip to the X server, on its one connection.
        const QList<QByteArray> call = read("syscall").split(' ');
        // The line holds the call's number and then its arguments in hexadecimal. Field 1 is the
        // address of the list and field 2 its length, so "7 0x7f10 0x3" is a poll on three files
        // and is accepted.
        const bool polls = call.value(0) == "7" || call.value(0) == "271";
        if (stopped && polls && call.value(2).toULongLong(nullptr, 16) > 1) {
            return true;
        }
        ::kill(pid, SIGCONT);
        ::usleep(static_cast<useconds_t>(attempt % 7) * 1000);
    }
    // Reached when the attempts run out or the program has ended. Each failed attempt let the
    // program go on, so it is not left stopped.
    return false;
}

bool TClientProcess::thaw()
{
    return isRunning() && ::kill(static_cast<pid_t>(m_Process.processId()), SIGCONT) == 0;
}

bool TClientProcess::click(const QPoint &inWindow, int button)
{
    // clickAt() ends with the word "click", so the button number must come next.
    return focus() && xdotool(clickAt(inWindow) + QStringList{QString::number(button)});
}

bool TClientProcess::clickBurst(const QPoint &inWindow, int clicks, int gapMs)
{
    // xdotool expects the options of a click before its button, so the 1 for the left button
    // stands last.
    return focus() && xdotool(clickAt(inWindow) + QStringList{QStringLiteral("--repeat"), QString::number(clicks),
                                                               QStringLiteral("--delay"), QString::number(gapMs),
                                                               QStringLiteral("1")});
}

QStringList TClientProcess::clickAt(const QPoint &inWindow) const
{
    return {QStringLiteral("mousemove"), QStringLiteral("--window"), QString::number(m_Window),
            QString::number(inWindow.x()), QString::number(inWindow.y()), QStringLiteral("click")};
}

bool TClientProcess::drag(const QPoint &from, const QPoint &to)
{
    const QString window = QString::number(m_Window);
    const auto moveTo = [&](const QPoint &point) { return pointerMove(window, point, "0.2"); };
    // Past the drag threshold first, then halfway, then onto the target.
    const QPoint pastThreshold = from + (to - from) / std::max(1, (to - from).manhattanLength() / 12);
    const QStringList arguments = moveTo(from) + QStringList{QStringLiteral("mousedown"), QStringLiteral("1")} +
                                  moveTo(pastThreshold) + moveTo((from + to) / 2) + moveTo(to) +
                                  QStringList{QStringLiteral("mouseup"), QStringLiteral("1")};
    // Press, moves and release form one command line, so no other call can take the pointer in
    // between, and the four pauses of 0.2 s fit the time limit.
    return focus() && xdotool(arguments);
}

bool TClientProcess::dragThrough(const QPoint &from, const QPoint &to)
{
    constexpr int StepPixels = 4;
    // The longer axis sets the number of steps: 40 by 12 pixels make 10 steps. At least one step
    // remains when both points are the same, which keeps the division below defined.
    const int steps = std::max(1, std::max(std::abs(to.x() - from.x()), std::abs(to.y() - from.y())) / StepPixels);
    const QString window = QString::number(m_Window);
    QStringList arguments =
        pointerMove(window, from, "0.1") + QStringList{QStringLiteral("mousedown"), QStringLiteral("1")};
    for (int step = 1; step <= steps; ++step) {
        // Multiplying before dividing keeps rounding errors from adding up, and the last step
        // lands exactly on the target. The pauses count against xdotool's time limit: 400 pixels
        // make 100 steps, which is 3 s, plus 0.3 s for the ends.
        arguments += pointerMove(window, from + (to - from) * step / steps, "0.03");
    }
    arguments += pointerMove(window, to, "0.2") + QStringList{QStringLiteral("mouseup"), QStringLiteral("1")};
    return focus() && xdotool(arguments);
}

bool TClientProcess::waitForExit(int timeoutMs)
{
    return testsupport::waitUntil([this] { return !isRunning(); }, timeoutMs);
}

int TClientProcess::exitCode() const
{
    // Gives -1 while the program runs and after it crashed or was killed, so 0 means that it ended
    // by itself without an error.
    return isRunning() || m_Process.exitStatus() != QProcess::NormalExit ? -1 : m_Process.exitCode();
}

bool TClientProcess::requestClose()
{
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection) != 0) {
        xcb_disconnect(connection);
        return false;
    }
    // This is the message a window manager sends when the user presses the close button. The
    // client may still ask or refuse, so waitForExit() has to tell whether it went.
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = m_Window;
    event.type = atom(connection, "WM_PROTOCOLS");
    event.data.data32[0] = atom(connection, "WM_DELETE_WINDOW");
    event.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(connection, 0, m_Window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&event));
    // A round trip, so that the server has delivered the event before the connection closes.
    free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    const bool sent = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return sent;
}

QString TClientProcess::logFile() const
{
    return m_Layout.path(QStringLiteral("client-output.txt"));
}

QString TClientProcess::readLog() const
{
    return QString::fromUtf8(m_Layout.readFile(QStringLiteral("client-output.txt")));
}

bool TClientProcess::xdotool(const QStringList &arguments, QByteArray *output) const
{
    // The event loop runs while xdotool works: the local world lives in this process.
    QProcess process;
    // Waiting with waitForFinished() would block this process, and with it the server the client
    // may be waiting for; waitUntil() keeps both going.
    process.start(QStringLiteral("xdotool"), arguments);
    if (!process.waitForStarted(XdotoolTimeoutMs) ||
        !testsupport::waitUntil([&] { return process.state() == QProcess::NotRunning; }, XdotoolTimeoutMs)) {
        process.kill();
        process.waitForFinished(1000);
        return false;
    }
    if (output != nullptr) {
        *output = process.readAllStandardOutput();
    }
    // A crash and an exit code other than 0 both count as failure, though any output has been
    // handed over by then.
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

bool TClientProcess::focus()
{
    // Keys go to whichever window has the focus, so the input methods call this before each
    // command.
    return m_Window != 0 && xdotool({QStringLiteral("windowfocus"), QString::number(m_Window)});
}

} // namespace velmo::endtoend
