#pragma once
#include <exception>
#include <string>
#include <signal.h>
#include <QString>
namespace velmo::shared {

/// Catches this process's fatal signals (SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT) and
/// std::terminate, and writes a text dump of the crashing thread as "<id>.dmp" into a folder:
/// the signal, the fault address, the thread id and the return addresses with their module
/// and offset. It never writes memory contents: memory reachable from the stack can hold
/// passwords and session keys, and dumps are kept on disk and uploaded.
///
/// Signal dispositions are process-wide, so one writer is active at a time: creating a
/// second one replaces the first, and destroying the active one restores what was there
/// before it. The handler runs on an alternate stack (installed for the constructing thread,
/// so a stack overflow there still gets its dump) and calls only async-signal-safe functions.
class TCrashDumpWriter
{
public:
    /// Runs inside the signal handler once the dump is written (or failed to be); must be
    /// async-signal-safe. True means the crash was handled: the process then dies with the
    /// signal's default action; false hands the signal on to whatever handled it before.
    using TDumpWrittenCallback = bool (*)(const char *dumpFolder, const char *dumpId, void *context, bool dumpWritten);

    TCrashDumpWriter(const QString &dumpFolder, TDumpWrittenCallback callback, void *context);
    ~TCrashDumpWriter();
    TCrashDumpWriter(const TCrashDumpWriter &) = delete;
    TCrashDumpWriter &operator=(const TCrashDumpWriter &) = delete;

    /// The id the next dump is written under, fixed at construction.
    const std::string &dumpId() const { return m_DumpId; }

private:
    static constexpr int SignalCount = 5;

    static void onSignal(int signalNumber, siginfo_t *info, void *userContext);
    [[noreturn]] static void onTerminate();
    bool handleCrash(int signalNumber, const siginfo_t *info);
    void restorePreviousAction(int signalNumber);

    std::string m_DumpFolder;
    std::string m_DumpId;
    std::string m_DumpPath;
    std::string m_TemporaryDumpPath;
    TDumpWrittenCallback m_Callback;
    void *m_pContext;
    struct sigaction m_PreviousActions[SignalCount] = {};
    std::terminate_handler m_PreviousTerminateHandler = nullptr;
};

} // namespace velmo::shared
