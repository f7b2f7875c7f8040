// libFuzzer's start-up hook for the targets that run Qt code: one application object for the
// whole run (event loops, timers), and no log output, which would only slow the runs down.
#include <QCoreApplication>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication application(*argc, *argv);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    return 0;
}
