/*
 * Checks the text and the properties that quest log items expose to QML: a completed line gets the
 * translated suffix in displayText while questLineName keeps the plain name, and a part returns
 * its description exactly as given, markup characters included.
 */
#include <gtest/gtest.h>
#include <QVariant>
#include "gamewindow/TPlaceholderTranslator.h"
#include "questlog/TQmlQuestLine.h"
#include "questlog/TQmlQuestLinePart.h"

namespace velmo::questlog {
namespace {

TEST(TQmlQuestLineTest, displayTextShouldMarkOnlyCompletedQuestLines)
{
    // Supplies the pattern for the completed text, where %1 takes the name: Old Mill becomes Old
    // Mill (completed).
    const testsupport::TPlaceholderTranslator translator(
        std::map<QString, QString>{{QStringLiteral("quest_line_completed"), QStringLiteral("%1 (completed)")}});
    const TQmlQuestLine running(4, QStringLiteral("Dragon's Lair"), false);
    EXPECT_EQ(running.displayText(), QStringLiteral("Dragon's Lair"));
    EXPECT_EQ(running.property("questLineID").toInt(), 4);
    EXPECT_EQ(running.property("questLineName").toString(), QStringLiteral("Dragon's Lair"));

    const TQmlQuestLine completed(5, QStringLiteral("Old Mill"), true);
    EXPECT_EQ(completed.property("displayText").toString(), QStringLiteral("Old Mill (completed)"));
    EXPECT_EQ(completed.property("questLineName").toString(), QStringLiteral("Old Mill"));

    const TQmlQuestLinePart part(QStringLiteral("Step"), QStringLiteral("<b>not markup</b>"));
    EXPECT_EQ(part.property("name").toString(), QStringLiteral("Step"));
    EXPECT_EQ(part.property("description").toString(), QStringLiteral("<b>not markup</b>"));
}

} // namespace
} // namespace velmo::questlog
