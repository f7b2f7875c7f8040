/*
 * Checks the dialog that shows and edits texts: letters and books, house lists, guild messages and
 * plain read-only text. A text arrives through one of the show methods or as a server message of
 * the connected session. The tests then look at the UI data and at the view's children, and submit
 * an answer. What leaves through the session's edit text handler is turned into one line per
 * message in m_Sent, so a test can compare everything that was sent with a simple list. Nothing is
 * sent without a session, and a change of session closes the dialog.
 */
#include <QSignalSpy>
#include "TDialogTestFixture.h"
#include "TFakeInspectedInstance.h"
#include "support/TReplayTestSession.h"
#include "game/IEditTextObjectInstance.h"
#include "game/TEditTextProtocolMessageHandler.h"
#include "gamewindow/dialogs/TEditTextController.h"
#include "gamewindow/dialogs/TEditTextUIData.h"
using namespace velmo;
using namespace velmo::gamewindow;

namespace {

namespace proto = protobuf::protocol;

/// An object whose picture changes every 100 ms of animation.
class TFakeObject : public game::IEditTextObjectInstance
{
public:
    TFakeObject(bool Write, bool WriteOnce) : m_Write(Write), m_WriteOnce(WriteOnce) {}
    bool hasWriteFlag() const override { return m_Write; }
    bool hasWriteOnceFlag() const override { return m_WriteOnce; }
    // Integer division gives the phase: 50 / 100 = 0 keeps the first picture, 150 / 100 = 1 makes
    // a new one. The times are recorded even when the picture stays, so a test can see every call.
    void updateAnimation(qint64 Time) override
    {
        m_AnimationTimes.push_back(Time);
        const qint64 phase = Time / 100;
        // The picture is replaced only when the phase changes, so within a phase the same pointer
        // is returned and callers can tell an unchanged picture by it.
        if (phase != m_Phase) {
            m_Phase = phase;
            m_pSpriteInfo = testsupport::fakePicture(phase);
        }
    }
    std::shared_ptr<const appearances::IAppearanceInstanceSpriteInfo> getCurrentSpriteInfo() const override
    {
        return m_pSpriteInfo;
    }

    bool m_Write;
    bool m_WriteOnce;
    qint64 m_Phase = 0;
    // Matches the starting phase 0, so an update within the first 100 ms leaves it alone.
    std::shared_ptr<const appearances::IAppearanceInstanceSpriteInfo> m_pSpriteInfo = testsupport::fakePicture(0);
    std::vector<qint64> m_AnimationTimes;
};

class TEditTextControllerTest : public testsupport::TDialogTestFixture
{
protected:
    void SetUp() override
    {
        TDialogTestFixture::SetUp();
        m_pDialog = std::make_unique<TEditTextController>(&m_Engine, m_pRoot.get());
        m_pSession = m_Sessions.makeSession();
        // Needs the dialog to exist already, as it serves as the context of the recording
        // connections.
        recordAnswersOf(*m_pSession);
        m_pDialog->connectToGameSession(m_pSession);
    }
    void TearDown() override
    {
        m_pDialog.reset();
        TDialogTestFixture::TearDown();
    }
    // The connections last as long as the dialog, not just while the session is the current one.
    // After a change of session, answers through the old handler would therefore still show up in
    // m_Sent.
    void recordAnswersOf(game::IGameSession &Session)
    {
        using Handler = game::TEditTextProtocolMessageHandler;
        const Handler *pHandler = Session.getEditTextProtocolMessageHandler().get();
        QObject::connect(
            pHandler, &Handler::sendEditText, m_pDialog.get(), [this](const proto::GameclientMessageEditText &m) {
                // The text is filled in last, so a place marker inside it would not be replaced by
                // a later arg.
                m_Sent.push_back(QStringLiteral("text %1: %2").arg(m.text_id()).arg(QString::fromStdString(m.text())));
            });
        QObject::connect(pHandler, &Handler::sendEditList, m_pDialog.get(),
                         [this](const proto::GameclientMessageEditList &m) {
                             m_Sent.push_back(QStringLiteral("list %1 type %2: %3")
                                                  .arg(m.list_id())
                                                  .arg(static_cast<int>(m.list_type()))
                                                  .arg(QString::fromStdString(m.text())));
                         });
        QObject::connect(pHandler, &Handler::sendEditGuildMessage, m_pDialog.get(),
                         [this](const proto::GameclientMessageEditGuildMessage &m) {
                             m_Sent.push_back(QStringLiteral("guild: %1").arg(QString::fromStdString(m.text())));
                         });
    }
    // The data object belongs to the controller. The pointer is dereferenced unchecked, so the
    // controller has to exist.
    TEditTextUIData &data() const { return *m_pDialog->getUIData(); }
    // Null when the dialog is closed or has no child of that name, so tests assert the result
    // before they use it.
    QObject *viewChild(const char *Name) const
    {
        return m_pDialog->getDialogItem() ? m_pDialog->getDialogItem()->findChild<QObject *>(Name) : nullptr;
    }

    testsupport::TReplayTestSessionMaker m_Sessions;
    std::shared_ptr<testsupport::TReplayTestSession> m_pSession;
    std::unique_ptr<TEditTextController> m_pDialog;
    QStringList m_Sent;
};

// One row of the table below: the object's flags and the text as given, followed by what the
// dialog has to make of them.
struct TObjectTextCase
{
    const char *m_Name;
    // If false, a null object is passed and the two flags below are not used.
    bool m_HasObject;
    bool m_Write;
    bool m_WriteOnce;
    const char *m_Text;
    const char *m_Author;
    const char *m_Date;
    bool m_Editable;
    const char *m_Caption;
    // Text ids, joined by a line break where the dialog shows two of them.
    const char *m_Description;
};

class TEditTextObjectCaseTest : public TEditTextControllerTest, public ::testing::WithParamInterface<TObjectTextCase>
{
};

TEST_P(TEditTextObjectCaseTest, objectTextShouldBeEditableOnlyAsTheObjectAllows)
{
    const TObjectTextCase &textCase = GetParam();
    auto pObject =
        textCase.m_HasObject ? std::make_shared<TFakeObject>(textCase.m_Write, textCase.m_WriteOnce) : nullptr;
    // The id 0x51 is 81 in decimal, which is how it appears in the expected answer "text 81:
    // written".
    m_pDialog->showEditTextDialog(0x51, textCase.m_Text, 300, pObject, textCase.m_Author, textCase.m_Date);
    ASSERT_NE(m_pDialog->getDialogItem(), nullptr);
    EXPECT_EQ(data().isTextEditable(), textCase.m_Editable);
    EXPECT_EQ(data().getDialogCaption(), QString(textCase.m_Caption));
    EXPECT_EQ(data().getEditDescription(), QString(textCase.m_Description));
    EXPECT_EQ(data().getEditText(), QString(textCase.m_Text));
    EXPECT_EQ(data().getMaximumEditTextLength(), 300);
    EXPECT_EQ(data().hasDisplaySprite(), textCase.m_HasObject);
    QObject *area = viewChild("editTextArea");
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->property("readOnly").toBool(), !textCase.m_Editable);
    EXPECT_EQ(area->property("text").toString(), QString(textCase.m_Text));

    // Submitted for the read-only rows as well. The controller itself has to hold such an answer
    // back, whatever the view allows, and closes the dialog either way.
    m_pDialog->submitNewText(QStringLiteral("written"));
    EXPECT_EQ(m_Sent, textCase.m_Editable ? QStringList{"text 81: written"} : QStringList())
        << "a text that may not be written is not sent";
    EXPECT_EQ(m_pDialog->getDialogItem(), nullptr);
}

// The rows follow one rule: a text is editable if the object has the write flag, or the write-once
// flag and no text yet. WriteOnceWritten has the text "Signed", so it is read-only, and without an
// author its description is edit_text_no_author. Without an object nothing is editable. Editable
// rows get a second description line that asks for new text.
INSTANTIATE_TEST_SUITE_P(
    Objects, TEditTextObjectCaseTest,
    ::testing::Values(TObjectTextCase{"BlankLetter", true, true, false, "", "", "", true, "edit_text_caption",
                                      "edit_text_writable\nedit_text_enter_new_text"},
                      TObjectTextCase{"WrittenBookReadOnly", true, false, false, "Once upon", "Olaf", "", false,
                                      "edit_text_show_text", "edit_text_name_only"},
                      TObjectTextCase{"WritableBookWithAuthorAndDate", true, true, false, "Once upon", "Olaf", "12.3.",
                                      true, "edit_text_caption", "edit_text_name_plus_date\nedit_text_enter_new_text"},
                      TObjectTextCase{"WriteOnceEmpty", true, false, true, "", "", "", true, "edit_text_caption",
                                      "edit_text_writable\nedit_text_enter_new_text"},
                      TObjectTextCase{"WriteOnceWritten", true, false, true, "Signed", "", "", false,
                                      "edit_text_show_text", "edit_text_no_author"},
                      TObjectTextCase{"UnwritableEmpty", true, false, false, "", "", "", false, "edit_text_show_text",
                                      "edit_text_unwritable"},
                      TObjectTextCase{"UnknownObject", false, false, false, "", "", "", false, "edit_text_show_text",
                                      "edit_text_unwritable"}),
    [](const auto &info) { return std::string(info.param.m_Name); });

TEST_F(TEditTextControllerTest, eachKindOfTextShouldKeepItsLimitAndGoBackWithItsIds)
{
    // Longer than each of the limits below (255, 1999 and 120), so every case has to cut it.
    const QString tooLong(3000, QLatin1Char('x'));
    struct TCase
    {
        const char *m_Name;
        std::function<void()> m_Show;
        int m_MaximumLength;
        // The expected line. Inside the loop textCase.m_Sent is this one, while the plain m_Sent
        // is the fixture's list of what was really sent.
        QString m_Sent;
    };
    // The limits for the guild message and the list come from the dialog itself; the 120 of the
    // letter is the one passed in its call.
    const TCase cases[] = {
        {"guild message", [&] { m_pDialog->showEditGuildMessageDialog("Welcome"); }, 255,
         "guild: " + tooLong.left(255)},
        {"list", [&] { m_pDialog->showEditListDialog(31, "Anna", game::EditListType2); }, 1999,
         "list 31 type 2: " + tooLong.left(1999)},
        {"letter",
         [&] { m_pDialog->showEditTextDialog(7, "", 120, std::make_shared<TFakeObject>(true, false), "", ""); }, 120,
         "text 7: " + tooLong.left(120)},
    };
    for (const TCase &textCase : cases) {
        // Each case compares the whole list, so the previous answer has to go first.
        m_Sent.clear();
        textCase.m_Show();
        EXPECT_TRUE(data().isTextEditable()) << textCase.m_Name;
        EXPECT_EQ(data().getMaximumEditTextLength(), textCase.m_MaximumLength) << textCase.m_Name;
        // The view keeps typing within the limit; the controller cuts what reaches it anyway.
        QObject *area = viewChild("editTextArea");
        ASSERT_NE(area, nullptr) << textCase.m_Name;
        // Sets the text in one step, without key presses, and the view has to shorten it all the
        // same.
        area->setProperty("text", tooLong);
        EXPECT_EQ(area->property("text").toString().length(), textCase.m_MaximumLength) << textCase.m_Name;
        // Hands over all 3000 characters and not the view's shortened text, so the cut seen in
        // m_Sent is the controller's own.
        m_pDialog->submitNewText(tooLong);
        EXPECT_EQ(m_Sent, QStringList{textCase.m_Sent}) << textCase.m_Name;
    }
    // Another list type, which gets the list's own caption and a description asking for one entry
    // per line.
    m_pDialog->showEditListDialog(31, "Anna", game::EditListType1);
    EXPECT_EQ(data().getDialogCaption(), QStringLiteral("edit_text_edit_list"));
    EXPECT_EQ(data().getEditDescription(), QStringLiteral("edit_text_one_per_line"));
}

TEST_F(TEditTextControllerTest, readOnlyTextShouldShowWholeAndSendNothing)
{
    const QString licence = QStringLiteral("<b>Licence</b>\nline two");
    m_pDialog->showReadOnlyText(QStringLiteral("About"), licence);
    EXPECT_FALSE(data().isTextEditable());
    // The limit is the text's own length, so nothing of it is cut off however long it is.
    EXPECT_EQ(data().getMaximumEditTextLength(), licence.length());
    EXPECT_EQ(data().getDialogCaption(), QStringLiteral("About"));
    QObject *area = viewChild("editTextArea");
    ASSERT_NE(area, nullptr);
    EXPECT_TRUE(area->property("readOnly").toBool());
    EXPECT_EQ(area->property("text").toString(), licence) << "shown as plain text, markup and all";
    // The button still exists in the view but is hidden, as there is nothing to confirm in a text
    // that is only read.
    QObject *confirmButton = viewChild("confirmButton");
    ASSERT_NE(confirmButton, nullptr);
    EXPECT_FALSE(confirmButton->property("visible").toBool());
    // Even the unchanged text must not be sent; submitting just closes the dialog.
    m_pDialog->submitNewText(licence);
    EXPECT_TRUE(m_Sent.isEmpty());
    EXPECT_EQ(m_pDialog->getDialogItem(), nullptr);
}

TEST_F(TEditTextControllerTest, abortingSendsNothingAndWithoutASessionSubmitOnlyCloses)
{
    m_pDialog->showEditGuildMessageDialog("Welcome");
    // Emits the button's signal by name, which runs the view's handler as a click would, without
    // needing a window.
    QMetaObject::invokeMethod(viewChild("cancelButton"), "clicked");
    EXPECT_EQ(m_pDialog->getDialogItem(), nullptr);
    EXPECT_TRUE(m_Sent.isEmpty());

    // From here on there is no handler to send through. Submitting has to cope with that and still
    // close the dialog.
    m_pDialog->connectToGameSession(nullptr);
    m_pDialog->showEditGuildMessageDialog("Welcome");
    m_pDialog->submitNewText("changed");
    EXPECT_EQ(m_pDialog->getDialogItem(), nullptr);
    EXPECT_TRUE(m_Sent.isEmpty());
}

TEST_F(TEditTextControllerTest, serverRequestsShouldOpenTheDialogOnlyFromTheCurrentSession)
{
    proto::GameserverMessageEditList list;
    list.set_edit_list_type(proto::EEditListType_3);
    list.set_edit_identifier(44);
    list.set_text("Anna");
    m_pSession->getEditTextProtocolMessageHandler()->handleEditListMessage(list);
    ASSERT_NE(m_pDialog->getDialogItem(), nullptr);
    EXPECT_EQ(data().getEditText(), QStringLiteral("Anna"));

    auto pNext = m_Sessions.makeSession();
    // The new session is recorded as well, before the dialog is connected to it, so no answer can
    // be missed.
    recordAnswersOf(*pNext);
    m_pDialog->connectToGameSession(pNext);
    EXPECT_EQ(m_pDialog->getDialogItem(), nullptr) << "a session change closes the dialog";
    // The fixture still holds the old session, so its handler can take the message; the dialog has
    // to stay closed because it no longer listens there.
    m_pSession->getEditTextProtocolMessageHandler()->handleEditListMessage(list);
    EXPECT_EQ(m_pDialog->getDialogItem(), nullptr) << "the old session is no longer heard";

    proto::GameserverMessageEditGuildMessage guild;
    guild.set_text("Hello");
    pNext->getEditTextProtocolMessageHandler()->handleEditGuildMessageMessage(guild);
    ASSERT_NE(m_pDialog->getDialogItem(), nullptr);
    m_pDialog->submitNewText("Hi");
    // Both sessions are being recorded, so a single entry shows that the answer went out just
    // once.
    EXPECT_EQ(m_Sent, QStringList{"guild: Hi"});
}

TEST_F(TEditTextControllerTest, objectPictureShouldFollowTheAnimationAndBeDroppedWithTheDialog)
{
    auto pObject = std::make_shared<TFakeObject>(true, false);
    m_pDialog->showEditTextDialog(7, "", 100, pObject, "", "");
    // Attached after the dialog was opened, so setting the first picture is not counted.
    QSignalSpy changed(&data(), &TEditTextUIData::displaySpriteChanged);
    const auto pFirst = data().getDisplaySpriteWrapper();
    ASSERT_NE(pFirst, nullptr);
    // The wrapper has to hold the object's very own picture, not an equal one, so the pointers are
    // compared.
    EXPECT_EQ(pFirst->getSpriteInfo(), pObject->m_pSpriteInfo);
    EXPECT_EQ(data().getDisplaySprite().value<std::shared_ptr<appearances::TAppearanceInstanceSpriteInfoWrapper>>(), pFirst);

    // 50 is still in phase 0. The object keeps its picture, so the wrapper must stay and the view
    // must not be told of a change.
    m_pDialog->updateWithTimestamp(50);
    EXPECT_EQ(changed.count(), 0) << "same picture, same wrapper";
    EXPECT_EQ(data().getDisplaySpriteWrapper(), pFirst);
    // 150 falls into phase 1. The object has a new picture now, which must reach the view in a
    // single change signal.
    m_pDialog->updateWithTimestamp(150);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(data().getDisplaySpriteWrapper()->getSpriteInfo(), pObject->m_pSpriteInfo);

    // A dialog without an object shows no picture, and nothing is animated once it is gone.
    m_pDialog->showEditGuildMessageDialog("Welcome");
    EXPECT_FALSE(data().hasDisplaySprite());
    m_pDialog->abortEditing();
    m_pDialog->updateWithTimestamp(250);
    // The 250 is missing: the object was let go when the guild message took over the dialog, so
    // later updates no longer reach it.
    EXPECT_EQ(pObject->m_AnimationTimes, (std::vector<qint64>{50, 150}));
}

} // namespace
