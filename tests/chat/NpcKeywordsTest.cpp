/*
 * Checks how keywords in braces become HTML, either as links or as coloured text, and how HTML is
 * turned back into plain text. Both keyword functions change the string they are given.
 */
#include <gtest/gtest.h>
#include <QColor>
#include "support/QStringPrinting.h"
#include "velmoshared/ClientColors.h"
#include "chat/NpcKeywords.h"

namespace velmo::chat {
namespace {

QString link(const QString &Keyword)
{
    // The arg call replaces both places of %1, so the link's target and its visible text are the
    // same keyword.
    return QStringLiteral("<a href=\"%1\" style=\"color:#20a0ff; text-decoration:none\">%1</a>").arg(Keyword);
}

struct TLinkCase
{
    const char *m_Label;
    QString m_Text;
    QString m_Expected;
};
// Lets googletest print the label of a case in its reports.
void PrintTo(const TLinkCase &Case, std::ostream *os)
{
    *os << Case.m_Label;
}

class NpcKeywordLinksTest : public ::testing::TestWithParam<TLinkCase>
{
};

TEST_P(NpcKeywordLinksTest, keywordsShouldBecomeLinksToThemselves)
{
    QString text = GetParam().m_Text;
    linkNpcKeywords(text, shared::colors::TextBlue);
    EXPECT_EQ(text, GetParam().m_Expected);
}

// A blank alone does not separate keywords: "{magic} {shop}" becomes one link to "magic shop",
// while a comma keeps two links. A closing brace before an opening one leaves the text unchanged.
INSTANTIATE_TEST_SUITE_P(
    Texts, NpcKeywordLinksTest,
    ::testing::Values(TLinkCase{"one keyword", QStringLiteral("Do you want a {trade}?"),
                                QStringLiteral("Do you want a ") + link(QStringLiteral("trade")) + QStringLiteral("?")},
                      TLinkCase{"separated by a blank only: one keyword", QStringLiteral("{magic} {shop}"),
                                link(QStringLiteral("magic shop"))},
                      TLinkCase{"separated by a comma: two keywords", QStringLiteral("{magic}, {shop}"),
                                link(QStringLiteral("magic")) + QStringLiteral(", ") + link(QStringLiteral("shop"))},
                      TLinkCase{"no keyword", QStringLiteral("a } b { c"), QStringLiteral("a } b { c")}));

TEST(NpcKeywordsTest, colouringShouldOpenAndCloseAFontTagForEachBrace)
{
    // Unlike with links, a blank between two keywords does not join them here.
    QString text = QStringLiteral("a {b} {c}");
    colorNpcKeywords(text, shared::colors::TextBlue);
    EXPECT_EQ(text, QStringLiteral("a <font color=\"#20a0ff\">b</font> <font color=\"#20a0ff\">c</font>"));
}

TEST(NpcKeywordsTest, plainTextShouldBeWhatTheDocumentShows)
{
    // Entities are decoded and tags dropped.
    EXPECT_EQ(htmlToPlainText(QStringLiteral("a&lt;b <b>c</b>")), QStringLiteral("a<b c"));
    EXPECT_EQ(htmlToPlainText(link(QStringLiteral("trade"))), QStringLiteral("trade"));
}

} // namespace
} // namespace velmo::chat
