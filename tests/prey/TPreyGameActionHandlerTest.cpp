/*
 * Feeds game actions to the prey action handler and checks which request, if any, comes out of the
 * protocol message handler's sendPreyAction signal. One table drives it: each row gives an action
 * and the expected request type, slot and monster index. Simple actions and a null pointer must
 * produce no signal.
 */
#include "prey/TPreyGameActionHandler.h"
#include <gtest/gtest.h>
#include "support/SignalRecording.h"
#include "input/actions/TGameActionSimple.h"
#include "prey/TPreyProtocolMessageHandler.h"
#include "prey/TPreyStorage.h"

namespace velmo::prey {
namespace {

namespace proto = protobuf::protocol;

TEST(TPreyGameActionHandlerTest, EachPreyActionSendsItsRequestAndOthersNothing)
{
    struct TCase
    {
        std::shared_ptr<input::IGameAction> m_pAction;
        int m_ExpectedAction; ///< -1: nothing is sent
        quint32 m_ExpectedSlot;
        int m_ExpectedIndex; ///< -1: no index
    };
    auto pHandler = std::make_shared<TPreyProtocolMessageHandler>(std::make_shared<TPreyStorage>(), nullptr);
    TPreyGameActionHandler actions(pHandler);
    const auto pSent =
        testsupport::recordSignal<proto::GameclientMessagePreyAction>(pHandler.get(), &TPreyProtocolMessageHandler::sendPreyAction);
    // The action's class decides, not its number alone: 173 as a TGameActionPreySystem rerolls the
    // monsters of slot 1, the same 173 as a TGameActionSimple sends nothing.
    const std::vector<TCase> cases = {
        {std::make_shared<input::TGameActionPreySystem>(173, 1), proto::EPreyActionType_RerollMonsters, 1, -1},
        {std::make_shared<input::TGameActionPreySystem>(175, 2), proto::EPreyActionType_RerollBonus, 2, -1},
        {std::make_shared<input::TGameActionSelectPreyMonsterFromList>(0, 8), proto::EPreyActionType_ChooseMonster, 0, 8},
        {std::make_shared<input::TGameActionSimple>(67), -1, 0, -1},
        {std::make_shared<input::TGameActionSimple>(173), -1, 0, -1},
        {nullptr, -1, 0, -1},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const TCase &c = cases[i];
        // The recording is shared by all rows, so a request left from the row before would be
        // counted here.
        pSent->clear();
        actions.handleGameAction(c.m_pAction);
        if (c.m_ExpectedAction < 0) {
            EXPECT_TRUE(pSent->empty()) << "case " << i;
            continue;
        }
        // An ASSERT, because front() on an empty vector would be undefined behaviour.
        ASSERT_EQ(pSent->size(), 1u) << "case " << i;
        EXPECT_EQ(pSent->front().action(), c.m_ExpectedAction) << "case " << i;
        EXPECT_EQ(pSent->front().slot(), c.m_ExpectedSlot) << "case " << i;
        EXPECT_EQ(pSent->front().has_monster_index(), c.m_ExpectedIndex >= 0) << "case " << i;
        if (c.m_ExpectedIndex >= 0) {
            EXPECT_EQ(pSent->front().monster_index(), static_cast<quint32>(c.m_ExpectedIndex)) << "case " << i;
        }
    }
}

} // namespace
} // namespace velmo::prey
