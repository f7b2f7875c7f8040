/*
 * Drives the channel-opening dialog through its controller and reads the outcome back from the
 * view item, the dialog's signals and the recorded requestOpenChanel emissions. The fixture's
 * three channels go in through showDialog; a handler call then closes the view and may hand out
 * one channel identifier. Recording starts once in SetUp, so emissions add up over a whole test.
 */
#include <QSignalSpy>
#include "TDialogTestFixture.h"
#include "TListedChatChannel.h"
#include "support/SignalRecording.h"
#include "chat/TChatChannelIdentifierBase.h"
#include "chat/TMessageToChatChannelIdentifier.h"
#include "gamewindow/chat/TOpenChatChannelDialogController.h"
using namespace velmo;
using namespace velmo::gamewindow;

namespace {

using testsupport::TListedChatChannel;

class TOpenChatChannelDialogControllerTest : public testsupport::TDialogTestFixture
{
protected:
    void SetUp() override
    {
        TDialogTestFixture::SetUp();
        m_pDialog = std::make_unique<TOpenChatChannelDialogController>(&m_Engine, m_pRoot.get());
        m_pOpened = testsupport::recordSignal<std::shared_ptr<chat::TChatChannelIdentifierBase>>(
            m_pDialog.get(), &TOpenChatChannelDialogController::requestOpenChanel);
        m_Channels = {std::make_shared<TListedChatChannel>("Trade"), std::make_shared<TListedChatChannel>("Help"),
                      std::make_shared<TListedChatChannel>("<b>Guild</b>")};
    }
    void TearDown() override
    {
        // The controller was built on the base fixture's engine and root item, so it has to go
        // before the base tears down.
        m_pDialog.reset();
        TDialogTestFixture::TearDown();
    }

    std::unique_ptr<TOpenChatChannelDialogController> m_pDialog;
    std::shared_ptr<std::vector<std::shared_ptr<chat::TChatChannelIdentifierBase>>> m_pOpened;
    chat::TChatChannelIdentifierList m_Channels;
};

TEST_F(TOpenChatChannelDialogControllerTest, ViewListsTheChannelNamesInTheGivenOrder)
{
    m_pDialog->showDialog(m_Channels);
    QQuickItem *view = m_pDialog->getDialogItem();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->isVisible());
    EXPECT_EQ(view->property("controller").value<QObject *>(), m_pDialog.get());
    const QStringList expected{"Trade", "Help", "<b>Guild</b>"};
    EXPECT_EQ(view->property("channelsModel").toStringList(), expected);
    EXPECT_EQ(m_pDialog->getChannelNames(), expected);
}

TEST_F(TOpenChatChannelDialogControllerTest, ARowOpensThatChannel)
{
    m_pDialog->showDialog(m_Channels);
    // A spy counts only from its construction, so it is created before the handler call that
    // closes the dialog.
    QSignalSpy closed(m_pDialog.get(), &TOpenChatChannelDialogController::closedDialog);
    m_pDialog->onOpenChannelFromList(1);
    EXPECT_EQ(closed.count(), 1);
    EXPECT_EQ(m_pDialog->getDialogItem(), nullptr);
    ASSERT_EQ(m_pOpened->size(), 1u);
    // This compares shared pointers: row 1 must hand out the very "Help" object from the list, not
    // an equal copy.
    EXPECT_EQ(m_pOpened->front(), m_Channels[1]);
}

TEST_F(TOpenChatChannelDialogControllerTest, ATypedNameOpensANewPrivateConversation)
{
    m_pDialog->showDialog(m_Channels);
    m_pDialog->onOpenPrivateChannelTo(" Aldo ");
    ASSERT_EQ(m_pOpened->size(), 1u);
    EXPECT_EQ(m_pOpened->front()->getType(), chat::ChatChannelIdentifierMessageTo);
    // The blanks around the typed name are kept, so the controller passes it on untrimmed.
    EXPECT_EQ(m_pOpened->front()->getName(), " Aldo ");
    EXPECT_EQ(m_pDialog->getDialogItem(), nullptr);
}

TEST_F(TOpenChatChannelDialogControllerTest, CancelAndRowsOutsideTheListCloseWithoutOpening)
{
    // Three channels make 0 to 2 the valid rows: -1 lies just below, 3 just past the end and 100
    // far out. Each round closes the dialog, so it is shown again for the next row.
    for (const int row : {-1, 3, 100}) {
        m_pDialog->showDialog(m_Channels);
        QSignalSpy closed(m_pDialog.get(), &TOpenChatChannelDialogController::closedDialog);
        QSignalSpy aborted(m_pDialog.get(), &TOpenChatChannelDialogController::abort);
        m_pDialog->onOpenChannelFromList(row);
        EXPECT_EQ(closed.count(), 1) << row;
        // A bad row closes the dialog but is not reported as an abort; only the cancel handler
        // below emits that.
        EXPECT_EQ(aborted.count(), 0) << row;
        EXPECT_EQ(m_pDialog->getDialogItem(), nullptr) << row;
    }
    m_pDialog->showDialog(m_Channels);
    QSignalSpy aborted(m_pDialog.get(), &TOpenChatChannelDialogController::abort);
    m_pDialog->onCancelClicked();
    EXPECT_EQ(aborted.count(), 1);
    EXPECT_EQ(m_pDialog->getDialogItem(), nullptr);
    EXPECT_TRUE(m_pOpened->empty());
}

} // namespace
