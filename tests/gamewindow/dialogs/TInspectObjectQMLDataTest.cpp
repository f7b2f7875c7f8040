/*
 * Tests the data object behind one inspected entry without opening a dialog. Details are checked
 * in their two forms, an HTML table for display and plain text for the clipboard, and slot, icon
 * and count values as the strings handed to the view. The picture tests feed in timestamps and
 * watch when the sprite wrapper is replaced and its change signal is emitted, first with a fake
 * instance, then with one from the real factory, and finally with nothing to draw.
 */
#include <QSignalSpy>
#include <gtest/gtest.h>
#include "TFakeInspectedInstance.h"
#include "TPlaceholderTranslator.h"
#include "support/TGeneratedAppearances.h"
#include "assetgenerator/TSyntheticAppearanceCatalogue.h"
#include "game/TDialogAppearanceInstanceFactory.h"
#include "game/TInspectObjectData.h"
#include "gamewindow/dialogs/TInspectObjectQMLData.h"
using namespace velmo;
using namespace velmo::gamewindow;

namespace {

class TInspectObjectQMLDataTest : public ::testing::Test
{
protected:
    const testsupport::TPlaceholderTranslator m_Texts{{{"inspect_inspecting", "Inspecting %1"}}};
};

game::TInspectObjectData objectWithDetails(std::vector<std::pair<QString, QString>> Details)
{
    game::TInspectObjectData data;
    data.m_Name = QStringLiteral("a crossbow");
    data.m_Details = std::move(Details);
    return data;
}

// The first arg fills both %1 markers; the two texts are then inserted in a single call, so a
// percent sign followed by a digit in the label is not taken for a marker. Label and value go in
// unescaped, so this helper suits only texts without markup characters.
QString row(const QString &Label, const QString &Value, int TopPadding)
{
    return QStringLiteral("<tr>  <td width=\"150\" style=\"text-align:right; padding-right:5px; padding-top:%1px\">"
                          "%2:</td>  <td style=\"padding-top:%1px\">%3</td></tr>")
        .arg(TopPadding)
        .arg(Label, Value);
}

TEST_F(TInspectObjectQMLDataTest, detailsBecomeATableWithSpacingBelowTheFirstRowAndAPlainTextCopy)
{
    const TInspectObjectQMLData data(objectWithDetails(
        {{QStringLiteral("Attack"), QStringLiteral("5")}, {QStringLiteral("Weight"), QStringLiteral("40.00 oz")},
         {QStringLiteral("Vocation"), QStringLiteral("knights")}}));
    // The first row has a padding of 0 and the later rows have 5, which puts space between rows
    // but none above the table.
    EXPECT_EQ(data.getObjectInformation(),
              QStringLiteral("<table width=\"100%\">") + row("Attack", "5", 0) + row("Weight", "40.00 oz", 5) +
                  row("Vocation", "knights", 5) + QStringLiteral("</table>"));
    EXPECT_EQ(data.getClipboardReadyText(), QStringLiteral("Inspecting a crossbow\nAttack: 5\nWeight: 40.00 oz\n"
                                                           "Vocation: knights\n"));
    EXPECT_EQ(data.getObjectName(), QStringLiteral("a crossbow"));

    // Without details the table tags and the headline remain, so neither text is empty.
    const TInspectObjectQMLData empty(objectWithDetails({}));
    EXPECT_EQ(empty.getObjectInformation(), QStringLiteral("<table width=\"100%\"></table>"));
    EXPECT_EQ(empty.getClipboardReadyText(), QStringLiteral("Inspecting a crossbow\n"));
}

TEST_F(TInspectObjectQMLDataTest, serverMarkupIsShownAsTypedInTheTableButCopiedUnchanged)
{
    // The table is read as rich text, so label and value must both be escaped or server text could
    // add its own elements. The clipboard holds plain text, where escaping would show up as
    // literal entities.
    const TInspectObjectQMLData data(
        objectWithDetails({{QStringLiteral("<b>Owner</b>"), QStringLiteral("<img src=\"http://x\">&")}}));
    EXPECT_FALSE(data.getObjectInformation().contains(QStringLiteral("<img")));
    EXPECT_TRUE(data.getObjectInformation().contains(QStringLiteral("&lt;b&gt;Owner&lt;/b&gt;:")));
    EXPECT_TRUE(data.getObjectInformation().contains(QStringLiteral("&lt;img src=&quot;http://x&quot;&gt;&amp;")));
    EXPECT_TRUE(data.getClipboardReadyText().endsWith(QStringLiteral("<b>Owner</b>: <img src=\"http://x\">&\n")));
}

TEST_F(TInspectObjectQMLDataTest, slotAndIconsGiveImageSourcesAndTheCountIsShownOnThePicture)
{
    game::TInspectObjectData entry = objectWithDetails({});
    entry.m_InventorySlot = 1;
    // The zero in the middle shows that an id of 0 is not skipped and that the order is kept.
    entry.m_ImbuementIconIds = {3, 0, 17};
    entry.m_CountText = QStringLiteral("25");
    const TInspectObjectQMLData worn(entry);
    EXPECT_EQ(worn.getBackgroundImageUrl(), QStringLiteral("/images/inventory-head.png"));
    EXPECT_EQ(worn.getImbuementIcons(),
              QStringList({"image://imbuement-icons/3", "image://imbuement-icons/0", "image://imbuement-icons/17"}));
    EXPECT_EQ(worn.getTextOnSprite(), QStringLiteral("25"));

    // An object without a slot gives an empty source, not a path to some default picture.
    entry.m_InventorySlot = game::TInspectObjectData::s_NoInventorySlot;
    EXPECT_EQ(TInspectObjectQMLData(entry).getBackgroundImageUrl(), QString());
}

TEST_F(TInspectObjectQMLDataTest, pictureIsReplacedOnlyWhenTheAnimationMovedOn)
{
    // The fake's phase is the time divided by 100 in whole numbers: 50 stays in phase 0 and keeps
    // the picture, while 120 enters phase 1 and makes a new one.
    auto pInstance = std::make_shared<testsupport::TFakeInspectedInstance>();
    game::TInspectObjectData entry = objectWithDetails({});
    entry.m_pAppearanceInstance = pInstance;
    TInspectObjectQMLData data(entry);
    ASSERT_NE(data.getDisplaySpriteWrapper(), nullptr);
    EXPECT_EQ(data.getDisplaySpriteWrapper()->getSpriteInfo(), pInstance->m_pSpriteInfo);
    QSignalSpy changed(&data, &TInspectObjectQMLData::displaySpriteChanged);

    // Comparing the wrapper itself, and not just its picture, also catches a wrapper rebuilt
    // around an unchanged picture, which would make the view redraw for nothing.
    const auto pFirst = data.getDisplaySpriteWrapper();
    data.updateWithTimestamp(50);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(data.getDisplaySpriteWrapper(), pFirst);
    data.updateWithTimestamp(120);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(data.getDisplaySpriteWrapper()->getSpriteInfo(), pInstance->m_pSpriteInfo);
    // Both times reach the instance, including the one that changed nothing, since only the
    // instance can tell whether a phase has passed.
    EXPECT_EQ(pInstance->m_AnimationTimes, (std::vector<qint64>{50, 120}));
    // The variant yields an empty pointer if it holds an unrelated type, so this pins the type
    // that readers of the property must ask for.
    EXPECT_TRUE(data.getDisplaySprite().value<std::shared_ptr<appearances::TAppearanceInstanceSpriteInfoWrapper>>());
}

TEST_F(TInspectObjectQMLDataTest, anObjectFromTheSessionsFactoryShowsItsPictureAsItAnimates)
{
    game::TDialogAppearanceInstanceFactory factory(testsupport::generatedAppearanceInstanceFactory());
    game::TInspectObjectData entry = objectWithDetails({});
    entry.m_pAppearanceInstance = factory.createObjectInstance(tools::TSyntheticAppearanceCatalogue::AnimatedObject, 0);
    TInspectObjectQMLData data(entry);
    ASSERT_NE(data.getDisplaySpriteWrapper(), nullptr);
    // Keeps the first picture alive, so it can still be compared after the data object has
    // replaced it.
    const auto pFirst = data.getDisplaySpriteWrapper()->getSpriteInfo();
    ASSERT_NE(pFirst, nullptr);

    // The torch's phases last 150 to 250 ms: within a second it shows its next picture.
    QSignalSpy changed(&data, &TInspectObjectQMLData::displaySpriteChanged);
    // Steps of 50 ms are shorter than the shortest phase, so no phase is jumped over. The loop
    // stops at the first change, or after 21 updates if none comes.
    for (qint64 time = 0; time <= 1000 && changed.isEmpty(); time += 50) {
        data.updateWithTimestamp(time);
    }
    // A count of 0 means the picture never moved on; more than 1 means a single update reported
    // its change repeatedly.
    ASSERT_EQ(changed.count(), 1);
    EXPECT_FALSE(data.getDisplaySpriteWrapper()->getSpriteInfo()->isEqual(*pFirst));
}

TEST_F(TInspectObjectQMLDataTest, instanceWithoutPictureShowsNoneAndIsNotAnimated)
{
    // Covers two ways of having no picture: no instance, and an instance that lacks the interface
    // for animated pictures. Both must end with a null wrapper and no signal; the streamed flag
    // tells which one failed.
    for (const bool hasInstance : {false, true}) {
        game::TInspectObjectData entry = objectWithDetails({});
        if (hasInstance) {
            entry.m_pAppearanceInstance = std::make_shared<testsupport::TPlainDialogInstance>();
        }
        TInspectObjectQMLData data(entry);
        QSignalSpy changed(&data, &TInspectObjectQMLData::displaySpriteChanged);
        data.updateWithTimestamp(500);
        EXPECT_EQ(data.getDisplaySpriteWrapper(), nullptr) << hasInstance;
        EXPECT_EQ(changed.count(), 0) << hasInstance;
    }
}

} // namespace
