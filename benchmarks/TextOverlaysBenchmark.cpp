// What the texts over the map cost the GUI thread in one frame: ten speech bubbles with the
// four message areas and the NPC's bubble refilled, separated and placed; thirty rising numbers
// on fifteen fields laid out and turned into scene-graph nodes; and the chat handler routing a
// second's worth of 100 spoken lines. A frame at 60 Hz has 16.7 ms for everything; the overlays
// are meant to stay under 1 ms together, and must not create QML objects once their pools exist.
#include <memory>
#include <benchmark/benchmark.h>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQuickView>
#include <QTranslator>
#include "support/TOverlaySessionDouble.h"
#include "support/TManualClock.h"
#include "gamewindow/QmlTypeRegistration.h"
#include "velmoshared/resourceshelper/ResourcePacks.h"
#include "velmoprotobuf/messages-common.pb.h"
#include "velmoprotobuf/server-messages.pb.h"
#include "worldmap/TWorldMapStorage.h"
#include "worldmap/TWorldMapViewport.h"
#include "config/TClientOptions.h"
#include "effects/TEffectStorage.h"
#include "effects/TNumericalEffect.h"
#include "chat/TChatChannelStorage.h"
#include "chat/TChatProtocolMessageHandler.h"
#include "chat/TClientChatEntryFactory.h"
#include "chat/TFontMetricsHelper.h"
#include "chat/TTextOverlayRenderProvider.h"
#include "chat/TTextStorage.h"
#include "chat/TextOverlayFont.h"
#include "renderer/TNumericalEffectRenderProvider.h"
#include "renderer/TRenderVolumeProvider.h"
#include "renderer/TWorldMapCamera.h"
#include "worldmap/items/TNumericalEffectOverlayQuickItem.h"
#include "worldmap/items/TSpeechBubbleOvelayQuickItem.h"

using namespace velmo;

namespace {

const worldmap::TWorldMapCoordinate Centre{100, 100, 7};

/// Gives the benchmark the overlay's paint step, which the scene graph calls otherwise.
class TPaintableNumbers : public worldmap::TNumericalEffectOverlayQuickItem
{
public:
    ~TPaintableNumbers() override { delete m_pRoot; }
    void paint() { m_pRoot = updatePaintNode(m_pRoot, nullptr); }
    QSGNode *m_pRoot = nullptr;
};

/// A session's map around Centre with the camera on it, in a shown 1000 x 800 view.
struct TScene
{
    TScene()
    {
        auto pClock = std::make_shared<testsupport::TManualClock>();
        m_pSession->m_pWorldMapStorage = std::make_shared<worldmap::TWorldMapStorage>(nullptr, pClock);
        auto pViewport = std::make_shared<worldmap::TWorldMapViewport>();
        pViewport->setCenterField(Centre);
        m_pSession->m_pRenderVolumeProvider =
            std::make_shared<renderer::TRenderVolumeProvider>(pViewport, m_pSession->m_pWorldMapStorage);
        m_pSession->m_pRenderVolumeProvider->update();
        m_pSession->m_pCamera->setViewPosition((Centre.getX() + 7) * 32 - 500, (Centre.getY() + 7) * 32 - 400);
        m_pSession->m_pCamera->updateMatrices();
        m_pSession->m_pTextOverlayRenderProvider = std::make_shared<chat::TTextOverlayRenderProvider>(m_pTextStorage);
        m_pSession->m_pNumericalEffectRenderProvider = std::make_shared<renderer::TNumericalEffectRenderProvider>(
            m_pEffects, std::make_shared<chat::TFontMetricsHelper>(chat::defaultTextOverlayFont()),
            m_pSession->m_pWorldMapStorage);
        m_View.resize(1000, 800);
        m_View.show();
    }

    std::shared_ptr<testsupport::TManualClock> m_pClock = std::make_shared<testsupport::TManualClock>();
    std::shared_ptr<chat::TTextStorage> m_pTextStorage = std::make_shared<chat::TTextStorage>(m_pClock);
    std::shared_ptr<effects::TEffectStorage> m_pEffects = std::make_shared<effects::TEffectStorage>(200);
    std::shared_ptr<testsupport::TOverlaySessionDouble> m_pSession =
        std::make_shared<testsupport::TOverlaySessionDouble>();
    QQuickView m_View;
};

void BM_SpeechBubbleOverlayFrame(benchmark::State &state)
{
    TScene scene;
    QQmlComponent component(scene.m_View.engine());
    component.setData("import com.dunmark.qmlcomponents 1.0\nSpeechBubbleOvelay { width: 1000; height: 800 }", QUrl());
    std::unique_ptr<worldmap::TSpeechBubbleOvelayQuickItem> pOverlay(
        qobject_cast<worldmap::TSpeechBubbleOvelayQuickItem *>(component.create()));
    pOverlay->setParentItem(scene.m_View.contentItem());
    pOverlay->createSpeechBubbleComponent();
    pOverlay->setGameSession(scene.m_pSession);
    chat::TTextStorage &texts = *scene.m_pTextStorage;
    for (int i = 0; i < 10; ++i) {
        texts.addSpeechBubbleText(QStringLiteral("Speaker %1").arg(i), chat::ESpeechVolume::Say,
                                  QStringLiteral("Selling a sword and a shield, ask me"), Qt::yellow,
                                  {Centre.getX() - 4 + i % 5, Centre.getY() - 1 + i / 5, 7});
    }
    texts.setStatusLine(QStringLiteral("You are hungry."), Qt::white);
    texts.setInfoText(QStringLiteral("You see a sword."), Qt::green);
    texts.addCentreMessage(QStringLiteral("Welcome to the game."), Qt::white);
    texts.startNpcBubble(QStringLiteral("Sam"), Qt::cyan, Centre);
    texts.addNpcBubbleText(QStringLiteral("Sam"), QStringLiteral("Want to buy a {sword}?"));
    pOverlay->updateTextOverlays();
    const int itemsBefore = pOverlay->childItems().size();
    for (auto _ : state) {
        texts.updateForNextFrame(0);
        pOverlay->updateTextOverlays();
    }
    state.counters["itemsCreatedInLoop"] = pOverlay->childItems().size() - itemsBefore;
}
BENCHMARK(BM_SpeechBubbleOverlayFrame)->Unit(benchmark::kMicrosecond);

void BM_NumericalEffectsFrame(benchmark::State &state)
{
    TScene scene;
    TPaintableNumbers overlay;
    overlay.setSize(QSizeF(1000, 800));
    overlay.setParentItem(scene.m_View.contentItem());
    overlay.setGameSession(scene.m_pSession);
    scene.m_View.grabWindow(); // the scene graph exists from here on, as in a running client
    for (int i = 0; i < 30; ++i) {
        const worldmap::TWorldMapCoordinate field(Centre.getX() - 7 + i % 15, Centre.getY() - 2 + i / 15, 7);
        scene.m_pEffects->addNumericalEffect(std::make_shared<effects::TNumericalEffect>(
            field, static_cast<quint32>(10 + 37 * i), i % 2 ? Qt::red : Qt::white, 200 * (i % 3)));
    }
    qint64 now = 0;
    for (auto _ : state) {
        // Numbers rise a pixel every 50 ms; a frame later most rest where they were.
        scene.m_pEffects->updateNumericalEffects(shared::TMilliseconds(now));
        overlay.paint();
        now = (now + 16) % 600;
    }
}
BENCHMARK(BM_NumericalEffectsFrame)->Unit(benchmark::kMicrosecond);

void BM_OneSecondOfChat(benchmark::State &state)
{
    auto pClock = std::make_shared<testsupport::TManualClock>();
    auto pTexts = std::make_shared<chat::TTextStorage>(pClock);
    auto pChannels =
        std::make_shared<chat::TChatChannelStorage>(1000, std::make_shared<chat::TClientChatEntryFactory>(pClock));
    chat::TChatProtocolMessageHandler handler(std::make_shared<effects::TEffectStorage>(200), pTexts, pChannels,
                                              pClock, std::make_shared<config::TClientOptions>(nullptr), nullptr, {});
    protobuf::protocol::GameserverMessageTalk talk;
    talk.set_mode(protobuf::protocol::EMessageMode_1);
    talk.set_speaker_level(50);
    talk.set_text("Anyone selling a shield near the depot?");
    talk.mutable_position()->set_z(7);
    for (auto _ : state) {
        for (int i = 0; i < 100; ++i) {
            talk.set_speaker_name("Speaker " + std::to_string(i % 20));
            talk.mutable_position()->set_x(static_cast<quint32>(Centre.getX() + i % 7));
            talk.mutable_position()->set_y(static_cast<quint32>(Centre.getY() + i % 5));
            handler.handleTalkMessage(talk);
        }
    }
}
BENCHMARK(BM_OneSecondOfChat)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    QGuiApplication application(argc, argv);
    // The bubbles' headers come from the English texts beside the program, as in the client.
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
