/*
 * The tests hand one action at a time to the website handler and look at which page it would open.
 * The fixture writes a config.ini into a temporary layout and builds the handler on it, with a
 * callback that notes each address in m_Opened where a browser would start. openedFor runs one
 * action and turns what was noted into text for comparison. A test that needs other addresses
 * calls useConfig again, which replaces both the configuration and the handler.
 */
#include <gtest/gtest.h>
#include <QUrlQuery>
#include "config/TVelmoConfig.h"
#include "input/actions/TGameActionCopyTextToClipboard.h"
#include "input/TOpenWebsiteGameActionHandler.h"
#include "shared/TFileSystemHelper.h"
#include "support/TTempBaseLayout.h"
#include "velmoshared/TVelmoFileSystemHelper.h"

using namespace velmo::input;

namespace {

class TOpenWebsiteGameActionHandlerTest : public ::testing::Test
{
protected:
    TOpenWebsiteGameActionHandlerTest()
    {
        // The premium address ends in "source=" and the survey address in a slash, because the
        // number or id is joined straight onto them.
        useConfig("[URLS]\n"
                  "getPremiumUrl=https://pages.test/premium?source=\n"
                  "velmoStoreGetCoinsUrl=https://pages.test/coins\n"
                  "velmoPageUrl=https://pages.test/\n"
                  "createAccountUrl=https://pages.test/create\n"
                  "accessAccountUrl=https://pages.test/access\n"
                  "dunMarkUrl=https://maker.test/\n"
                  "manualUrl=https://pages.test/manual\n"
                  "faqUrl=https://pages.test/faq\n"
                  "generalOptionsUrl=https://pages.test/options#general\n"
                  "graphicsOptionsUrl=https://pages.test/options#graphics\n"
                  "messagesOptionsUrl=https://pages.test/options#messages\n"
                  "statusOptionsUrl=https://pages.test/options#status\n"
                  "limesurveyUrl=https://survey.test/index.php/sid/\n"
                  "lostAccountUrl=https://pages.test/lost\n");
    }
    /// A handler that reads `configIni` and notes the pages instead of opening them.
    void useConfig(const QByteArray &configIni)
    {
        // Written before the configuration object is built, so that object cannot pick up the
        // previous content.
        m_Layout.writeFile("conf/config.ini", configIni);
        auto files = std::make_shared<velmo::shared::TVelmoFileSystemHelper>(
            m_Layout.baseDirectory(), std::make_shared<velmo::shared::TFileSystemHelper>());
        m_pHandler = std::make_unique<TOpenWebsiteGameActionHandler>(
            std::make_shared<velmo::config::TVelmoConfig>(files), [this](const QUrl &url) {
                // The callback keeps a pointer to the fixture, so the handler must not outlive it.
                // Returning true reports the page as opened.
                m_Opened.push_back(url);
                return true;
            });
    }
    // Gives the address if exactly one page was opened, otherwise the count as text, so a failed
    // comparison shows whether nothing or too much was opened.
    QString openedFor(std::shared_ptr<IGameAction> action)
    {
        // Tests call this in loops. Without clearing, the second call would report "2 pages
        // opened".
        m_Opened.clear();
        m_pHandler->handleGameAction(std::move(action));
        return m_Opened.size() == 1 ? m_Opened.front().toString(QUrl::FullyEncoded)
                                    : QStringLiteral("%1 pages opened").arg(m_Opened.size());
    }

    velmo::testsupport::TTempBaseLayout m_Layout;
    std::vector<QUrl> m_Opened;
    // Declared last and so destroyed first, while m_Opened, which its callback writes to, still
    // exists.
    std::unique_ptr<TOpenWebsiteGameActionHandler> m_pHandler;
};

TEST_F(TOpenWebsiteGameActionHandlerTest, eachCodeShouldOpenItsConfiguredPage)
{
    const std::pair<int, const char *> pages[] = {
        {GameActionTypeOpenStoreGetCoinsUrl, "https://pages.test/coins"},
        {GameActionTypeOpenVelmoPageUrl, "https://pages.test/"},
        {GameActionTypeOpenCreateAccountUrl, "https://pages.test/create"},
        {GameActionTypeOpenAccessAccountUrl, "https://pages.test/access"},
        {GameActionTypeOpenDunMarkUrl, "https://maker.test/"},
        {GameActionTypeOpenManualUrl, "https://pages.test/manual"},
        {GameActionTypeOpenFaqUrl, "https://pages.test/faq"},
        {GameActionTypeOpenGeneralOptionsUrl, "https://pages.test/options#general"},
        {GameActionTypeOpenGraphicsOptionsUrl, "https://pages.test/options#graphics"},
        {GameActionTypeOpenMessagesOptionsUrl, "https://pages.test/options#messages"},
        {GameActionTypeOpenStatusOptionsUrl, "https://pages.test/options#status"},
        {GameActionTypeOpenLostAccountUrl, "https://pages.test/lost"},
    };
    for (const auto &[type, address] : pages) {
        EXPECT_EQ(openedFor(std::make_shared<TGameActionSimple>(type)), QString::fromLatin1(address)) << type;
    }
    // 4000000000 is above 2147483647, the highest signed 32-bit value, so a detour through int
    // would show up as a different number.
    EXPECT_EQ(openedFor(std::make_shared<TGameActionOpenGetPremiumUrl>(4000000000u)),
              "https://pages.test/premium?source=4000000000");
    // The copied text equals a configured address, yet the kind of action decides and not its
    // text.
    EXPECT_EQ(openedFor(std::make_shared<TGameActionCopyTextToClipboard>("https://pages.test/")), "0 pages opened");
    EXPECT_EQ(openedFor(nullptr), "0 pages opened");
}

TEST_F(TOpenWebsiteGameActionHandlerTest, surveyPageShouldJoinAddressIdAndTokenWithNothingBetween)
{
    // The token's hyphen, underscore, dot and tilde are unreserved characters in a URL, so they
    // have to come out unescaped.
    EXPECT_EQ(openedFor(std::make_shared<TGameActionOpenSurveyUrl>(815, "Ab3-x_Y.z~")),
              "https://survey.test/index.php/sid/815/lang-en?token=Ab3-x_Y.z~");
    // Id 0 and an empty token do not count as missing: the page still opens, with an empty value.
    EXPECT_EQ(openedFor(std::make_shared<TGameActionOpenSurveyUrl>(0, "")),
              "https://survey.test/index.php/sid/0/lang-en?token=");
}

// The token comes from the server: whatever it holds, it stays the value of "token".
TEST_F(TOpenWebsiteGameActionHandlerTest, surveyTokenShouldNotChangeTheAddress)
{
    // Each token holds characters with a meaning in a URL, such as &, #, /, ?, @, % and +, or
    // characters outside ASCII.
    const QString tokens[] = {"a&next=https://evil.test/#x", "../../../admin?x=1", "@evil.test", "sp ace%20+",
                              QString::fromUtf8("\xC3\xBC\xE2\x80\x8B")};
    for (const QString &token : tokens) {
        openedFor(std::make_shared<TGameActionOpenSurveyUrl>(7, token));
        // An ASSERT, because front() on an empty vector is undefined.
        ASSERT_EQ(m_Opened.size(), 1u) << token.toStdString();
        const QUrl &url = m_Opened.front();
        EXPECT_EQ(url.host(), "survey.test") << token.toStdString();
        EXPECT_EQ(url.path(), "/index.php/sid/7/lang-en") << token.toStdString();
        EXPECT_FALSE(url.hasFragment()) << token.toStdString();
        const QUrlQuery query(url);
        // An unescaped & in the first token would split it and give two items here.
        EXPECT_EQ(query.queryItems(QUrl::FullyDecoded).size(), 1) << token.toStdString();
        // Decoding must give back the exact token: the %20 that is already in "sp ace%20+" stays
        // three characters and the plus stays a plus.
        EXPECT_EQ(query.queryItemValue("token", QUrl::FullyDecoded), token) << token.toStdString();
    }
}

// The addresses come from config.ini, which anyone with the files can edit.
TEST_F(TOpenWebsiteGameActionHandlerTest, onlyAbsoluteWebAddressesShouldReachTheBrowser)
{
    const std::pair<const char *, bool> addresses[] = {
        {"https://pages.test/faq", true},
        {"HTTP://pages.test/faq", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"smb://share.test/x", false},
        {"ftp://pages.test/faq", false},
        {"pages.test/faq", false},
        {"/faq", false},
        {"http:faq", false},
        {"https:///faq", false},
        {"", false},
    };
    for (const auto &[address, opened] : addresses) {
        useConfig(QByteArray("[URLS]\nfaqUrl=") + address + "\n");
        // Only whether something opened is compared, so one table can serve both outcomes.
        EXPECT_EQ(openedFor(std::make_shared<TGameActionSimple>(GameActionTypeOpenFaqUrl)) != "0 pages opened", opened)
            << address;
    }
}

} // namespace
