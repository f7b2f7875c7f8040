/*
 * Feeds figures and game actions to a frame rate and latency indicator controller and checks its
 * readings, its change signals and the items attached to it. An attached item reaches the
 * controller through its "controller" property, which the controller sets and takes back. The
 * first four tests need no scene; the last loads the real game window QML and reads the text and
 * icon that result. Each test builds its own controller, so no state passes between them.
 */
#include "gamewindow/TFPSLatencyIndicatorController.h"
#include <gtest/gtest.h>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>
#include "TPlaceholderTranslator.h"
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionSimple.h"
using namespace velmo;
using namespace velmo::gamewindow;

namespace {

TEST(TFPSLatencyIndicatorControllerTest, LatencyIsSortedIntoThreeStates)
{
    // Each limit is tried from both sides: 199 is still low and 200 medium, 499 still medium and
    // 500 high. 1LL << 40 needs more than 32 bits; cut down to 32 it would be 0 and read as low.
    // The closing 150 shows that the state also falls back from high.
    const struct
    {
        qint64 m_Latency;
        const char *m_State;
    } cases[] = {{0, "low"},    {199, "low"},   {200, "medium"},     {499, "medium"},
                 {500, "high"}, {4999, "high"}, {1LL << 40, "high"}, {150, "low"}};
    TFPSLatencyIndicatorController controller;
    EXPECT_EQ(controller.currentLatencyState(), "low");
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.m_Latency);
        controller.updateFrameRateAndLatency(0, testCase.m_Latency, 0);
        EXPECT_EQ(controller.currentLatencyState(), QString::fromLatin1(testCase.m_State));
    }
}

TEST(TFPSLatencyIndicatorControllerTest, SignalsOnlyWhatChanged)
{
    TFPSLatencyIndicatorController controller;
    QSignalSpy rate(&controller, &TFPSLatencyIndicatorController::currentFrameRateChanged);
    QSignalSpy latency(&controller, &TFPSLatencyIndicatorController::currentLatencyChanged);
    QSignalSpy state(&controller, &TFPSLatencyIndicatorController::currentLatencyStateChanged);
    QSignalSpy count(&controller, &TFPSLatencyIndicatorController::currentFrameCountChanged);

    // 150 ms is low, which is also the state before the first update, so the rate and latency
    // signals fire once and the state signal not at all.
    controller.updateFrameRateAndLatency(120, 150, 59.9412);
    EXPECT_EQ(controller.currentFrameRate(), "59.94");
    EXPECT_EQ(controller.currentLatency(), 150);
    EXPECT_EQ(controller.currentFrameCount(), "120");
    EXPECT_EQ(std::make_tuple(rate.count(), latency.count(), state.count()), std::make_tuple(1, 1, 0));

    controller.updateFrameRateAndLatency(121, 150, 59.9412);
    EXPECT_EQ(std::make_tuple(rate.count(), latency.count(), state.count()), std::make_tuple(1, 1, 0));

    controller.updateFrameRateAndLatency(122, 250, 60);
    EXPECT_EQ(controller.currentFrameRate(), "60.00");
    EXPECT_EQ(std::make_tuple(rate.count(), latency.count(), state.count()), std::make_tuple(2, 2, 1));
    EXPECT_EQ(controller.currentFrameCount(), "122");
    // Three updates changed the count, yet its signal stayed silent: code that needs the current
    // count has to read it rather than wait for the signal.
    EXPECT_EQ(count.count(), 0);
}

TEST(TFPSLatencyIndicatorControllerTest, OnlyTheToggleActionFlipsTheVisibility)
{
    TFPSLatencyIndicatorController controller;
    QSignalSpy visibility(&controller, &TFPSLatencyIndicatorController::visibilityChanged);
    // Adding 1 gives a type number other than the toggle's. This action and the null one must both
    // pass without a change or a signal.
    controller.handleGameAction(
        std::make_shared<input::TGameActionSimple>(input::GameActionTypeToggleFPSLagIndicator + 1));
    controller.handleGameAction(nullptr);
    EXPECT_FALSE(controller.isVisible());
    EXPECT_EQ(visibility.count(), 0);

    const auto toggle = std::make_shared<input::TGameActionSimple>(input::GameActionTypeToggleFPSLagIndicator);
    controller.handleGameAction(toggle);
    EXPECT_TRUE(controller.isVisible());
    controller.handleGameAction(toggle);
    EXPECT_FALSE(controller.isVisible());
    EXPECT_EQ(visibility.count(), 2);
}

TEST(TFPSLatencyIndicatorControllerTest, ItemsAreAttachedDetachedAndForgottenWhenDestroyed)
{
    auto controller = std::make_unique<TFPSLatencyIndicatorController>();
    QObject first;
    controller->setIndicatorItem(&first);
    EXPECT_EQ(first.property("controller").value<QObject *>(), controller.get());

    auto pSecond = std::make_unique<QObject>();
    controller->setIndicatorItem(pSecond.get());
    EXPECT_EQ(first.property("controller").value<QObject *>(), nullptr);
    EXPECT_EQ(pSecond->property("controller").value<QObject *>(), controller.get());

    // The item dies without being detached first. The controller has to drop its pointer by
    // itself, and the update that follows shows that it works on without an item.
    pSecond.reset();
    EXPECT_EQ(controller->getIndicatorItem(), nullptr);
    controller->updateFrameRateAndLatency(1, 300, 30);
    EXPECT_EQ(controller->currentLatencyState(), "medium");

    controller->setIndicatorItem(&first);
    EXPECT_EQ(first.property("controller").value<QObject *>(), controller.get());
    // The item outlives the controller here, so the destructor must take the property back, or the
    // item would keep the address of a deleted object.
    controller.reset();
    EXPECT_EQ(first.property("controller").value<QObject *>(), nullptr);
}

TEST(TFPSLatencyIndicatorControllerTest, GameScreenIndicatorShowsTheControllersFigures)
{
    testsupport::TPlaceholderTranslator translator{
        {{"latency_text", "%1 %2 ms"}, {"fps_text", "%1 fps"}, {"latency_medium", "Medium"}, {"latency_high", "High"}}};
    QQmlEngine engine;
    QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qml/gamewindow.qml")));
    std::unique_ptr<QQuickItem> pView(qobject_cast<QQuickItem *>(component.create()));
    ASSERT_NE(pView, nullptr) << component.errorString().toStdString();
    // QQuickItem::isVisible also counts hidden ancestors, so the view enters its INGAME state
    // before the indicator's own visibility is checked.
    pView->setProperty("state", QStringLiteral("INGAME"));
    auto *pIndicator = pView->findChild<QQuickItem *>(QStringLiteral("velmoFpsLatencyIndicator"));
    ASSERT_NE(pIndicator, nullptr);
    const auto *pText = pView->findChild<QQuickItem *>(QStringLiteral("fpsDisplay"));
    const auto *pIcon = pView->findChild<QQuickItem *>(QStringLiteral("latencyIcon"));
    EXPECT_FALSE(pIndicator->isVisible());

    // Declared after the view, so it is destroyed first, while the indicator item it is attached
    // to still exists.
    TFPSLatencyIndicatorController controller;
    controller.setIndicatorItem(pIndicator);
    controller.updateFrameRateAndLatency(10, 250, 59.5);
    EXPECT_FALSE(pIndicator->isVisible());
    EXPECT_EQ(pText->property("text").toString(), "Medium 250 ms 59.50 fps");
    EXPECT_TRUE(pIcon->property("source").toUrl().toString().endsWith("latency-medium.png"));

    controller.handleGameAction(std::make_shared<input::TGameActionSimple>(input::GameActionTypeToggleFPSLagIndicator));
    EXPECT_TRUE(pIndicator->isVisible());
    controller.updateFrameRateAndLatency(11, 700, 12);
    EXPECT_EQ(pText->property("text").toString(), "High 700 ms 12.00 fps");
    EXPECT_TRUE(pIcon->property("source").toUrl().toString().endsWith("latency-high.png"));
}

} // namespace
