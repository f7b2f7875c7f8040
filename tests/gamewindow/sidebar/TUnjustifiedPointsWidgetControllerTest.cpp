/*
 * Checks that the widget for unjustified points shows what the session's storage and the player's
 * creature hold. The numbers come from the storage and the two skull images from the creature's
 * mark, so either half can be there without the other. The controller starts without a session;
 * each test connects it, and whether the player is added before or after that decides which path
 * is tested. displayDataChanged is the one signal for changes from both sources, and spies count
 * it to find announcements that are missing or superfluous.
 */
#include "gamewindow/sidebar/TUnjustifiedPointsWidgetController.h"
#include <memory>
#include <gtest/gtest.h>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>
#include "support/QStringPrinting.h"
#include "support/TGameSessionDouble.h"
#include "creatures/TCreature.h"
#include "creatures/TUnjustifiedPointsStorage.h"
using namespace velmo;
using namespace velmo::gamewindow;

namespace {

// The number in the path is that of the image, not of the creature's mark: mark 4 shows image 3
// and mark 5 shows image 4.
const QString RedSkullImage = QStringLiteral("image://creaturestateflags-playerkiller/3");
const QString BlackSkullImage = QStringLiteral("image://creaturestateflags-playerkiller/4");

/// The widget on a session double that holds the storage; the player appears when a test says.
class TUnjustifiedPointsWidgetControllerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_pSession->m_pUnjustifiedPointsStorage = m_pStorage;
        // Three pairs of percent and kills left, for day, week and month, then the skull's
        // duration. 37 and 2 become a progress of 0.37 and two kills for the day, 100 and 1 a full
        // bar for the week, 5 and 9 give 0.05 for the month, and 3 is the duration.
        m_pStorage->setUnjustifiedPoints(37, 2, 100, 1, 5, 9, 3);
        m_pStorage->setOpenPvpSituations(4);
    }
    void TearDown() override { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    /// The player as the creature storage reports it to the session.
    void addPlayer(quint8 Skull)
    {
        // The creature is in the session and has its mark before the signal goes out, so a
        // listener finds it complete. If the controller is not connected yet nobody hears the
        // signal, and the player has to be found when connecting.
        m_pSession->m_pPlayerCreature = std::make_shared<creatures::TCreature>();
        m_pSession->m_pPlayerCreature->setSkull(Skull);
        Q_EMIT m_pSession->playerCreatureAddedToCreatureStorage(m_pSession->m_pPlayerCreature);
    }

    QQmlEngine m_Engine;
    QQuickItem m_GameWindow;
    std::shared_ptr<testsupport::TGameSessionDouble> m_pSession = std::make_shared<testsupport::TGameSessionDouble>();
    std::shared_ptr<creatures::TUnjustifiedPointsStorage> m_pStorage =
        std::make_shared<creatures::TUnjustifiedPointsStorage>();
    // Declared last, so it is built after the engine and the parent item it points to and
    // destroyed before them.
    TUnjustifiedPointsWidgetController m_Controller{&m_GameWindow, &m_Engine};
};

TEST_F(TUnjustifiedPointsWidgetControllerTest, TheNumbersComeFromTheStorageEvenBeforeThePlayerExists)
{
    EXPECT_EQ(m_Controller.getWidgetQuickItem()->property("widgetController").value<QObject *>(), &m_Controller);
    EXPECT_EQ(m_Controller.openPvpSituationCount(), 0u) << "no session yet";
    EXPECT_FLOAT_EQ(m_Controller.progressDay(), 0.0f);
    QSignalSpy changed(&m_Controller, &TUnjustifiedPointsWidgetController::displayDataChanged);
    m_Controller.connectToGameSession(m_pSession);
    // All numbers change at once, yet connecting announces them with a single signal.
    EXPECT_EQ(changed.count(), 1);
    EXPECT_FLOAT_EQ(m_Controller.progressDay(), 0.37f);
    EXPECT_EQ(m_Controller.fullKillsToNextSkullDay(), 2u);
    EXPECT_FLOAT_EQ(m_Controller.progressWeek(), 1.0f);
    EXPECT_EQ(m_Controller.fullKillsToNextSkullWeek(), 1u);
    EXPECT_FLOAT_EQ(m_Controller.progressMonth(), 0.05f);
    EXPECT_EQ(m_Controller.fullKillsToNextSkullMonth(), 9u);
    EXPECT_EQ(m_Controller.skullDuration(), 3u);
    EXPECT_EQ(m_Controller.openPvpSituationCount(), 4u);
    EXPECT_EQ(m_Controller.currentSkullSource(), QString());
    EXPECT_EQ(m_Controller.nextSkullSource(), QString()) << "no player, no skulls";
    // A change in the storage is passed on at once, without connecting again.
    m_pStorage->setOpenPvpSituations(5);
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(m_Controller.getWidgetQuickItem()->property("widgetController").value<QObject *>(), &m_Controller);
}

TEST_F(TUnjustifiedPointsWidgetControllerTest, TheSkullsFollowThePlayersMark)
{
    struct TCase
    {
        quint8 m_Skull;
        QString m_Current;
        QString m_Next;
    };
    // Marks 0, 3 and 6 count as no skull here, with red as the next one. Mark 4 is red with black
    // to follow; mark 5 is black, and as nothing comes after it both images are the same.
    const TCase cases[] = {
        {0, QString(), RedSkullImage},        {3, QString(), RedSkullImage},
        {4, RedSkullImage, BlackSkullImage},  {5, BlackSkullImage, BlackSkullImage},
        {6, QString(), RedSkullImage},
    };
    m_Controller.connectToGameSession(m_pSession);
    addPlayer(0);
    // Created after the player was added, so that announcement is not counted.
    QSignalSpy changed(&m_Controller, &TUnjustifiedPointsWidgetController::displayDataChanged);
    for (const TCase &c : cases) {
        m_pSession->m_pPlayerCreature->setSkull(c.m_Skull);
        EXPECT_EQ(m_Controller.currentSkullSource(), c.m_Current) << int(c.m_Skull);
        EXPECT_EQ(m_Controller.nextSkullSource(), c.m_Next) << int(c.m_Skull);
    }
    // Five cases but four signals: the first sets mark 0 on a creature that already has 0, which
    // is no change.
    EXPECT_EQ(changed.count(), 4) << "every change of the mark is announced";
}

TEST_F(TUnjustifiedPointsWidgetControllerTest, ASessionChangeLetsGoOfTheOldStorageAndPlayer)
{
    // Added before the controller is connected, so the signal passes unheard and the mark must be
    // read from the session itself.
    addPlayer(4);
    m_Controller.connectToGameSession(m_pSession);
    EXPECT_EQ(m_Controller.currentSkullSource(), RedSkullImage) << "a player that was there before";
    // Holds on to the creature, so that it can be changed after the controller has moved to the
    // next session.
    const auto pOldPlayer = m_pSession->m_pPlayerCreature;

    auto pNext = std::make_shared<testsupport::TGameSessionDouble>();
    QSignalSpy changed(&m_Controller, &TUnjustifiedPointsWidgetController::displayDataChanged);
    m_Controller.connectToGameSession(pNext);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(m_Controller.openPvpSituationCount(), 0u) << "a session without a storage";
    // Both old objects still live and still emit. A connection left behind would raise the count
    // or bring old numbers back.
    m_pStorage->setOpenPvpSituations(7);
    pOldPlayer->setSkull(5);
    EXPECT_EQ(changed.count(), 1) << "the old session is not heard any more";

    m_Controller.connectToGameSession(nullptr);
    // The session before had neither storage nor player, so going to none changes nothing shown
    // and is not announced.
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(m_Controller.nextSkullSource(), QString());
}

} // namespace
