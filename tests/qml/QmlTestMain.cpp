#include <QCoreApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTranslator>
#include <QtQuickTest>
#include "TFakeMouseCursorController.h"
#include "TKeyEventSender.h"
#include "gamewindow/QmlTypeRegistration.h"
#include "velmoshared/RootContextPropertyNames.h"
#include "velmoshared/resourceshelper/ImageProviders.h"
#include "velmoshared/resourceshelper/ResourcePacks.h"

namespace velmo::testsupport {

/// Prepares every QML test as the client prepares its window: the graphics pack and the types
/// before the first view, the English texts, the image providers and the window-wide objects
/// (fakes here) in the engine's root context.
class TQmlTestSetup : public QObject
{
    Q_OBJECT
public Q_SLOTS:
    void applicationAvailable()
    {
        // The render loop the client runs by default: its animations follow the wall clock.
        // The threaded loop steps them a frame's time per frame, and a virtual display swaps
        // faster than its stated rate: a bar then runs down about half as fast again.
        if (!qEnvironmentVariableIsSet("QSG_RENDER_LOOP")) {
            qputenv("QSG_RENDER_LOOP", "basic");
        }
        shared::registerResourcesBinaryFiles({QStringLiteral("graphics")});
        gamewindow::registerQmlTypes();
        if (m_English.load(QStringLiteral("client.en"), QCoreApplication::applicationDirPath())) {
            QCoreApplication::installTranslator(&m_English);
        }
    }
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        shared::registerImageProviders(engine);
        engine->rootContext()->setContextProperty(shared::rootcontext::MouseCursorController,
                                                  new TFakeMouseCursorController(engine));
        engine->rootContext()->setContextProperty(QStringLiteral("keyEventSender"), new TKeyEventSender(engine));
        // Where the view tests leave a picture of every view, for a person to look at; empty
        // for none.
        engine->rootContext()->setContextProperty(QStringLiteral("screenshotFolder"),
                                                  qEnvironmentVariable("VELMO_SCREENSHOT_DIR"));
    }

private:
    QTranslator m_English;
};

} // namespace velmo::testsupport

QUICK_TEST_MAIN_WITH_SETUP(velmo_qml_tests, velmo::testsupport::TQmlTestSetup)

#include "QmlTestMain.moc"
