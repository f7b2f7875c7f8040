/*
 * Feeds hint ids to the tutorial handler and collects the page numbers from the game actions it
 * publishes; an id outside the known hints must publish none.
 */
#include <gtest/gtest.h>
#include <QObject>
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionShowTutorialHint.h"
#include "game/TTutorialProtocolMessageHandler.h"

namespace velmo::game {
namespace {

TEST(TTutorialProtocolMessageHandlerTest, hintsOneToSixShouldShowThePagesZeroToFive)
{
    // 0 and 7 lie just outside the range. For 0, subtracting one before checking the range would
    // wrap around or give -1.
    const struct
    {
        quint32 m_Hint;
        std::vector<int> m_Pages;
    } cases[] = {{0, {}}, {1, {0}}, {6, {5}}, {7, {}}, {0xffffffffu, {}}};
    for (const auto &hint : cases) {
        TTutorialProtocolMessageHandler handler;
        std::vector<int> pages;
        QObject::connect(&handler, &TTutorialProtocolMessageHandler::publishGameAction, &handler,
                         [&pages](std::shared_ptr<input::IGameAction> pAction) {
                             // The cast below is unchecked at run time, so the type is checked
                             // first; a failure leaves the lambda and no page is recorded.
                             ASSERT_EQ(pAction->getType(), input::GameActionTypeShowTutorialHint);
                             pages.push_back(
                                 std::static_pointer_cast<input::TGameActionShowTutorialHint>(pAction)->getHintId());
                         });
        protobuf::protocol::GameserverMessageTutorialHint message;
        message.set_hint_id(hint.m_Hint);
        handler.handleTutorialHintMessage(message);
        EXPECT_EQ(pages, hint.m_Pages) << "hint " << hint.m_Hint;
    }
}

} // namespace
} // namespace velmo::game
