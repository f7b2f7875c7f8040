/*
 * Checks how linked routers pass a game action on: an action handed to one router's internal
 * router is published there first and then on the routers linked with it, in either direction of
 * the link. The fixture turns each delivery into a text in one shared list, so a single comparison
 * covers who heard an action, how often and in which order. Delivery takes place inside the
 * publishing call, so the list is complete when that call returns. The last tests let subscribers
 * throw and read the captured log.
 */
#include <stdexcept>
#include <gtest/gtest.h>
#include <QStringList>
#include "support/TLogCapture.h"
#include "game/TGameActionRouter.h"
#include "input/actions/TGameActionSimple.h"

namespace velmo::game {
namespace {

std::shared_ptr<input::IGameAction> action(int type)
{
    return std::make_shared<input::TGameActionSimple>(type);
}

/// Routers named R1, R2, ... with one subscriber each that logs "<router>:<action type>".
class TGameActionRouterTest : public ::testing::Test
{
protected:
    // Names the router by its place in m_Routers, so the first one added in a test is R1. The
    // logging slot is connected here and therefore runs before slots that a test connects to the
    // same router later.
    std::shared_ptr<TGameActionRouter> addRouter()
    {
        auto router = std::make_shared<TGameActionRouter>();
        const QString name = QStringLiteral("R%1").arg(m_Routers.size() + 1);
        QObject::connect(router->getInternalRouter().get(), &TInternalGameActionRouter::publishGameActionInternal,
                         &m_Context, [this, name](std::shared_ptr<input::IGameAction> published) {
                             m_Deliveries << QStringLiteral("%1:%2").arg(name).arg(published->getType());
                         });
        m_Routers.push_back(router);
        return router;
    }
    void publishOn(const std::shared_ptr<TGameActionRouter> &router, int type)
    {
        router->getInternalRouter()->handleGameActionInternal(action(type));
    }

    // Receiver for the logging slots; its destruction ends their connections.
    QObject m_Context;
    std::vector<std::shared_ptr<TGameActionRouter>> m_Routers;
    QStringList m_Deliveries;
};

TEST_F(TGameActionRouterTest, chainShouldDeliverToEveryRouterOnceNearestFirst)
{
    auto r1 = addRouter();
    auto r2 = addRouter();
    auto r3 = addRouter();
    r1->linkWithRouter(r2);
    r2->linkWithRouter(r3);

    // The links were made from r1 towards r3, yet an action from r3 travels back along them, so a
    // link works both ways.
    publishOn(r3, 26);
    EXPECT_EQ(m_Deliveries, QStringList({"R3:26", "R2:26", "R1:26"}));
    m_Deliveries.clear();
    publishOn(r1, 3);
    EXPECT_EQ(m_Deliveries, QStringList({"R1:3", "R2:3", "R3:3"}));
}

TEST_F(TGameActionRouterTest, cycleOfLinksShouldStillDeliverOnceEach)
{
    auto r1 = addRouter();
    auto r2 = addRouter();
    auto r3 = addRouter();
    r1->linkWithRouter(r2);
    r2->linkWithRouter(r3);
    r3->linkWithRouter(r1);
    // A router linked with itself is the shortest cycle and must not deliver twice either.
    r1->linkWithRouter(r1);

    publishOn(r2, 58);
    EXPECT_EQ(m_Deliveries.size(), 3);
    EXPECT_EQ(m_Deliveries.first(), "R2:58");
    // Both neighbours of r2 are one link away, so their order is left open; just the first
    // delivery is fixed.
    EXPECT_TRUE(m_Deliveries.contains("R1:58") && m_Deliveries.contains("R3:58"));
}

TEST_F(TGameActionRouterTest, unlinkedRoutersShouldKeepActionsToThemselves)
{
    auto client = addRouter();
    auto session = addRouter();
    auto loner = addRouter();
    client->linkWithRouter(session);
    // Called on the side that made the link; the publications below show that it is gone in both
    // directions.
    client->unlinkFromRouter(session);

    publishOn(client, 176);
    publishOn(session, 33);
    publishOn(loner, 7);
    EXPECT_EQ(m_Deliveries, QStringList({"R1:176", "R2:33", "R3:7"}));
}

TEST_F(TGameActionRouterTest, actionPublishedWhileHandlingShouldStartItsOwnRound)
{
    auto r1 = addRouter();
    auto r2 = addRouter();
    r1->linkWithRouter(r2);
    QObject::connect(r2->getInternalRouter().get(), &TInternalGameActionRouter::publishGameActionInternal, &m_Context,
                     [&](std::shared_ptr<input::IGameAction> published) {
                         // Runs inside the delivery of 184, so 185 is published while r1's round
                         // is still under way. The type check ends the recursion, since 185 comes
                         // back to this same slot.
                         if (published->getType() == 184)
                             publishOn(r2, 185);
                     });

    publishOn(r1, 184);
    // R1 hears 185 although it is still busy with 184, so what stops repeated deliveries has to go
    // by the action's round and not by a busy router.
    EXPECT_EQ(m_Deliveries, QStringList({"R1:184", "R2:184", "R2:185", "R1:185"}));
}

TEST_F(TGameActionRouterTest, publishersShouldReachTheRouterThroughSignalOrRouterSlot)
{
    auto r1 = addRouter();
    auto r2 = addRouter();
    r1->linkWithRouter(r2);

    TInternalGameActionRouter publisher; // any object with a publishGameAction-shaped signal
    QObject::connect(&publisher, &TInternalGameActionRouter::publishGameActionInternal, r2->getInternalRouter().get(),
                     &TInternalGameActionRouter::handleGameActionInternal);
    Q_EMIT publisher.publishGameActionInternal(action(86));
    // Calls the slot by name through Qt's meta-object system, so the slot's name and the fully
    // qualified argument type must match its declaration. A mismatch makes invokeMethod return
    // false.
    ASSERT_TRUE(QMetaObject::invokeMethod(r1.get(), "handleGameAction",
                                          Q_ARG(std::shared_ptr<velmo::input::IGameAction>, action(87))));
    EXPECT_EQ(m_Deliveries, QStringList({"R2:86", "R1:86", "R1:87", "R2:87"}));
}

TEST_F(TGameActionRouterTest, routerIdsShouldComeFromOneCounter)
{
    const TInternalGameActionRouter first;
    const TGameActionRouter second;
    const TInternalGameActionRouter third;
    EXPECT_GE(first.getId(), 1u);
    // Building a TGameActionRouter uses up exactly one id, that of its internal router, so the
    // three ids follow each other without a gap.
    EXPECT_EQ(second.getInternalRouter()->getId(), first.getId() + 1);
    EXPECT_EQ(third.getId(), first.getId() + 2);
}

// A slot connected without the subscriber guard costs its own router's later slots the action,
// but neither the linked router nor the publisher.
TEST_F(TGameActionRouterTest, throwingSubscriberShouldNotEscapeThePublication)
{
    testsupport::TLogCapture log;
    auto r1 = addRouter();
    auto r2 = addRouter();
    r1->linkWithRouter(r2);
    QObject::connect(r1->getInternalRouter().get(), &TInternalGameActionRouter::publishGameActionInternal, &m_Context,
                     [](std::shared_ptr<input::IGameAction>) { throw std::runtime_error("unknown container"); });

    EXPECT_NO_THROW(publishOn(r1, 24));
    EXPECT_NO_THROW(publishOn(r2, 25));
    // The logger was connected to r1 before the throwing slot, so R1 still records both actions.
    EXPECT_EQ(m_Deliveries, QStringList({"R1:24", "R2:24", "R2:25", "R1:25"}));
    const QStringList errors = log.criticals().filter("unknown container");
    // The throwing slot sits on r1 and hears both actions, 24 directly and 25 through the link,
    // which gives one error for each.
    ASSERT_EQ(errors.size(), 2);
    EXPECT_TRUE(errors.first().contains("type 24")) << errors.first().toStdString();
}

// The session's handlers are subscribed like this: one that throws keeps the action from no
// subscriber after it and from no linked router (the client's), wherever it was published.
TEST_F(TGameActionRouterTest, subscriberThatThrowsShouldKeepTheActionFromNobody)
{
    testsupport::TLogCapture log;
    auto client = addRouter();
    // Made without addRouter(), because its logging subscriber has to come after the two that
    // throw.
    auto session = std::make_shared<TGameActionRouter>();
    const auto internal = session->getInternalRouter();
    internal->subscribe(&m_Context,
                        [](std::shared_ptr<input::IGameAction>) { throw std::runtime_error("unknown container"); });
    // An int is no std::exception and has no what(), so it takes the guard's other path, the one
    // logged as "no standard type".
    internal->subscribe(&m_Context, [](std::shared_ptr<input::IGameAction>) { throw 7; });
    internal->subscribe(&m_Context, [this](std::shared_ptr<input::IGameAction> published) {
        m_Deliveries << QStringLiteral("session:%1").arg(published->getType());
    });
    client->linkWithRouter(session);

    EXPECT_NO_THROW(publishOn(session, 24));
    EXPECT_NO_THROW(publishOn(client, 25));

    EXPECT_EQ(m_Deliveries, QStringList({"session:24", "R1:24", "R1:25", "session:25"}));
    const QStringList errors = log.criticals();
    // Two actions times two throwing subscribers gives four errors.
    ASSERT_EQ(errors.size(), 4) << errors.join('\n').toStdString();
    for (int i = 0; i < errors.size(); ++i) {
        // Errors come in pairs per action, in order of subscription: entries 0 and 1 belong to
        // type 24, entries 2 and 3 to type 25, hence 24 + i / 2.
        const QString expected = i % 2 == 0 ? QStringLiteral("unknown container") : QStringLiteral("no standard type");
        EXPECT_TRUE(errors[i].contains(QStringLiteral("type %1").arg(24 + i / 2)) && errors[i].contains(expected))
            << errors[i].toStdString();
    }
    EXPECT_TRUE(log.warnings().isEmpty());
}

} // namespace
} // namespace velmo::game
