/*
 * Checks link detection, the replacement of characters that the URL pattern does not allow, and
 * the clipboard helper that applies this to copied text. Sanitizing works word by word: a dotted
 * word gets a question mark for each such character, while the words around it keep theirs. The
 * clipboard tests use a recording helper first and then the system clipboard.
 */
#include <gtest/gtest.h>
#include <QClipboard>
#include <QGuiApplication>
#include "shared/TClipboardHelper.h"
#include "velmoshared/TVelmoClipboardHelper.h"
#include "velmoshared/TVelmoUrlTools.h"

using velmo::shared::TClipboardHelper;
using velmo::shared::TVelmoClipboardHelper;
using velmo::shared::TVelmoUrlTools;

namespace {

struct TLinkCase
{
    // Only names the case in test output; no check uses it.
    const char *m_Label;
    QString m_Text;
    bool m_ContainsLink;
    QString m_Sanitized;
};
// GoogleTest finds this function by argument-dependent lookup, so it has to stay in the namespace
// of TLinkCase. Without it a failing parameter would be printed as raw bytes.
void PrintTo(const TLinkCase &linkCase, std::ostream *os) { *os << linkCase.m_Label; }

class TVelmoUrlToolsTest : public ::testing::TestWithParam<TLinkCase>
{
protected:
    TVelmoUrlTools m_Tools;
};

TEST_P(TVelmoUrlToolsTest, sanitizeShouldOnlyTouchDottedWords)
{
    EXPECT_EQ(m_Tools.containsLink(GetParam().m_Text), GetParam().m_ContainsLink);
    // Compared as std::string so that a mismatch is printed as readable text.
    EXPECT_EQ(m_Tools.sanitizeLinks(GetParam().m_Text).toStdString(), GetParam().m_Sanitized.toStdString());
}

INSTANTIATE_TEST_SUITE_P(All, TVelmoUrlToolsTest, ::testing::Values(
    TLinkCase{"plain text", QString::fromUtf8("grüße, friend."), false, QString::fromUtf8("grüße, friend.")},
    TLinkCase{"a weight is no link", QStringLiteral("it weighs 3.50 oz"), false, QStringLiteral("it weighs 3.50 oz")},
    TLinkCase{"simple dotted word", QStringLiteral("a.b"), true, QStringLiteral("a.b")},
    TLinkCase{"non-ASCII letter in a host", QString::fromUtf8("visit exämple.com now, señor"), true,
        QString::fromUtf8("visit ex?mple.com now, señor")},
    TLinkCase{"several dots", QString::fromUtf8("wwß.a.b.c"), true, QStringLiteral("ww?.a.b.c")},
    TLinkCase{"dot at the end", QString::fromUtf8("ü a.b."), true, QString::fromUtf8("ü a.b.")},
    TLinkCase{"weight beside a link", QString::fromUtf8("3.50 oz at shöp.net"), true, QString::fromUtf8("3.50 oz at sh?p.net")}));

TEST(TVelmoUrlToolsCharacterTest, illegalCharactersShouldFollowTheUrlPattern)
{
    TVelmoUrlTools tools;
    // '+' to '_' is one range, so '<', '@' and '[' are legal; '!', '{' and blanks are not.
    EXPECT_FALSE(tools.containsIllegalUrlCharacters(QStringLiteral("http://a.b/c?d=1&e=<@[]>;$_-+")));
    for (const QString &text : {QStringLiteral("a b"), QStringLiteral("a!"), QStringLiteral("{"), QString::fromUtf8("é")}) {
        EXPECT_TRUE(tools.containsIllegalUrlCharacters(text)) << text.toStdString();
    }
    QString text = QString::fromUtf8("a b!é");
    tools.replaceIllegalUrlCharacters(text);
    // The text is changed in place, one question mark for each character, so the five characters
    // stay five: the blank, '!' and 'é' are replaced.
    EXPECT_EQ(text, QStringLiteral("a?b??"));
}

/// Records what would go to the clipboard.
class TRecordingClipboardHelper : public TClipboardHelper
{
public:
    // Appending instead of overwriting lets the test check the number and order of the copies as
    // well.
    void setText(const QString &text) override { m_Texts.append(text); }
    QStringList m_Texts;
};

TEST(TVelmoClipboardHelperTest, copyShouldSanitizeUnlessTrusted)
{
    const auto recorder = std::make_shared<TRecordingClipboardHelper>();
    TVelmoClipboardHelper helper(recorder, std::make_shared<TVelmoUrlTools>());
    // The text has no dotted word, so its "ü" has to survive.
    helper.copyText(QString::fromUtf8("no link, ünchanged"));
    helper.copyText(QString::fromUtf8("see exämple.com"));
    // The same text as in the call before, but this method passes it on unchanged.
    helper.copyTrustedText(QString::fromUtf8("see exämple.com"));
    EXPECT_EQ(recorder->m_Texts, QStringList({QString::fromUtf8("no link, ünchanged"),
        QStringLiteral("see ex?mple.com"), QString::fromUtf8("see exämple.com")}));
}

TEST(TVelmoClipboardHelperTest, textShouldReachTheSystemClipboard)
{
    TVelmoClipboardHelper helper(std::make_shared<TClipboardHelper>(), std::make_shared<TVelmoUrlTools>());
    helper.copyText(QString::fromUtf8("go to wörld.org"));
    // The clipboard belongs to QGuiApplication, so an application object has to exist before this
    // test runs.
    EXPECT_EQ(QGuiApplication::clipboard()->text(QClipboard::Clipboard), QStringLiteral("go to w?rld.org"));
}

} // namespace
