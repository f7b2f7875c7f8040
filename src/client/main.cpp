#include <exception>
#include <QDebug>
#include "client/TGameApplication.h"

int main(int argc, char **argv)
{
    try {
        velmo::client::TGameApplication application(argc, argv);
        if (!application.loadClientWindow()) {
            return 2; // logged: an event loop without a window would never end
        }
        return application.exec();
    } catch (const std::exception &error) {
        qCritical() << "Start-up failed:" << error.what();
        return 1;
    }
}
