#include <functional>
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QTranslator>
#include "shared/ColorHelpers.h"
#include "shared/GameFormulas.h"
#include "shared/SpriteGeometry.h"
#include "shared/TextHelpers.h"
#include "shared/TimeTexts.h"

using namespace velmo::shared;

// Readable failure output; QString lives in the global namespace, where ADL looks for it.
static void PrintTo(const QString &text, std::ostream *os) { *os << '"' << text.toStdString() << '"'; }

namespace {

/// Turns every translation id into "id:%1,%2,..." with as many places as the id's text has,
/// so a test sees which id was chosen and which numbers went in.
class TIdTranslator : public QTranslator
{
public:
    // A QTranslator with no translation file loaded counts as empty, and installTranslator()
    // reports failure for an empty one; this one makes its texts in code.
    bool isEmpty() const override { return false; }
    // The id arrives as sourceText; context, disambiguation and count are ignored. For an id
    // outside the table the null string tells Qt that there is no translation here, so the lookup
    // goes on and ends at the source text itself.
    QString translate(const char *, const char *sourceText, const char *, int) const override
    {
        // The number of places must match the numbers the helper fills in: with too few,
        // QString::arg() has nowhere to put a number; with too many, a "%2" stays in the result.
        static const std::map<QString, int> placeCounts = {
            {"time_second", 1}, {"time_seconds_plural", 1}, {"time_minutes", 1}, {"time_minutes_short", 1},
            {"time_hours_and_minutes", 2}, {"time_hours_and_minutes_short", 2}, {"time_minutes_and_seconds", 2},
            {"time_days_hours_and_minutes_short", 3}};
        const auto found = placeCounts.find(QString::fromLatin1(sourceText));
        if (found == placeCounts.end()) {
            return {};
        }
        QStringList places;
        for (int i = 1; i <= found->second; ++i) {
            // Only the "%1" inside "%%1" is replaced, so the first percent sign survives: i = 2
            // gives "%2", a place for the helper to fill later.
            places.append(QStringLiteral("%%1").arg(i));
        }
        return found->first + ':' + places.join(',');
    }
};

QString rgb(const QColor &color)
{
    return QStringLiteral("%1,%2,%3").arg(color.red()).arg(color.green()).arg(color.blue());
}

struct THelperCase
{
    const char *m_Label;
    // Called in the test body, after SetUp() has installed the translator. A plain value would be
    // computed while the tests are being registered, before any translator is there.
    std::function<QString()> m_Compute;
    QString m_Expected;
};
// GoogleTest finds this by argument-dependent lookup and shows the label for the parameter instead
// of the raw bytes of the struct.
void PrintTo(const THelperCase &helperCase, std::ostream *os) { *os << helperCase.m_Label; }

class THelperValuesTest : public ::testing::TestWithParam<THelperCase>
{
protected:
    // Needs an existing QCoreApplication. The list of translators belongs to the application, so
    // TearDown() takes this one out again before the next test.
    void SetUp() override { QCoreApplication::installTranslator(&m_Translator); }
    void TearDown() override { QCoreApplication::removeTranslator(&m_Translator); }
    TIdTranslator m_Translator;
};

TEST_P(THelperValuesTest, helperShouldGiveTheDocumentedValue)
{
    EXPECT_EQ(GetParam().m_Compute(), GetParam().m_Expected);
}

// Remaining time is rounded up to seconds, then again to minutes once it exceeds 60 s: 61000 ms is
// 61 s and gives 2 minutes, while 60000 ms stays 60 seconds. Zero takes the plural. Days appear
// only above 1440 minutes, so 1440 is 24 h 0 min and 1441 is 1 d 0 h 1 min. Clock time of seconds
// drops the rest: 36239 s is 10:03.
INSTANTIATE_TEST_SUITE_P(TimeTexts, THelperValuesTest, ::testing::Values(
    THelperCase{"remaining 1 ms", [] { return formatRemainingTime(1); }, "time_second:1"},
    THelperCase{"remaining 1001 ms rounds up", [] { return formatRemainingTime(1001); }, "time_seconds_plural:2"},
    THelperCase{"remaining 60000 ms", [] { return formatRemainingTime(60000); }, "time_seconds_plural:60"},
    THelperCase{"remaining 61000 ms", [] { return formatRemainingTime(61000); }, "time_minutes:2"},
    THelperCase{"remaining 0 ms", [] { return formatRemainingTime(0); }, "time_seconds_plural:0"},
    THelperCase{"short, under an hour", [] { return formatHoursAndMinutesShort(59); }, "time_minutes_short:59"},
    THelperCase{"a full day stays hours", [] { return formatDaysHoursAndMinutesShort(1440); },
        "time_hours_and_minutes_short:24,0"},
    THelperCase{"a day and a minute", [] { return formatDaysHoursAndMinutesShort(1441); },
        "time_days_hours_and_minutes_short:1,0,1"},
    THelperCase{"hours and minutes", [] { return formatHoursAndMinutes(125); }, "time_hours_and_minutes:2,5"},
    THelperCase{"minutes and seconds", [] { return formatMinutesAndSeconds(3725); }, "time_minutes_and_seconds:62,5"},
    THelperCase{"clock time of minutes", [] { return formatMinutesAsClockTime(65); }, "01:05"},
    THelperCase{"clock time of seconds", [] { return formatSecondsAsClockTime(36000 + 3 * 60 + 59); }, "10:03"},
    THelperCase{"local date and time", [] {
        // The moment is built from local time and formatted as local time, so the expected text is
        // the same in whatever time zone the test runs.
        return formatDateTime(static_cast<quint32>(QDateTime(QDate(2017, 1, 2), QTime(3, 4, 5)).toSecsSinceEpoch())); },
        "2017-01-02 03:04:05"},
    THelperCase{"length variants", [] { return joinLengthVariants({"long", "s"}); }, QString("long") + QChar(0x9c) + "s"}));

// The fee is one percent of the product, rounded up and then held between 20 and 1000: 2001 gives
// 20.01, hence 21. The largest arguments need a 64-bit product. A version number is made of the
// first four digits, whatever stands between them: "v12.345.6" gives 1234. Capitalising also trims
// the ends and reduces runs of spaces to one.
INSTANTIATE_TEST_SUITE_P(Numbers, THelperValuesTest, ::testing::Values(
    THelperCase{"fee has a minimum", [] { return QString::number(marketOfferFee(1, 1)); }, "20"},
    THelperCase{"fee has a maximum", [] { return QString::number(marketOfferFee(100000, 10)); }, "1000"},
    THelperCase{"fee is one percent", [] { return QString::number(marketOfferFee(3000, 1)); }, "30"},
    THelperCase{"fee rounds up", [] { return QString::number(marketOfferFee(2001, 1)); }, "21"},
    THelperCase{"fee does not overflow 32 bits", [] { return QString::number(marketOfferFee(4294967295u, 4294967295u)); }, "1000"},
    THelperCase{"experience level 1", [] { return QString::number(experienceForLevel(1)); }, "0"},
    THelperCase{"experience level 2", [] { return QString::number(experienceForLevel(2)); }, "100"},
    THelperCase{"experience level 3", [] { return QString::number(experienceForLevel(3)); }, "200"},
    THelperCase{"experience level 65535 needs 64 bits", [] { return QString::number(experienceForLevel(65535)); },
        "4690605401701800"},
    THelperCase{"version number", [] { return QString::number(versionNumberFromText("11.10")); }, "1110"},
    THelperCase{"version number of 4 digits", [] { return QString::number(versionNumberFromText("v12.345.6")); }, "1234"},
    THelperCase{"version number without digits", [] { return QString::number(versionNumberFromText("none")); }, "0"},
    THelperCase{"capitalised words", [] { return capitalizeWords("sir  lancelot of  the lake "); }, "Sir Lancelot Of The Lake"},
    THelperCase{"capitalised nothing", [] { return capitalizeWords(""); }, ""}));

// The six health values fall into six different colour bands. An 8-bit colour is 36 * red + 6 *
// green + blue in steps of 51, so 43 is 1,1,1 and 216 is past the cube and black. Outfit colours
// come in rows of 19: column 0 is grey, the others have hue column / 18, so column 9 is cyan and
// 18 is red again. Numbers outside the palette, such as -1 and 134, give the same white as 0.
INSTANTIATE_TEST_SUITE_P(Colours, THelperValuesTest, ::testing::Values(
    THelperCase{"health 0", [] { return rgb(healthBarColor(0.0f)); }, "96,0,0"},
    THelperCase{"health 0.04", [] { return rgb(healthBarColor(0.04f)); }, "192,0,0"},
    THelperCase{"health 0.1", [] { return rgb(healthBarColor(0.1f)); }, "192,48,48"},
    THelperCase{"health 0.3", [] { return rgb(healthBarColor(0.3f)); }, "192,192,0"},
    THelperCase{"health 0.6", [] { return rgb(healthBarColor(0.6f)); }, "96,192,96"},
    THelperCase{"health 0.95", [] { return rgb(healthBarColor(0.95f)); }, "0,192,0"},
    THelperCase{"8-bit 0", [] { return rgb(creatures::eightBitColorToQColor(0)); }, "0,0,0"},
    THelperCase{"8-bit 43", [] { return rgb(creatures::eightBitColorToQColor(43)); }, "51,51,51"},
    THelperCase{"8-bit 215", [] { return rgb(creatures::eightBitColorToQColor(215)); }, "255,255,255"},
    THelperCase{"8-bit 216", [] { return rgb(creatures::eightBitColorToQColor(216)); }, "0,0,0"},
    THelperCase{"outfit 0", [] { return rgb(creatures::outfitColorToQColor(0)); }, "255,255,255"},
    THelperCase{"outfit 19, grey of value 6/7", [] { return rgb(creatures::outfitColorToQColor(19)); }, "219,219,219"},
    THelperCase{"outfit 133", [] { return rgb(creatures::outfitColorToQColor(133)); }, "0,0,0"},
    THelperCase{"outfit 134", [] { return rgb(creatures::outfitColorToQColor(134)); }, "255,255,255"},
    THelperCase{"outfit -1", [] { return rgb(creatures::outfitColorToQColor(-1)); }, "255,255,255"},
    THelperCase{"outfit 1, light red", [] { return rgb(creatures::outfitColorToQColor(1)); }, "255,212,191"},
    THelperCase{"outfit 9, full cyan-ish", [] { return rgb(creatures::outfitColorToQColor(4 * 19 + 9)); }, "0,255,255"},
    THelperCase{"outfit 18 wraps hue to red", [] { return rgb(creatures::outfitColorToQColor(4 * 19 + 18)); }, "255,0,0"}));

// For look directions the first argument is the current one, which is kept for a stop or an
// unknown movement.
INSTANTIATE_TEST_SUITE_P(Geometry, THelperValuesTest, ::testing::Values(
    THelperCase{"look east when stepping north-east", [] { return QString::number(lookDirectionFromMovementDirection(2, 1)); }, "1"},
    THelperCase{"look keeps on stop", [] { return QString::number(lookDirectionFromMovementDirection(2, 8)); }, "2"},
    THelperCase{"look west for 12", [] { return QString::number(lookDirectionFromMovementDirection(0, 12)); }, "3"},
    THelperCase{"look keeps on unknown", [] { return QString::number(lookDirectionFromMovementDirection(3, 13)); }, "3"},
    THelperCase{"sprite 64x64, n 7", [] {
        // Sprite 107 on a sheet that starts at 100 is number 7. With six 64-pixel sprites to a
        // row, that is row 1, column 1, hence 64,64.
        const QRect r = spriteRectInSpritesheet(100, 3, 107);
        return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()); }, "64,64 64x64"},
    THelperCase{"sprite 32x64, n 13", [] {
        // Sprites 32 pixels wide fit twelve to a row, so number 13 is also row 1, column 1; the
        // row offset is the height of 64.
        const QRect r = spriteRectInSpritesheet(0, 1, 13);
        return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()); }, "32,64 32x64"},
    THelperCase{"sprite of unknown type", [] { return QString::number(spriteRectInSpritesheet(0, 4, 1).isEmpty()); }, "1"},
    THelperCase{"sprite before the sheet", [] { return QString::number(spriteRectInSpritesheet(10, 0, 9).isEmpty()); }, "1"}));

} // namespace
