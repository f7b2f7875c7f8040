/*
 * Checks how numbers are turned into text with comma-grouped thousands, and the combined text that
 * also offers forms in thousands and millions. The overloads for double, int and unsigned types
 * must agree, whatever the default locale is.
 */
#include "shared/NumberTexts.h"

#include <gtest/gtest.h>

#include <QLocale>

using namespace velmo::shared;

namespace {

const QChar variantSeparator(0x009c);

TEST(NumberTexts, GroupsThousandsWithCommasInEveryOverload)
{
    struct Case {
        quint64 value;
        const char *text;
    };
    // The last value is the largest int, so the casts below lose nothing in any overload.
    const Case cases[] = {{0, "0"}, {999, "999"}, {1000, "1,000"}, {1000000, "1,000,000"}, {2147483647, "2,147,483,647"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(formatNumberWithThousandsSeparators(static_cast<double>(c.value)), c.text);
        EXPECT_EQ(formatNumberWithThousandsSeparators(static_cast<int>(c.value)), c.text);
        EXPECT_EQ(formatNumberWithThousandsSeparators(static_cast<quint32>(c.value)), c.text);
        EXPECT_EQ(formatNumberWithThousandsSeparators(c.value), c.text);
    }
    EXPECT_EQ(formatNumberWithThousandsSeparators(-1234), "-1,234");
    EXPECT_EQ(formatNumberWithThousandsSeparators(-1234.0), "-1,234");
    EXPECT_EQ(formatNumberWithThousandsSeparators(4294967295u), "4,294,967,295");
}

TEST(NumberTexts, IgnoresTheSystemLocale)
{
    const QLocale previous;
    // German groups digits with dots, so a formatter that used the default locale would fail here.
    // The default is process-wide and is put back at the end.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(formatNumberWithThousandsSeparators(1234567), "1,234,567");
    EXPECT_EQ(formatNumberWithThousandsSeparators(1234567.0), "1,234,567");
    QLocale::setDefault(previous);
}

TEST(NumberTexts, SixtyFourBitValuesKeepEveryDigitAboveTwoToTheFiftyThird)
{
    // This is 2^53 + 1, which a double can't hold: a detour through double would end in 992.
    EXPECT_EQ(formatNumberWithThousandsSeparators(quint64(9007199254740993ull)), "9,007,199,254,740,993");
    EXPECT_EQ(formatNumberWithThousandsSeparators(quint64(18446744073709551615ull)), "18,446,744,073,709,551,615");
}

TEST(NumberTexts, ShortFormsJoinNumberThousandsAndMillions)
{
    const QStringList million = formatNumberWithShortForms(quint64(1000000)).split(variantSeparator);
    EXPECT_EQ(million, QStringList({"1,000,000", "1,000 k", "1 kk"}));
    // The short forms drop the remainder instead of rounding, so 999 is "0 k", not "1 k".
    const QStringList small = formatNumberWithShortForms(quint32(999)).split(variantSeparator);
    EXPECT_EQ(small, QStringList({"999", "0 k", "0 kk"}));
}

} // namespace
