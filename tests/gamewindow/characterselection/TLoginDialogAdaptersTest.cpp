/*
 * Checks that the message, two-factor token and survey dialogs of the login carry the user's
 * answers to the login process and show the content they were given. The fixture builds the three
 * adapters over their dialog controllers, passes them to one process controller, and then connects
 * each adapter back to that process. A test shows a dialog through its adapter, calls the handler
 * that a click or key press would reach, and counts the process's trigger signals with spies.
 * Nothing answers the requests of the process itself; only its signals are observed.
 */
#include <QSignalSpy>
#include "TDialogTestFixture.h"
#include "authentication/IAssetCompletion.h"
#include "authentication/IPremiumTimeStorage.h"
#include "authentication/TAuthenticationJsonDocumentHelper.h"
#include "authentication/TAuthenticationProcessController.h"
#include "authentication/TLoginRequestUploader.h"
#include "config/TClientOptions.h"
#include "gamewindow/characterselection/TCharacterSelectionController.h"
#include "gamewindow/base/TGenericEnterTextDialogController.h"
#include "gamewindow/characterselection/TLoginMessageDialog.h"
#include "gamewindow/characterselection/TLoginSurveyInvitationDialog.h"
#include "gamewindow/base/TMessageDialogController.h"
#include "gamewindow/dialogs/TSurveyInvitationDialogController.h"
#include "gamewindow/characterselection/TTwoFactorTokenDialog.h"
#include "shared/TJsonDocumentHttpPostSender.h"
using namespace velmo;
using namespace velmo::gamewindow;

namespace {

// Drops updates and reports zero for status and days, so no premium state enters the tests.
class TNoPremium : public authentication::IPremiumTimeStorage
{
public:
    void updatePremiumTime(bool, quint32) override {}
    int getPremiumStatus() const override { return 0; }
    quint16 getRemainingPremiumDays() const override { return 0; }
};

// Reports complete assets at all times, so the answer never changes while a dialog is being
// tested.
class TAssetsComplete : public authentication::IAssetCompletion
{
public:
    bool areAssetsComplete() const override { return true; }
};

/// The login process with the real dialogs, wired as the client wires them; the process's
/// own trigger signals show what reached it.
class TLoginDialogAdaptersTest : public testsupport::TDialogTestFixture
{
protected:
    // The base set-up runs first because the dialog controllers below are given the fixture's
    // engine and root item.
    void SetUp() override
    {
        TDialogTestFixture::SetUp();
        m_pMessage =
            std::make_shared<TLoginMessageDialog>(std::make_shared<TMessageDialogController>(&m_Engine, m_pRoot.get()));
        m_pToken =
            std::make_shared<TTwoFactorTokenDialog>(TTwoFactorTokenDialog::createTokenInput(&m_Engine, m_pRoot.get()));
        m_pSurvey = std::make_shared<TLoginSurveyInvitationDialog>(
            std::make_shared<TSurveyInvitationDialogController>(m_pOptions, &m_Engine, m_pRoot.get()));
        // The process takes the adapters in its constructor, so all three must exist by now.
        m_pProcess = std::make_unique<authentication::TAuthenticationProcessController>(
            m_pOptions, std::make_shared<TNoPremium>(),
            std::make_shared<TCharacterSelectionController>(m_pOptions, &m_Engine, m_pRoot.get()),
            std::make_shared<authentication::TLoginRequestUploader>(
                QUrl("http://127.0.0.1:9/login"), nullptr,
                std::make_shared<authentication::TAuthenticationJsonDocumentHelper>(),
                std::make_shared<shared::TJsonDocumentHttpPostSender>()),
            std::make_shared<TAssetsComplete>(), m_pToken, m_pMessage, m_pSurvey);
        // The second half of the wiring: the adapters were built before the process and learn of
        // it only here. Without these calls an answer would have no way to the process and the
        // spies would stay at zero.
        m_pMessage->connectToLoginProcess(*m_pProcess);
        m_pToken->connectToLoginProcess(*m_pProcess);
        m_pSurvey->connectToLoginProcess(*m_pProcess);
    }
    // The process goes first because it was handed shares in the adapters, which could otherwise
    // outlive the resets below. The dialog controllers were given plain pointers to the engine and
    // the root item, so they are let go before the base fixture is torn down.
    void TearDown() override
    {
        m_pProcess.reset();
        m_pMessage.reset();
        m_pToken.reset();
        m_pSurvey.reset();
        TDialogTestFixture::TearDown();
    }
    // Keeps the dialog's own button order, so comparing the list checks which buttons are offered,
    // how many, and in what order.
    QList<int> shownButtons() const
    {
        QList<int> identifiers;
        for (const TMessageDialogButton *button : m_pMessage->getMessageDialog()->getButtons()) {
            identifiers.append(button->getIdentifier());
        }
        return identifiers;
    }

    std::shared_ptr<config::TClientOptions> m_pOptions = std::make_shared<config::TClientOptions>(nullptr);
    std::shared_ptr<TLoginMessageDialog> m_pMessage;
    std::shared_ptr<TTwoFactorTokenDialog> m_pToken;
    std::shared_ptr<TLoginSurveyInvitationDialog> m_pSurvey;
    std::unique_ptr<authentication::TAuthenticationProcessController> m_pProcess;
};

TEST_F(TLoginDialogAdaptersTest, MessageButtonsReachTheProcessAsAcceptAndDiscard)
{
    QSignalSpy accepted(m_pProcess.get(), SIGNAL(messageDialogAccepted()));
    QSignalSpy discarded(m_pProcess.get(), SIGNAL(messageDialogDiscarded()));

    // The text carries markup on purpose: the view must not treat the tags as styling.
    m_pMessage->showMessage("loginerror_caption", "<b>bad</b> password", authentication::IMessageDialog::EButtons::Ok);
    QQuickItem *view = m_pMessage->getMessageDialog()->getDialogItem();
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->property("useStyledText").toBool()) << "a service's text is plain text";
    EXPECT_EQ(shownButtons(), QList<int>{MessageDialogButtonOk});
    // Ok is the sole button here, so even Escape has to count as accepting.
    m_pMessage->getMessageDialog()->onDialogEscapeKeyPressed();
    EXPECT_EQ(accepted.count(), 1);
    EXPECT_EQ(discarded.count(), 0);

    m_pMessage->showMessage("loginwait_caption", "loginwait_text", authentication::IMessageDialog::EButtons::Cancel);
    EXPECT_EQ(shownButtons(), QList<int>{MessageDialogButtonCancel});
    // The mirror case: with Cancel alone, Return discards, and the accept count stays at 1 from
    // the first message.
    m_pMessage->getMessageDialog()->onDialogReturnKeyPressed();
    EXPECT_EQ(accepted.count(), 1);
    EXPECT_EQ(discarded.count(), 1);

    m_pMessage->closeDialog();
    EXPECT_EQ(m_pMessage->getMessageDialog()->getDialogItem(), nullptr);
}

TEST_F(TLoginDialogAdaptersTest, TokenEntryReachesTheProcessAsTokenOrAbort)
{
    QSignalSpy entered(m_pProcess.get(), SIGNAL(twoFactorTokenEntered()));
    QSignalSpy aborted(m_pProcess.get(), SIGNAL(twoFactorTokenInputAborted()));
    // One input controller serves every showing below, so its dialog item can be checked again
    // after the last close.
    auto pInput = m_pToken->getTokenInput();

    m_pToken->showDialog(QString());
    QQuickItem *view = pInput->getDialogItem();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->property("caption").toString(), "request_two_factor_token_caption");
    EXPECT_EQ(view->property("description").toString(), "request_two_factor_token_text");
    EXPECT_EQ(view->property("maxInputLength").toInt(), 8);
    // Eight characters, exactly the length limit checked above.
    pInput->onOkClicked("12345678");
    EXPECT_EQ(entered.count(), 1);

    m_pToken->showDialog(QString());
    // Ok with an empty entry counts as an abort, just like Cancel below, so the two rounds raise
    // the abort count to 2 and leave the token count at 1.
    pInput->onOkClicked(QString());
    m_pToken->showDialog(QString());
    pInput->onCancelClicked();
    EXPECT_EQ(entered.count(), 1);
    EXPECT_EQ(aborted.count(), 2);

    m_pToken->showDialog("x");
    m_pToken->closeDialog();
    EXPECT_EQ(pInput->getDialogItem(), nullptr);
    EXPECT_EQ(aborted.count(), 2) << "closing by the process is no answer of the user";
}

TEST_F(TLoginDialogAdaptersTest, EverySurveyAnswerLetsTheProcessGoOn)
{
    QSignalSpy closed(m_pProcess.get(), SIGNAL(surveyDialogClosed()));
    auto pDialog = m_pSurvey->getSurveyDialog();
    m_pSurvey->setSurveyInvitation({7, "text", "token", 0});
    EXPECT_EQ(pDialog->getInvitationText(), "text");
    // Runs the three answers through pointers to member functions. The dialog is shown anew for
    // each one, and the item check proves it is open before it is answered.
    for (auto answer :
         {&TSurveyInvitationDialogController::onYesClicked, &TSurveyInvitationDialogController::onNoClicked,
          &TSurveyInvitationDialogController::onAskLaterClicked}) {
        m_pSurvey->showDialog();
        ASSERT_NE(pDialog->getDialogItem(), nullptr);
        (pDialog.get()->*answer)();
    }
    // One signal per answer: yes, no and later all count as closed.
    EXPECT_EQ(closed.count(), 3);
}

} // namespace
