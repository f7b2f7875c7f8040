/*
 * Checks how the overlay lays out its texts: the status line, the centre message, the NPC bubble
 * and a pool of speech bubbles. Texts go into the text storage, the render provider in the session
 * double reads them, and updateTextOverlays carries them into child items that the tests look up
 * by index. The usual order is to create the items, set a session, add texts and then update once.
 * Time comes from a manual clock shared with the storage.
 */
#include <cmath>
#include <memory>
#include <gtest/gtest.h>
#include <QFontMetrics>
#include <QQmlComponent>
#include <QQuickView>
#include "support/QStringPrinting.h"
#include "support/TManualClock.h"
#include "chat/TTextStorage.h"
#include "chat/TextOverlayFont.h"
#include "worldmap/items/SpeechBubbleSettings.h"
#include "worldmap/items/TSpeechBubbleOvelayQuickItem.h"
#include "support/TOverlaySessionDouble.h"

namespace velmo::worldmap {
namespace {

const QColor Yellow(240, 240, 0);

/// The overlay as the map window pane makes it, over a session whose camera shows the map
/// pixel (2940, 6224) at the overlay's top-left corner.
class TSpeechBubbleOvelayQuickItemTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_pSession->m_pTextOverlayRenderProvider = std::make_shared<chat::TTextOverlayRenderProvider>(m_pTexts);
        m_pSession->m_pCamera->setViewPosition(2940, 6224);
        m_pSession->m_pCamera->updateMatrices();
        // Made through a QML component because an overlay made outside QML refuses to create its
        // items, as the last test shows.
        QQmlComponent component(m_View.engine());
        component.setData("import com.dunmark.qmlcomponents 1.0\nSpeechBubbleOvelay { width: 1000; height: 800 }",
                          QUrl());
        m_pOverlay.reset(qobject_cast<TSpeechBubbleOvelayQuickItem *>(component.create()));
        ASSERT_TRUE(m_pOverlay) << component.errorString().toStdString();
        m_pOverlay->setParentItem(m_View.contentItem());
    }

    /// In creation order: status line, info text, centre and private message, NPC bubble,
    /// measuring item, then the speech-bubble pool.
    QList<QQuickItem *> items() const { return m_pOverlay->childItems(); }
    int visibleSpeechBubbles() const
    {
        int count = 0;
        for (QQuickItem *pItem : items().mid(6))
            count += pItem->isVisible() ? 1 : 0;
        return count;
    }
    // Each speaker has a name of its own and stands two fields further right, so each needs a
    // separate bubble.
    void speak(int Speakers)
    {
        for (int i = 0; i < Speakers; ++i)
            m_pTexts->addSpeechBubbleText(QStringLiteral("Speaker %1").arg(i), chat::ESpeechVolume::Say,
                                          QStringLiteral("hi"), Yellow, {100 + 2 * i, 200, 7});
    }
    // Clock and storage move to the same time before the overlay reads the texts, so that expired
    // ones are gone when it does.
    void frameAt(qint64 Now)
    {
        m_pClock->setMilliseconds(Now);
        m_pTexts->updateForNextFrame(Now);
        m_pOverlay->updateTextOverlays();
    }

    QQuickView m_View;
    std::shared_ptr<testsupport::TManualClock> m_pClock = std::make_shared<testsupport::TManualClock>();
    std::shared_ptr<chat::TTextStorage> m_pTexts = std::make_shared<chat::TTextStorage>(m_pClock);
    std::shared_ptr<testsupport::TOverlaySessionDouble> m_pSession =
        std::make_shared<testsupport::TOverlaySessionDouble>();
    // Declared after the view, so it is destroyed before the view and the engine that made it.
    // Setting the parent item passes on no ownership.
    std::unique_ptr<TSpeechBubbleOvelayQuickItem> m_pOverlay;
};

TEST_F(TSpeechBubbleOvelayQuickItemTest, aBubbleShouldBeNoWiderThan288PixelsNorTheOverlay)
{
    m_pOverlay->createSpeechBubbleComponent();
    m_pOverlay->setGameSession(m_pSession);
    const QString text(60, QLatin1Char('W'));
    // Guards the test itself: if the font let this text fit into 288 pixels, the width check below
    // would say nothing about the limit.
    ASSERT_GT(QFontMetrics(chat::defaultTextOverlayFont()).horizontalAdvance(text), 288);
    m_pTexts->setStatusLine(text, Yellow);
    m_pOverlay->updateTextOverlays();
    QQuickItem *pStatusLine = items().at(0);
    EXPECT_TRUE(pStatusLine->isVisible());
    EXPECT_EQ(pStatusLine->width(), 288);
    EXPECT_EQ(pStatusLine->property("color").value<QColor>(), Yellow);

    // No updateTextOverlays call follows: the change of width alone must refit the item.
    m_pOverlay->setWidth(200);
    EXPECT_EQ(pStatusLine->width(), 200) << "a narrower overlay refits what is shown";

    m_pTexts->setStatusLine(QStringLiteral("ok"), Yellow);
    m_pOverlay->updateTextOverlays();
    EXPECT_NEAR(pStatusLine->width(), QFontMetrics(chat::defaultTextOverlayFont()).horizontalAdvance("ok"), 1)
        << "a short text keeps its natural width";
    // The lower edge ends 3 pixels above the overlay's 800, so an item 17 high would stand at 780.
    EXPECT_EQ(pStatusLine->y(), 800 - pStatusLine->height() - 3) << "the status line sits on the bottom margin";
}

TEST_F(TSpeechBubbleOvelayQuickItemTest, anUnchangedMessageAreaShouldNotBeTouched)
{
    m_pOverlay->createSpeechBubbleComponent();
    m_pOverlay->setGameSession(m_pSession);
    m_pTexts->addCentreMessage(QStringLiteral("Welcome"), Yellow);
    m_pOverlay->updateTextOverlays();
    QQuickItem *pCentre = items().at(2);
    ASSERT_TRUE(pCentre->isVisible());
    // Hidden by hand as a marker: an update that wrote to the area again would show it.
    pCentre->setVisible(false);

    m_pOverlay->updateTextOverlays();
    EXPECT_FALSE(pCentre->isVisible()) << "the provider reported no change";
}

TEST_F(TSpeechBubbleOvelayQuickItemTest, thePoolShouldGrowToTheMostSpeakersAndHideWhatIsNotNeeded)
{
    m_pOverlay->createSpeechBubbleComponent();
    m_pOverlay->setGameSession(m_pSession);
    speak(10);
    frameAt(0);
    // Six fixed items and ten bubbles.
    ASSERT_EQ(items().size(), 16);
    EXPECT_EQ(visibleSpeechBubbles(), 10);

    // The first ten texts have run out a minute later. The clock moves before the three speak, so
    // that their texts count as new, and the second frame at the same time shows them.
    frameAt(60000);
    speak(3);
    frameAt(60000);
    EXPECT_EQ(items().size(), 16) << "the pool never shrinks";
    EXPECT_EQ(visibleSpeechBubbles(), 3);
}

TEST_F(TSpeechBubbleOvelayQuickItemTest, theNpcBubbleShouldStandOnTheTopCentreOfTheNpcsField)
{
    m_pOverlay->createSpeechBubbleComponent();
    m_pOverlay->setGameSession(m_pSession);
    // The field's top centre is 100 * 32 + 16 = 3216 across and 200 * 32 = 6400 down. Floor 7 adds
    // 7 * 32 = 224 to each, and the camera position takes off 2940 and 6224.
    m_pTexts->startNpcBubble(QStringLiteral("Sam"), Yellow, {100, 200, 7});
    m_pTexts->addNpcBubbleText(QStringLiteral("Sam"), QStringLiteral("Hello, <b>traveller</b>."));
    m_pOverlay->updateTextOverlays();

    QQuickItem *pNpc = items().at(4);
    ASSERT_TRUE(pNpc->isVisible());
    EXPECT_TRUE(pNpc->property("useHtmlText").toBool());
    // (3216, 6400, 7) shifted by a field per floor: (3440, 6624), 500 and 400 on the overlay.
    EXPECT_EQ(pNpc->property("preferredX").toReal(), std::floor(500 - pNpc->width() / 2));
    // Taking off the whole height puts the bubble's lower edge on the field's top edge, apart from
    // the rounding down to whole pixels.
    EXPECT_EQ(pNpc->property("preferredY").toReal(), std::floor(400 - pNpc->height()));
    EXPECT_EQ(pNpc->position(), QPointF(pNpc->property("preferredX").toReal(), pNpc->property("preferredY").toReal()))
        << "alone, it stays where it wants to be";
}

TEST_F(TSpeechBubbleOvelayQuickItemTest, bubblesOfOneFieldShouldBePushedApart)
{
    m_pOverlay->createSpeechBubbleComponent();
    m_pOverlay->setGameSession(m_pSession);
    m_pTexts->addSpeechBubbleText(QStringLiteral("Ann"), chat::ESpeechVolume::Say, QStringLiteral("hi"), Yellow,
                                  {100, 200, 7});
    m_pTexts->addSpeechBubbleText(QStringLiteral("Bob"), chat::ESpeechVolume::Say, QStringLiteral("hi"), Yellow,
                                  {100, 200, 7});
    m_pOverlay->updateTextOverlays();

    const QQuickItem *pFirst = items().at(6);
    const QQuickItem *pSecond = items().at(7);
    // Bubbles that only touch pass: QRectF does not count a shared edge as an intersection.
    EXPECT_FALSE(QRectF(pFirst->position(), pFirst->size()).intersects(QRectF(pSecond->position(), pSecond->size())));
    EXPECT_LT(pFirst->y(), pSecond->y()) << "the earlier one moves up";
    EXPECT_EQ(pFirst->x(), std::floor(pFirst->x())) << "whole pixels";
}

TEST_F(TSpeechBubbleOvelayQuickItemTest, theDebugSwitchShouldFrameEveryItem)
{
    instances::ShowSpeechBubbleBoundingRect = true;
    m_pOverlay->createSpeechBubbleComponent();
    m_pOverlay->setGameSession(m_pSession);
    speak(2);
    m_pOverlay->updateTextOverlays();
    // The switch is global, so it is put back before the assertions below; a failure there would
    // otherwise leave it on for later tests.
    instances::ShowSpeechBubbleBoundingRect = false;
    ASSERT_EQ(items().size(), 8) << "the pool's items too";
    for (QQuickItem *pItem : items())
        EXPECT_TRUE(pItem->property("showBoundingRect").toBool());
}

TEST_F(TSpeechBubbleOvelayQuickItemTest, withoutASessionTheTextsShouldStayAsTheyAre)
{
    m_pOverlay->createSpeechBubbleComponent();
    m_pTexts->setStatusLine(QStringLiteral("Hungry"), Yellow);
    m_pOverlay->updateTextOverlays();
    EXPECT_FALSE(items().at(0)->isVisible());

    m_pOverlay->setGameSession(m_pSession);
    m_pOverlay->updateTextOverlays();
    // Without a session the new text is not fetched, so the item keeps the one from the last
    // update that had a session.
    m_pOverlay->setGameSession(nullptr);
    m_pTexts->setStatusLine(QStringLiteral("Full"), Yellow);
    m_pOverlay->updateTextOverlays();
    EXPECT_EQ(items().at(0)->property("text").toString(), QStringLiteral("Hungry"));
}

TEST(TSpeechBubbleOvelayQuickItemCreationTest, anOverlayMadeOutsideQmlShouldRefuseToMakeItsItems)
{
    TSpeechBubbleOvelayQuickItem overlay;
    EXPECT_THROW(overlay.createSpeechBubbleComponent(), std::runtime_error);
    // With no items made there is nothing to write to; the call only has to return without
    // throwing.
    overlay.updateTextOverlays();
}

} // namespace
} // namespace velmo::worldmap
