/*
 * Feeds the hints processor moments of a recorded session and compares what it publishes with
 * short strings. load() builds the hints from an "actions" object and connects processor and
 * router in both directions. processDueHints() then publishes through the router, where the
 * recorder collects the actions, and published() turns them into text. Words spoken with
 * playerSays() take the same route, so they appear in that text too. Hints that have been
 * triggered stay so between calls, which makes the order of steps within a test matter.
 */
#include <string>
#include <gtest/gtest.h>
#include "TutorialTestSupport.h"
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionSendChatMessageToNpc.h"
#include "input/actions/TGameActionSessiondumpSkipTo.h"
#include "input/actions/TGameActionTutorialProgress.h"
#include "game/TGameActionRouter.h"
#include "tutorial/TSessiondumpHintBase.h"
#include "tutorial/TSessiondumpHintCondition.h"
#include "tutorial/TSessiondumpHints.h"
#include "tutorial/TSessiondumpHintsProcessor.h"

namespace velmo::tutorial {
namespace {

using namespace input;

/// A processor wired to a router as the tutorial session wires it.
class TSessiondumpHintsProcessorTest : public ::testing::Test
{
protected:
    // Has to run first in a test, since m_pProcessor is null until then. The outfits are filler:
    // the hints refuse a document without them, whatever its actions are.
    void load(const std::string &actions)
    {
        const std::string document = R"({"outfit": {
            "male": { "id": 1, "head": 0, "torso": 0, "legs": 0, "detail": 0, "addons": 0 },
            "female": { "id": 2, "head": 0, "torso": 0, "legs": 0, "detail": 0, "addons": 0 } },
            "actions": )" + actions + "}";
        m_pHints = std::make_shared<TSessiondumpHints>(test::jsonDocument(document.c_str()));
        m_pProcessor = std::make_shared<TSessiondumpHintsProcessor>(m_pHints);
        const auto pInternal = m_pRouter->getInternalRouter();
        // This direction lets a waiting condition hear the player, whose words enter at the
        // internal router and reach the processor from there.
        QObject::connect(pInternal.get(), &game::TInternalGameActionRouter::publishGameActionInternal,
                         m_pProcessor.get(), &TSessiondumpHintsProcessor::handleGameAction);
        // This direction carries the processor's own actions to the recorder, which is attached to
        // the router alone. Without it published() would show just the player's words.
        QObject::connect(m_pProcessor.get(), &TSessiondumpHintsProcessor::publishGameAction, pInternal.get(),
                         &game::TInternalGameActionRouter::handleGameActionInternal);
    }
    void playerSays(const char *text)
    {
        m_pRouter->getInternalRouter()->handleGameActionInternal(
            std::make_shared<TGameActionSendChatMessageToNpc>(QString::fromLatin1(text), QString(), 0));
    }
    /// The published actions: progress texts by name, skips as "skip", markers as "marker",
    /// marker removal as "clear", the player's words as "said".
    std::string published()
    {
        std::string text;
        for (const auto &pAction : m_Recorder.m_Actions) {
            if (const auto pProgress = std::dynamic_pointer_cast<TGameActionTutorialProgress>(pAction)) {
                text += pProgress->getProgress().toStdString();
            } else if (pAction->getType() == GameActionTypeSessiondumpSkipTo) {
                text += "skip";
            } else if (pAction->getType() == GameActionTypeAddGUITutorialMarker) {
                text += "marker";
            } else if (pAction->getType() == GameActionTypeRemoveAllTutorialMarkers) {
                text += "clear";
            } else if (pAction->getType() == GameActionTypeSendChatMessageToNpc) {
                text += "said";
            }
            // An action of a type not listed above still adds its blank, so an unexpected one
            // makes the comparison fail.
            text += " ";
        }
        // Emptying the recorder makes each expectation cover only the steps since the previous
        // call.
        m_Recorder.clear();
        return text;
    }
    qint64 currentHintTime() const
    {
        const auto pHint = m_pProcessor->getCurrentHint();
        // -1 means that no hint is left. It cannot be confused with a hint's time, because
        // negative times are refused when the document is read.
        return pHint ? pHint->getTimestamp() : -1;
    }

    std::shared_ptr<game::TGameActionRouter> m_pRouter = std::make_shared<game::TGameActionRouter>();
    // Declared after m_pRouter because members are initialised in declaration order and the
    // recorder takes the router.
    test::TActionRecorder m_Recorder{m_pRouter};
    std::shared_ptr<TSessiondumpHints> m_pHints;
    std::shared_ptr<TSessiondumpHintsProcessor> m_pProcessor;
};

TEST_F(TSessiondumpHintsProcessorTest, withoutHintsNothingIsEverDue)
{
    load("{}");
    EXPECT_FALSE(m_pProcessor->hasDueHint(std::numeric_limits<qint64>::max()));
    m_pProcessor->processDueHints(100000);
    EXPECT_EQ(published(), "");
}

TEST_F(TSessiondumpHintsProcessorTest, publishesAllHintsOfAMomentInOneCallInListOrder)
{
    load(R"({ "500": [ { "type": "TUTORIAL_PROGRESS", "tutorialprogress": "a" },
                       { "type": "TUTORIAL_PROGRESS", "tutorialprogress": "b" },
                       { "type": "TUTORIAL_PROGRESS", "tutorialprogress": "c" } ],
              "600": [ { "type": "TUTORIAL_PROGRESS", "tutorialprogress": "later" } ] })");
    // A hint is due from its own time on: 499 is too early, 500 is enough.
    EXPECT_FALSE(m_pProcessor->hasDueHint(499));
    EXPECT_TRUE(m_pProcessor->hasDueHint(500));
    // 599 lies past 500 and before 600, so this one call publishes three hints and stops at the
    // fourth.
    m_pProcessor->processDueHints(599);
    EXPECT_EQ(published(), "a b c ");
    EXPECT_EQ(currentHintTime(), 600);
}

TEST_F(TSessiondumpHintsProcessorTest, aWaitingConditionHoldsBackTheHintsAfterItEvenOfItsOwnMoment)
{
    load(R"({ "5000": [ { "type": "CONDITION", "conditiontype": "TALK", "conditiondata": { "text": "hi" } },
                        { "type": "TUTORIAL_PROGRESS", "tutorialprogress": "greeted" } ] })");
    // Said before the moment: it does not count.
    playerSays("hi");
    m_pProcessor->processDueHints(5000);
    EXPECT_EQ(published(), "said marker ");
    // The condition remains the current hint while it waits, so it still counts as due and
    // "greeted" stays behind it.
    EXPECT_TRUE(m_pProcessor->hasDueHint(5000));

    m_pProcessor->processDueHints(5000);
    EXPECT_EQ(published(), "") << "a waiting condition shows its markers once";

    playerSays("hi");
    m_pProcessor->processDueHints(5000);
    EXPECT_EQ(published(), "said clear greeted ");
    EXPECT_FALSE(m_pProcessor->hasDueHint(5000));
}

TEST_F(TSessiondumpHintsProcessorTest, onlyTheCurrentConditionHearsThePlayer)
{
    load(R"({ "100": [ { "type": "CONDITION", "conditiontype": "TALK", "conditiondata": { "text": "first" } } ],
              "200": [ { "type": "CONDITION", "conditiontype": "TALK", "conditiondata": { "text": "second" } } ] })");
    // Both conditions are due at 200, but the first blocks the second, so a single marker appears.
    m_pProcessor->processDueHints(200);
    // Said while "first" is still the current condition, so it is lost: the second condition ends
    // up waiting although its words were spoken.
    playerSays("second");
    playerSays("first");
    m_pProcessor->processDueHints(200);
    EXPECT_EQ(published(), "marker said said clear marker ");
    const auto pSecond = std::dynamic_pointer_cast<TSessiondumpHintCondition>(m_pProcessor->getCurrentHint());
    ASSERT_TRUE(pSecond);
    EXPECT_EQ(pSecond->getState(), TSessiondumpHintCondition::StateWaiting);
}

TEST_F(TSessiondumpHintsProcessorTest, aSkipDropsTheHintsItJumpsOverAndTheTargetsHintComesNextFrame)
{
    load(R"({ "1000": [ { "type": "SKIP_TO", "skiptotimestamp": 9000 },
                        { "type": "TUTORIAL_PROGRESS", "tutorialprogress": "same moment" } ],
              "4000": [ { "type": "TUTORIAL_PROGRESS", "tutorialprogress": "jumped over" } ],
              "9000": [ { "type": "TUTORIAL_PROGRESS", "tutorialprogress": "target" } ] })");
    // Hints are dropped by comparing their time with the target 9000. The rest of moment 1000 and
    // the hint at 4000 lie before it and go unpublished; the hint at 9000 becomes the current one.
    m_pProcessor->processDueHints(1000);
    EXPECT_EQ(published(), "skip ");
    EXPECT_EQ(currentHintTime(), 9000);
    EXPECT_FALSE(m_pProcessor->hasDueHint(1000));

    m_pProcessor->processDueHints(9000);
    EXPECT_EQ(published(), "target ");
    EXPECT_EQ(currentHintTime(), -1);
}

TEST_F(TSessiondumpHintsProcessorTest, skippingBackDoesNotBringHintsBack)
{
    load(R"({ "100": [ { "type": "TUTORIAL_PROGRESS", "tutorialprogress": "once" } ],
              "300": [ { "type": "SKIP_TO", "skiptotimestamp": -5 } ],
              "400": [ { "type": "TUTORIAL_PROGRESS", "tutorialprogress": "after" } ] })");
    // The target -5 lies before all the hints, so nothing ahead is dropped and "after" at 400
    // still comes. "once" at 100 was already triggered and is not published again.
    m_pProcessor->processDueHints(300);
    EXPECT_EQ(published(), "once skip ");
    m_pProcessor->processDueHints(400);
    EXPECT_EQ(published(), "after ");
}

} // namespace
} // namespace velmo::tutorial
