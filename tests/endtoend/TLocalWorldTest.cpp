#include <gtest/gtest.h>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include "assetgenerator/TSyntheticAppearanceCatalogue.h"
#include "localworld/TLocalWorld.h"
#include "support/TEventLoop.h"
#include "support/TTestGameServer.h"

using velmo::shared::TCoordinate;
using velmo::tools::TLocalWorld;
using velmo::tools::TLocalWorldMap;
using Catalogue = velmo::tools::TSyntheticAppearanceCatalogue;

namespace {

QJsonObject postLogin(const TLocalWorld &world, const QString &account, const QString &password)
{
    QNetworkAccessManager network;
    network.setProxy(QNetworkProxy::NoProxy);
    QNetworkRequest request(world.loginUrl());
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    const QJsonObject body{{"type", "login"}, {"accountname", account}, {"password", password}};
    QNetworkReply *reply = network.post(request, QJsonDocument(body).toJson());
    velmo::testsupport::waitUntil([reply] { return reply->isFinished(); });
    const QJsonObject answer = QJsonDocument::fromJson(reply->readAll()).object();
    delete reply;
    return answer;
}

// Only the account the README names gets in; every other name or password is refused with the
// service's error, so that a typing mistake shows as the client's login error.
TEST(TLocalWorldTest, LoginServiceLetsOnlyItsOwnAccountIn)
{
    TLocalWorld world;
    const struct
    {
        const char *m_Account;
        const char *m_Password;
        bool m_LetIn;
    } cases[] = {{"demo", "demo", true}, {"demo", "wrong", false}, {"Demo", "demo", false}, {"", "", false}};
    for (const auto &attempt : cases) {
        const QJsonObject answer = postLogin(world, attempt.m_Account, attempt.m_Password);
        EXPECT_EQ(answer.contains("errorCode"), !attempt.m_LetIn) << attempt.m_Account << "/" << attempt.m_Password;
        EXPECT_EQ(answer.contains("playdata"), attempt.m_LetIn) << attempt.m_Account << "/" << attempt.m_Password;
    }
}

// The account's two characters share the world's game server; only the first is flagged for
// the tutorial, and each login hands out a new session key.
TEST(TLocalWorldTest, TwoCharactersOnTheWorldsGameServerWithAFreshSessionKeyEachLogin)
{
    TLocalWorld world;
    const QJsonObject first = postLogin(world, "demo", "demo");
    const QJsonArray characters = first["playdata"]["characters"].toArray();
    ASSERT_EQ(characters.size(), 2);
    EXPECT_EQ(characters[0]["name"].toString(), TLocalWorld::TutorialCharacter);
    EXPECT_TRUE(characters[0]["tutorial"].toBool());
    EXPECT_EQ(characters[1]["name"].toString(), TLocalWorld::Character);
    EXPECT_FALSE(characters[1]["tutorial"].toBool());
    const QJsonObject worldEntry = first["playdata"]["worlds"].toArray().at(0).toObject();
    EXPECT_EQ(worldEntry["externaladdress"].toString(), "127.0.0.1");
    EXPECT_EQ(worldEntry["externalport"].toInt(), world.gameServer().port());
    const QString firstKey = first["session"]["sessionkey"].toString();
    EXPECT_FALSE(firstKey.isEmpty());
    const QJsonObject second = postLogin(world, "demo", "demo");
    EXPECT_NE(second["session"]["sessionkey"].toString(), firstKey);
}

// Grass reaches over the edge of every other ground it touches: a border on the other ground's
// field for each side with grass, and a corner piece only where grass touches the field at the
// corner alone. Walls and bags block the way; every ground is walked on.
TEST(TLocalWorldTest, GrassReachesOverTheEdgesOfOtherGroundAndOnlyGroundIsWalkedOn)
{
    constexpr quint16 Grass = Catalogue::GroundObject;
    constexpr quint16 Dirt = Catalogue::DirtGroundObject;
    constexpr quint16 North = Catalogue::FirstGrassEdgeObject;
    constexpr quint16 East = North + 1;
    constexpr quint16 West = North + 3;
    constexpr quint16 NorthEastCorner = North + 4;
    constexpr quint16 SouthEastCorner = North + 5;
    // A row of grass above three fields of dirt, and a grass field to the east of the lower one:
    //   G G G G
    //   D D . .
    //   D D G .
    TLocalWorldMap map;
    for (int x = 0; x < 4; ++x) {
        map.setObjects({x, 0, 7}, {Grass});
    }
    map.setObjects({0, 1, 7}, {Dirt});
    map.setObjects({1, 1, 7}, {Dirt});
    map.setObjects({0, 2, 7}, {Dirt});
    map.setObjects({1, 2, 7}, {Dirt});
    map.setObjects({2, 2, 7}, {Grass});
    map.addGrassEdges(QRect(0, 0, 4, 3), 7);
    EXPECT_EQ(map.objectsOn({0, 1, 7}), (QVector<quint16>{Dirt, North}));
    EXPECT_EQ(map.objectsOn({1, 1, 7}), (QVector<quint16>{Dirt, North, SouthEastCorner}))
        << "no corner towards the grass to the north-west, which the north side covers";
    EXPECT_EQ(map.objectsOn({1, 2, 7}), (QVector<quint16>{Dirt, East}));
    EXPECT_EQ(map.objectsOn({0, 2, 7}), (QVector<quint16>{Dirt}));
    EXPECT_EQ(map.objectsOn({2, 2, 7}), (QVector<quint16>{Grass})) << "grass has no border of its own";
    map.setObjects({5, 5, 7}, {Dirt});
    map.setObjects({6, 4, 7}, {Grass});
    map.setObjects({4, 5, 7}, {Grass});
    map.addGrassEdges(QRect(5, 5, 1, 1), 7);
    EXPECT_EQ(map.objectsOn({5, 5, 7}), (QVector<quint16>{Dirt, West, NorthEastCorner}));

    const TLocalWorldMap world = TLocalWorldMap::demoWorld();
    EXPECT_TRUE(world.isWalkable(TLocalWorldMap::startField()));
    EXPECT_TRUE(world.isWalkable({100, 103, 7})) << "the road";
    EXPECT_TRUE(world.isWalkable({92, 98, 7})) << "the garden";
    EXPECT_FALSE(world.isWalkable({97, 96, 7})) << "the wall";
    EXPECT_TRUE(world.isWalkable({97, 103, 7})) << "the pot, which the client's catalogue lets it walk over";
    EXPECT_TRUE(world.objectsOn({97, 103, 7}).startsWith(static_cast<quint16>(Catalogue::StoneGroundObject)))
        << "the bag lies on the road";
}

} // namespace
