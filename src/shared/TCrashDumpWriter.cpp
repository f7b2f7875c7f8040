#include "TCrashDumpWriter.h"
#include <atomic>
#include <cstdint>
#include <iterator>
#include <execinfo.h>
#include <unistd.h>
#include <QUuid>
#include "shared/SignalSafeIo.h"
#include "shared/SignalSafeModuleMap.h"

namespace velmo::shared {
namespace {

const int FatalSignals[] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT};
constexpr int MaxFrames = 64;

std::atomic<TCrashDumpWriter *> s_pActiveWriter{nullptr};
std::atomic<bool> s_TerminateCalled{false};
std::atomic<long> s_HandlingThread{0};

// Static so that the handler needs almost no stack and allocates nothing. The alternate stack
// is never freed: a thread may still have it set when the writer goes away.
alignas(16) char s_AlternateStack[128 * 1024];
char s_DumpText[64 * 1024];
void *s_Frames[MaxFrames];
std::uintptr_t s_Addresses[MaxFrames];
signalsafe::TModuleLocation s_Modules[MaxFrames];

const char *signalName(int signalNumber)
{
    switch (signalNumber) {
    case SIGSEGV: return "SIGSEGV";
    case SIGBUS: return "SIGBUS";
    case SIGILL: return "SIGILL";
    case SIGFPE: return "SIGFPE";
    case SIGABRT: return "SIGABRT";
    default: return "unknown";
    }
}

int signalIndex(int signalNumber)
{
    for (int i = 0; i < static_cast<int>(std::size(FatalSignals)); ++i) {
        if (FatalSignals[i] == signalNumber) {
            return i;
        }
    }
    return -1;
}

void useAlternateStack()
{
    stack_t stack {};
    stack.ss_sp = s_AlternateStack;
    stack.ss_size = sizeof s_AlternateStack;
    stack.ss_flags = 0;
    ::sigaltstack(&stack, nullptr);
}

void formatDump(signalsafe::TFixedText &text, int signalNumber, const siginfo_t *info, int frameCount)
{
    text.append("Signal: ").appendDecimal(static_cast<std::uint64_t>(signalNumber)).append(" ");
    text.append(signalName(signalNumber)).append("\n");
    if (signalNumber == SIGABRT && s_TerminateCalled.load()) {
        text.append("Cause: std::terminate\n");
    }
    text.append("Fault address: ").appendHex(reinterpret_cast<std::uintptr_t>(info ? info->si_addr : nullptr));
    text.append("\nThread: ").appendDecimal(static_cast<std::uint64_t>(signalsafe::currentThreadId()));
    text.append("\nFrames:\n");
    for (int i = 0; i < frameCount; ++i) {
        text.append("#").appendDecimal(static_cast<std::uint64_t>(i)).append(" ").appendHex(s_Addresses[i]);
        if (s_Modules[i].m_Found) {
            text.append(" ").append(s_Modules[i].m_Path).append("+").appendHex(s_Modules[i].m_Offset);
        } else {
            text.append(" ?");
        }
        text.append("\n");
    }
}

} // namespace

TCrashDumpWriter::TCrashDumpWriter(const QString &dumpFolder, TDumpWrittenCallback callback, void *context)
    : m_DumpFolder(dumpFolder.toLocal8Bit().toStdString()),
      m_DumpId(QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString()),
      m_Callback(callback),
      m_pContext(context)
{
    m_DumpPath = m_DumpFolder + '/' + m_DumpId + ".dmp";
    m_TemporaryDumpPath = m_DumpPath + ".tmp";

    // backtrace() loads the unwinder on its first call, which allocates; do that now rather
    // than inside the handler.
    void *warmUp[1];
    ::backtrace(warmUp, 1);

    useAlternateStack();
    struct sigaction action {};
    action.sa_sigaction = &TCrashDumpWriter::onSignal;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (int signalNumber : FatalSignals) {
        sigaddset(&action.sa_mask, signalNumber);
    }

    TCrashDumpWriter *previous = s_pActiveWriter.exchange(this);
    for (int i = 0; i < SignalCount; ++i) {
        // Taking over from an earlier writer: chain to what was there before it, not to it.
        if (previous) {
            m_PreviousActions[i] = previous->m_PreviousActions[i];
            ::sigaction(FatalSignals[i], &action, nullptr);
        } else {
            ::sigaction(FatalSignals[i], &action, &m_PreviousActions[i]);
        }
    }
    m_PreviousTerminateHandler = previous ? previous->m_PreviousTerminateHandler : std::get_terminate();
    std::set_terminate(&TCrashDumpWriter::onTerminate);
}

TCrashDumpWriter::~TCrashDumpWriter()
{
    TCrashDumpWriter *self = this;
    if (!s_pActiveWriter.compare_exchange_strong(self, nullptr)) {
        return; // replaced by a newer writer, which now owns the dispositions
    }
    for (int i = 0; i < SignalCount; ++i) {
        ::sigaction(FatalSignals[i], &m_PreviousActions[i], nullptr);
    }
    std::set_terminate(m_PreviousTerminateHandler);
}

void TCrashDumpWriter::onTerminate()
{
    // The default handler prints the exception before aborting; keep that, and let the
    // SIGABRT that follows write the dump.
    s_TerminateCalled.store(true);
    TCrashDumpWriter *writer = s_pActiveWriter.load();
    if (writer && writer->m_PreviousTerminateHandler) {
        writer->m_PreviousTerminateHandler();
    }
    std::abort();
}

void TCrashDumpWriter::onSignal(int signalNumber, siginfo_t *info, void *)
{
    const long self = signalsafe::currentThreadId();
    long expected = 0;
    if (!s_HandlingThread.compare_exchange_strong(expected, self) && expected != self) {
        // Another thread is writing its dump and will end the process; do not race it.
        for (;;) {
            ::pause();
        }
    }
    TCrashDumpWriter *writer = s_pActiveWriter.load();
    const bool handled = writer ? writer->handleCrash(signalNumber, info) : false;
    if (writer && !handled) {
        writer->restorePreviousAction(signalNumber);
    } else {
        ::signal(signalNumber, SIG_DFL);
    }
    // A fault raised by the kernel happens again when we return, now meeting the restored
    // disposition; a signal that was sent (abort, kill) has to be sent again.
    if (info == nullptr || info->si_code <= 0) {
        ::raise(signalNumber);
    }
}

bool TCrashDumpWriter::handleCrash(int signalNumber, const siginfo_t *info)
{
    const int frameCount = ::backtrace(s_Frames, MaxFrames);
    for (int i = 0; i < frameCount; ++i) {
        s_Addresses[i] = reinterpret_cast<std::uintptr_t>(s_Frames[i]);
    }
    signalsafe::locateModules(s_Addresses, static_cast<std::size_t>(frameCount), s_Modules);

    signalsafe::TFixedText text(s_DumpText, sizeof s_DumpText);
    formatDump(text, signalNumber, info, frameCount);
    const signalsafe::TChunk chunk{text.data(), text.size()};
    const bool written =
        signalsafe::writeFileReplacing(m_DumpPath.c_str(), m_TemporaryDumpPath.c_str(), &chunk, 1);
    if (m_Callback == nullptr) {
        return written;
    }
    return m_Callback(m_DumpFolder.c_str(), m_DumpId.c_str(), m_pContext, written);
}

void TCrashDumpWriter::restorePreviousAction(int signalNumber)
{
    const int index = signalIndex(signalNumber);
    if (index >= 0) {
        ::sigaction(signalNumber, &m_PreviousActions[index], nullptr);
    } else {
        ::signal(signalNumber, SIG_DFL);
    }
}

} // namespace velmo::shared
