/*
 * Checks how a clipboard action handler treats an action: it copies the text by one of two
 * clipboard methods, publishes a request for consent instead, or does nothing. The first test
 * walks a table, giving each row a new handler with a recording clipboard behind it, and compares
 * both the copies made and the actions published. The second puts the real clipboard helper behind
 * the handler and looks at the text finally set.
 */
#include <gtest/gtest.h>
#include "config/TClientOptions.h"
#include "config/TMessagesOptions.h"
#include "input/TClipboardGameActionHandler.h"
#include "input/actions/TGameActionCopyChatEntryToClipboard.h"
#include "input/actions/TGameActionCopyCreatureNameToClipboard.h"
#include "input/actions/TGameActionCopyTrustedTextToClipboard.h"
#include "input/actions/TGameActionOpenGetPremiumUrl.h"
#include "input/actions/TGameActionRequestConformationForCopyingTextToClipboard.h"
#include "shared/TClipboardHelper.h"
#include "velmoshared/TVelmoClipboardHelper.h"
#include "velmoshared/TVelmoUrlTools.h"

using namespace velmo::input;

namespace {

// Keeps what reached the clipboard, and whether it went through the link-sanitising copy.
class TRecordingClipboard : public velmo::shared::TVelmoClipboardHelper
{
public:
    TRecordingClipboard() : TVelmoClipboardHelper(nullptr, nullptr) {}
    // The prefix stores the method called along with the text, so comparing one string checks
    // both.
    void copyText(const QString &text) override { m_Copies.push_back("sanitised:" + text); }
    void copyTrustedText(const QString &text) override { m_Copies.push_back("trusted:" + text); }
    std::vector<QString> m_Copies;
};

// Stands above the table because the table joins it into expected strings while being initialised,
// and the globals here are initialised in order.
const QString LinkText = QStringLiteral("visit www.shop.test now");
// The dot between digits must not pass for a link: with the warning on, this text is expected to
// be copied at once.
const QString PlainText = QStringLiteral("12.50 oz of plain words");

struct TCopyCase
{
    const char *m_Name;
    std::function<std::shared_ptr<IGameAction>()> m_MakeAction;
    bool m_Warn;
    QString m_ExpectedCopy;    ///< empty: nothing copied
    QString m_ExpectedRequest; ///< text of the published consent request; empty: none
};

// The rows that expect a trusted copy use a link and keep the warning on, which shows that neither
// the question nor the sanitising applies to them. The first and third rows differ only in the
// warning.
const TCopyCase CopyCases[] = {
    {"linkAsksFirst", [] { return std::make_shared<TGameActionCopyTextToClipboard>(LinkText); }, true, {}, LinkText},
    {"chatEntryLinkAsksFirst",
     [] { return std::make_shared<TGameActionCopyChatEntryToClipboard>(LinkText); },
     true,
     {},
     LinkText},
    {"linkWithWarningOffIsCopied",
     [] { return std::make_shared<TGameActionCopyTextToClipboard>(LinkText); },
     false,
     "sanitised:" + LinkText,
     {}},
    {"textWithoutLinkIsCopied",
     [] { return std::make_shared<TGameActionCopyChatEntryToClipboard>(PlainText); },
     true,
     "sanitised:" + PlainText,
     {}},
    {"consentedLinkIsCopiedAsIs",
     [] { return std::make_shared<TGameActionCopyTrustedTextToClipboard>(LinkText); },
     true,
     "trusted:" + LinkText,
     {}},
    {"creatureNameIsCopiedAsIs",
     [] { return std::make_shared<TGameActionCopyCreatureNameToClipboard>(LinkText); },
     true,
     "trusted:" + LinkText,
     {}},
    {"consentRequestIsLeftToTheDialog",
     [] { return std::make_shared<TGameActionRequestConformationForCopyingTextToClipboard>(LinkText); },
     true,
     {},
     {}},
    {"otherCodesAreIgnored", [] { return std::make_shared<TGameActionOpenGetPremiumUrl>(1); }, true, {}, {}},
    {"emptyActionIsIgnored", [] { return std::shared_ptr<IGameAction>(); }, true, {}, {}},
};

TEST(TClipboardGameActionHandlerTest, shouldCopyOrAskFirstByCodeOptionAndLink)
{
    for (const TCopyCase &c : CopyCases) {
        auto clipboard = std::make_shared<TRecordingClipboard>();
        auto options = std::make_shared<velmo::config::TClientOptions>(nullptr);
        options->getMessagesOptions()->setShowLinkCopyWarning(c.m_Warn);
        TClipboardGameActionHandler handler(clipboard, options, std::make_shared<velmo::shared::TVelmoUrlTools>());
        std::vector<std::shared_ptr<IGameAction>> published;
        // Connected before the action is handled. Sender and receiver are one object on one
        // thread, so the lambda runs directly and the list is complete when handleGameAction
        // returns.
        QObject::connect(&handler, &TClipboardGameActionHandler::publishGameAction, &handler,
                         [&](std::shared_ptr<IGameAction> action) { published.push_back(action); });

        handler.handleGameAction(c.m_MakeAction());

        EXPECT_EQ(clipboard->m_Copies,
                  c.m_ExpectedCopy.isEmpty() ? std::vector<QString>{} : std::vector<QString>{c.m_ExpectedCopy})
            << c.m_Name;
        if (c.m_ExpectedRequest.isEmpty()) {
            EXPECT_TRUE(published.empty()) << c.m_Name;
            continue;
        }
        // Guards front() below, which is undefined on an empty vector; a failure here ends the
        // test, so later rows do not run.
        ASSERT_EQ(published.size(), 1u) << c.m_Name;
        EXPECT_EQ(published.front()->getType(), GameActionTypeRequestConformationForCopyingTextToClipboard);
        // Gives null unless the published action derives from the plain copy action, hence the
        // check before getText().
        const auto request = std::dynamic_pointer_cast<TGameActionCopyTextToClipboard>(published.front());
        ASSERT_TRUE(request) << c.m_Name;
        EXPECT_EQ(request->getText(), c.m_ExpectedRequest) << c.m_Name;
    }
}

// The real helper: a link copied without anyone looking at it loses its disguising characters,
// a link the player agreed to is copied as shown.
TEST(TClipboardGameActionHandlerTest, unseenLinkShouldBeSanitisedOnTheClipboard)
{
    // Replaces only setText, so the real TVelmoClipboardHelper in front of it still does its own
    // work on the text.
    class TClipboardSpy : public velmo::shared::TClipboardHelper
    {
    public:
        void setText(const QString &text) override { m_Text = text; }
        QString m_Text;
    };
    auto spy = std::make_shared<TClipboardSpy>();
    auto urlTools = std::make_shared<velmo::shared::TVelmoUrlTools>();
    auto options = std::make_shared<velmo::config::TClientOptions>(nullptr);
    options->getMessagesOptions()->setShowLinkCopyWarning(false);
    TClipboardGameActionHandler handler(std::make_shared<velmo::shared::TVelmoClipboardHelper>(spy, urlTools), options,
                                        urlTools);
    // The two escaped bytes are one character in UTF-8, so the QString holds a single non-ASCII
    // letter and the sanitised text has a single question mark in its place.
    const QString disguised = QString::fromUtf8("go to www.sh\xC3\xB6p.test");

    handler.handleGameAction(std::make_shared<TGameActionCopyTextToClipboard>(disguised));
    EXPECT_EQ(spy->m_Text, QStringLiteral("go to www.sh?p.test"));
    handler.handleGameAction(std::make_shared<TGameActionCopyTrustedTextToClipboard>(disguised));
    EXPECT_EQ(spy->m_Text, disguised);
}

} // namespace
