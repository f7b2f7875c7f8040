// Crashes on purpose in the way its arguments say, with the crash handler installed, so the
// tests can look at what the handler leaves behind.
//   velmo_crash_helper <dump folder> <segv|bus|ill|fpe|abrt|terminate|overflow> [in-game|left-game]
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <unistd.h>
#include <QString>
#include "velmoshared/HardwareIdentity.h"
#include "velmoshared/TCrashHandler.h"
#include "velmoshared/VersionConstants.h"

namespace {
using velmo::shared::TCrashHandler;
namespace crashkeys = velmo::shared::crashkeys;

void fillCrashData(TCrashHandler &handler, const QString &mode)
{
    handler.setCrashData(crashkeys::ProductName, velmo::shared::version::ProductName);
    handler.setCrashData(crashkeys::Version, crashkeys::VersionPattern.arg(velmo::shared::version::ClientVersion,
                                                                           velmo::shared::version::BuildNumber));
    handler.setCrashData(crashkeys::HardwareID, velmo::shared::hardwareId());
    handler.setCrashData(crashkeys::OperatingSystem, QStringLiteral("Test OS \"quoted\"\n2"));
    handler.setCrashData(crashkeys::EngineID, QStringLiteral("3"));
    if (mode == QLatin1String("in-game") || mode == QLatin1String("left-game")) {
        handler.setCrashData(crashkeys::Character, QStringLiteral("Sir Ærwyn"));
        handler.setCrashData(crashkeys::Server, QStringLiteral("Velmora"));
        for (int x = 32000; x < 32100; ++x) {
            handler.setCrashData(crashkeys::Position, crashkeys::PositionPattern.arg(x).arg(31000).arg(7));
        }
    }
    if (mode == QLatin1String("left-game")) {
        handler.removeCrashData(crashkeys::Character);
        handler.removeCrashData(crashkeys::Server);
        handler.removeCrashData(crashkeys::Position);
    }
}

[[gnu::noinline]] int recurse(volatile int depth)
{
    volatile char frame[1024];
    frame[0] = static_cast<char>(depth);
    // Never negative in practice; the test only keeps the compiler from seeing a loop.
    return depth < 0 ? 0 : recurse(depth + 1) + frame[0];
}

void crashWith(const char *kind, const char *folder)
{
    if (std::strcmp(kind, "segv") == 0) {
        volatile int *volatile nowhere = nullptr;
        *nowhere = 1;
    } else if (std::strcmp(kind, "bus") == 0) {
        // Touching a mapped page beyond the end of its file raises SIGBUS.
        const std::string path = std::string(folder) + "/empty.bin";
        const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC, 0600);
        auto *page = static_cast<volatile char *>(::mmap(nullptr, 4096, PROT_READ, MAP_SHARED, fd, 0));
        std::printf("%d\n", page[0]);
    } else if (std::strcmp(kind, "ill") == 0) {
#if defined(__x86_64__) || defined(__i386__)
        asm volatile("ud2");
#else
        ::raise(SIGILL);
#endif
    } else if (std::strcmp(kind, "fpe") == 0) {
        // Both operands opaque, or the compiler replaces the division by a comparison.
        volatile int numerator = 7;
        volatile int zero = 0;
        volatile int quotient = numerator / zero;
        std::printf("%d\n", quotient);
    } else if (std::strcmp(kind, "abrt") == 0) {
        std::abort();
    } else if (std::strcmp(kind, "terminate") == 0) {
        throw std::runtime_error("nobody catches this");
    } else if (std::strcmp(kind, "overflow") == 0) {
        std::printf("%d\n", recurse(0));
    }
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <dump folder> <crash kind> [in-game|left-game]\n", argv[0]);
        return 2;
    }
    TCrashHandler &handler = TCrashHandler::instance();
    handler.install(QString::fromLocal8Bit(argv[1]));
    fillCrashData(handler, argc > 3 ? QString::fromLocal8Bit(argv[3]) : QString());
    handler.clearStartUpFlag();
    crashWith(argv[2], argv[1]);
    return 3; // the crash did not happen
}
