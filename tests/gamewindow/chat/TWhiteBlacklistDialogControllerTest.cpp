/*
 * Exercises the dialog that edits the chat filter's two name lists and its switches. Opening
 * copies the filter into row objects and controller properties, which the view shows; edits stay
 * in that copy until OK writes them back, while cancelling or opening again discards them. The
 * filter in turn is built on client options, where permanent names can be checked separately. Rows
 * are deleted through deferred deletion, so tests that watch a row's lifetime flush those events
 * themselves.
 */
#include <memory>
#include <vector>
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QPointer>
#include <QQuickItem>
#include "support/QStringPrinting.h"
#include "TDialogTestFixture.h"
#include "chat/TWhiteBlacklist.h"
#include "config/TClientOptions.h"
#include "gamewindow/chat/TWhiteBlacklistDialogController.h"
#include "gamewindow/chat/TWhiteBlacklistQmlEntry.h"
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionSimple.h"

namespace velmo::gamewindow {
namespace {

using TEntries = chat::TWhiteBlacklist::TEntryList;

// Flattens entries into strings so that one comparison covers name, permanence and order: {"Mira",
// true} becomes "Mira (permanent)" and {"Otto", false} just "Otto".
QStringList describe(const TEntries &entries)
{
    QStringList described;
    for (const auto &entry : entries) {
        described.append(entry.name + (entry.isPermanent ? QStringLiteral(" (permanent)") : QString()));
    }
    return described;
}

// Uses the same format as the overload for filter entries, so both sides can be compared with the
// same literals, and adds " [editing]" for a row in edit mode.
QStringList describe(const QList<TWhiteBlacklistQmlEntry *> &rows)
{
    QStringList described;
    for (const TWhiteBlacklistQmlEntry *row : rows) {
        described.append(row->getName() + (row->isPermanently() ? QStringLiteral(" (permanent)") : QString()) +
                         (row->isEditmodeEnabled() ? QStringLiteral(" [editing]") : QString()));
    }
    return described;
}

/// The real dialog view over the client's filter, whose permanent names go to the options.
class TWhiteBlacklistDialogControllerTest : public testsupport::TDialogTestFixture
{
protected:
    void SetUp() override
    {
        TDialogTestFixture::SetUp();
        // The first list is the whitelist and the second the blacklist. The blacklist mixes a
        // permanent and a temporary name so that tests can tell the two kinds apart.
        m_pFilter->setLists({{"Vera", true}}, {{"Mira", true}, {"Otto", false}});
        m_pController = std::make_unique<TWhiteBlacklistDialogController>(&m_Engine, m_pRoot.get(), m_pFilter);
    }
    void TearDown() override
    {
        // The controller holds on to the base fixture's engine and root item, so it is released
        // before they are torn down.
        m_pController.reset();
        TDialogTestFixture::TearDown();
    }

    void open() { m_pController->handleGameAction(std::make_shared<input::TGameActionSimple>(input::GameActionTypeShowIgnorelist)); }
    QQuickItem *view() const { return m_pController->getDialogItem(); }
    /// The rows as the view's source holds them.
    QList<QObject *> viewRows(const char *source) const
    {
        QList<QObject *> rows;
        for (const QVariant &row : view()->property(source).toList()) {
            rows.append(row.value<QObject *>());
        }
        return rows;
    }
    // The index must be in range. The returned row belongs to the current opening only; opening
    // again replaces the rows.
    TWhiteBlacklistQmlEntry *blacklistRow(int row) const { return m_pController->getBlacklistEntries().at(row); }

    std::shared_ptr<config::TClientOptions> m_pOptions = std::make_shared<config::TClientOptions>(nullptr);
    // Its initializer reads m_pOptions, so it has to stay declared after that member.
    std::shared_ptr<chat::TWhiteBlacklist> m_pFilter = std::make_shared<chat::TWhiteBlacklist>(m_pOptions);
    std::unique_ptr<TWhiteBlacklistDialogController> m_pController;
};

TEST_F(TWhiteBlacklistDialogControllerTest, OpeningCopiesTheFilterIntoRowsAndSwitchesOfTheView)
{
    m_pFilter->setIgnoreYelling(true);
    m_pFilter->setWhitelistActive(false);
    // Adding one yields some other action type, which is all this check needs.
    m_pController->handleGameAction(std::make_shared<input::TGameActionSimple>(input::GameActionTypeShowIgnorelist + 1));
    EXPECT_EQ(view(), nullptr) << "another action opens nothing";

    open();

    ASSERT_NE(view(), nullptr);
    EXPECT_EQ(view()->property("controller").value<QObject *>(), m_pController.get());
    EXPECT_EQ(describe(m_pController->getBlacklistEntries()), QStringList({"Mira (permanent)", "Otto"}));
    EXPECT_EQ(describe(m_pController->getWhitelistEntries()), QStringList({"Vera (permanent)"}));
    EXPECT_EQ(viewRows("blacklistSource").size(), 2);
    // View and controller share the same row objects, so an edit made on a row in the view is what
    // OK later reads.
    EXPECT_EQ(viewRows("blacklistSource").at(1), blacklistRow(1));
    EXPECT_EQ(viewRows("whitelistSource").size(), 1);
    EXPECT_TRUE(m_pController->isIgnoreYelling());
    EXPECT_FALSE(m_pController->isWhitelistActive());
    EXPECT_TRUE(m_pController->isBlacklistActive());
    // Reading the check boxes themselves shows that the values got past the controller into the
    // view's controls.
    EXPECT_TRUE(view()->findChild<QObject *>(QStringLiteral("ignoreYelling"))->property("checked").toBool());
    EXPECT_FALSE(view()->findChild<QObject *>(QStringLiteral("whitelistActive"))->property("checked").toBool());
}

// One round of opening the dialog, adding a row per typed name and pressing OK. The expected
// blacklist includes the two names that were there at the start.
struct TOkCase
{
    const char *m_Description;
    std::vector<QString> m_TypedNames; ///< One new black list row each; an empty optional is left as made.
    QStringList m_Blacklist;
};

TEST_F(TWhiteBlacklistDialogControllerTest, OkStoresTheNamedRowsInRowOrderAndDropsUnnamedOnes)
{
    // A new row is dropped if its name is empty or still exactly "new entry". The comparison is
    // case-sensitive, so "New Entry" is stored. "Zora" before "Abel" shows that rows are not
    // sorted.
    const std::vector<TOkCase> cases{
        {"left as made", {QStringLiteral("new entry")}, {"Mira (permanent)", "Otto"}},
        {"emptied", {QString()}, {"Mira (permanent)", "Otto"}},
        {"in another case the default is a name", {QStringLiteral("New Entry")}, {"Mira (permanent)", "Otto", "New Entry"}},
        {"two names", {QStringLiteral("Zora"), QStringLiteral("Abel")}, {"Mira (permanent)", "Otto", "Zora", "Abel"}},
    };
    for (const TOkCase &test : cases) {
        SCOPED_TRACE(test.m_Description);
        // OK in the previous round may have changed the filter, so each case starts from the same
        // lists again.
        m_pFilter->setLists({{"Vera", true}}, {{"Mira", true}, {"Otto", false}});
        open();
        for (const QString &name : test.m_TypedNames) {
            m_pController->addNewBlacklistEntry();
            // A new row is appended at the end, so last() is the one just added. Setting the
            // property by name takes the route open to the view.
            m_pController->getBlacklistEntries().last()->setProperty("name", name);
        }
        m_pController->onOkClicked();

        EXPECT_EQ(describe(m_pFilter->blacklist()), test.m_Blacklist);
        EXPECT_EQ(describe(m_pFilter->whitelist()), QStringList({"Vera (permanent)"}));
        EXPECT_EQ(view(), nullptr) << "OK closes the dialog";
        EXPECT_TRUE(m_pController->getBlacklistEntries().isEmpty());
    }
}

TEST_F(TWhiteBlacklistDialogControllerTest, AddingEndsEveryOtherEditAndTheNewRowStartsInEditMode)
{
    open();
    m_pController->addNewBlacklistEntry();
    m_pController->addNewBlacklistEntry();

    // The first added row has lost its edit mark to the second but keeps its default name. Neither
    // is marked permanent, and the repeated name is accepted while editing.
    EXPECT_EQ(describe(m_pController->getBlacklistEntries()),
              QStringList({"Mira (permanent)", "Otto", "new entry", "new entry [editing]"}));
    EXPECT_EQ(viewRows("blacklistSource").size(), 4);
    EXPECT_EQ(viewRows("whitelistSource").size(), 1) << "the other list is left alone";
}

TEST_F(TWhiteBlacklistDialogControllerTest, UncheckingPermanentlyKeepsTheNameForThisRunOnly)
{
    open();
    blacklistRow(0)->setProperty("permanently", false);
    m_pController->onOkClicked();

    // The name still blocks in the running filter but is gone from the options. Otto was never
    // permanent, so the stored blacklist ends up empty, while the untouched whitelist keeps Vera.
    EXPECT_TRUE(m_pFilter->isBlacklisted(QStringLiteral("Mira")));
    EXPECT_EQ(m_pOptions->getWhiteBlacklistOptions().m_BlacklistedNames, QStringList());
    EXPECT_EQ(m_pOptions->getWhiteBlacklistOptions().m_WhitelistedNames, QStringList({"Vera"}));
}

TEST_F(TWhiteBlacklistDialogControllerTest, CancelLeavesTheFilterAsItWasAndReopeningShowsTheFilter)
{
    open();
    // Two switches and one list are changed, so that cancelling has something of each kind to
    // discard.
    m_pController->setProperty("ignoreYelling", true);
    m_pController->setProperty("blacklistActive", false);
    m_pController->removeEntryAtIndexFromBlacklist(0);
    m_pController->onCancelClicked();

    EXPECT_EQ(view(), nullptr);
    EXPECT_FALSE(m_pFilter->isIgnoringYelling());
    EXPECT_TRUE(m_pFilter->isBlacklistActive());
    EXPECT_EQ(describe(m_pFilter->blacklist()), QStringList({"Mira (permanent)", "Otto"}));
    open();
    // Reopening has to read the filter afresh; otherwise the switch set before cancelling would
    // still be true here.
    EXPECT_FALSE(m_pController->isIgnoreYelling());
    EXPECT_EQ(m_pController->getBlacklistEntries().size(), 2);
}

TEST_F(TWhiteBlacklistDialogControllerTest, OkWritesEverySwitchToTheFilter)
{
    open();
    m_pController->setProperty("blacklistActive", false);
    m_pController->setProperty("whitelistActive", false);
    m_pController->setProperty("ignoreYelling", true);
    m_pController->setProperty("ignorePrivateMessages", true);
    m_pController->setProperty("allowVips", true);
    m_pController->onOkClicked();

    EXPECT_FALSE(m_pFilter->isBlacklistActive());
    EXPECT_FALSE(m_pFilter->isWhitelistActive());
    EXPECT_TRUE(m_pFilter->isIgnoringYelling());
    EXPECT_TRUE(m_pFilter->isIgnoringPrivateMessages());
    EXPECT_TRUE(m_pFilter->areVipsAllowed());
}

TEST_F(TWhiteBlacklistDialogControllerTest, ASecondRequestWhileOpenStartsOverFromTheFilter)
{
    open();
    blacklistRow(1)->setProperty("name", QStringLiteral("Edited"));
    m_pController->addNewWhitelistEntry();
    m_pController->setProperty("allowVips", true);
    // A QPointer turns null once its object is destroyed, so it can observe the old row after the
    // second request has replaced it.
    const QPointer<TWhiteBlacklistQmlEntry> oldRow = blacklistRow(1);

    open();

    EXPECT_EQ(describe(m_pController->getBlacklistEntries()), QStringList({"Mira (permanent)", "Otto"}));
    EXPECT_EQ(describe(m_pController->getWhitelistEntries()), QStringList({"Vera (permanent)"}));
    EXPECT_FALSE(m_pController->isAllowVips());
    EXPECT_EQ(viewRows("whitelistSource").size(), 1);
    // No event loop runs here, so pending deferred deletions are delivered by hand; without this
    // the old row would still exist at the next check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(oldRow.isNull()) << "the discarded rows are not leaked";
}

TEST_F(TWhiteBlacklistDialogControllerTest, RemovingDeletesTheRowAndIgnoresIndicesOutsideTheList)
{
    open();
    const QPointer<TWhiteBlacklistQmlEntry> removed = blacklistRow(0);
    // The blacklist has two rows and the whitelist one, so -1, 2 and 5 lie outside both, with 2
    // being the first index past the blacklist's end.
    for (int index : {-1, 2, 5}) {
        m_pController->removeEntryAtIndexFromBlacklist(index);
        m_pController->removeEntryAtIndexFromWhitelist(index);
    }
    // This is the only valid removal: Mira goes and Otto moves up to index 0.
    m_pController->removeEntryAtIndexFromBlacklist(0);

    EXPECT_EQ(describe(m_pController->getBlacklistEntries()), QStringList({"Otto"}));
    EXPECT_EQ(describe(m_pController->getWhitelistEntries()), QStringList({"Vera (permanent)"}));
    EXPECT_EQ(viewRows("blacklistSource").size(), 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(removed.isNull());
    // Pressing OK shows that the removal reaches the filter and not just the rows on display.
    m_pController->onOkClicked();
    EXPECT_EQ(describe(m_pFilter->blacklist()), QStringList({"Otto"}));
}

TEST_F(TWhiteBlacklistDialogControllerTest, ASwitchEmitsItsChangeOnlyWhenTheValueChanges)
{
    int changes = 0;
    QObject::connect(m_pController.get(), &TWhiteBlacklistDialogController::displayDataChanged, [&] { ++changes; });
    // The dialog was never opened, so these are the controller's starting values: yelling not
    // ignored, blacklist active. Setting them again must stay silent, whereas allowing VIPs is a
    // real change and emits once.
    m_pController->setIgnoreYelling(false);
    m_pController->setBlacklistActive(true);
    EXPECT_EQ(changes, 0);
    m_pController->setAllowVips(true);
    EXPECT_EQ(changes, 1);
}

} // namespace
} // namespace velmo::gamewindow
