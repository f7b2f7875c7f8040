#include <cstdio>
#include <exception>
#include <QDebug>
#include <QtGlobal>
#include "client/TGameApplication.h"
#include "client/TX11KeyboardState.h"
#include "shared/Logging.h"

int main(int argc, char **argv)
{
    // Registered by a static initialiser already; again here in case a linker dropped it. A
    // second registration of the same data does nothing.
    Q_INIT_RESOURCE(qmlcomponents);
    velmo::client::TX11KeyboardState::followDisplayArgument(argc, argv);
    try {
        velmo::client::TGameApplication application(argc, argv);
        if (!application.loadClientWindow()) {
            return 2; // logged: an event loop without a window would never end
        }
        return application.exec();
    } catch (const std::exception &error) {
        // Once on standard error, for someone starting the client from a terminal: before the
        // log is set up Qt's own handler writes there, so the message goes to the log only once
        // the log takes Qt's messages.
        if (velmo::shared::isLoggingConfigured()) {
            qCritical() << "Start-up failed:" << error.what();
        }
        std::fprintf(stderr, "Start-up failed: %s\n", error.what());
        return 1;
    }
}
