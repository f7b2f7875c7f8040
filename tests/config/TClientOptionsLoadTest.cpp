/*
 * Checks how TClientOptions reads conf/clientoptions.json when it is constructed and writes it
 * back in saveToJsonFile, using a temporary base folder. The fixture puts a file in place and
 * builds the options over it; the tests then compare the getters, the bytes on disk, the copies
 * kept aside and the captured log. A second TClientOptions built over the same folder shows what a
 * save really stored. One parameterised suite alters the file between two saves, and other tests
 * break the disk to see how a failure is reported.
 */
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTranslator>
#include <gtest/gtest.h>
#include "shared/TFileSystemHelper.h"
#include "velmoshared/TVelmoFileSystemHelper.h"
#include "config/TClientOptions.h"
#include "support/TIdTextsTranslation.h"
#include "support/TLogCapture.h"
#include "support/TTempBaseLayout.h"

using namespace velmo::config;
using velmo::shared::TFileSystemHelper;
using velmo::shared::TVelmoFileSystemHelper;
using velmo::testsupport::TLogCapture;
using velmo::testsupport::TTempBaseLayout;

namespace {

const QString s_OptionsFile = QStringLiteral("conf/clientoptions.json");

// Gtest builds a new fixture for each test, so the folder and the log start fresh and no test sees
// the files of another.
class TClientOptionsLoadTest : public ::testing::Test
{
protected:
    // The file has to exist before the constructor runs, because that is where it is read; writing
    // it afterwards would test the defaults instead.
    std::shared_ptr<TClientOptions> load(const QByteArray &content)
    {
        m_Layout.writeFile(s_OptionsFile, content);
        return std::make_shared<TClientOptions>(helper());
    }
    // Makes a new helper on each call. Two TClientOptions built this way have only the folder in
    // common, so what the second one knows must have come through the file.
    std::shared_ptr<TVelmoFileSystemHelper> helper() const
    {
        return std::make_shared<TVelmoFileSystemHelper>(m_Layout.baseDirectory(),
                                                        std::make_shared<TFileSystemHelper>());
    }
    // Lists the copies that loading sets aside. The entries are bare file names, so a caller
    // prefixes "conf/" to read one; a missing conf folder gives an empty list.
    QStringList brokenCopies() const
    {
        return QDir(m_Layout.path(QStringLiteral("conf")))
            .entryList({QStringLiteral("clientoptions.json.broken-*")}, QDir::Files);
    }
    // Text that does not parse gives an empty object here, so a lookup in it yields an undefined
    // value and the expectation on it fails without a crash.
    QJsonObject savedDocument() const { return QJsonDocument::fromJson(m_Layout.readFile(s_OptionsFile)).object(); }

    TTempBaseLayout m_Layout;
    TLogCapture m_Log;
};

// Builds a current-version document whose one variable part is the chat text on F1. A text of 256
// characters is refused and one of 255 is accepted, while F2 and the chat channel 7 show what
// survives around a refused entry. There is no currentHotkeySetName and no chatOn list, so a test
// relying on either sees what loading fills in.
QByteArray hotkeysThenChat(const QString &chatText)
{
    const QJsonObject root{
        {QStringLiteral("clientOptionsVersion"), 5},
        {QStringLiteral("hotkeyOptions"),
         QJsonObject{{QStringLiteral("hotkeySets"),
                      QJsonObject{{QStringLiteral("Mine"),
                                   QJsonObject{{QStringLiteral("chatOff"),
                                                QJsonArray{QJsonObject{{QStringLiteral("keysequence"), "F1"},
                                                                       {QStringLiteral("actionsetting"),
                                                                        QJsonObject{{"chatText", chatText}}}},
                                                           QJsonObject{{QStringLiteral("keysequence"), "F2"},
                                                                       {QStringLiteral("actionsetting"),
                                                                        QJsonObject{{"action", "Copy"}}}}}}}}}}}},
        {QStringLiteral("chatOptions"), QJsonObject{{QStringLiteral("openChannels"), QJsonArray{7}}}},
    };
    // QJsonObject sorts its keys, so the text has chatOptions before hotkeyOptions whatever the
    // order above.
    return QJsonDocument(root).toJson();
}

} // namespace

TEST_F(TClientOptionsLoadTest, fileThatIsNotJsonShouldBeKeptAsideAndDefaultsUsed)
{
    const QByteArray garbage("{ this is not json");
    const auto options = load(garbage);

    EXPECT_TRUE(options->loadFailed);
    EXPECT_EQ(options->getLoadErrorText(), QStringLiteral("Unable to load client options, file might be corrupted"));
    EXPECT_TRUE(options->getGraphicsOptions() == TGraphicsOptions());
    // Fatal on purpose, since first() on an empty list below would be undefined behaviour.
    ASSERT_EQ(brokenCopies().size(), 1);
    EXPECT_EQ(m_Layout.readFile(QStringLiteral("conf/") + brokenCopies().first()), garbage);

    // The save that follows replaces the file, but the user's version survives beside it.
    options->saveToJsonFile();
    // The garbage held no version, so a 5 here can only have been written by the save.
    EXPECT_EQ(savedDocument()[QStringLiteral("clientOptionsVersion")].toInt(), 5);
    EXPECT_EQ(m_Layout.readFile(QStringLiteral("conf/") + brokenCopies().first()), garbage);
}

// One bad entry is dropped and reported while its neighbours load. The failure still counts as a
// failed load, with the flag, the error text naming the key, and a copy of the file, because the
// next save would lose the dropped entry for good.
TEST_F(TClientOptionsLoadTest, overlongChatTextShouldCostOnlyThatHotkey)
{
    // 256 is the shortest length that is refused; readableFileShouldLoadWithoutFailureOrCopy takes
    // 255 as the longest tested one that passes.
    const auto options = load(hotkeysThenChat(QString(256, QLatin1Char('x'))));

    EXPECT_TRUE(options->loadFailed);
    EXPECT_EQ(options->getLoadErrorText(), QStringLiteral("F1: Hotkey chat text is too long."));
    const THotkeySet mine = options->getHotkeyOptions().getHotkeySet(QStringLiteral("Mine"));
    // Null means that F1 has no binding at all, rather than one with a shortened text.
    EXPECT_EQ(mine.findBinding(false, QKeySequence(Qt::Key_F1)), nullptr);
    EXPECT_EQ(mine.findBinding(false, QKeySequence(Qt::Key_F2))->getActionName(), QStringLiteral("Copy"));
    EXPECT_EQ(options->getChatOptions().m_OpenChannels, std::vector<quint16>{7}); // a group after the hotkeys
    EXPECT_EQ(brokenCopies().size(), 1);
    EXPECT_TRUE(m_Log.messages().join(QLatin1Char('\n')).contains(QStringLiteral("Hotkey chat text is too long.")));
}

TEST_F(TClientOptionsLoadTest, readableFileShouldLoadWithoutFailureOrCopy)
{
    const auto options = load(hotkeysThenChat(QString(255, QLatin1Char('x'))));
    EXPECT_FALSE(options->loadFailed);
    EXPECT_TRUE(options->getLoadErrorText().isEmpty());
    EXPECT_TRUE(brokenCopies().isEmpty());
    // The document names no current set, so the name comes from the single set it contains.
    EXPECT_EQ(options->getHotkeyOptions().getCurrentHotkeySetName(), QStringLiteral("Mine"));
}

TEST_F(TClientOptionsLoadTest, missingFileShouldGiveDefaultsWithoutFailure)
{
    // With the folder present, the missing file is the one thing out of the ordinary. This is the
    // state before a first save, so it must not be reported as a failure.
    QDir().mkpath(m_Layout.path(QStringLiteral("conf")));
    const TClientOptions options(helper());
    EXPECT_FALSE(options.loadFailed);
    EXPECT_TRUE(options.getHotkeyOptions().getHotkeySets().empty());
    EXPECT_TRUE(brokenCopies().isEmpty());
}

// Round trip through the disk: one group comes from the loaded file, two values are changed
// through setters, and a separate object then has to read back the same state.
TEST_F(TClientOptionsLoadTest, savedFileShouldLoadBackToTheSameOptions)
{
    const auto options = load(hotkeysThenChat(QStringLiteral("hi")));
    TPlayerOptions player;
    player.m_CombatMode = 3;
    options->setPlayerOptions(player);
    options->setConvertedLegacyConfiguration(true);
    options->saveToJsonFile();

    // A new object is needed, because asking the old one again would just return its memory.
    const TClientOptions reloaded(helper());
    EXPECT_FALSE(reloaded.loadFailed);
    EXPECT_TRUE(reloaded.getHotkeyOptions() == options->getHotkeyOptions());
    EXPECT_TRUE(reloaded.hasConvertedLegacyConfiguration());
    EXPECT_EQ(reloaded.getPlayerOptions().m_CombatMode, 3);
}

// The session changes and the closing of the options dialog all save; the file is written only
// when the options differ from what it holds.
TEST_F(TClientOptionsLoadTest, savingShouldWriteTheFileOnlyWhenTheOptionsChanged)
{
    const auto options = load(hotkeysThenChat(QStringLiteral("hi")));
    // The loaded document lacks most groups, so this save differs from the file and writes it in
    // full. That gives the marker below a complete file to start from.
    options->saveToJsonFile();
    EXPECT_TRUE(savedDocument().contains(QStringLiteral("generalOptions"))) << "an older file is written whole";

    // A trailing newline means nothing in JSON, so the options still equal the file while its
    // bytes differ. A rewrite would drop the newline, which makes it a marker for "not written".
    const QByteArray marked = m_Layout.readFile(s_OptionsFile) + "\n";
    m_Layout.writeFile(s_OptionsFile, marked);
    // Saving twice also shows that the first skipped save does not lead the second one to write.
    options->saveToJsonFile();
    options->saveToJsonFile();
    EXPECT_EQ(m_Layout.readFile(s_OptionsFile), marked) << "nothing changed, nothing written";

    TPlayerOptions player;
    player.m_CombatMode = 3;
    options->setPlayerOptions(player);
    options->saveToJsonFile();
    // The changed combat mode forces a write, and the marker disappears with the old text.
    EXPECT_NE(m_Layout.readFile(s_OptionsFile), marked);
    EXPECT_EQ(TClientOptions(helper()).getPlayerOptions().m_CombatMode, 3);
}

namespace {

// What happens to the saved file while the client runs, and whether the next save writes it.
struct TDiskChangeCase
{
    // Also used as the test's name suffix, so it may hold only letters, digits and underscores and
    // must be unique within the suite.
    const char *m_Label;
    // Runs after a successful save and before the next one, with no notice to the options object.
    std::function<void(TTempBaseLayout &)> m_Change;
    // Expected result of comparing modification times, false when the file must be left alone.
    bool m_Written;
};
// Gtest finds this overload by the argument's type and prints the label; otherwise a failure would
// show the raw bytes of the struct.
void PrintTo(const TDiskChangeCase &diskCase, std::ostream *os) { *os << diskCase.m_Label; }

// The base already derives from ::testing::Test, so the parameter comes from WithParamInterface.
// TestWithParam would bring in a second Test base and make the class ambiguous.
class TClientOptionsDiskChangeTest : public TClientOptionsLoadTest,
                                     public ::testing::WithParamInterface<TDiskChangeCase>
{
};

} // namespace

// Saves a known state, changes the file behind the object's back and saves again without touching
// the options. A skip must therefore depend on what is on disk now, not merely on what was last
// written.
TEST_P(TClientOptionsDiskChangeTest, saveShouldWriteUnlessTheFileHoldsTheOptions)
{
    const auto options = load(hotkeysThenChat(QStringLiteral("hi")));
    TPlayerOptions player;
    player.m_CombatMode = 3;
    options->setPlayerOptions(player);
    options->saveToJsonFile();
    // Dated back, so that a write shows in the modification time.
    const QDateTime longAgo(QDate(2001, 2, 3), QTime(4, 5, 6));
    {
        // The file time can be set only on an open file. The inner scope closes it before the
        // change, which may remove or rewrite the file.
        QFile file(m_Layout.path(s_OptionsFile));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite) && file.setFileTime(longAgo, QFileDevice::FileModificationTime));
    }

    GetParam().m_Change(m_Layout);
    options->saveToJsonFile();

    // Only "untouched" expects the old date. The other changes move or remove the date by
    // themselves, so for them the reload below is what shows that the second save restored the
    // content.
    EXPECT_EQ(QFileInfo(m_Layout.path(s_OptionsFile)).lastModified() != longAgo, GetParam().m_Written);
    const TClientOptions reloaded(helper());
    EXPECT_FALSE(reloaded.loadFailed);
    EXPECT_EQ(reloaded.getPlayerOptions().m_CombatMode, 3) << "the file holds the options in memory";
    // Catches the "otherOptions" case, where the file is valid but F1 carries "bye" while the
    // memory still has "hi".
    EXPECT_TRUE(reloaded.getHotkeyOptions() == options->getHotkeyOptions());
}

INSTANTIATE_TEST_SUITE_P(
    Changes, TClientOptionsDiskChangeTest,
    ::testing::Values(TDiskChangeCase{"untouched", [](TTempBaseLayout &) {}, false},
                      TDiskChangeCase{"removed",
                                      [](TTempBaseLayout &layout) { QFile::remove(layout.path(s_OptionsFile)); }, true},
                      TDiskChangeCase{"otherOptions",
                                      [](TTempBaseLayout &layout) {
                                          // A readable file of the current version that differs
                                          // from memory in hotkeys and combat mode, so being valid
                                          // JSON is not enough to skip the write.
                                          layout.writeFile(s_OptionsFile, hotkeysThenChat(QStringLiteral("bye")));
                                      },
                                      true},
                      TDiskChangeCase{"emptied",
                                      [](TTempBaseLayout &layout) { layout.writeFile(s_OptionsFile, QByteArray()); },
                                      true},
                      TDiskChangeCase{"notJson",
                                      [](TTempBaseLayout &layout) { layout.writeFile(s_OptionsFile, "{ half"); }, true}),
    [](const ::testing::TestParamInfo<TDiskChangeCase> &info) { return std::string(info.param.m_Label); });

TEST_F(TClientOptionsLoadTest, failedSaveShouldBeSignalledAndNotEscape)
{
    // Two faults of the disk: a file where the conf folder belongs, a folder where the options
    // file belongs. The message names the place once and ends as a sentence does.
    const struct
    {
        // Goes into SCOPED_TRACE, so unlike a test name it may contain spaces.
        const char *m_Label;
        std::function<void(TTempBaseLayout &)> m_Break;
        QString m_Place; ///< Within the base folder.
    } cases[] = {
        {"conf is a file", [](TTempBaseLayout &layout) { layout.writeFile(QStringLiteral("conf"), "not a folder"); },
         QStringLiteral("conf")},
        {"the options file is a folder", [](TTempBaseLayout &layout) { QDir().mkpath(layout.path(s_OptionsFile)); },
         s_OptionsFile},
    };
    // At start-up the options are saved before any translation is loaded, later with the texts.
    QTranslator english;
    // Without the texts the translated pass would see bare ids, so the test stops here if the file
    // does not load.
    ASSERT_TRUE(english.load(velmo::testsupport::TIdTextsTranslation::englishTranslationFile()));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.m_Label);
        // Each case needs its own folder, since the damage done by the previous one would stay in
        // the fixture's layout.
        TTempBaseLayout layout;
        c.m_Break(layout);
        TClientOptions options(std::make_shared<TVelmoFileSystemHelper>(layout.baseDirectory(),
                                                                         std::make_shared<TFileSystemHelper>()));
        // Outlives both passes, so the second pass also depends on the first having emptied it.
        QSignalSpy failed(&options, &TClientOptions::failedToSaveClientOptions);
        // The message shows the path with the platform's separators, so the search text has to use
        // them too.
        const QString place = QDir::toNativeSeparators(layout.path(c.m_Place));
        // The untranslated pass must come first, because the translator stays installed until the
        // end of the case.
        for (const bool translated : {false, true}) {
            SCOPED_TRACE(translated ? "translated" : "before the translation");
            if (translated) {
                QCoreApplication::installTranslator(&english);
            }
            // A new capture for each pass keeps the warnings of one save apart from those of the
            // other.
            const velmo::testsupport::TLogCapture log;
            options.saveToJsonFile();
            // Exactly one signal for each save. takeFirst removes it, so the count is back at zero
            // for the next pass.
            ASSERT_EQ(failed.count(), 1);
            const QString message = failed.takeFirst().front().toString();
            const std::string shown = message.toStdString();
            EXPECT_TRUE(message.startsWith(translated ? "The options could not be saved: " : "options_write_error: "))
                << shown;
            EXPECT_EQ(message.count(place), 1) << shown;
            EXPECT_TRUE(message.endsWith(QLatin1Char('.')) && !message.endsWith(QLatin1String(".."))) << shown;
            // Qt logs a QString::arg warning when a text has no placeholder for its argument. A
            // bare id such as options_write_error has none, so filling it in blindly would show up
            // here.
            EXPECT_EQ(log.warnings().filter("QString::arg"), QStringList());
        }
        // Returns to the start-up state, or the next case would begin its untranslated pass with
        // English texts.
        QCoreApplication::removeTranslator(&english);
    }
}

TEST_F(TClientOptionsLoadTest, firstSaveShouldCreateTheConfFolder)
{
    // Nothing is written to the layout beforehand, so the save has to create both the folder and
    // the file.
    TClientOptions options(helper());
    QSignalSpy failed(&options, &TClientOptions::failedToSaveClientOptions);
    options.saveToJsonFile();
    EXPECT_EQ(failed.count(), 0);
    EXPECT_TRUE(m_Layout.readFile(s_OptionsFile).contains("clientOptionsVersion"));
}

TEST_F(TClientOptionsLoadTest, tutorialModeShouldSaveNothing)
{
    // A normal save would rewrite this incomplete document in full, as
    // savingShouldWriteTheFileOnlyWhenTheOptionsChanged shows. Identical bytes therefore prove
    // that the tutorial save was skipped, not that there was nothing to change.
    const QByteArray original = hotkeysThenChat(QStringLiteral("hi"));
    const auto options = load(original);
    options->setMode(ClientOptionsModeTutorial);
    EXPECT_TRUE(options->isTutorialMode());
    options->saveToJsonFile();
    EXPECT_EQ(m_Layout.readFile(s_OptionsFile), original);
}

TEST_F(TClientOptionsLoadTest, globalShortcutsShouldNeverOverrideTheUsersKeysOrActions)
{
    // The user's set binds Copy and Logout with chat off and nothing with chat on, so a binding
    // found beyond these two was added while loading.
    const auto options = load(R"({"clientOptionsVersion": 5, "hotkeyOptions": {"hotkeySets": {"Mine": {
        "chatOff": [{"keysequence": "Ctrl+B", "actionsetting": {"action": "Copy"}},
                    {"keysequence": "F9", "actionsetting": {"action": "Logout"}}],
        "chatOn": []}}}})");
    const THotkeySet mine = options->getHotkeyOptions().getHotkeySet(QStringLiteral("Mine"));
    // Turns a missing binding into an empty string, so absent keys can be compared like bound
    // ones.
    auto actionOf = [&mine](bool chatModeOn, const char *key) {
        const THotkeyActionSetting *setting = mine.findBinding(chatModeOn, QKeySequence(QString::fromLatin1(key)));
        return setting ? setting->getActionName() : QString();
    };
    EXPECT_EQ(actionOf(false, "Ctrl+B"), QStringLiteral("Copy"));
    EXPECT_EQ(actionOf(false, "Ctrl+L"), QString());
    EXPECT_EQ(actionOf(false, "Ctrl+Q"), QString());
    // The file mentions neither this key nor this action, so the shortcut is filled in.
    EXPECT_EQ(actionOf(false, "Ctrl+U"), QStringLiteral("ShowQuestlog"));
    // Copy is bound to Ctrl+B, so the global Ctrl+C is not added either.
    EXPECT_EQ(actionOf(false, "Ctrl+C"), QString());
    // The file's chatOn list is empty, so these bindings were filled in during loading. The number
    // has to change along with the built-in shortcuts.
    EXPECT_EQ(mine.getBindings(true).size(), 39u);
}

TEST_F(TClientOptionsLoadTest, versionZeroFileShouldLetTheUsersBindingReplaceTheGlobalOne)
{
    // Without a version the file goes through the migration from the beginning: the flat
    // key-to-action map becomes a chatOff and a chatOn list, and classicControl true becomes
    // controlScheme 0, read back as ControlSchemeClassic.
    const auto options = load(R"({"hotkeyOptions": {"hotkeySets": {"Old": {
        "F1": {"action": "Logout"}, "Ctrl+B": {"action": "Copy"}}}},
        "generalOptions": {"classicControl": true}})");
    EXPECT_FALSE(options->loadFailed);
    const THotkeySet old = options->getHotkeyOptions().getHotkeySet(QStringLiteral("Old"));
    // The old layout had a single list for both modes, so each binding has to turn up in both.
    for (bool chatModeOn : {false, true}) {
        EXPECT_EQ(old.findBinding(chatModeOn, QKeySequence(QStringLiteral("Ctrl+B")))->getActionName(),
                  QStringLiteral("Copy"));
        EXPECT_EQ(old.findBinding(chatModeOn, QKeySequence(Qt::Key_F1))->getActionName(), QStringLiteral("Logout"));
    }
    EXPECT_EQ(options->getGeneralOptions()->getControlScheme(), ControlSchemeClassic);
}

namespace {

/// A disk that refuses the copy of the unreadable file (full, or the folder is read-only).
class TCopyRefusingFileSystemHelper : public TFileSystemHelper
{
public:
    // The rest of the disk access stays real, so the bad file is still read and just the copy
    // fails.
    bool copyFile(const QString &, const QString &) override { return false; }
};

} // namespace

TEST_F(TClientOptionsLoadTest, refusedCopyOfAnUnreadableFileShouldStillGiveDefaultsAndAReason)
{
    // Cut off inside an array, so parsing fails and loading tries to set the file aside.
    m_Layout.writeFile(s_OptionsFile, "[1, 2");
    const TClientOptions options(std::make_shared<TVelmoFileSystemHelper>(
        m_Layout.baseDirectory(), std::make_shared<TCopyRefusingFileSystemHelper>()));
    EXPECT_TRUE(options.loadFailed);
    EXPECT_TRUE(options.getGraphicsOptions() == TGraphicsOptions());
    EXPECT_TRUE(brokenCopies().isEmpty());
    // With no copy on disk, the log is where the failed attempt can be seen.
    EXPECT_TRUE(m_Log.messages().join(QLatin1Char('\n')).contains(QStringLiteral("Could not copy the client options")));
}
