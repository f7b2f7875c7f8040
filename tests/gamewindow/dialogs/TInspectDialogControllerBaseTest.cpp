/*
 * Runs one set of typed tests against both inspection dialogs, so that opening, replacing, closing
 * and changing session are held to the same behaviour in each. A request is raised by calling the
 * game handler's signal directly, through a member pointer chosen by dialog type, and its effect
 * is read back from the controller's dialog item, object list and signals. The fixture has already
 * connected the dialog to a first session when a test body starts; the bodies then swap sessions,
 * press ok or feed in animation times.
 */
#include <QPointer>
#include <QSignalSpy>
#include "TFakeInspectedInstance.h"
#include "TInspectDialogTestFixture.h"
#include "gamewindow/dialogs/TInspectObjectDialogController.h"
#include "gamewindow/dialogs/TInspectPlayerDialogController.h"
using namespace velmo;
using namespace velmo::gamewindow;

namespace {

// What both inspection dialogs do alike; each is opened by its own request of the handler.
template <typename TDialog> struct TRequest;
// The primary template is only declared, so a dialog type added to the suite without its own
// specialisation fails to compile. Signal must open the dialog and Other must leave it closed; the
// second specialisation holds the same pair swapped.
template <> struct TRequest<TInspectObjectDialogController>
{
    static constexpr auto Signal = &game::TGameProtocolMessageHandler::requestOpenInspectObjectDialog;
    static constexpr auto Other = &game::TGameProtocolMessageHandler::requestOpenInspectPlayerDialog;
};
template <> struct TRequest<TInspectPlayerDialogController>
{
    static constexpr auto Signal = &game::TGameProtocolMessageHandler::requestOpenInspectPlayerDialog;
    static constexpr auto Other = &game::TGameProtocolMessageHandler::requestOpenInspectObjectDialog;
};

template <typename TDialog> class TInspectDialogControllerBaseTest : public testsupport::TInspectDialogTestFixture<TDialog>
{
protected:
    // Takes the session as a parameter so that a test can also speak through a session the dialog
    // has already left.
    void request(const std::shared_ptr<testsupport::TReplayTestSession> &pSession,
                 std::vector<game::TInspectObjectData> List, bool Other = false)
    {
        // The conditional needs both member pointers to have one type, so the two signals must
        // keep the same signature. Inherited members are reached through this-> because the base
        // class depends on TDialog.
        auto &handler = this->handlerOf(pSession);
        (handler.*(Other ? TRequest<TDialog>::Other : TRequest<TDialog>::Signal))(std::move(List));
    }
    // Slot 9 lies within the equipment slots 1 to 10, so the player dialog keeps the entry as well
    // instead of dropping it. Each call makes a new instance, so two requests share no animation
    // state.
    std::vector<game::TInspectObjectData> oneObject()
    {
        return {this->entry(QStringLiteral("a ring"), 9, std::make_shared<testsupport::TFakeInspectedInstance>())};
    }
};

using TInspectDialogs = ::testing::Types<TInspectObjectDialogController, TInspectPlayerDialogController>;
TYPED_TEST_SUITE(TInspectDialogControllerBaseTest, TInspectDialogs);

TYPED_TEST(TInspectDialogControllerBaseTest, onlyItsOwnRequestOfTheCurrentSessionOpensTheDialog)
{
    this->request(this->m_pSession, this->oneObject(), true);
    EXPECT_EQ(this->m_pDialog->getDialogItem(), nullptr) << "the other inspection's request";

    this->request(this->m_pSession, this->oneObject());
    ASSERT_NE(this->m_pDialog->getDialogItem(), nullptr);
    EXPECT_TRUE(this->m_pDialog->getDialogItem()->isVisible());
    EXPECT_FALSE(this->m_pDialog->getInspectObjectList().isEmpty());
    EXPECT_TRUE(TDialogControllerBase::isAnyDialogOpen());
}

TYPED_TEST(TInspectDialogControllerBaseTest, sessionChangeClosesTheDialogAndStopsListeningToTheOldSession)
{
    this->request(this->m_pSession, this->oneObject());
    // A QPointer turns null when its object is destroyed, which lets the test observe the deletion
    // without touching freed memory. For the player dialog, position 0 is the entry of slot 1,
    // which exists although only slot 9 was sent.
    const QPointer<QObject> pItem = this->m_pDialog->getInspectObjectList().value(0);
    ASSERT_FALSE(pItem.isNull());
    QSignalSpy closed(this->m_pDialog.get(), &TypeParam::dialogClosed);

    // The old session stays alive through this pointer, so its later request really is emitted.
    // That nothing opens then proves the disconnection, not merely that the sender is gone.
    const auto pOldSession = this->m_pSession;
    const auto pNewSession = this->m_Sessions.makeSession();
    this->m_pDialog->connectToGameSession(pNewSession);
    EXPECT_EQ(this->m_pDialog->getDialogItem(), nullptr);
    EXPECT_TRUE(this->m_pDialog->getInspectObjectList().isEmpty());
    EXPECT_TRUE(pItem.isNull()) << "the items are deleted with the dialog";
    EXPECT_EQ(closed.count(), 1);
    EXPECT_FALSE(TDialogControllerBase::isAnyDialogOpen());

    this->request(pOldSession, this->oneObject());
    EXPECT_EQ(this->m_pDialog->getDialogItem(), nullptr) << "the old session is no longer heard";
    this->request(pNewSession, this->oneObject());
    EXPECT_NE(this->m_pDialog->getDialogItem(), nullptr);

    // A null session is valid input: it closes the open dialog and leaves the controller connected
    // to nothing, so even the session used just before is ignored.
    this->m_pDialog->connectToGameSession(nullptr);
    EXPECT_EQ(this->m_pDialog->getDialogItem(), nullptr);
    this->request(pNewSession, this->oneObject());
    EXPECT_EQ(this->m_pDialog->getDialogItem(), nullptr);
}

TYPED_TEST(TInspectDialogControllerBaseTest, aSessionChangeWithoutAnOpenDialogTouchesNeitherTheDialogNorItsViews)
{
    QSignalSpy closed(this->m_pDialog.get(), &TypeParam::dialogClosed);
    QSignalSpy closedDialog(this->m_pDialog.get(), &TypeParam::closedDialog);
    QSignalSpy listChanged(this->m_pDialog.get(), &TypeParam::inspectObjectListChanged);

    // Covers both a change to another session and a change to none. Closing must be skipped when
    // no dialog is open, or the views would be told of changes that did not happen.
    this->m_pDialog->connectToGameSession(this->m_Sessions.makeSession());
    this->m_pDialog->connectToGameSession(nullptr);

    EXPECT_EQ(closed.count(), 0);
    EXPECT_EQ(closedDialog.count(), 0);
    EXPECT_EQ(listChanged.count(), 0);
}

TYPED_TEST(TInspectDialogControllerBaseTest, okClosesTheDialogAndAFrameAfterwardsAnimatesNothing)
{
    const auto pInstance = std::make_shared<testsupport::TFakeInspectedInstance>();
    this->request(this->m_pSession, {this->entry(QStringLiteral("a ring"), 9, pInstance)});
    this->m_pDialog->updateWithTimestamp(150);
    EXPECT_EQ(pInstance->m_AnimationTimes, std::vector<qint64>{150});

    // The spies start after the dialog has opened, so they count only what closing emits: one list
    // change and one closed signal.
    QSignalSpy listChanged(this->m_pDialog.get(), &TypeParam::inspectObjectListChanged);
    QSignalSpy closed(this->m_pDialog.get(), &TypeParam::dialogClosed);
    this->m_pDialog->okButtonClicked();
    EXPECT_EQ(this->m_pDialog->getDialogItem(), nullptr);
    EXPECT_TRUE(this->m_pDialog->getInspectObjectList().isEmpty());
    EXPECT_EQ(listChanged.count(), 1);
    EXPECT_EQ(closed.count(), 1);
    // The test still owns the instance, so a time passed on after closing would show up as a
    // second element, 300, in its record.
    this->m_pDialog->updateWithTimestamp(300);
    EXPECT_EQ(pInstance->m_AnimationTimes, std::vector<qint64>{150});
}

TYPED_TEST(TInspectDialogControllerBaseTest, aSecondInspectionReplacesTheFirstInOneDialog)
{
    this->request(this->m_pSession, this->oneObject());
    // The items of the first inspection do not survive the second request; a pointer to one must
    // not be kept across requests.
    const QPointer<QObject> pFirst = this->m_pDialog->getInspectObjectList().value(0);
    this->request(this->m_pSession, this->oneObject());
    EXPECT_TRUE(pFirst.isNull());
    EXPECT_NE(this->m_pDialog->getDialogItem(), nullptr);
    EXPECT_FALSE(this->m_pDialog->getInspectObjectList().isEmpty());
}

TYPED_TEST(TInspectDialogControllerBaseTest, smoothFilteringFollowsTheAntialiasingOption)
{
    EXPECT_FALSE(this->m_pDialog->getClientSettingSmoothFiltering());
    // This is a copy, so the changed flag reaches the dialog only once the options are written
    // back.
    auto graphics = this->m_pOptions->getGraphicsOptions();
    graphics.m_Antialiasing = true;
    this->m_pOptions->setGraphicsOptions(graphics);
    EXPECT_TRUE(this->m_pDialog->getClientSettingSmoothFiltering());

    // A controller may be built without options; the getter then falls back to no filtering.
    const TypeParam withoutOptions(nullptr, &this->m_Engine, this->m_pRoot.get());
    EXPECT_FALSE(withoutOptions.getClientSettingSmoothFiltering());
}

} // namespace
