/*
 * Gathers the actions that the chat's action provider offers for channel tabs and chat entries,
 * and checks that their menu texts, the tab names and two log messages come out translated. A
 * guard object installs the English translation for the length of the test. The actions of several
 * situations are merged into one list and each action type is checked once. The same storage then
 * feeds a tab controller, whose rows are checked by name.
 */
#include <gtest/gtest.h>
#include <set>
#include <stdexcept>
#include <QCoreApplication>
#include <QTranslator>
#include "support/QStringPrinting.h"
#include "support/TIdTextsTranslation.h"
#include "support/TManualClock.h"
#include "config/TClientOptions.h"
#include "creatures/TVipStorage.h"
#include "input/actions/EGameActionType.h"
#include "input/actions/IGameAction.h"
#include "chat/TChatChannel.h"
#include "chat/TChatChannelStorage.h"
#include "chat/TChatEntry.h"
#include "chat/TChatGameActionProvider.h"
#include "chat/TClientChatEntryFactory.h"
#include "chat/TGenericChatGameActionProvider.h"
#include "chat/TLootChannelIdentifier.h"
#include "chat/TNpcChatChannelIdentifier.h"
#include "chat/TWhiteBlacklist.h"
#include "gamewindow/base/ContextMenuTexts.h"
#include "gamewindow/chat/TChatChannelTabController.h"

namespace velmo::gamewindow {
namespace {

/// The client's English texts, installed while it lives.
class TEnglishTexts
{
public:
    // A fatal gtest assertion cannot be used in a constructor, so a failed load is thrown and
    // fails the test. Nothing is installed by then, which matters because the destructor does not
    // run for a half-built object.
    TEnglishTexts()
    {
        if (!m_Translator.load(testsupport::TIdTextsTranslation::englishTranslationFile())) {
            throw std::runtime_error("cannot load the English texts");
        }
        QCoreApplication::installTranslator(&m_Translator);
    }
    ~TEnglishTexts() { QCoreApplication::removeTranslator(&m_Translator); }

private:
    // installTranslator takes no ownership, so the translator must live as long as it is
    // installed. The destructor's body removes it before this member is destroyed.
    QTranslator m_Translator;
};

TEST(TChatConsoleTextsTest, everyTabAndMenuEntryOfTheChatShouldReadAsWordsNotIds)
{
    const TEnglishTexts english;
    const auto pStorage = std::make_shared<chat::TChatChannelStorage>(
        100, std::make_shared<chat::TClientChatEntryFactory>(std::make_shared<testsupport::TManualClock>()));
    const auto pOwn = pStorage->openServerChannel(10001, QStringLiteral("Guild"), true, {}, {}, QDateTime());
    const auto pLoot = pStorage->openChannel(std::make_shared<chat::TLootChannelIdentifier>());
    pStorage->openChannel(std::make_shared<chat::TNpcChatChannelIdentifier>());
    const auto pGeneric =
        std::make_shared<chat::TGenericChatGameActionProvider>(pStorage, std::make_shared<creatures::TVipStorage>());
    const auto pList = std::make_shared<chat::TWhiteBlacklist>(std::make_shared<config::TClientOptions>(nullptr));
    pGeneric->setWhiteBlacklist(pList);
    // Brom is on the blacklist and Tarn is not, so the two speakers in the loop below give the
    // provider both cases.
    pList->addToBlacklist(QStringLiteral("Brom"), false);
    chat::TChatGameActionProvider provider(pStorage, pGeneric);
    provider.setCanReportBugs(true);

    std::vector<std::shared_ptr<input::IGameAction>> actions;
    const auto collect = [&actions](const std::vector<std::shared_ptr<input::IGameAction>> &More) {
        actions.insert(actions.end(), More.begin(), More.end());
    };
    collect(provider.actionsForChannelTab(pOwn->getIdentifier()));
    // Flipping the subscription between two collections of the same tab covers the menu in both
    // states, whichever one the channel starts in.
    pOwn->setServerLogSubscription(!pOwn->isSubscribedToServerLog());
    collect(provider.actionsForChannelTab(pOwn->getIdentifier()));
    collect(provider.actionsForChannelTab(pLoot->getIdentifier()));
    const QDateTime noon(QDate(2026, 3, 4), QTime(12, 0));
    for (const QString &speaker : {QStringLiteral("Tarn"), QStringLiteral("Brom")}) {
        collect(provider.actionsForChatEntry(QStringLiteral("line"),
                                             chat::TChatEntry(noon, Qt::white, speaker, 20, QStringLiteral("hi"), 3),
                                             true, QStringLiteral("Mira"), true));
    }
    collect(provider.actionsForChatEntry(QStringLiteral("line"), chat::TChatEntry(noon, Qt::white, QStringLiteral("hi")),
                                         false, QStringLiteral("Mira"), false));

    std::set<int> seen;
    for (const auto &pAction : actions) {
        // The order of the two conditions matters: context menu actions are skipped before the
        // insert, so they never enter the set or its count. For other types insert reports false
        // on a repeat, which leaves one check for each type.
        if (pAction->getType() == input::GameActionTypeContextMenu || !seen.insert(pAction->getType()).second) {
            continue;
        }
        const QString text = contextMenuTextForGameAction(*pAction);
        EXPECT_FALSE(text.startsWith(QStringLiteral("context_")) || text.startsWith(QStringLiteral("Unknown")))
            << pAction->getType() << ": " << text.toStdString();
    }
    // Without a lower bound the loop would also pass on an empty list of actions.
    EXPECT_GE(seen.size(), 17U);

    TChatChannelTabController tabs;
    tabs.setChatChannelStorage(pStorage);
    for (int row = 0; row < tabs.rowCount(); ++row) {
        const QString name = tabs.data(tabs.index(row), TChatChannelTabController::ChannelNameRole).toString();
        EXPECT_FALSE(name.startsWith(QStringLiteral("chat_channel_name"))) << name.toStdString();
    }
    // qtTrId returns the id itself when it finds no translation, so a text equal to its id is a
    // missing one.
    for (const char *id : {"ignoring_player_log_message", "unignoring_player_log_message"}) {
        EXPECT_NE(qtTrId(id), QString::fromLatin1(id));
    }
}

} // namespace
} // namespace velmo::gamewindow
