#pragma once
#include <QCoreApplication>
#include <QtGlobal>
namespace velmo::fuzz {

/// The Qt application the code under test expects (event loop, logging categories), made once
/// per fuzzer process; logging is silenced, as millions of refused inputs would drown the run.
inline void ensureApplication()
{
    static int argc = 1;
    static char name[] = "velmo-fuzzer";
    static char *argv[] = {name, nullptr};
    static const bool quiet = (qputenv("QT_LOGGING_RULES", "*.debug=false;*.info=false;*.warning=false"), true);
    static QCoreApplication application(argc, argv);
    (void)quiet;
}

} // namespace velmo::fuzz
