#include <cstdio>
#include <exception>
#include <QDebug>
#include <QtGlobal>
#include "client/TGameApplication.h"

int main(int argc, char **argv)
{
    // Registered by a static initialiser already; again here in case a linker dropped it. A
    // second registration of the same data does nothing.
    Q_INIT_RESOURCE(qmlcomponents);
    try {
        velmo::client::TGameApplication application(argc, argv);
        if (!application.loadClientWindow()) {
            return 2; // logged: an event loop without a window would never end
        }
        return application.exec();
    } catch (const std::exception &error) {
        // Also on standard error: before the log is set up, or for someone starting the client
        // from a terminal, this is the only trace.
        qCritical() << "Start-up failed:" << error.what();
        std::fprintf(stderr, "Start-up failed: %s\n", error.what());
        return 1;
    }
}
