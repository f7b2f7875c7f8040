#include <algorithm>
#include <iostream>
#include <gtest/gtest.h>
#include <QColor>
#include <QJsonDocument>
#include <QJsonObject>
#include "TClientProcess.h"
#include "TScreenAnalysis.h"
#include "velmoshared/ClientOptionsKeys.h"
#include "velmoshared/HotkeySetNames.h"
#include "config/TClientOptions.h"
#include "config/TClientOptionsMigrator.h"
#include "config/DefaultHotkeySets.h"
#include "config/THotkeyOptionsJson.h"
#include "graphicspackwriter/Palette.h"
#include "localworld/TLocalWorld.h"
#include "support/TEventLoop.h"
#include "support/TTestGameServer.h"

using namespace velmo;
using endtoend::TScreenAnalysis;
using endtoend::StartUpMs;
using endtoend::StepMs;
using testsupport::waitUntil;
using tools::TLocalWorld;

namespace {

constexpr int Talk = 150;
// The hotkey table's rows and the width of its description column.
constexpr int RowHeight = 16;
constexpr int DescriptionWidth = 305;

const char *const OptionsFile = "conf/clientoptions.json";
const QString HotkeyText = QStringLiteral("hello from a hotkey");

/// The rows of the hotkey table and the room below them are drawn in the views' table grey
/// alone, but for the selected row.
bool isTableGrey(QRgb pixel)
{
    return pixel == 0xff404040;
}

bool isSelectedRowGrey(QRgb pixel)
{
    return pixel == 0xff585858;
}

/// The plate of the skin's grey buttons, inside their one-pixel rim.
bool isButtonGrey(QRgb pixel)
{
    return pixel == tools::graphicspack::palette::ButtonGrey;
}

/// The player's hotkey options as a client of an earlier session saved them: the built-in
/// preset with a chat text sent at once by F7 in both chat modes, own hotkeys listed before the
/// built-in ones.
QByteArray optionsWithAChatHotkey()
{
    const QString preset = shared::hotkeysets::GlobalShortcuts;
    config::THotkeyOptions hotkeys;
    hotkeys.setHotkeySet(preset, config::defaultHotkeySet(preset));
    hotkeys.setCurrentHotkeySetName(preset);
    config::THotkeyActionSetting chat;
    chat.setChatText(HotkeyText);
    chat.setSendAutomatically(true);
    for (const bool chatModeOn : {false, true}) {
        hotkeys.setHotkey(hotkeys.getCurrentHotkeySetName(), chatModeOn, QKeySequence(QStringLiteral("F7")), chat);
    }
    hotkeys.setShowStaticHotkeysFirst(false);
    hotkeys.setAutoSwitchHotkeyPreset(false);
    // Only the hotkeys: the window finds its own place as at a first start.
    return QJsonDocument(QJsonObject{{shared::optionkeys::HotkeyOptions, config::THotkeyOptionsJson::write(hotkeys)},
                                     {shared::optionkeys::ClientOptionsVersion, config::TClientOptionsMigrator::CurrentVersion}})
        .toJson();
}

/// The chat text bound to the key in the saved options, in either chat mode; empty if none.
QString savedChatText(const QByteArray &optionsFile, const char *key)
{
    config::TClientOptions options(nullptr);
    options.readFromJsonDocument(QJsonDocument::fromJson(optionsFile));
    const config::THotkeyOptions &hotkeys = options.getHotkeyOptions();
    const config::THotkeySet set = hotkeys.getHotkeySet(hotkeys.getCurrentHotkeySetName());
    for (const bool chatModeOn : {false, true}) {
        if (const config::THotkeyActionSetting *bound = set.findBinding(chatModeOn, QKeySequence(QString::fromLatin1(key)))) {
            return bound->getChatText();
        }
    }
    return QString();
}

/// The real client program against the local world: hotkeys edited in the options dialog as a
/// player edits them, then used in the game.
class THotkeyEditingEndToEndTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        if (HasFailure()) {
            m_Client.saveScreenshot(QStringLiteral("hotkeys-failure"));
            std::cerr << "client output:\n" << m_Client.readLog().toStdString() << std::endl;
        }
    }
    /// Waits until the window (or a part of it) stays the same for a moment.
    bool waitForSettledFrame(int timeoutMs = StepMs, const std::function<QRect(const QImage &)> &part = {})
    {
        return m_Client.settledScreen(timeoutMs, part).has_value();
    }
    /// A part of the window that the options dialog and the recording dialog both cover whole,
    /// away from the moving map.
    static QRect insideTheDialogs(const QImage &window)
    {
        return {window.width() / 2 - 190, window.height() / 2 - 80, 380, 160};
    }
    /// The middle of the window, where the dialogs open.
    static QRect middle(const QImage &window)
    {
        return {window.width() / 2 - 300, window.height() / 2 - 330, 600, 660};
    }
    /// The rows of the options dialog's hotkey table; empty while the table is not shown.
    QRect hotkeyTable() const
    {
        const TScreenAnalysis screen(m_Client.grab());
        // The tabs, the preset's box and other plates of the dialog share the table's grey, and
        // the lines between the columns split the table: its description column is the largest
        // group of that grey, and the columns beside it span the same rows.
        const QVector<QRect> groups = screen.groups(middle(screen.image()), &isTableGrey);
        const auto largest = std::max_element(groups.begin(), groups.end(), [](const QRect &first, const QRect &second) {
            return first.width() * first.height() < second.width() * second.height();
        });
        if (largest == groups.end()) {
            return QRect();
        }
        QRect box = *largest;
        for (const QRect &column : groups) {
            if (qAbs(column.top() - largest->top()) <= 1 && qAbs(column.bottom() - largest->bottom()) <= 1) {
                box = box.united(column);
            }
        }
        const bool filled = screen.count(box, &isTableGrey) > box.width() * box.height() / 2;
        if (!filled || box.width() < 300 || box.height() < 100) {
            return QRect();
        }
        // A selected first row lies above the grey ones; looked at where its text has ended.
        const int x = box.left() + DescriptionWidth - 6;
        while (box.top() > 0 && isSelectedRowGrey(screen.image().pixel(x, box.top() - 1))) {
            box.setTop(box.top() - 1);
        }
        return box;
    }
    /// The row of three buttons alike (OK, Clear, Cancel) of the dialog in the middle of the
    /// window, left to right; empty while there is none.
    static QVector<QRect> dialogButtons(const QImage &window)
    {
        const TScreenAnalysis screen(window);
        QVector<QRect> buttons;
        for (const QRect &box : screen.groups(middle(screen.image()), &isButtonGrey)) {
            if (box.width() < 30 || box.width() > 80 || box.height() < 12 || box.height() > 24) {
                continue;
            }
            if (!buttons.isEmpty() && (qAbs(box.top() - buttons.first().top()) > 2 || box.size() != buttons.first().size())) {
                if (buttons.size() == 3) {
                    break;
                }
                buttons.clear();
            }
            buttons.append(box);
        }
        if (buttons.size() != 3) {
            return {};
        }
        std::sort(buttons.begin(), buttons.end(), [](const QRect &a, const QRect &b) { return a.left() < b.left(); });
        return buttons;
    }
    /// The dialog's buttons once they stay where they are for a moment: a dialog centres itself
    /// again while its size settles, and a click aimed at where a button was goes astray.
    QVector<QRect> settledDialogButtons()
    {
        return m_Client
            .settled(
                [](const QImage &window) {
                    const QVector<QRect> buttons = dialogButtons(window);
                    return buttons.isEmpty() ? std::nullopt : std::optional<QVector<QRect>>(buttons);
                },
                StepMs)
            .value_or(QVector<QRect>());
    }
    int talksSaying(const QString &text) const
    {
        int talks = 0;
        for (const QByteArray &message : m_World.gameServer().clientMessages()) {
            talks += !message.isEmpty() && static_cast<quint8>(message.at(0)) == Talk && message.contains(text.toUtf8());
        }
        return talks;
    }
    /// Starts the program and logs Wanderer in, up to the settled game screen.
    void startAndLogIn()
    {
        const int connections = m_World.gameServer().connectionCount();
        ASSERT_TRUE(m_Client.start(m_World.configIni()));
        ASSERT_TRUE(m_Client.waitForWindow(StartUpMs)) << "the client shows no window";
        ASSERT_TRUE(waitForSettledFrame(StartUpMs));
        ASSERT_TRUE(m_Client.typeText(QString::fromLatin1(TLocalWorld::AccountName)));
        ASSERT_TRUE(m_Client.keyClick(QStringLiteral("Tab")));
        ASSERT_TRUE(m_Client.typeText(QString::fromLatin1(TLocalWorld::Password)));
        ASSERT_TRUE(m_Client.keyClick(QStringLiteral("Return")));
        ASSERT_TRUE(waitForSettledFrame());
        ASSERT_TRUE(m_Client.keyClick(QStringLiteral("w")));
        ASSERT_TRUE(m_Client.keyClick(QStringLiteral("Return")));
        ASSERT_TRUE(waitUntil([&] { return m_World.gameServer().connectionCount() == connections + 1; }, StepMs))
            << "no login at the game server";
        ASSERT_TRUE(waitUntil([&] { return m_Client.windowTitle() == QStringLiteral("Velmo - Wanderer"); }, StartUpMs));
        ASSERT_TRUE(waitForSettledFrame(StartUpMs, [](const QImage &window) {
            return QRect(0, window.height() * 3 / 4, window.width(), window.height() / 4);
        })) << "the console is not drawn";
    }
    /// Presses the key in the game and waits for the chat text it sends.
    bool keySays(const char *key, const QString &text)
    {
        const int before = talksSaying(text);
        return m_Client.keyClick(QString::fromLatin1(key)) &&
               waitUntil([&] { return talksSaying(text) > before; }, StepMs);
    }

    TLocalWorld m_World;
    endtoend::TClientProcess m_Client;
};

TEST_F(THotkeyEditingEndToEndTest, AKeyRecordedInTheHotkeysTabActsAtOnceAndAfterARestart)
{
    m_World.setAmbientActivity(false);
    m_Client.writeFile(QString::fromLatin1(OptionsFile), optionsWithAChatHotkey());
    startAndLogIn();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(keySays("F7", HotkeyText)) << "the saved hotkey does not act";

    // Ctrl+K opens the options on the hotkeys tab; the own row comes first in the table.
    ASSERT_TRUE(m_Client.keyClick(QStringLiteral("ctrl+k")));
    QRect table;
    ASSERT_TRUE(waitUntil([&] { return (table = hotkeyTable()).isValid(); }, StepMs)) << "no hotkey table";
    ASSERT_TRUE(waitForSettledFrame(StepMs, &THotkeyEditingEndToEndTest::insideTheDialogs));
    table = hotkeyTable();
    m_Client.saveScreenshot(QStringLiteral("endtoend-hotkeys-tab"));

    // A click on the first key of that row opens the recording; F9 is recorded, OK takes it.
    ASSERT_TRUE(m_Client.click(QPoint(table.left() + DescriptionWidth + 30, table.top() + RowHeight / 2)));
    ASSERT_TRUE(waitUntil([&] { return !hotkeyTable().isValid() && dialogButtons(m_Client.grab()).size() == 3; }, StepMs))
        << "no recording dialog";
    ASSERT_TRUE(m_Client.keyClick(QStringLiteral("F9")));
    ASSERT_TRUE(waitForSettledFrame(StepMs, &THotkeyEditingEndToEndTest::insideTheDialogs));
    m_Client.saveScreenshot(QStringLiteral("endtoend-hotkeys-recording"));
    const QVector<QRect> buttons = settledDialogButtons();
    ASSERT_EQ(buttons.size(), 3) << "the recording dialog does not settle";
    ASSERT_TRUE(m_Client.click(buttons.first().center()));
    ASSERT_TRUE(waitUntil([&] { return hotkeyTable().isValid(); }, StepMs)) << "the options do not come back";
    ASSERT_TRUE(waitForSettledFrame(StepMs, &THotkeyEditingEndToEndTest::insideTheDialogs));
    m_Client.saveScreenshot(QStringLiteral("endtoend-hotkeys-recorded"));

    // Return is OK of the options: the key acts at once, and the options file has it.
    ASSERT_TRUE(m_Client.keyClick(QStringLiteral("Return")));
    ASSERT_TRUE(waitUntil([&] { return !hotkeyTable().isValid(); }, StepMs)) << "the options stay open";
    ASSERT_TRUE(waitUntil([&] { return savedChatText(m_Client.readFile(QString::fromLatin1(OptionsFile)), "F9") == HotkeyText; },
                          StepMs))
        << m_Client.readFile(QString::fromLatin1(OptionsFile)).toStdString();
    ASSERT_TRUE(keySays("F9", HotkeyText)) << "the recorded key does not act";

    // After a restart the key still acts.
    m_Client.stop();
    startAndLogIn();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(keySays("F9", HotkeyText)) << "the recorded key is lost with the restart";
}

} // namespace
