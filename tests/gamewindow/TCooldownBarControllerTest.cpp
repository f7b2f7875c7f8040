/*
 * Drives the controller of the cooldown bar with a session double and checks the two lists it
 * gives the bar item: one entry for each spell group, idle or not, and one for each running spell.
 * Time comes from the session's manual clock, so a test fills the spell storage, sets the clock
 * and calls the update before it reads the lists. The entries are objects that the QML engine
 * frees once they are replaced. Further tests swap the graphics pack for one with a shorter icon
 * strip, and run the controller without a bar item.
 */
#include "gamewindow/TCooldownBarController.h"
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QImage>
#include <QJSValue>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QResource>
#include <QSignalSpy>
#include "support/TGameSessionDouble.h"
#include "TPlaceholderTranslator.h"
#include "game/SpellTable.h"
#include "game/TSpellStorage.h"
#include "velmoshared/resourceshelper/ImageProviders.h"
#include "gamewindow/TCooldownProgressDataForQML.h"
using namespace velmo;
using namespace velmo::gamewindow;

namespace {

// The properties of one list entry as plain values, so that a whole list can be compared in a
// single expectation.
struct TEntry
{
    QString m_Url;
    int m_Remaining;
    int m_Total;
    QString m_Tooltip;

    bool operator==(const TEntry &other) const
    {
        return m_Url == other.m_Url && m_Remaining == other.m_Remaining && m_Total == other.m_Total &&
               m_Tooltip == other.m_Tooltip;
    }
};

// GoogleTest finds this function through the namespace of TEntry, so it has to stay beside the
// type; failures then show readable entries instead of raw bytes.
void PrintTo(const TEntry &entry, std::ostream *os)
{
    *os << "{" << entry.m_Url.toStdString() << ", " << entry.m_Remaining << "/" << entry.m_Total << ", "
        << entry.m_Tooltip.toStdString() << "}";
}

// An idle group keeps its place in the list with 0 ms left of a total of 1.
const TEntry IdleAttack{"image://spellgroup-icons/0", 0, 1, "spellcooldown_spell_attack"};
const TEntry IdleHealing{"image://spellgroup-icons/1", 0, 1, "spellcooldown_spell_healing"};
const TEntry IdleSupport{"image://spellgroup-icons/2", 0, 1, "spellcooldown_spell_support"};
const TEntry IdleSpecial{"image://spellgroup-icons/3", 0, 1, "spellcooldown_spell_special"};

// Spells of the built-in table: 1 has icon 5 and a 1 s cooldown, 6 icon 35 and 12 s.
constexpr quint8 MinorMending = 1;
constexpr quint8 BrambleLance = 6;

// The real game screen, so that the lists also reach its repeaters.
class TCooldownBarControllerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // As the client does before it creates the game window.
        shared::registerImageProviders(&m_Engine);
        QQmlComponent component(&m_Engine, QUrl(QStringLiteral("qrc:/qml/gamewindow.qml")));
        m_pView.reset(qobject_cast<QQuickItem *>(component.create()));
        ASSERT_NE(m_pView, nullptr) << component.errorString().toStdString();
        m_pBar = m_pView->findChild<QQuickItem *>(QStringLiteral("cooldownBar"));
        ASSERT_NE(m_pBar, nullptr);
        m_pController = std::make_unique<TCooldownBarController>(m_pBar);
    }

    // The storage is put into the session before the connect, so that the controller finds it
    // there. Each call gives a fresh storage and replaces the session connected before.
    std::shared_ptr<testsupport::TGameSessionDouble> newSession()
    {
        auto pSession = std::make_shared<testsupport::TGameSessionDouble>();
        pSession->m_pSpellStorage = std::make_shared<game::TSpellStorage>();
        m_pController->connectToGameSession(pSession);
        return pSession;
    }
    // The clock is set first, because the update works with the session's time at the moment of
    // the call. The session passed must be the connected one, or the new time has no effect on the
    // bar.
    void updateAt(testsupport::TGameSessionDouble &session, qint64 now)
    {
        session.m_pClock->setMilliseconds(now);
        m_pController->updateCooldowns();
    }
    // A QML property can return the list wrapped in a QJSValue instead of as a variant list; both
    // forms end up as a QVariantList here.
    QVariantList listProperty(const char *listName) const
    {
        const QVariant list = m_pBar->property(listName);
        return list.userType() == qMetaTypeId<QJSValue>() ? list.value<QJSValue>().toVariant().toList() : list.toList();
    }
    // An entry that is no object fails the test and is left out, so the remaining ones are still
    // read and compared.
    std::vector<TEntry> entries(const char *listName) const
    {
        std::vector<TEntry> result;
        for (const QVariant &value : listProperty(listName)) {
            const QObject *pEntry = value.value<QObject *>();
            EXPECT_NE(pEntry, nullptr);
            if (pEntry) {
                result.push_back({pEntry->property("sourceURL").toString(),
                                  pEntry->property("remainingDurationMilliseconds").toInt(),
                                  pEntry->property("totalDurationMilliseconds").toInt(),
                                  pEntry->property("tooltip").toString()});
            }
        }
        return result;
    }
    // Counts the rows of the repeater in the view, which shows that a list arrived there and not
    // only in the bar's property.
    int shownIcons(const char *repeaterName) const
    {
        return m_pBar->findChild<QObject *>(QString::fromLatin1(repeaterName))->property("count").toInt();
    }

    // The only text with a translation: %1 takes the spell's name and %2 its full cooldown in
    // seconds, as in "spell_name_bramble_lance (12 s)". Other texts appear as their bare keys,
    // which the expected tooltips rely on.
    testsupport::TPlaceholderTranslator m_Translator{{{"spellcooldown_individual_spell", "%1 (%2 s)"}}};
    QQmlEngine m_Engine;
    std::unique_ptr<QQuickItem> m_pView;
    QQuickItem *m_pBar = nullptr;
    // Declared last and so destroyed first, while the bar item it works on still exists.
    std::unique_ptr<TCooldownBarController> m_pController;
};

TEST_F(TCooldownBarControllerTest, BeforeAnySessionTheFourGroupsAreIdleAndNoSpellIsShown)
{
    EXPECT_EQ(entries("spellGroupCooldowns"), (std::vector<TEntry>{IdleAttack, IdleHealing, IdleSupport, IdleSpecial}));
    EXPECT_TRUE(entries("spellCooldowns").empty());
    EXPECT_EQ(shownIcons("spellGroupCooldownsRepeater"), 4);
    EXPECT_EQ(shownIcons("spellCooldownsRepeater"), 0);

    // There is no session to take a time or a storage from yet, and the four groups must survive
    // the call.
    m_pController->updateCooldowns();
    EXPECT_EQ(entries("spellGroupCooldowns").size(), 4u);
}

TEST_F(TCooldownBarControllerTest, ListsFollowTheSessionClockAndAreRebuiltOnlyOnAnnouncedChanges)
{
    auto pSession = newSession();
    pSession->m_pClock->setMilliseconds(1000);
    // A spell is given the time at which its cooldown ends: 13000 at clock 1000 leaves 12000 ms. A
    // group is given start and end, so 1000 to 5000 makes 4000 of 4000 ms.
    pSession->m_pSpellStorage->setSpellCooldown(BrambleLance, 13000);
    pSession->m_pSpellStorage->setSpellGroupCooldown(game::SpellGroupAttack, 1000, 5000);
    updateAt(*pSession, 1000);

    const TEntry attack{"image://spellgroup-icons/0", 4000, 4000, "spellcooldown_spell_attack"};
    EXPECT_EQ(entries("spellGroupCooldowns"), (std::vector<TEntry>{attack, IdleHealing, IdleSupport, IdleSpecial}));
    EXPECT_EQ(entries("spellCooldowns"),
              (std::vector<TEntry>{{"image://spell-icons/35", 12000, 12000, "spell_name_bramble_lance (12 s)"}}));
    EXPECT_EQ(shownIcons("spellCooldownsRepeater"), 1);

    // Nothing ended: the view keeps animating the entries it has.
    updateAt(*pSession, 3000);
    // A rebuilt entry would have 5000 - 3000 = 2000 ms left; the unchanged 4000 shows that the
    // list was not touched.
    EXPECT_EQ(entries("spellGroupCooldowns")[0], attack);

    // The group cooldown has ended; the spell's is still running.
    updateAt(*pSession, 5001);
    EXPECT_EQ(entries("spellGroupCooldowns")[0], IdleAttack);
    // The end of the group's cooldown rebuilds the spell list too, so the remaining time is now
    // fresh: 13000 - 5001 = 7999 ms.
    EXPECT_EQ(entries("spellCooldowns"),
              (std::vector<TEntry>{{"image://spell-icons/35", 7999, 12000, "spell_name_bramble_lance (12 s)"}}));

    updateAt(*pSession, 13001);
    EXPECT_TRUE(entries("spellCooldowns").empty());
    EXPECT_EQ(shownIcons("spellCooldownsRepeater"), 0);
}

TEST_F(TCooldownBarControllerTest, EverySpellOfTheTableHasItsIconInTheRegisteredStrip)
{
    const QImage strip(QStringLiteral(":/images/spells/spell-icons.png"));
    ASSERT_FALSE(strip.isNull());
    // The icons are square and lie side by side, so the width divided by the height gives their
    // number.
    EXPECT_EQ(shared::spellIconCount(), strip.width() / strip.height());
    // Icon numbers start at 0, so the highest one in the table must stay below the count.
    for (const auto &[id, spell] : game::getSpellTable()) {
        EXPECT_LT(spell.m_Icon, shared::spellIconCount()) << "spell " << int(id);
    }

    auto pSession = newSession();
    pSession->m_pSpellStorage->setSpellCooldown(MinorMending, 900);
    pSession->m_pSpellStorage->setSpellCooldown(BrambleLance, 900);
    updateAt(*pSession, 0);
    std::vector<QString> urls;
    for (const TEntry &entry : entries("spellCooldowns")) {
        urls.push_back(entry.m_Url);
    }
    EXPECT_EQ(urls, (std::vector<QString>{"image://spell-icons/5", "image://spell-icons/35"}));
}

TEST_F(TCooldownBarControllerTest, SessionChangeEmptiesTheSpellsAndCutsTheOldStorage)
{
    auto pOld = newSession();
    pOld->m_pSpellStorage->setSpellCooldown(BrambleLance, 10000);
    pOld->m_pSpellStorage->setSpellGroupCooldown(game::SpellGroupHealing, 0, 1000);
    updateAt(*pOld, 0);
    const std::vector<TEntry> groups = entries("spellGroupCooldowns");
    ASSERT_EQ(groups[1].m_Remaining, 1000);

    auto pNew = newSession();
    // The connect alone empties the spells, without an update. The groups keep their old entries
    // until a change in the new storage rebuilds them.
    EXPECT_TRUE(entries("spellCooldowns").empty());
    EXPECT_EQ(entries("spellGroupCooldowns"), groups);

    // A change in the old session's storage no longer reaches the bar.
    pOld->m_pSpellStorage->setSpellCooldown(MinorMending, 10000);
    updateAt(*pNew, 100);
    EXPECT_TRUE(entries("spellCooldowns").empty());

    // The cooldown ends at 600 and the clock stands at 100, so 500 ms are left, while the total of
    // 1000 ms comes from the spell table. This change also rebuilds the groups, which drops the
    // healing cooldown of the old session.
    pNew->m_pSpellStorage->setSpellCooldown(MinorMending, 600);
    updateAt(*pNew, 100);
    EXPECT_EQ(entries("spellCooldowns"),
              (std::vector<TEntry>{{"image://spell-icons/5", 500, 1000, "spell_name_minor_mending (1 s)"}}));
    EXPECT_EQ(entries("spellGroupCooldowns"), (std::vector<TEntry>{IdleAttack, IdleHealing, IdleSupport, IdleSpecial}));

    // A null session is accepted and ends the display of the spell that was still running.
    m_pController->connectToGameSession(nullptr);
    m_pController->updateCooldowns();
    EXPECT_TRUE(entries("spellCooldowns").empty());
}

TEST_F(TCooldownBarControllerTest, ReplacedEntriesAreFreedByTheEngine)
{
    // The pointer turns null when the object is destroyed, which makes the release visible without
    // touching freed memory.
    QPointer<QObject> pFirstEntry = listProperty("spellGroupCooldowns").value(0).value<QObject *>();
    ASSERT_FALSE(pFirstEntry.isNull());

    auto pSession = newSession();
    pSession->m_pSpellStorage->setSpellGroupCooldown(game::SpellGroupAttack, 0, 1000);
    updateAt(*pSession, 0);
    // The update has replaced the list, so the bar no longer refers to the first entry. The
    // collector only schedules the object for deletion; as no event loop runs here, the pending
    // deletions have to be delivered by hand.
    m_Engine.collectGarbage();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(pFirstEntry.isNull());
}

/// While it lives, the program's graphics pack is replaced by an older one whose spell strip ends
/// after the fourth icon, and the engine's image strips come from that pack.
class TShortSpellStripPack
{
public:
    explicit TShortSpellStripPack(QQmlEngine &Engine) : m_Engine(Engine)
    {
        // The short pack is registered only if the program's own pack could be removed, so the two
        // are not mixed; a failure of either step shows in swapped().
        m_Swapped = QResource::unregisterResource(programPack()) &&
                    QResource::registerResource(QStringLiteral(VELMO_SHORT_SPELL_STRIP_PACK));
        // Has to follow the swap, so that the image strips are taken from the pack that is now
        // registered.
        shared::registerImageProviders(&m_Engine);
    }
    // Registered resources belong to the whole process, so the program's pack must come back for
    // the tests that run afterwards. The providers are again renewed last.
    ~TShortSpellStripPack()
    {
        QResource::unregisterResource(QStringLiteral(VELMO_SHORT_SPELL_STRIP_PACK));
        QResource::registerResource(programPack());
        shared::registerImageProviders(&m_Engine);
    }
    bool swapped() const { return m_Swapped; }

private:
    // Qt identifies a registered pack by its file name, so this path has to match the one under
    // which the program registered it.
    static QString programPack()
    {
        return QCoreApplication::applicationDirPath() + QStringLiteral("/graphics_resources.rcc");
    }
    QQmlEngine &m_Engine;
    bool m_Swapped = false;
};

TEST_F(TCooldownBarControllerTest, ASpellWhoseIconLiesBeyondAnOlderPacksStripIsLeftOutAndTheOthersShow)
{
    constexpr quint8 GentleBalm = 20; // icon 2, within the older strip
    // It lives in the test body and is therefore gone before the fixture's engine, which its
    // destructor still needs.
    const TShortSpellStripPack olderPack(m_Engine);
    ASSERT_TRUE(olderPack.swapped());
    ASSERT_EQ(shared::spellIconCount(), 4);
    auto pSession = newSession();
    pSession->m_pSpellStorage->setSpellCooldown(MinorMending, 900);
    pSession->m_pSpellStorage->setSpellCooldown(GentleBalm, 900);
    pSession->m_pSpellStorage->setSpellCooldown(BrambleLance, 900);
    updateAt(*pSession, 0);
    std::vector<QString> urls;
    for (const TEntry &entry : entries("spellCooldowns")) {
        urls.push_back(entry.m_Url);
    }
    // The older strip has the icons 0 to 3. Icons 5 and 35 lie beyond it, so only the spell with
    // icon 2 remains, although all three cooldowns are running.
    EXPECT_EQ(urls, (std::vector<QString>{"image://spell-icons/2"}));
    EXPECT_EQ(shownIcons("spellCooldownsRepeater"), 1);
}

TEST(TCooldownBarControllerWithoutViewTest, BuildsNoEntriesWithoutABarItemButStillAdvancesTheStorage)
{
    auto pSession = std::make_shared<testsupport::TGameSessionDouble>();
    pSession->m_pSpellStorage = std::make_shared<game::TSpellStorage>();
    // The count covers the whole process, so it is compared with its value at the start and not
    // with zero.
    const int entriesBefore = TCooldownProgressDataForQML::liveInstances();
    TCooldownBarController controller(nullptr);
    controller.connectToGameSession(pSession);
    pSession->m_pSpellStorage->setSpellCooldown(BrambleLance, 1000);
    pSession->m_pSpellStorage->setSpellGroupCooldown(game::SpellGroupAttack, 0, 1000);
    QSignalSpy announced(pSession->m_pSpellStorage.get(), &game::TSpellStorage::runningCooldownsHaveChanged);
    // Both cooldowns end at 1000: they run at 0 and 500 and are over at 1500, so the loop covers
    // the first frame, an unchanged one and the end.
    for (const qint64 now : {0, 500, 1500}) {
        pSession->m_pClock->setMilliseconds(now);
        controller.updateCooldowns();
        // Entries nobody takes over would never be freed.
        EXPECT_EQ(TCooldownProgressDataForQML::liveInstances(), entriesBefore) << now;
    }
    // The frame still advanced the storage, which announced the ended cooldowns.
    EXPECT_GE(announced.count(), 1);
    EXPECT_TRUE(pSession->m_pSpellStorage->getRunningSpellCooldowns(1500).empty());
}

} // namespace
