#pragma once
#include <QByteArray>
#include <QQuickItem>
#include <QTest>
#include "TGameClientLoginTest.h"
#include "client/TGameClient.h"
#include "config/TClientOptions.h"
#include "game/TGameActionRouter.h"
#include "gamewindow/base/DialogInstances.h"
#include "gamewindow/base/TDialogStackController.h"
#include "gamewindow/dialogs/TWaitDialogController.h"
#include "support/TLogCapture.h"
#include "tutorial/TSessiondumpHintCondition.h"
#include "tutorial/TSessiondumpHintsProcessor.h"
#include "tutorial/TTutorialSessiondumpGameSession.h"

namespace velmo::clienttest {

/// The recording at a hundred times its pace, as config.ini may ask for it.
inline const QByteArray FastTutorialIni = "[SESSIONDUMP]\ntimeLapseFactor=100\n";

/// An account whose character list holds Newcomer, flagged for the tutorial, beside Tester: the
/// tutorial's replay plays first, the live session waits behind it.
class TGameClientTutorialTest : public TGameClientLoginTest
{
protected:
    explicit TGameClientTutorialTest(const QByteArray &ExtraIni = {})
        : TGameClientLoginTest(true, testsupport::TTestGameserverKey::modulus().toHex(), ExtraIni)
    {
    }

    /// The login answer with a second character, flagged for the tutorial, first in the list.
    QByteArray answerWithNewcomer() const { return answerWithNewcomer(m_Server.port()); }
    /// The same with the world's game server on the port.
    static QByteArray answerWithNewcomer(quint16 port)
    {
        QByteArray answer = loginAnswer(port);
        answer.replace(R"([{"name": "Tester", "worldid": 1}])",
                       R"([{"name": "Newcomer", "worldid": 1, "tutorial": true}, {"name": "Tester", "worldid": 1}])");
        return answer;
    }

    bool tutorialRuns() const
    {
        return std::dynamic_pointer_cast<tutorial::TTutorialSessiondumpGameSession>(
                   m_pClient->getCurrentGameSession()) &&
               m_pOptions->isTutorialMode();
    }

    /// Chooses Newcomer in the character list with the keyboard.
    void chooseNewcomer()
    {
        const QQuickItem *table =
            m_pClient->getCharacterSelection()->getDialogItem()->findChild<QQuickItem *>("characterList");
        ASSERT_NE(table, nullptr);
        ASSERT_TRUE(testsupport::waitUntil([&] { return table->hasActiveFocus(); }));
        QTest::keyClick(&window(), Qt::Key_N);
        QTest::keyClick(&window(), Qt::Key_Return);
    }

    /// The live session's tries to reach a game server on port 9, where nothing listens.
    static int liveAttemptsOnPort9(const testsupport::TLogCapture &log)
    {
        return log.messages().filter("Connection to gameserver tcp://127.0.0.1:9 requested").size();
    }

    /// Plays the tutorial to its end, doing what its hints wait for; true once the live session
    /// behind it (its game server on port 9) has tried to connect.
    bool playTheTutorialToTheLiveTry(const testsupport::TLogCapture &log)
    {
        return testsupport::waitUntil(
            [&] {
                followTheWaitingHint();
                return liveAttemptsOnPort9(log) >= 1;
            },
            10000);
    }

    /// Gives up waiting for the game server, which returns to the login form.
    void giveUpTheLiveSession()
    {
        gamewindow::TWaitDialogController *wait = nullptr;
        ASSERT_TRUE(testsupport::waitUntil([&] {
            const auto &open = gamewindow::instances::DialogStack->getDialogs();
            wait = open.empty() ? nullptr : dynamic_cast<gamewindow::TWaitDialogController *>(open.back());
            return wait != nullptr;
        }));
        wait->abortWait();
    }

    /// Does what the tutorial's hint waits for, as the player would, if it waits for anything.
    void followTheWaitingHint()
    {
        const auto pTutorial =
            std::dynamic_pointer_cast<tutorial::TTutorialSessiondumpGameSession>(m_pClient->getCurrentGameSession());
        const auto pCondition = pTutorial ? std::dynamic_pointer_cast<tutorial::TSessiondumpHintCondition>(
                                                pTutorial->getHintsProcessor()->getCurrentHint())
                                          : nullptr;
        if (pCondition && pCondition->getState() == tutorial::TSessiondumpHintCondition::StateWaiting) {
            pTutorial->getGameActionRouter()->getInternalRouter()->handleGameActionInternal(
                pCondition->getExpectedGameAction());
        }
    }
};

} // namespace velmo::clienttest
