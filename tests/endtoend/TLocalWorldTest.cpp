#include <gtest/gtest.h>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include "localworld/TLocalWorld.h"
#include "support/TEventLoop.h"
#include "support/TTestGameServer.h"

using velmo::tools::TLocalWorld;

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

} // namespace
