// libFuzzer's start-up hook, linked into every target: the one Qt application object of the run
// (event loops, timers, logging categories) and a quiet log. Millions of refused inputs would
// drown the run in debug, info and warning lines and slow it down; critical and fatal messages
// still reach the default handler, as they point at a fault rather than at a refused input.
#include <QCoreApplication>
#include <QtGlobal>

namespace {

QtMessageHandler s_DefaultHandler = nullptr;

void passOnCriticalMessages(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg) {
        s_DefaultHandler(type, context, message);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication application(*argc, *argv);
    s_DefaultHandler = qInstallMessageHandler(passOnCriticalMessages);
    return 0;
}
