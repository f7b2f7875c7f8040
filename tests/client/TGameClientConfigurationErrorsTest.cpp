#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "TClientInWindowTest.h"
#include "TGameClientLoginTest.h"
#include <QCoreApplication>
#include <QDir>
#include <QQuickItem>
#include <QTranslator>
#include "client/TGameClient.h"
#include "config/TClientOptions.h"
#include "game/IGameSession.h"
#include "gamewindow/base/DialogInstances.h"
#include "gamewindow/base/TDialogStackController.h"
#include "gamewindow/base/TMessageDialogController.h"
#include "gamewindow/characterselection/TCharacterSelectionController.h"
#include "gamewindow/dialogs/TWaitDialogController.h"
#include "imbuing/TImbuingProtocolMessageHandler.h"
#include "support/LoopbackConfig.h"
#include "support/TEventLoop.h"
#include "support/TIdTextsTranslation.h"
#include "support/TTestGameserverKey.h"

using namespace velmo;
using gamewindow::TMessageDialogController;
using testsupport::waitUntil;

namespace {

/// The English texts the player reads, while it lives.
class TEnglishTexts
{
public:
    TEnglishTexts()
    {
        m_Loaded = m_Translator.load(testsupport::TIdTextsTranslation::englishTranslationFile());
        QCoreApplication::installTranslator(&m_Translator);
    }
    ~TEnglishTexts() { QCoreApplication::removeTranslator(&m_Translator); }
    bool isLoaded() const { return m_Loaded; }

private:
    QTranslator m_Translator;
    bool m_Loaded = false;
};

struct TUnreadableOptionsCase
{
    const char *m_Label;
    QByteArray m_File;
    std::vector<QString> m_Says;
    QString m_DoesNotSay;
};

void PrintTo(const TUnreadableOptionsCase &c, std::ostream *os)
{
    *os << c.m_Label;
}

// A hotkey whose chat text is longer than the client allows; everything else in the file is fine.
QByteArray optionsWithOneOverlongChatHotkey()
{
    return QByteArray(R"({"clientOptionsVersion": 5,
        "hotkeyOptions": {"hotkeySets": {"Mine": {"chatOff": [
            {"keysequence": "F1", "actionsetting": {"chatText": ")") +
           QByteArray(256, 'x') + R"("}},
            {"keysequence": "F2", "actionsetting": {"action": "Copy"}}]}}},
        "chatOptions": {"openChannels": [7]}})";
}

class TGameClientUnreadableOptionsTest : public clienttest::TClientInWindowTest,
                                         public ::testing::WithParamInterface<TUnreadableOptionsCase>
{
};

struct TConfigWithoutAddressCase
{
    const char *m_Label;
    /// Null: a folder stands where the file should be.
    QByteArray m_File;
    /// The start of the login's message, with %1 for the file's path.
    QString m_Says;
};

void PrintTo(const TConfigWithoutAddressCase &c, std::ostream *os)
{
    *os << c.m_Label;
}

class TGameClientConfigWithoutAddressTest : public clienttest::TClientInWindowTest,
                                            public ::testing::WithParamInterface<TConfigWithoutAddressCase>
{
};

// The start-up dialog says what became of the user's settings and where the file as it was is kept.
TEST_P(TGameClientUnreadableOptionsTest, StartUpDialogSaysWhatWasLostAndWhereTheFileIsKept)
{
    const TEnglishTexts english;
    ASSERT_TRUE(english.isLoaded());
    m_Layout.writeFile(QStringLiteral("conf/clientoptions.json"), GetParam().m_File);
    m_pOptions = std::make_shared<config::TClientOptions>(m_pFiles);
    startClient(testsupport::loopbackConfigIni());

    auto *popup = m_pClient->findChild<TMessageDialogController *>(); // the only dialog the client parents
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->getDialogItem(), nullptr);
    EXPECT_EQ(popup->getDialogItem()->property("caption").toString(), "Invalid Configuration");
    const QString message = popup->getDialogItem()->property("message").toString();
    for (const QString &said : GetParam().m_Says) {
        EXPECT_TRUE(message.contains(said)) << "missing \"" << said.toStdString() << "\" in:\n" << message.toStdString();
    }
    EXPECT_FALSE(message.contains(GetParam().m_DoesNotSay)) << message.toStdString();
    const QStringList kept = QDir(m_Layout.path(QStringLiteral("conf")))
                                 .entryList({QStringLiteral("clientoptions.json.broken-*")}, QDir::Files);
    ASSERT_EQ(kept.size(), 1);
    const QString keptPath = QDir::toNativeSeparators(m_Layout.path(QStringLiteral("conf/") + kept.front()));
    EXPECT_TRUE(message.endsWith(QStringLiteral("The file as it was is kept as %1.").arg(keptPath)))
        << message.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Files, TGameClientUnreadableOptionsTest,
    ::testing::Values(
        TUnreadableOptionsCase{"no JSON at all",
                               "{ \"graphicsOptions\": ",
                               {"Unable to load client options, file might be corrupted",
                                "Default settings are used instead."},
                               "were dropped"},
        TUnreadableOptionsCase{"one hotkey that cannot be read",
                               optionsWithOneOverlongChatHotkey(),
                               {"Some hotkeys in the client's configuration could not be read and were dropped:\n"
                                "F1: Hotkey chat text is too long.\n"
                                "Every other setting was kept."},
                               "Default settings"}));

// A config.ini that gives no login service address: the login says so and names the file the
// player has to mend, instead of a rule about an address the player never gave. A folder in its
// place starts the client on the code defaults, which name no login service either.
TEST_P(TGameClientConfigWithoutAddressTest, LoginNamesTheConfigurationFileThatGivesNoAddress)
{
    const TEnglishTexts english;
    ASSERT_TRUE(english.isLoaded());
    if (GetParam().m_File.isNull()) {
        ASSERT_TRUE(QDir().mkpath(m_Layout.path(QStringLiteral("conf/config.ini"))));
    }
    startClient(GetParam().m_File);

    m_pClient->getGameWindowController()->loginPressed("tester", "secret");
    const QString expected =
        GetParam().m_Says.arg(QDir::toNativeSeparators(m_Layout.path(QStringLiteral("conf/config.ini"))));
    QString lastMessage;
    EXPECT_TRUE(waitUntil([&] {
        const auto &open = gamewindow::instances::DialogStack->getDialogs();
        const auto *shown = open.empty() ? nullptr : dynamic_cast<TMessageDialogController *>(open.back());
        if (shown == nullptr || shown->getDialogItem() == nullptr) {
            return false;
        }
        lastMessage = shown->getDialogItem()->property("message").toString();
        return lastMessage.startsWith(expected);
    })) << "the last box said: " << lastMessage.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    ConfigWithoutAddress, TGameClientConfigWithoutAddressTest,
    ::testing::Values(TConfigWithoutAddressCase{"a folder in place of the file", QByteArray(),
                                                "The configuration file %1 could not be read"},
                      TConfigWithoutAddressCase{"a readable file without the address",
                                                QByteArray("[NETWORK]\nmaxConcurrentDownloads=2\n"),
                                                "The configuration file %1 names no login service address"}));

// A key in config.ini with a digit lost while copying it in.
class TGameClientMistypedServerKeyTest : public clienttest::TGameClientLoginTest
{
protected:
    TGameClientMistypedServerKeyTest()
        : TGameClientLoginTest(true, testsupport::TTestGameserverKey::modulus().toHex().chopped(1))
    {
    }
};

// No retry can mend the configuration: the error is shown at once and names the setting.
TEST_F(TGameClientMistypedServerKeyTest, UnusableKeyIsShownAtOnceNamingTheSettingWithoutRetries)
{
    const TEnglishTexts english;
    ASSERT_TRUE(english.isLoaded());
    // The session ends without having connected: nobody is to be told that a dialog closed.
    int goodbyes = 0;
    QObject context;
    QObject::connect(m_pClient.get(), &client::TGameClient::currentGamesessionDisconnected, &context,
                     [&](const std::shared_ptr<game::IGameSession> &pSession) {
                         QObject::connect(pSession->getImbuingProtocolMessageHandler().get(),
                                          &imbuing::TImbuingProtocolMessageHandler::sendCloseImbuingDialog, &context,
                                          [&] { ++goodbyes; });
                     });
    m_LoginService.setDefaultResponse({200, loginAnswer()});
    m_pClient->getGameWindowController()->loginPressed("tester", "secret");
    auto *characterList = m_pClient->getCharacterSelection().get();
    ASSERT_TRUE(waitUntil([&] { return isShown(characterList); }));
    characterList->loginCharacterByName("Tester");

    const auto connecting = m_pClient->getConnectingDialog();
    // A retry starts with the reconnection countdown on the dialog stack, in the same call that
    // takes the failed connection; the stack is looked at on every turn of the event loop until
    // the session has ended, after which nothing is left that could try again.
    bool retried = false;
    const auto noteRetries = [&] {
        for (const auto *dialog : gamewindow::instances::DialogStack->getDialogs()) {
            retried = retried || dynamic_cast<const gamewindow::TWaitDialogController *>(dialog) != nullptr;
        }
    };
    // On a busy machine the graphics may still be loading when the character is chosen: the
    // box that asks the player to wait for the game files comes first, and is not the answer.
    const QString expected("The setting [NETWORK] gameserverRsaModulus in config.ini must hold its modulus as "
                           "256 hexadecimal digits");
    TMessageDialogController *shown = nullptr;
    QString lastMessage;
    ASSERT_TRUE(waitUntil(
        [&] {
            noteRetries();
            const auto &open = gamewindow::instances::DialogStack->getDialogs();
            shown = open.empty() ? nullptr : dynamic_cast<TMessageDialogController *>(open.back());
            if (!shown || shown == connecting.get() || !shown->getDialogItem()) {
                return false;
            }
            lastMessage = shown->getDialogItem()->property("message").toString();
            return lastMessage.contains(expected);
        },
        10000))
        << "no box about the key; the last box said: " << lastMessage.toStdString();
    EXPECT_FALSE(retried) << "a reconnection countdown came before the box";
    ASSERT_TRUE(waitUntil([&] {
        noteRetries();
        return m_pClient->getCurrentGameSession() == nullptr;
    })) << "the session does not end";
    EXPECT_FALSE(retried) << "a reconnection countdown started";
    EXPECT_TRUE(m_pClient->getSessionQueue().empty()) << "another login waits in the queue";
    EXPECT_FALSE(isShown(connecting));
    EXPECT_EQ(gamewindow::instances::DialogStack->getDialogs().back(), shown) << "nothing follows it";
    EXPECT_EQ(m_Server.connectionCount(), 0);
    shown->onDialogReturnKeyPressed();
    EXPECT_TRUE(waitUntil([&] { return isShown(characterList); })) << "OK leads to the character list";
    EXPECT_EQ(goodbyes, 0) << "the imbuing dialog said goodbye to a session that never connected";
}

} // namespace
