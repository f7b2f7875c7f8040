// The chat console as the player sees it, in a shown window with a full local chat of 2,000
// lines: a busy channel's 20 lines a second must leave the window at 60 frames a second, and a
// change of the console's width, after which every line is laid out anew, must take less than
// 100 ms until the next frame is on the screen. Run under Xvfb: the window is real.
#include <memory>
#include <benchmark/benchmark.h>
#include <QDateTime>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTranslator>
#include "config/TClientOptions.h"
#include "chat/TChatChannel.h"
#include "chat/TLocalChatChannelIdentifier.h"
#include "gamewindow/chat/TChatChannelController.h"
#include "gamewindow/QmlTypeRegistration.h"
#include "velmoshared/resourceshelper/ResourcePacks.h"

using namespace velmo;

namespace {

constexpr int BacklogLines = 2000;

/// The console in a window, showing a full channel through the channel model.
struct TShownConsole
{
    TShownConsole()
        : m_pChannel(std::make_shared<chat::TChatChannel>(BacklogLines,
                                                          std::make_shared<chat::TLocalChatChannelIdentifier>())),
          m_Lines(std::make_shared<config::TClientOptions>(nullptr))
    {
        for (int index = 0; index < BacklogLines; ++index) {
            addLine();
        }
        QQmlComponent component(&m_Engine, QUrl(QStringLiteral("qrc:/qml/Chat.qml")));
        m_pConsole.reset(qobject_cast<QQuickItem *>(component.create()));
        if (!m_pConsole) {
            qFatal("%s", qPrintable(component.errorString()));
        }
        m_pConsole->setParentItem(m_Window.contentItem());
        m_pConsole->setSize(QSizeF(800, 200));
        m_Window.resize(800, 200);
        m_Window.show();
        // As the chat controller connects the console.
        QObject::connect(&m_Lines, SIGNAL(scrollViewToEnd()), m_pConsole.get(), SLOT(onTriggerScrollChatListToEnd()));
        m_pConsole->setProperty("chatChannelModel", QVariant::fromValue<QObject *>(&m_Lines));
        m_Lines.setChatChannel(m_pChannel);
        QObject::connect(&m_Window, &QQuickWindow::frameSwapped, &m_Window, [this] { ++m_Frames; });
        waitForFrames(3);
    }

    void addLine()
    {
        m_pChannel->addEntry(chat::TChatEntry(QDateTime(), QColor(240, 240, 0), QStringLiteral("Gerda"), 20,
                                              QStringLiteral("Selling a magic sword & a shield <cheap>, write me! %1")
                                                  .arg(++m_Statement),
                                              m_Statement));
    }
    void waitForFrames(int Count)
    {
        const int until = m_Frames + Count;
        QElapsedTimer waited;
        waited.start();
        while (m_Frames < until) {
            if (waited.elapsed() > 10000) {
                qFatal("The window draws no frames");
            }
            m_Window.update();
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
    }

    QQmlEngine m_Engine;
    QQuickWindow m_Window;
    std::shared_ptr<chat::TChatChannel> m_pChannel;
    gamewindow::TChatChannelController m_Lines;
    std::unique_ptr<QQuickItem> m_pConsole;
    quint32 m_Statement = 0;
    int m_Frames = 0;
};

// One second of a busy channel: a line every 50 ms while the window keeps drawing. The counter
// "fps" is the frames the window swapped in that second.
void BM_ChatConsoleOneSecondAt20LinesPerSecond(benchmark::State &state)
{
    TShownConsole console;
    double frames = 0;
    for (auto _ : state) {
        const int framesBefore = console.m_Frames;
        QElapsedTimer second;
        second.start();
        qint64 nextLineAt = 0;
        while (second.elapsed() < 1000) {
            if (second.elapsed() >= nextLineAt) {
                console.addLine();
                nextLineAt += 50;
            }
            console.m_Window.update();
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        frames += console.m_Frames - framesBefore;
    }
    state.counters["fps"] = benchmark::Counter(frames / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_ChatConsoleOneSecondAt20LinesPerSecond)->Unit(benchmark::kMillisecond)->Iterations(3);

// The console narrower or wider by 100 pixels: the model measures every line anew and the list
// lays out what shows, until the frame with the new width is on the screen.
void BM_ChatConsoleWidthChange(benchmark::State &state)
{
    TShownConsole console;
    bool narrow = false;
    for (auto _ : state) {
        narrow = !narrow;
        console.m_pConsole->setWidth(narrow ? 700 : 800);
        console.waitForFrames(1);
    }
    state.counters["rows"] = console.m_Lines.rowCount();
}
BENCHMARK(BM_ChatConsoleWidthChange)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication application(argc, argv);
    QTranslator english;
    if (english.load(QGuiApplication::applicationDirPath() + QStringLiteral("/client.en.qm"))) {
        QGuiApplication::installTranslator(&english);
    }
    shared::registerResourcesBinaryFiles({QStringLiteral("graphics")});
    gamewindow::registerQmlTypes();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
