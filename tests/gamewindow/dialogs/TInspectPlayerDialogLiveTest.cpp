#include <memory>
#include <string>
#include <vector>
#include "TLiveDialogTestFixture.h"
#include "support/TIdTextsTranslation.h"
#include "support/TWire.h"
#include "assetgenerator/TSyntheticAppearanceCatalogue.h"
#include "gamewindow/dialogs/TInspectPlayerDialogController.h"
#include "qmlcomponents/TAppearanceInstanceSpriteViewerQuickItem.h"
using namespace velmo;
using namespace velmo::gamewindow;
using testsupport::TWire;
using testsupport::waitUntil;

namespace {

using Catalogue = tools::TSyntheticAppearanceCatalogue;

/// One inspected character as the server describes it: what it wears, then itself.
struct TInspectedCharacter
{
    const char *m_Label;
    std::string m_Name;
    quint16 m_OutfitType;
    quint8 m_Addons;
    /// Slot and name of each worn object, a plain object of the catalogue.
    std::vector<std::pair<quint8, std::string>> m_Worn;
    /// Label and value of each line about the character.
    std::vector<std::pair<std::string, std::string>> m_Details;
};

void PrintTo(const TInspectedCharacter &character, std::ostream *os)
{
    *os << character.m_Label;
}

/// The inspection list of a player, byte for byte as the game server sends it.
QByteArray playerInspection(const TInspectedCharacter &character)
{
    TWire wire{118};
    wire.u8(1).u8(character.m_Worn.size());
    for (const auto &[slot, name] : character.m_Worn) {
        // The object without extra byte, no imbuement, one line of details.
        wire.str(name).u8(slot).u16(Catalogue::ContainerObject).u8(0xFF).u8(0);
        wire.u8(1).str("Weight").str("18.00 oz");
    }
    wire.str(character.m_Name).u16(character.m_OutfitType).u8(10).u8(20).u8(30).u8(40).u8(character.m_Addons);
    wire.u8(character.m_Details.size());
    for (const auto &[label, value] : character.m_Details) {
        wire.str(label).str(value);
    }
    return wire;
}

/// The inspect player dialog of a session logged in to the test game server, opened by the
/// server's inspection list through the session's handlers.
class TInspectPlayerDialogLiveTest : public testsupport::TLiveDialogTestFixture,
                                     public ::testing::WithParamInterface<TInspectedCharacter>
{
protected:
    void SetUp() override
    {
        TLiveDialogTestFixture::SetUp();
        drawGeneratedSprites();
        m_pDialog = std::make_unique<TInspectPlayerDialogController>(m_pOptions, &m_Engine, m_Window.contentItem());
        m_pDialog->connectToGameSession(m_pSession);
        logIn();
    }
    void TearDown() override
    {
        m_pDialog.reset();
        TLiveDialogTestFixture::TearDown();
    }
    QString text(const char *name) const { return part(*m_pDialog, name)->property("text").toString(); }

    testsupport::TIdTextsTranslation m_Texts;
    std::unique_ptr<TInspectPlayerDialogController> m_pDialog;
};

TEST_P(TInspectPlayerDialogLiveTest, theCharacterIsSelectedWithItsNameDetailsAndOutfit)
{
    const TInspectedCharacter &character = GetParam();
    m_Server.sendMessages(playerInspection(character));
    ASSERT_TRUE(waitUntil([&] { return isShown(*m_pDialog); }));
    const QString name = QString::fromStdString(character.m_Name);

    QQuickItem *pView = m_pDialog->getDialogItem();
    EXPECT_EQ(pView->property("caption").toString(), "inspect_player_caption %1 %2 " + name);
    EXPECT_EQ(text("inspectingText"), "inspect_inspecting " + name + " %2");
    const QString details = text("objectInformation");
    for (const auto &[label, value] : character.m_Details) {
        EXPECT_TRUE(details.contains(QString::fromStdString(label) + ":")) << details.toStdString();
        EXPECT_TRUE(details.contains(QString::fromStdString(value).toHtmlEscaped())) << details.toStdString();
    }
    // The worn objects are in their slots, none of them selected.
    int worn = 0;
    for (QObject *pEntry : m_pDialog->getInspectObjectList().mid(0, 10)) {
        worn += !pEntry->property("objectName").toString().isEmpty();
    }
    EXPECT_EQ(worn, static_cast<int>(character.m_Worn.size()));

    click(part(*m_pDialog, "toggleButton"));
    auto *pOutfit = qobject_cast<qmlcomponents::TAppearanceInstanceSpriteViewerQuickItem *>(
        part(*m_pDialog, "outfitView"));
    ASSERT_NE(pOutfit, nullptr);
    EXPECT_TRUE(waitUntil([&] { return pOutfit->isVisible() && pOutfit->isFilled(); })) << "no outfit drawn";
    EXPECT_EQ(text("inspectingText"), "inspect_inspecting " + name + " %2") << "the toggle keeps the character";
    if (const QString folder = qEnvironmentVariable("VELMO_SCREENSHOT_DIR"); !folder.isEmpty()) {
        m_Window.grabWindow().save(folder + QStringLiteral("/inspect-player-%1.png").arg(name));
    }
    EXPECT_TRUE(m_Server.violations().isEmpty()) << m_Server.violations().join(", ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Characters, TInspectPlayerDialogLiveTest,
    ::testing::Values(
        TInspectedCharacter{"another player",
                            "Partner",
                            Catalogue::OutfitWithAddons,
                            3,
                            {{1, "a bag hat"}, {6, "a bag shield"}, {10, "a bag belt"}},
                            {{"Level", "35"}, {"Vocation", "Knight"}, {"Guild", "Ravens <of> the North"}}},
        // The player inspecting the own character, logged in as "Tester".
        TInspectedCharacter{"own character",
                            "Tester",
                            Catalogue::CreatureOutfit,
                            0,
                            {{4, "a bag armour"}},
                            {{"Level", "8"}, {"Vocation", "None"}}}),
    [](const ::testing::TestParamInfo<TInspectedCharacter> &info) {
        return info.index == 0 ? std::string("AnotherPlayer") : std::string("OwnCharacter");
    });

} // namespace
