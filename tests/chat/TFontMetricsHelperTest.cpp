/*
 * Checks that setting a new font makes the helper measure with that font, and that its size
 * functions agree with the sizes of its rectangles.
 */
#include <gtest/gtest.h>
#include <QFont>
#include "chat/TFontMetricsHelper.h"

namespace velmo::chat {
namespace {

TEST(TFontMetricsHelperTest, aNewFontShouldBeMeasuredWithItsOwnMetrics)
{
    QFont small;
    small.setPixelSize(10);
    QFont large = small;
    large.setPixelSize(40);
    TFontMetricsHelper helper(small);
    const QString text = QStringLiteral("Hello, traveller");
    const QSize before = helper.boundingSize(text);
    ASSERT_GT(before.width(), 0);

    helper.setFont(large);
    EXPECT_EQ(helper.font().pixelSize(), 40);
    EXPECT_GT(helper.boundingSize(text).height(), before.height());
    // The font is four times as large, so a factor of two leaves room for the tight rectangle
    // being narrower than the plain one.
    EXPECT_GT(helper.tightBoundingSize(text).width(), before.width() * 2) << "remeasured, not the old metrics";
    EXPECT_EQ(helper.boundingSize(text), helper.boundingRect(text).size());
    EXPECT_EQ(helper.tightBoundingSize(text), helper.tightBoundingRect(text).size());
}

} // namespace
} // namespace velmo::chat
