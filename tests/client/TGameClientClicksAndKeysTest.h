#pragma once
#include <memory>
#include <QList>
#include <QPoint>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include "TGameClientLoginTest.h"
#include "client/TGameClient.h"
#include "game/IGameSession.h"
#include "gamewindow/TGameWindowController.h"
#include "worldmap/TWorldMapStorage.h"
#include "support/TEventLoop.h"
#include "support/TTestGameServer.h"
#include "support/TWindowActivation.h"
#include "support/TWire.h"
#include "support/VisualDescendant.h"
#include "velmoshared/DisplayTexts.h"

namespace velmo::clienttest {

// Client message types as the server records them.
constexpr int GoPath = 100;
constexpr int FirstStep = 101;
constexpr int LastStep = 109;
constexpr int GoNorth = 101;
constexpr int Stop = 105;
constexpr int RotateNorth = 111;
constexpr int Attack = 161;

// The player's hands on the game screen: a hotkey pressed once more as its dialog opens, a
// double click whose first click closed what it was on, and a crosshair left waiting as the
// connection goes. The account has a second character before the one played, whose initial
// comes after G.
class TGameClientClicksAndKeysTest : public TGameClientLoginTest
{
protected:
    static constexpr quint32 PlayerId = 0x10000001;
    static constexpr quint32 SlimeId = 0x40000001;
    /// Ground from the player's column eastwards to here, on the four rows around the player.
    static constexpr quint16 LastGroundX = 108;

    QByteArray twoCharactersAnswer() const
    {
        QByteArray answer = loginAnswer();
        answer.replace(R"("characters": [{"name": "Tester", "worldid": 1}])",
                       R"("characters": [{"name": "Mira", "worldid": 1}, {"name": "Tester", "worldid": 1}])");
        return answer;
    }

    /// In the world as Tester on ground reaching eight fields east, a Slime two fields east of the
    /// player, the window active.
    void enterWorldWithSlime()
    {
        m_LoginService.setDefaultResponse({200, twoCharactersAnswer()});
        enterWorldWithMap(LastGroundX, testsupport::TTestGameServer::loginSuccessMessage(PlayerId, {100, 10, 0}));
        ASSERT_TRUE(testsupport::waitUntil([&] {
            m_pSession = m_pClient->getCurrentGameSession();
            return m_pSession && m_pSession->getWorldMapStorage()->hasField({LastGroundX, 101, 7});
        }));
        testsupport::TWire fields;
        for (quint16 x = 100; x <= LastGroundX; ++x) {
            for (const quint16 y : {98, 99, 100, 101}) {
                fields.u8(105).coord(x, y, 7).u16(0).u16(tools::TSyntheticAppearanceCatalogue::GroundObject).u8(0xFF);
                if (x == 100 && y == 100) {
                    newCreature(fields, PlayerId, "Tester", 0);
                } else if (x == 102 && y == 100) {
                    newCreature(fields, SlimeId, "Slime", 3);
                }
                fields.u16(0xFF00);
            }
        }
        m_Server.sendMessages(fields);
        ASSERT_TRUE(testsupport::waitUntil([&] { return !m_pSession->getPlayerCreature().expired(); }));
        ASSERT_TRUE(testsupport::waitUntil([&] {
            return m_pClient->getGameWindowController()->gameWindowState() == shared::texts::GameWindowStateInGame;
        }));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window()));
        ASSERT_TRUE(testsupport::activateWindow(window()));
    }

    QQuickItem *gameItem(const char *name) const
    {
        return testsupport::visualDescendant(m_pClient->getGameWindowController()->getGameWindowItem(),
                                             QString::fromLatin1(name));
    }
    static QPoint centreOf(const QQuickItem *item)
    {
        return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    }
    /// The middle of the map field that lies Dx, Dy fields from the player's, who stands in the
    /// middle of the map window.
    QPoint fieldOnScreen(int dx, int dy) const
    {
        QQuickItem *map = gameItem("mapWindow");
        const qreal field = map->width() / 15;
        return map->mapToScene(QPointF(map->width() / 2 + dx * field, map->height() / 2 + dy * field)).toPoint();
    }

    QList<int> typesSince(int first) const { return m_Server.clientMessageTypes().mid(first); }
    /// Whether the client asked the server to move the player since that message.
    bool walkedSince(int first) const { return isWalkAmong(typesSince(first)); }
    /// Whether the messages of these types ask the server to move the player.
    static bool isWalkAmong(const QList<int> &types)
    {
        for (const int type : types) {
            if (type == GoPath || (type >= FirstStep && type <= LastStep && type != Stop)) {
                return true;
            }
        }
        return false;
    }
    /// Long enough for a click on the map to have sent its walk: the frames that plan it run.
    void runFramesForAWhile()
    {
        for (int frame = 0; frame < 10; ++frame) {
            m_pSession->onPrepareNextFrameToRender(shared::TMicroseconds(0));
            testsupport::processEventsFor(20);
        }
    }

    std::shared_ptr<game::IGameSession> m_pSession;
};

} // namespace velmo::clienttest
