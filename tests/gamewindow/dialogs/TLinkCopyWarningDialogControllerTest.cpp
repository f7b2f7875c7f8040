/*
 * Drives the link copy warning from request to answer and checks what it publishes. A test hands
 * the controller a request action with a text, answers through the message dialog or the
 * controller's own yes handler, and then compares the pending text, the dialog item and the
 * recorded actions. Recording starts in SetUp, right after the controller is built, so m_Copied
 * covers the whole test.
 */
#include "TDialogTestFixture.h"
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionCopyTrustedTextToClipboard.h"
#include "input/actions/TGameActionRequestConformationForCopyingTextToClipboard.h"
#include "gamewindow/dialogs/TLinkCopyWarningDialogController.h"
using namespace velmo;
using namespace velmo::gamewindow;

namespace {

class TLinkCopyWarningDialogControllerTest : public testsupport::TDialogTestFixture
{
protected:
    void SetUp() override
    {
        TDialogTestFixture::SetUp();
        // The controller takes raw pointers to the fixture's engine and root item, so the base
        // SetUp runs first.
        m_pWarning = std::make_unique<TLinkCopyWarningDialogController>(&m_Engine, m_pRoot.get());
        QObject::connect(m_pWarning.get(), &TLinkCopyWarningDialogController::publishGameAction, m_pWarning.get(),
                         [this](const std::shared_ptr<input::IGameAction> &pAction) {
                             // The cast targets the plain copy action, and the trusted one passes
                             // it too. An action of another kind is recorded with an empty text,
                             // so an unexpected publication still breaks the comparison.
                             const auto pCopy = std::dynamic_pointer_cast<input::TGameActionCopyTextToClipboard>(pAction);
                             m_Copied.emplace_back(pAction->getType(), pCopy ? pCopy->getText() : QString());
                         });
    }
    void TearDown() override
    {
        // Destroyed before the base TearDown because it holds pointers to the fixture's engine and
        // root item.
        m_pWarning.reset();
        TDialogTestFixture::TearDown();
    }
    void askToCopy(const QString &Text)
    {
        m_pWarning->handleGameAction(
            std::make_shared<input::TGameActionRequestConformationForCopyingTextToClipboard>(Text));
    }
    /// Clicks like the view does: through the message dialog.
    void click(EMessageDialogButtonIdentifier Button)
    {
        m_pWarning->getMessageDialog().onDialogButtonClicked(Button);
    }
    QQuickItem *view() { return m_pWarning->getMessageDialog().getDialogItem(); }

    std::unique_ptr<TLinkCopyWarningDialogController> m_pWarning;
    std::vector<std::pair<int, QString>> m_Copied;
};

TEST_F(TLinkCopyWarningDialogControllerTest, asksWithYesAndNoAndYesCopiesTheLatestText)
{
    askToCopy(QStringLiteral("see www.one.example"));
    ASSERT_NE(view(), nullptr);
    EXPECT_EQ(view()->property("caption").toString(), QStringLiteral("link_copy_warning_caption"));
    EXPECT_EQ(view()->property("message").toString(), QStringLiteral("link_copy_warning_body"));
    ASSERT_EQ(m_pWarning->getMessageDialog().getButtons().size(), 2u);
    EXPECT_EQ(m_pWarning->getMessageDialog().getButtons()[0]->getIdentifier(), MessageDialogButtonYes);
    EXPECT_EQ(m_pWarning->getMessageDialog().getButtons()[1]->getIdentifier(), MessageDialogButtonNo);

    // The first question is still open here. The second request replaces its pending text, so yes
    // must copy only "two".
    askToCopy(QStringLiteral("see www.two.example"));
    EXPECT_EQ(m_pWarning->getPendingText(), QStringLiteral("see www.two.example"));
    click(MessageDialogButtonYes);
    // The whole list is compared, so a second publication or a plain copy type would fail as well.
    const std::vector<std::pair<int, QString>> expected = {
        {input::GameActionTypeCopyTrustedTextToClipboard, QStringLiteral("see www.two.example")}};
    EXPECT_EQ(m_Copied, expected);
    EXPECT_TRUE(m_pWarning->getPendingText().isEmpty());
    EXPECT_EQ(view(), nullptr) << "any button closes the question";
}

TEST_F(TLinkCopyWarningDialogControllerTest, noAndEscapeCopyNothingAndForgetTheText)
{
    askToCopy(QStringLiteral("www.a.example"));
    click(MessageDialogButtonNo);
    EXPECT_TRUE(m_pWarning->getPendingText().isEmpty());
    EXPECT_EQ(view(), nullptr);

    askToCopy(QStringLiteral("www.b.example"));
    m_pWarning->getMessageDialog().onDialogEscapeKeyPressed();
    EXPECT_TRUE(m_pWarning->getPendingText().isEmpty());
    EXPECT_EQ(view(), nullptr);

    // A later yes finds nothing from the refused requests.
    askToCopy(QStringLiteral("www.c.example"));
    // Calls the yes handler directly instead of clicking. m_Copied still holds everything since
    // SetUp, so a single entry for "c" proves that "a" and "b" were never published.
    m_pWarning->onYesClicked();
    const std::vector<std::pair<int, QString>> expected = {
        {input::GameActionTypeCopyTrustedTextToClipboard, QStringLiteral("www.c.example")}};
    EXPECT_EQ(m_Copied, expected);
}

TEST_F(TLinkCopyWarningDialogControllerTest, otherActionsAreIgnored)
{
    // The trusted copy below is the very type this controller publishes; reacting to it would open
    // a new question after a yes.
    m_pWarning->handleGameAction(std::make_shared<input::TGameActionCopyTextToClipboard>(QStringLiteral("www.x.y")));
    m_pWarning->handleGameAction(
        std::make_shared<input::TGameActionCopyTrustedTextToClipboard>(QStringLiteral("www.x.y")));
    m_pWarning->handleGameAction(nullptr);
    EXPECT_EQ(view(), nullptr);
    EXPECT_TRUE(m_pWarning->getPendingText().isEmpty());
    EXPECT_TRUE(m_Copied.empty());
}

} // namespace
