#include <functional>
#include <gtest/gtest.h>
#include <QJsonDocument>
#include <QJsonObject>
#include "TGameClientTutorialTest.h"
#include "config/TClientOptions.h"
#include "support/TLogCapture.h"
#include "velmoshared/ClientOptionsKeys.h"
#include "velmoshared/HotkeySetNames.h"

using namespace velmo;
using testsupport::waitUntil;
namespace keys = shared::optionkeys;

namespace {

/// One group of the player's options, as his last session left it, and its key in the file.
struct TPlayersGroup
{
    const char *m_Name;
    QString m_Key;
    std::function<void(config::TClientOptions &)> m_LeftBefore;
};

std::ostream &operator<<(std::ostream &stream, const TPlayersGroup &group) { return stream << group.m_Name; }

/// Newcomer plays the tutorial to its end, its replay session with the tutorial's own options;
/// what it opened, sized and chose belongs to the tutorial and never reaches the player's options.
/// The live session behind it finds no server, so that no session but the tutorial's stores.
class TGameClientTutorialOptionsTest : public clienttest::TGameClientTutorialTest,
                                       public ::testing::WithParamInterface<TPlayersGroup>
{
protected:
    TGameClientTutorialOptionsTest() : TGameClientTutorialTest(clienttest::FastTutorialIni) {}

    QByteArray group() const
    {
        return QJsonDocument(m_pOptions->writeToJsonDocument().object().value(GetParam().m_Key).toObject())
            .toJson(QJsonDocument::Compact);
    }
};

TEST_P(TGameClientTutorialOptionsTest, TheTutorialStoresNothingIntoThePlayersOptions)
{
    GetParam().m_LeftBefore(*m_pOptions);
    const QByteArray before = group();
    ASSERT_NO_FATAL_FAILURE(openCharacterList(answerWithNewcomer(9))); // nothing listens on port 9
    testsupport::TLogCapture log;
    ASSERT_NO_FATAL_FAILURE(chooseNewcomer());
    ASSERT_TRUE(waitUntil([&] { return tutorialRuns(); }));
    ASSERT_TRUE(playTheTutorialToTheLiveTry(log)) << "the tutorial does not end";

    EXPECT_FALSE(m_pOptions->isTutorialMode());
    EXPECT_EQ(group().toStdString(), before.toStdString());

    ASSERT_NO_FATAL_FAILURE(giveUpTheLiveSession());
}

INSTANTIATE_TEST_SUITE_P(
    PlayersGroups, TGameClientTutorialOptionsTest,
    ::testing::Values(
        TPlayersGroup{"Channels", keys::ChatOptions,
                      [](config::TClientOptions &options) {
                          config::TChatOptions chat = options.getChatOptions();
                          chat.m_OpenChannels = {3, 5};
                          chat.m_LootChannelOpen = true;
                          options.setChatOptions(chat);
                      }},
        TPlayersGroup{"Sidebars", keys::SidebarWidgetsMangerOptions,
                      [](config::TClientOptions &options) {
                          // Three widgets, which fit the 800x600 window only at their smallest.
                          options.setSidebarWidgetsManagerOptions(
                              {{{config::WidgetTypeVip, config::WidgetTypeSkills, config::WidgetTypeBattleList}}});
                      }},
        TPlayersGroup{"Heights", keys::SkillsWidgetOptions,
                      [](config::TClientOptions &options) {
                          options.setSidebarWidgetsManagerOptions({{{config::WidgetTypeSkills}}});
                          config::TSkillsWidgetOptions skills = options.getSkillsWidgetOptions();
                          skills.m_ContentHeight = 150;
                          options.setSkillsWidgetOptions(skills);
                      }},
        TPlayersGroup{"Hotkeys", keys::HotkeyOptions,
                      [](config::TClientOptions &options) {
                          config::THotkeyOptions hotkeys = options.getHotkeyOptions();
                          hotkeys.setCurrentHotkeySetName(shared::hotkeysets::Sorcerer);
                          options.setHotkeyOptions(hotkeys);
                      }}),
    [](const ::testing::TestParamInfo<TPlayersGroup> &info) { return std::string(info.param.m_Name); });

} // namespace
