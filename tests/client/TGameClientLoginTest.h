#pragma once
#include <functional>
#include <QByteArray>
#include <QTest>
#include "TClientInWindowTest.h"
#include "assetgenerator/TSyntheticAppearanceCatalogue.h"
#include "game/IGameSession.h"
#include "gamewindow/characterselection/TCharacterSelectionController.h"
#include "gamewindow/TGameWindowController.h"
#include "gamewindow/sidebar/TMinimapController.h"
#include "gamewindow/sidebar/TSidebarPanelsManager.h"
#include "minimap/TMinimapVisibleArea.h"
#include "worldmap/TWorldMapStorage.h"
#include "support/LoopbackConfig.h"
#include "support/TEventLoop.h"
#include "support/THttpResponder.h"
#include "support/TTestGameServer.h"
#include "support/TTestGameserverKey.h"
#include "support/TWire.h"

namespace velmo::clienttest {

// The whole way from the login form to the game world and back: the login web service and the
// game server run on loopback, everything in between is the client as it is wired for play.
class TGameClientLoginTest : public clienttest::TClientInWindowTest
{
protected:
    /// The game server's key in config.ini is the test server's unless RsaModulusHex says otherwise;
    /// ExtraIni is added to config.ini.
    explicit TGameClientLoginTest(bool startAssets = true,
                                  const QByteArray &RsaModulusHex = testsupport::TTestGameserverKey::modulus().toHex(),
                                  const QByteArray &ExtraIni = {})
    {
        QByteArray ini = testsupport::loopbackConfigIni();
        ini.replace("loginWebService=http://127.0.0.1:9/loginWebService",
                    "loginWebService=" + m_LoginService.url("/login").toEncoded());
        ini += "[NETWORK]\ngameserverRsaModulus=" + RsaModulusHex + "\n" + ExtraIni;
        m_InClientWindow = true;
        startClient(ini, startAssets);
    }

    QByteArray loginAnswer() const { return loginAnswer(m_Server.port()); }
    static QByteArray loginAnswer(quint16 port)
    {
        return QByteArray(R"({"session": {"sessionkey": "sk-e2e", "ispremium": false},
            "playdata": {"characters": [{"name": "Tester", "worldid": 1}],
                         "worlds": [{"id": 1, "name": "Testworld", "externaladdress": "127.0.0.1",
                                     "externaladdressprotected": "127.0.0.1", "externaladdressunprotected": "127.0.0.1",
                                     "externalport": )") +
               QByteArray::number(port) + R"(, "previewstate": 0, "location": "EUR"}]}})";
    }

    /// Logs in through the login form, the web service answering with Answer and the game
    /// server accepting the character's login; waits until the character list is shown.
    void openCharacterList(const QByteArray &Answer)
    {
        m_LoginService.setDefaultResponse({200, Answer});
        m_Server.setLoginAnswer(testsupport::TTestGameServer::loginSuccessMessage());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window()));
        m_pClient->getGameWindowController()->loginPressed("tester", "secret");
        ASSERT_TRUE(testsupport::waitUntil([&] { return isShown(m_pClient->getCharacterSelection()); }));
    }

    /// Logs the character in and sends the full map around (100, 100, 7) in which the columns
    /// from x 100 up to `LastDescribedX` of floor 7 are described (fields without objects).
    /// Logged in through the web service, in the world with its map, the window on screen.
    void enterWorldOnScreen()
    {
        m_LoginService.setDefaultResponse({200, loginAnswer()});
        enterWorldWithMap(100);
        ASSERT_TRUE(testsupport::waitUntil([&] {
            const auto pSession = m_pClient->getCurrentGameSession();
            return pSession && pSession->getWorldMapStorage()->hasField({100, 101, 7});
        }));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window()));
    }

    /// The test world describes no creature for the player, so the minimap panel would stay at
    /// its start field and let the player's tiles go: it looks where the player stands, as it
    /// does once the player's creature is there.
    void minimapOnThePlayer()
    {
        gamewindow::TMinimapController *pMinimap = m_pClient->getSidebarPanelsManager()->getMinimapController();
        pMinimap->getVisibleArea()->centerOn({100, 100, 7});
        pMinimap->updateMinimapVisibleAreaFromQuickitemSize();
    }

    /// The game server answers the character's login with LoginSuccess and the full map around
    /// (100, 100, 7) in which the columns from x 100 up to `LastDescribedX` of floor 7 are
    /// described (fields without objects).
    void answerLoginWithMap(int LastDescribedX,
                            const QByteArray &LoginSuccess = testsupport::TTestGameServer::loginSuccessMessage())
    {
        // Floor 7 first, x outer and y inner from (92, 94); 18 x 14 fields on each of 8 floors.
        testsupport::TWire map{100};
        map.coord(100, 100, 7);
        const int firstDescribed = (100 - 92) * 14;
        const int afterDescribed = (LastDescribedX + 1 - 92) * 14;
        const auto skip = [&map](int count) {
            for (; count > 0; count -= 256) {
                map.u8(static_cast<quint64>(qMin(count, 256) - 1)).u8(0xFF);
            }
        };
        skip(firstDescribed);
        for (int field = firstDescribed; field < afterDescribed; ++field) {
            map.u16(0).u16(0xFF00);
        }
        skip(18 * 14 * 8 - afterDescribed);
        m_Server.setLoginAnswer(LoginSuccess + QByteArray(map));
    }

    /// OnCharacterList runs while the character list shows, before the character is chosen.
    void enterWorldWithMap(int LastDescribedX,
                           const QByteArray &LoginSuccess = testsupport::TTestGameServer::loginSuccessMessage(),
                           const std::function<void()> &OnCharacterList = {})
    {
        answerLoginWithMap(LastDescribedX, LoginSuccess);
        m_pClient->getGameWindowController()->loginPressed("tester", "secret");
        auto *characterList = m_pClient->getCharacterSelection().get();
        ASSERT_TRUE(testsupport::waitUntil([&] { return isShown(characterList); }));
        if (OnCharacterList) {
            OnCharacterList();
        }
        characterList->loginCharacterByName("Tester");
    }

    /// Ground on the fields of floor 7 from (FirstX, FirstY) to (LastX, LastY), by default x 100
    /// to 103 and y 98 to 101, and the player on (100, 100).
    void placePlayerOnGround(quint32 PlayerId, quint16 FirstX = 100, quint16 FirstY = 98, quint16 LastX = 103,
                             quint16 LastY = 101)
    {
        testsupport::TWire fields;
        for (quint16 x = FirstX; x <= LastX; ++x) {
            for (quint16 y = FirstY; y <= LastY; ++y) {
                fields.u8(105).coord(x, y, 7).u16(0).u16(tools::TSyntheticAppearanceCatalogue::GroundObject).u8(0xFF);
                if (x == 100 && y == 100) {
                    newCreature(fields, PlayerId, "Tester", 0);
                }
                fields.u16(0xFF00);
            }
        }
        m_Server.sendMessages(fields);
    }

    /// A creature the client has not seen, of the catalogue's outfit, at full health and speed
    /// 220, unpassable; Direction is where it faces (0 north, 1 east).
    static void newCreature(testsupport::TWire &Fields, quint32 Id, const char *Name, quint8 Direction)
    {
        Fields.u16(97).u32(0).u32(Id).u8(0).str(Name).u8(100).u8(Direction);
        Fields.u16(tools::TSyntheticAppearanceCatalogue::CreatureOutfit).u8(0).u8(0).u8(0).u8(0).u8(0);
        Fields.u16(0).u8(0).u8(0).u16(220);                      // mount, light, speed
        Fields.u8(0).u8(0).u8(0).u8(0).u8(0).u8(0).u8(0).u16(0); // marks, inspection, helpers
        Fields.u8(1);                                             // unpassable
    }

    testsupport::TTestGameServer m_Server;
    testsupport::THttpResponder m_LoginService;
};

} // namespace velmo::clienttest
