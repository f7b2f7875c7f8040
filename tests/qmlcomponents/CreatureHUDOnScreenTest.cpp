/*
 * Follows creatures from server messages to the HUD items on screen. The login and map messages go
 * into a replay session's queue, the map window controller is connected to that session, and
 * repeated frame updates create the HUD items, whose name, health, stacking and position are then
 * checked. The login names the player's creature id, which must match the creature placed in the
 * map.
 */
#include <gtest/gtest.h>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include "BasicRenderLoop.h"
#include "support/TEventLoop.h"
#include "support/TReplayTestSession.h"
#include "config/TClientOptions.h"
#include "gamewindow/mapwindow/TMapWindowController.h"
#include "protocol/TProtocolMessageQueue.h"
#include "qmlcomponents/TCreatureHUDController.h"
#include "qmlcomponents/TCreatureHUDOverlayController.h"
#include "velmoprotobuf/server-messages.pb.h"

namespace velmo::worldmap {
namespace {
namespace proto = protobuf::protocol;

constexpr quint32 PlayerId = 9;
constexpr quint32 GroundObject = 100;

void addCreature(proto::MapField &Field, quint32 Id, const char *Name, proto::ECreatureType Type)
{
    auto *pCreature = Field.add_objects()->MutableExtension(proto::CreatureData::creature_data);
    pCreature->set_creature_id(Id);
    pCreature->set_name(Name);
    pCreature->set_creature_type(Type);
    // Percent on the wire; the HUD item is expected to show it as the fraction 0.6.
    pCreature->set_health_percent(60);
}

/// The surface around the player at (100, 100, 7), with a monster two fields west and a
/// monster beyond the view's right edge.
std::shared_ptr<proto::GameserverMessage> fullMap()
{
    auto pMessage = std::make_shared<proto::GameserverMessage>();
    auto &map = *pMessage->MutableExtension(proto::GameserverMessageFullMap::payload);
    map.mutable_position()->set_x(100);
    map.mutable_position()->set_y(100);
    map.mutable_position()->set_z(7);
    // The area is 18 by 14 fields, x from 92 to 109 and y from 94 to 107, filled column by column.
    // It reaches further than the view, which leaves room for a creature that is known but not
    // visible.
    for (int x = 92; x < 110; ++x) {
        for (int y = 94; y < 108; ++y) {
            proto::MapField *pField = map.mutable_map_area()->add_fields();
            pField->add_objects()->set_type_id(GroundObject);
            if (x == 100 && y == 100)
                addCreature(*pField, PlayerId, "Tester", proto::ECreatureType_Player);
            if (x == 98 && y == 100)
                addCreature(*pField, 20, "Rat", proto::ECreatureType_1);
            if (x == 109 && y == 100)
                addCreature(*pField, 21, "Far Rat", proto::ECreatureType_1);
        }
    }
    // Index 251 is the last of the 252 fields added above. Its skip count of 1764 equals seven
    // more areas of the same size, so they need no entries of their own.
    map.mutable_map_area()->mutable_fields(18 * 14 - 1)->set_skip_count(18 * 14 * 7);
    return pMessage;
}

/// A replay session fed with the server's map, shown by the map window pane whose controller
/// refreshes the HUDs once a prepared frame, as in the client.
TEST(CreatureHUDOnScreenTest, sessionCreaturesShouldGetHudsOverTheirFields)
{
    QQmlEngine engine;
    QQuickWindow window;
    QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qml/MapWindowPane.qml")));
    // create returns null if the QML fails to load, and the cast does so if the root is no item;
    // the assertion then prints the component's errors.
    std::unique_ptr<QQuickItem> pPane(qobject_cast<QQuickItem *>(component.create()));
    ASSERT_NE(pPane, nullptr) << component.errorString().toStdString();
    // This sets the visual parent only; pPane still owns the item.
    pPane->setParentItem(window.contentItem());
    pPane->setWidth(490);
    window.resize(490, 362);
    window.show();

    testsupport::TReplayTestSessionMaker maker;
    auto pSession = maker.makeSession();
    auto pLogin = std::make_shared<proto::GameserverMessage>();
    pLogin->MutableExtension(proto::GameserverMessageLoginSuccess::payload)->set_player_creature_id(PlayerId);
    // Queued ahead of the map, so the player's id is known before the creature that bears it
    // arrives.
    pSession->getProtocolMessageQueue()->enqueueGameserverMessage(pLogin);
    pSession->getProtocolMessageQueue()->enqueueGameserverMessage(fullMap());
    ASSERT_TRUE(pSession->getCreatureHUDRenderProvider());

    auto pMapWindow = std::make_unique<gamewindow::TMapWindowController>(
        &engine, pPane.get(), std::make_shared<config::TClientOptions>(nullptr), nullptr, nullptr);
    pMapWindow->connectToGameSession(pSession);
    TCreatureHUDOverlayController *pController = pMapWindow->getCreatureHUDOverlayController();
    ASSERT_NE(pController, nullptr);
    // Each round prepares a frame in the session and then lets the window update from it, in that
    // order. It is repeated because the HUD items need not exist after the first round.
    ASSERT_TRUE(testsupport::waitUntil([&] {
        pSession->onPrepareNextFrameToRender(shared::TMicroseconds(0));
        pMapWindow->updateBeforeRenderFrame();
        const auto &controllers = pController->getControllers();
        // Two and not three: the map holds three creatures, but "Far Rat" must not get a HUD.
        return controllers.size() == 2 && controllers.value(PlayerId)->getItem()
               && controllers.value(20)->getItem();
    }));

    QQuickItem *pPlayerHud = pController->getControllers().value(PlayerId)->getItem();
    QQuickItem *pRatHud = pController->getControllers().value(20)->getItem();
    EXPECT_EQ(pPlayerHud->property("creatureName").toString(), QStringLiteral("Tester"));
    // Among sibling items a higher z is drawn on top, so the player's HUD stays readable where
    // HUDs overlap.
    EXPECT_EQ(pPlayerHud->z(), 9999);
    EXPECT_EQ(pRatHud->property("creatureName").toString(), QStringLiteral("Rat"));
    EXPECT_DOUBLE_EQ(pRatHud->property("healthPercent").toDouble(), 0.6);
    // The player's field is the middle one of the view: (224, 160); the rat's two fields west.
    EXPECT_EQ(pPlayerHud->position(), QPointF(224, 160));
    // A field is 32 pixels wide here: two fields west of 224 is 224 - 64 = 160, in the same row.
    EXPECT_EQ(pRatHud->position(), QPointF(160, 160));
    // Nine fields east of the player would be x = 224 + 9 * 32 = 512, beyond the 490 pixels of the
    // pane.
    EXPECT_FALSE(pController->getControllers().contains(21)) << "off the view";

    // The controller was given plain pointers to the engine and the pane, so it has to go before
    // either of them.
    pMapWindow.reset();
}

} // namespace
} // namespace velmo::worldmap
