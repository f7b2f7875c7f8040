/*
 * Drives two tooltip areas in a real window, by simulated pointer input or by calling showTooltip
 * and hideTooltip directly. A resting pointer starts a delay, after which the item creates a
 * bubble as a child of the window's content item, and that is where the tests look for it. Hiding
 * makes tooltipVisible false at once, but the bubble object goes only with a deferred delete. A
 * test that counts bubbles again without running the event loop must therefore flush those deletes
 * first.
 */
#include "qmlcomponents/TTooltipQuickItem.h"
#include <gtest/gtest.h>
#include <QCursor>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickView>
#include <QSignalSpy>
#include <QTest>
#include "ShowQml.h"
#include "support/TEventLoop.h"
#include "support/TPointerRestore.h"
using namespace velmo::qmlcomponents;

namespace {

// Must equal the delayInMs of the first area in the QML below, since the waiting times are
// computed from it.
constexpr int Delay = 200;

/// Two tooltip areas side by side in a shown window of 400 x 300.
class TTooltipQuickItemTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QString error;
        // The first area covers x 0 to 100 and the second x 200 to 300, both at y 100 to 200. The
        // gap between them lets the pointer leave one without entering the other.
        m_pContent = velmo::testsupport::showQml(m_View, R"(import QtQuick 2.5
            import com.dunmark.qmlcomponents 1.0
            Item {
                width: 400; height: 300
                Tooltip { objectName: "first"; y: 100; width: 100; height: 100; text: "first text"; delayInMs: 200 }
                Tooltip { objectName: "second"; x: 200; y: 100; width: 100; height: 100; text: "second text" }
            })",
                                                   error);
        ASSERT_NE(m_pContent, nullptr) << error.toStdString();
        m_pFirst = m_pContent->findChild<TTooltipQuickItem *>(QStringLiteral("first"));
        m_pSecond = m_pContent->findChild<TTooltipQuickItem *>(QStringLiteral("second"));
        ASSERT_TRUE(m_pFirst && m_pSecond);
    }
    void TearDown() override
    {
        m_pContent.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void moveTo(int x, int y) { QTest::mouseMove(&m_View, QPoint(x, y)); }
    /// The live bubbles: every TooltipTemplate instance in the window.
    QList<QQuickItem *> bubbles() const
    {
        QList<QQuickItem *> result;
        for (QQuickItem *child : m_View.contentItem()->childItems()) {
            // Other children of the content item are told apart by the stacking value and the
            // tooltipMaxWidth property. If the template changes either, this search finds nothing.
            if (child->z() == 9999 && child->property("tooltipMaxWidth").isValid()) {
                result.append(child);
            }
        }
        return result;
    }
    QQuickItem *bubbleText(QQuickItem *bubble) const
    {
        return bubble->findChild<QQuickItem *>(QStringLiteral("tooltipText"));
    }
    bool restsLongEnough(TTooltipQuickItem *item)
    {
        // Returns as soon as the bubble is up. The 2000 ms are only the limit for giving up, ten
        // times the first area's delay.
        return velmo::testsupport::waitUntil([item] { return item->tooltipVisible(); }, 2000);
    }

    QQuickView m_View;
    std::unique_ptr<QQuickItem> m_pContent;
    TTooltipQuickItem *m_pFirst = nullptr;
    TTooltipQuickItem *m_pSecond = nullptr;
};

TEST_F(TTooltipQuickItemTest, bubbleShouldShowAfterTheDelayCountedFromTheLastMove)
{
    QSignalSpy entered(m_pFirst, &TTooltipQuickItem::hoverEnter);
    QSignalSpy before(m_pFirst, &TTooltipQuickItem::beforeTooltipShow);
    moveTo(20, 150);
    ASSERT_TRUE(velmo::testsupport::waitUntil([&entered] { return entered.count() == 1; }));
    EXPECT_FALSE(m_pFirst->tooltipVisible());
    // Four pauses of 200 / 4 = 50 ms add up to the whole delay. A timer counted from the entry
    // would have run out by the end of the loop, so an invisible bubble shows that each move
    // restarts it.
    for (int step = 0; step < 4; ++step) { // keeps moving: the delay starts again each time
        velmo::testsupport::processEventsFor(Delay / 4);
        moveTo(22 + step, 150);
    }
    EXPECT_FALSE(m_pFirst->tooltipVisible());
    ASSERT_TRUE(restsLongEnough(m_pFirst));
    EXPECT_EQ(before.count(), 1);
    ASSERT_EQ(bubbles().size(), 1);
    EXPECT_EQ(bubbleText(bubbles().front())->property("text").toString(), QStringLiteral("first text"));

    // Text changed while shown: the live bubble follows.
    m_pFirst->setText(QStringLiteral("changed"));
    EXPECT_EQ(bubbleText(bubbles().front())->property("text").toString(), QStringLiteral("changed"));

    QSignalSpy left(m_pFirst, &TTooltipQuickItem::hoverLeave);
    // x 150 lies in the gap, so the first area is left and the second is not entered.
    moveTo(150, 150);
    EXPECT_FALSE(m_pFirst->tooltipVisible());
    EXPECT_EQ(left.count(), 1);
    // Waits 600 ms, three times the delay, so a timer that survived the leave would have fired by
    // now.
    velmo::testsupport::processEventsFor(3 * Delay);
    EXPECT_FALSE(m_pFirst->tooltipVisible());
    EXPECT_TRUE(bubbles().isEmpty()); // deleted by the event loop
}

TEST_F(TTooltipQuickItemTest, clickKeyAndWheelShouldHideUntilThePointerRestsAgain)
{
    // Each at the pointer's place: the pointer does not move.
    using TInput = std::function<void(QQuickView &, QQuickItem *, QPoint)>;
    const std::pair<const char *, TInput> inputs[] = {
        {"click", [](QQuickView &view, QQuickItem *,
                     QPoint at) { QTest::mouseClick(&view, Qt::LeftButton, Qt::NoModifier, at); }},
        {"key",
         [](QQuickView &, QQuickItem *item, QPoint) {
             // Sent straight to the item, so the case does not depend on which item has the
             // keyboard focus.
             QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
             QCoreApplication::sendEvent(item, &key);
         }},
        {"wheel",
         [](QQuickView &view, QQuickItem *, QPoint at) {
             // An angle delta of 120 is one notch of an ordinary wheel. The event goes to the
             // window, which passes it on to the item under the given position.
             QWheelEvent wheel(QPointF(at), QPointF(view.mapToGlobal(at)), QPoint(), QPoint(0, 120), Qt::NoButton,
                               Qt::NoModifier, Qt::NoScrollPhase, false);
             QCoreApplication::sendEvent(&view, &wheel);
         }},
    };
    int x = 20;
    for (const auto &[name, input] : inputs) {
        SCOPED_TRACE(name);
        // Each round moves one pixel on, to 21, 22 and 23. The previous input keeps the bubble
        // away until the pointer moves, so without the step the next wait would fail.
        moveTo(++x, 150);
        ASSERT_TRUE(restsLongEnough(m_pFirst));
        input(m_View, m_pFirst, QPoint(x, 150));
        EXPECT_FALSE(m_pFirst->tooltipVisible());
        velmo::testsupport::processEventsFor(3 * Delay);
        EXPECT_FALSE(m_pFirst->tooltipVisible()) << "back without the pointer moving";
    }
}

TEST_F(TTooltipQuickItemTest, bubbleShouldSitAtThePointerInsideTheWindow)
{
    const struct
    {
        QPoint m_Pointer;
        const char *m_Label;
    } cases[] = {
        {{150, 200}, "room everywhere: lower left corner at the pointer"},
        {{390, 200}, "10 px from the right edge: pushed left to end there"},
        {{150, 5}, "5 px below the top: pushed down to the top edge"},
    };
    // The text has to make the bubble wider than the 10 pixels left of the window in the second
    // case, or nothing would be pushed.
    m_pFirst->setText(QStringLiteral("a rather long tooltip text that takes some room"));
    const velmo::testsupport::TPointerRestore restorePointer;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.m_Label);
        // showTooltip is called without any mouse event, so the position must come from the
        // system's pointer, which is moved for real here.
        QCursor::setPos(m_View.mapToGlobal(c.m_Pointer));
        m_pFirst->showTooltip();
        ASSERT_EQ(bubbles().size(), 1);
        const QQuickItem *bubble = bubbles().front();
        const int width = static_cast<int>(bubble->width());
        const int height = static_cast<int>(bubble->height());
        ASSERT_GT(width, 100);
        // A bubble 250 wide with the pointer at 390 would start at min(390, 400 - 250) = 150. The
        // outer maximum keeps one wider than the window at 0.
        EXPECT_EQ(bubble->x(), std::max(0, std::min(c.m_Pointer.x(), 400 - width)));
        EXPECT_EQ(bubble->y(), std::max(0, c.m_Pointer.y() - height));
        m_pFirst->hideTooltip();
        // Removes the hidden bubble now; otherwise the next round would count two.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(TTooltipQuickItemTest, textShouldWrapAtTheWindowOrAtTheMaximumWidth)
{
    const QString longText = QString(QStringLiteral("word ")).repeated(200);
    m_pFirst->setText(longText);
    for (const int maxWidth : {0, 200}) {
        m_pFirst->setMaxWidth(maxWidth);
        m_pFirst->showTooltip();
        ASSERT_EQ(bubbles().size(), 1);
        // A maximum of 0 means that the window's width is the limit. Less 4 pixels of padding on
        // each side, the text gets 400 - 8 = 392, or 200 - 8 = 192 with the maximum set.
        const int limit = (maxWidth > 0 ? maxWidth : 400) - 2 * 4;
        EXPECT_EQ(bubbleText(bubbles().front())->width(), limit) << maxWidth;
        EXPECT_LE(bubbles().front()->width(), limit + 8);
        m_pFirst->hideTooltip();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(TTooltipQuickItemTest, eachItemShouldShowAndHideOnlyItsOwnBubbleFromOneTemplate)
{
    m_pFirst->showTooltip();
    m_pSecond->showTooltip();
    EXPECT_EQ(bubbles().size(), 2);
    // Both bubbles come from a single QQmlComponent owned by the engine, so the template is loaded
    // once and not once per item.
    EXPECT_EQ(m_View.engine()->findChildren<QQmlComponent *>().size(), 1);
    m_pSecond->hideTooltip();
    EXPECT_TRUE(m_pFirst->tooltipVisible());
    EXPECT_FALSE(m_pSecond->tooltipVisible());

    // No text: nothing to show, and no error either.
    m_pSecond->setText(QString());
    m_pSecond->showTooltip();
    EXPECT_FALSE(m_pSecond->tooltipVisible());
    // Text emptied while shown: the bubble stays until the next hide.
    m_pFirst->setText(QString());
    EXPECT_TRUE(m_pFirst->tooltipVisible());
}

TEST_F(TTooltipQuickItemTest, aDisabledTooltipShouldShowOnlyWhenAskedDirectly)
{
    // A disabled item gets no hover events, so the delay never starts. The direct call further
    // down does not look at the enabled state.
    m_pFirst->setEnabled(false);
    QSignalSpy entered(m_pFirst, &TTooltipQuickItem::hoverEnter);
    moveTo(20, 150);
    velmo::testsupport::processEventsFor(3 * Delay);
    EXPECT_FALSE(m_pFirst->tooltipVisible());
    EXPECT_EQ(entered.count(), 0);
    m_pFirst->showTooltip();
    EXPECT_TRUE(m_pFirst->tooltipVisible());
}

TEST(TTooltipQuickItemOutsideWindowTest, anItemWithoutWindowShowsNothing)
{
    TTooltipQuickItem item;
    item.setText(QStringLiteral("x"));
    // Counts real changes only: setting 500 over the default 500 is silent, and setting 0 gives
    // the one signal.
    QSignalSpy changed(&item, &TTooltipQuickItem::showTooltipDelayMsChanged);
    EXPECT_EQ(item.delayInMs(), 500);
    item.setDelayInMs(500);
    item.setDelayInMs(0);
    EXPECT_EQ(changed.count(), 1);
    // An item outside a scene has no window, so there is no content item to put a bubble into. The
    // call must return quietly.
    item.showTooltip();
    EXPECT_FALSE(item.tooltipVisible());
}

} // namespace
