/*
 * Exercises several small dialogs inside a window: a controller is built on the fixture's engine
 * and root item, shown, and then driven with key presses or mouse events. Results are read from
 * emitted signals, from the objects the controller was given, and from getDialogItem(), which is
 * null once a dialog has closed. Geometry checks wait for a layout pass first, because positions
 * read earlier would not yet reflect the button row.
 */
#include <QGuiApplication>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include "TDialogInWindowFixture.h"
#include "TListedChatChannel.h"
#include "support/SignalRecording.h"
#include "support/TLayoutWait.h"
#include "support/VisualDescendant.h"
#include "chat/TChatChannelIdentifierBase.h"
#include "config/TClientOptions.h"
#include "gamewindow/options/TAboutDialogController.h"
#include "gamewindow/dialogs/TCrashReportDialogController.h"
#include "gamewindow/base/TGenericEnterTextDialogController.h"
#include "gamewindow/base/TMessageDialogController.h"
#include "gamewindow/chat/TOpenChatChannelDialogController.h"
#include "gamewindow/dialogs/TSurveyInvitationDialogController.h"
#include "shared/TCrashReportData.h"
using namespace velmo;
using namespace velmo::gamewindow;

namespace {

using testsupport::TListedChatChannel;

using TSmallDialogsInWindowTest = testsupport::TDialogInWindowFixture;

TEST_F(TSmallDialogsInWindowTest, OpenChannelTypedNameAndReturnOpenAPrivateConversation)
{
    TOpenChatChannelDialogController dialog(&m_Engine, m_pRoot.get());
    // The recorder is attached before the dialog is shown and keeps the typed pointers, so the
    // identifier can be inspected after the dialog has closed.
    const auto opened = testsupport::recordSignal<std::shared_ptr<chat::TChatChannelIdentifierBase>>(
        &dialog, &TOpenChatChannelDialogController::requestOpenChanel);
    dialog.showDialog({std::make_shared<TListedChatChannel>("Trade")});
    // This name differs from the one listed channel, "Trade", so Return has to produce a
    // message-to identifier from the typed text instead of picking the listed entry.
    type("Aldo");
    press(Qt::Key_Return);
    ASSERT_EQ(opened->size(), 1u);
    EXPECT_EQ(opened->front()->getType(), chat::ChatChannelIdentifierMessageTo);
    EXPECT_EQ(opened->front()->getName(), "Aldo");
    EXPECT_EQ(dialog.getDialogItem(), nullptr);
}

TEST_F(TSmallDialogsInWindowTest, AMessageBoxIsCentredOnceItsButtonRowIsLaidOut)
{
    // Six copies of a 50-character sentence give 300 characters, so centring is checked for a tall
    // box as well as for a one-sentence one.
    const QString wrapped = QString("A message long enough to wrap onto several lines. ").repeated(6);
    for (const QString &message : {QStringLiteral("Connecting to the game world."), wrapped}) {
        SCOPED_TRACE(message.toStdString());
        TMessageDialogController dialog(&m_Engine, m_pRoot.get());
        dialog.showMessage("Message", message, TMessageDialogController::okCancelButtons());
        ASSERT_TRUE(testsupport::waitForLayout(m_Window));
        QQuickItem *view = dialog.getDialogItem();
        ASSERT_NE(view, nullptr);
        QQuickItem *row = testsupport::visualDescendant(view, "messageButtonRow");
        ASSERT_NE(row, nullptr);
        // A row without height would mean the box was measured before its buttons took up space,
        // and the centring checks below would prove nothing.
        ASSERT_GT(row->height(), 0);
        // The view's rectangle is mapped into root coordinates so that its centre can be compared
        // with the root's centre; one pixel of tolerance absorbs rounding.
        const QRectF placed = view->mapRectToItem(m_pRoot.get(), QRectF(QPointF(), view->size()));
        EXPECT_NEAR(placed.center().x(), m_pRoot->width() / 2, 1);
        EXPECT_NEAR(placed.center().y(), m_pRoot->height() / 2, 1);
    }
}

TEST_F(TSmallDialogsInWindowTest, AMessageBoxDraggedByItsCaptionKeepsItsPlaceWhenItsButtonsChange)
{
    TMessageDialogController dialog(&m_Engine, m_pRoot.get());
    dialog.showMessage("Message", "Dragged aside.", TMessageDialogController::okButtons());
    ASSERT_TRUE(testsupport::waitForLayout(m_Window));
    QQuickItem *view = dialog.getDialogItem();
    ASSERT_NE(view, nullptr);
    const QPointF centred = view->position();
    // The caption is gripped 40 to the right and 8 below the view's top left corner, converted to
    // scene coordinates because the mouse helpers take window positions.
    const QPoint grip = view->mapToScene(QPointF(40, 8)).toPoint();
    QTest::mousePress(&m_Window, Qt::LeftButton, {}, grip);
    // Ten steps of (15, 12) end at (150, 120), exactly where the button is released.
    for (int step = 1; step <= 10; ++step) {
        QTest::mouseMove(&m_Window, grip + QPoint(15, 12) * step);
    }
    QTest::mouseRelease(&m_Window, Qt::LeftButton, {}, grip + QPoint(150, 120));
    const QPointF dragged = view->position();
    // Requiring more than 100 of the 150 horizontal pixels proves a real drag while leaving room
    // for movement used up before dragging starts.
    ASSERT_GT(dragged.x(), centred.x() + 100);
    dialog.setButtons(TMessageDialogController::yesNoButtons());
    // The position is compared after the new row has been laid out, since recentring triggered by
    // the changed size would otherwise go unnoticed.
    ASSERT_TRUE(testsupport::waitForLayout(m_Window));
    EXPECT_EQ(view->position(), dragged);
}

TEST_F(TSmallDialogsInWindowTest, AboutBoxClosesOnEscape)
{
    TAboutDialogController dialog(nullptr, &m_Engine, m_pRoot.get());
    dialog.showDialog();
    QSignalSpy closed(&dialog, &TAboutDialogController::closedDialog);
    press(Qt::Key_Escape);
    EXPECT_EQ(closed.count(), 1);
    EXPECT_EQ(dialog.getDialogItem(), nullptr);
}

TEST_F(TSmallDialogsInWindowTest, EnterTextKeepsItsLimitAndReturnsTheText)
{
    TGenericEnterTextDialogController dialog("Add VIP", "Name:", 5, &m_Engine, m_pRoot.get());
    QSignalSpy entered(&dialog, &TGenericEnterTextDialogController::textEntered);
    dialog.showDialog(QString());
    // Eight characters meet a limit of five, so "abcde" remains; the "!" typed after Tab must not
    // reach the result either.
    type("abcdefgh");
    press(Qt::Key_Tab);
    type("!");
    press(Qt::Key_Enter);
    ASSERT_EQ(entered.count(), 1);
    EXPECT_EQ(entered.at(0).at(0).toString(), "abcde");
}

TEST_F(TSmallDialogsInWindowTest, CrashReportSendsTheTypedCommentOnReturn)
{
    TCrashReportDialogController dialog(&m_Engine, m_pRoot.get());
    // The test keeps its own reference to the report, so the comment the dialog writes can be read
    // back from the same object, next to the untouched version field.
    auto pData = std::make_shared<shared::TCrashReportData>(
        QByteArrayLiteral("{\n    \"ProductName\": \"Velmo Client\",\n    \"Version\": \"11.10.4445\"\n}\n"));
    dialog.showDialog(pData);
    QSignalSpy send(&dialog, &TCrashReportDialogController::requestSendCrashReport);
    type("it froze");
    press(Qt::Key_Return);
    ASSERT_EQ(send.count(), 1);
    EXPECT_TRUE(send.at(0).at(0).toBool());
    EXPECT_EQ(pData->data().at("Comment"), "it froze");
    EXPECT_EQ(pData->data().at("Version"), "11.10.4445");
}

TEST_F(TSmallDialogsInWindowTest, SurveyAnswersNoOnEscape)
{
    auto pOptions = std::make_shared<config::TClientOptions>(nullptr);
    TSurveyInvitationDialogController dialog(pOptions, &m_Engine, m_pRoot.get());
    dialog.setSurveyInvitation({7, "Tell us", "token", 1800000000});
    dialog.showDialog();
    QSignalSpy aborted(&dialog, &TSurveyInvitationDialogController::abort);
    // Escape counts as a refusal: it stores status 2 and emits abort, the same outcome as the No
    // button.
    press(Qt::Key_Escape);
    EXPECT_EQ(aborted.count(), 1);
    EXPECT_EQ(pOptions->getSurveyInvitationOptions().m_Status, 2);
    EXPECT_EQ(dialog.getDialogItem(), nullptr);
}

} // namespace
