/*
 * Checks that the VIP list model and its sorting, filtering proxy stay true to a VIP storage while
 * that storage changes. A typical test attaches the storage to the model, changes the storage, and
 * then reads roles from the model or the proxy, or compares the signals sent on the way. The model
 * keeps its rows in VIP id order with one row per group, while the proxy decides what is visible
 * and in which order. A model tester watches the fixture's model and aborts on an inconsistent
 * signal sequence.
 */
#include <algorithm>
#include <functional>
#include <utility>
#include <memory>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include <QAbstractItemModelTester>
#include <QElapsedTimer>
#include <QTest>
#include <QSignalSpy>
#include "creatures/TVipStorage.h"
#include "gamewindow/sidebar/TVipWidgetDataModel.h"
#include "gamewindow/sidebar/TVipWidgetDataModelSortFilterProxy.h"
#include "support/TEventLoop.h"

namespace velmo::gamewindow {
namespace {

using creatures::EVipState;
using Model = TVipWidgetDataModel;
using Proxy = TVipWidgetDataModelSortFilterProxy;

class TVipWidgetDataModelTest : public ::testing::Test
{
protected:
    // The storage is not attached to the model here. A test that needs rows calls setVipStorage
    // itself, so VIPs added afterwards reach the model as single changes instead of with the first
    // fill.
    void SetUp() override
    {
        m_pStorage->setVipGroups({{1, "alpha", true}, {3, "Beta", true}, {5, "Zoo", false}}, 2);
        m_Proxy.setSourceModel(&m_Model);
        m_Proxy.setDynamicSortFilter(true);
        // A sort filter proxy keeps the source order until sort is called once; from then on the
        // dynamic setting places inserted and changed rows by itself.
        m_Proxy.sort(0, Qt::AscendingOrder);
    }

    // Writes to the fixture's storage even after a test has given the model another one.
    void addVip(creatures::TCharacterID id, const QString &name, EVipState state, std::vector<quint8> groups = {},
                quint8 icon = 0)
    {
        m_pStorage->addOrUpdateVip(id, name, "", icon, false, state, groups);
    }

    /// What the widget shows, one "group/name" per visible row.
    std::vector<std::string> shown() const
    {
        std::vector<std::string> rows;
        for (int row = 0; row < m_Proxy.rowCount(); ++row) {
            const QModelIndex index = m_Proxy.index(row, 0);
            rows.push_back((index.data(Model::GroupNameRole).toString() + "/" + index.data(Model::VipNameRole).toString())
                               .toStdString());
        }
        return rows;
    }

    std::shared_ptr<creatures::TVipStorage> m_pStorage = std::make_shared<creatures::TVipStorage>();
    // Declared before the tester and the proxy, which hold pointers to it: members are destroyed
    // in reverse, so both are gone before the model is.
    Model m_Model;
    QAbstractItemModelTester m_Tester{&m_Model, QAbstractItemModelTester::FailureReportingMode::Fatal};
    Proxy m_Proxy;
    // qtTrId returns the id itself when no translation is loaded, so comparing with this value
    // works with or without one.
    const QString m_Ungrouped = qtTrId("vip_ungrouped_group_name");
};

TEST_F(TVipWidgetDataModelTest, AVipHasOneRowPerGroupAndOnlyItsFirstIsShownWithoutGroups)
{
    m_Model.setVipStorage(m_pStorage);
    addVip(4, "Mira", EVipState::Online, {3, 1});
    addVip(6, "Odo", EVipState::Online, {9});

    ASSERT_EQ(m_Model.rowCount(), 3);
    // Model rows follow the order of the VIP's own group list, {3, 1}, not the group ids or names.
    // The first entry makes the primary row, so Beta is primary and alpha is not.
    EXPECT_EQ(m_Model.index(0).data(Model::GroupNameRole).toString(), "Beta");
    EXPECT_TRUE(m_Model.index(0).data(Model::PrimaryRowRole).toBool());
    EXPECT_EQ(m_Model.index(1).data(Model::GroupNameRole).toString(), "alpha");
    EXPECT_FALSE(m_Model.index(1).data(Model::PrimaryRowRole).toBool());
    // A group the list does not know reads as no group.
    EXPECT_EQ(m_Model.index(2).data(Model::GroupNameRole).toString(), m_Ungrouped);
    // With groups not shown the proxy passes primary rows only, which leaves out alpha/Mira. Odo's
    // unknown group 9 does not make him vanish.
    EXPECT_EQ(shown(), std::vector<std::string>({"Beta/Mira", (m_Ungrouped + "/Odo").toStdString()}));
}

TEST_F(TVipWidgetDataModelTest, GroupsSortWithoutCaseAndTheUngroupedComeLast)
{
    m_Model.setVipStorage(m_pStorage);
    addVip(4, "Mira", EVipState::Online, {3, 1});
    addVip(6, "Odo", EVipState::Online);
    addVip(8, "Ada", EVipState::Online, {5});

    m_Proxy.setShowGroups(true);

    // The group decides before the VIP name, so Ada comes after both Mira rows. Placing the
    // ungrouped last is a rule of its own: the bare text id "vip_ungrouped_group_name" would sort
    // before "Zoo".
    EXPECT_EQ(shown(), std::vector<std::string>({"alpha/Mira", "Beta/Mira", "Zoo/Ada", (m_Ungrouped + "/Odo").toStdString()}));
}

TEST_F(TVipWidgetDataModelTest, CriteriaDecideInTheirOrder)
{
    m_Model.setVipStorage(m_pStorage);
    addVip(1, "dora", EVipState::Offline, {}, 3);
    addVip(2, "Bert", EVipState::Other, {}, 1);
    addVip(3, "Cleo", EVipState::Online, {}, 3);
    addVip(4, "anna", EVipState::Online, {}, 2);
    struct TCase
    {
        std::vector<int> m_Criteria;
        std::vector<std::string> m_Names;
    };
    // Criterion 0 is the name, 1 the icon id and 2 the state, in the order online, other, offline.
    // In {1, 0} Bert leads with icon 1, anna follows with 2, and Cleo and dora share 3, so the
    // name splits them. On a full tie the model's id order remains: {2} puts Cleo (3) before anna
    // (4), and 7, which compares nothing, leaves plain id order.
    const std::vector<TCase> cases = {
        {{2, 0}, {"anna", "Cleo", "Bert", "dora"}},
        {{0}, {"anna", "Bert", "Cleo", "dora"}},
        {{1, 0}, {"Bert", "anna", "Cleo", "dora"}},
        {{2}, {"Cleo", "anna", "dora", "Bert"}},
        {{7}, {"dora", "Bert", "Cleo", "anna"}},
    };
    for (const TCase &testCase : cases) {
        m_Proxy.setSortCriteria(testCase.m_Criteria);
        m_Proxy.invalidate();
        std::vector<std::string> names;
        for (const std::string &row : shown()) {
            names.push_back(row.substr(row.find('/') + 1));
        }
        EXPECT_EQ(names, testCase.m_Names) << testCase.m_Criteria.front();
    }
}

TEST_F(TVipWidgetDataModelTest, NamesSortAsTheCaseInsensitiveCompareOrdersThemWhateverTheirScript)
{
    // Pairs that differ only in case, letters outside ASCII, a prefix, and letters beyond the
    // 16-bit range whose case folds in the low half of their surrogate pair.
    const QStringList names = {QStringLiteral("anna"),
                               QStringLiteral("Ann"),
                               QStringLiteral("ANNA"),
                               QStringLiteral("\u00c9va"),
                               QStringLiteral("eva"),
                               QStringLiteral("\u00e9VA"),
                               QStringLiteral("Stra\u00dfe"),
                               QStringLiteral("STRASSE"),
                               QStringLiteral("\u03a3\u03af\u03c3\u03c5\u03c6\u03bf\u03c2"),
                               QStringLiteral("\u03c3\u03af\u03c3\u03c5\u03c6\u03bf\u03c3"),
                               QStringLiteral("\U00010400b"),
                               QStringLiteral("\U00010428a"),
                               QStringLiteral("\U00010401"),
                               QStringLiteral("zed"),
                               QStringLiteral("_x"),
                               QStringLiteral("[x")};
    m_Model.setVipStorage(m_pStorage);
    m_Proxy.setSortCriteria({0});
    m_Proxy.invalidate();
    creatures::TCharacterID id = 1;
    for (const QString &name : names) {
        addVip(id++, name, EVipState::Online);
    }

    QStringList expected = names;
    // The sort has to be stable: "anna" and "ANNA" compare equal and must keep the list order,
    // which the proxy gives them through their rising ids. '[' and '_' lie between 'Z' and 'a' in
    // ASCII, so folding to upper case instead of lower would move them behind the letters.
    std::stable_sort(expected.begin(), expected.end(), [](const QString &left, const QString &right) {
        return QString::compare(left, right, Qt::CaseInsensitive) < 0;
    });
    QStringList sorted;
    for (int row = 0; row < m_Proxy.rowCount(); ++row) {
        sorted << m_Proxy.index(row, 0).data(Model::VipNameRole).toString();
    }
    EXPECT_EQ(sorted, expected);
}

TEST_F(TVipWidgetDataModelTest, PrioritizingACriterionMovesItToTheFront)
{
    struct TCase
    {
        std::vector<int> m_Before;
        std::vector<int> m_After;
    };
    // The cases are a criterion not yet in the list, one moved from the middle, and an empty list.
    // The others keep their relative order, and criterion 1 is not duplicated.
    for (const TCase &testCase : std::vector<TCase>{{{0, 2}, {1, 0, 2}}, {{0, 1, 2}, {1, 0, 2}}, {{}, {1}}}) {
        m_Proxy.setSortCriteria(testCase.m_Before);
        // Created after setSortCriteria, so that only the signal from prioritizing is counted.
        QSignalSpy orderChanged(&m_Proxy, &Proxy::sortOrderChanged);
        m_Proxy.prioritizeSortCriterion(1);
        EXPECT_EQ(m_Proxy.sortCriteria(), testCase.m_After);
        EXPECT_EQ(orderChanged.count(), 1);
    }
}

TEST_F(TVipWidgetDataModelTest, HidingOfflineKeepsPendingAndALoginIsHighlightedForASecond)
{
    m_Model.setVipStorage(m_pStorage);
    addVip(1, "Mira", EVipState::Offline);
    addVip(2, "Odo", EVipState::Other);
    m_Proxy.setSortCriteria({0});
    m_Proxy.setHideOffline(true);
    m_Proxy.invalidate();
    ASSERT_EQ(shown(), std::vector<std::string>({(m_Ungrouped + "/Odo").toStdString()}));

    // Started before the state change, so the measured time cannot come out shorter than the
    // highlight lasted.
    QElapsedTimer clock;
    clock.start();
    m_pStorage->setVipState(1, EVipState::Online);

    ASSERT_EQ(m_Proxy.rowCount(), 2);
    EXPECT_TRUE(m_Proxy.index(0, 0).data(Model::VipHighlightedRole).toBool());
    ASSERT_TRUE(testsupport::waitUntil([this] { return !m_Model.index(0).data(Model::VipHighlightedRole).toBool(); }));
    // A coarse timer may fire up to 5 % early.
    EXPECT_GE(clock.elapsed(), 950);
    // Coming online from pending is no login.
    m_pStorage->setVipState(2, EVipState::Online);
    EXPECT_FALSE(m_Model.index(1).data(Model::VipHighlightedRole).toBool());
}

TEST_F(TVipWidgetDataModelTest, AStateChangeWithinTheSecondEndsTheTimerButNotTheHighlight)
{
    m_Model.setVipStorage(m_pStorage);
    addVip(1, "Mira", EVipState::Offline);
    m_pStorage->setVipState(1, EVipState::Online);
    m_pStorage->setVipState(1, EVipState::Other);

    // 1100 ms outlasts the second even if a coarse timer fires 5 % late, at 1050 ms. A timer still
    // running would therefore have cleared the highlight by the check below.
    QTest::qWait(1100);

    EXPECT_TRUE(m_Model.index(0).data(Model::VipHighlightedRole).toBool());
}

TEST_F(TVipWidgetDataModelTest, ANewVipLeavesTheOtherRowsAndTheirHighlightAlone)
{
    m_Model.setVipStorage(m_pStorage);
    addVip(1, "Mira", EVipState::Offline, {3, 1});
    m_pStorage->setVipState(1, EVipState::Online);
    ASSERT_TRUE(m_Model.index(0).data(Model::VipHighlightedRole).toBool());
    QSignalSpy changed(&m_Model, &Model::dataChanged);
    QSignalSpy inserted(&m_Model, &Model::rowsInserted);

    addVip(2, "Odo", EVipState::Offline);

    EXPECT_EQ(inserted.count(), 1);
    // Mira's two groups take rows 0 and 1, so Odo is row 2. A rebuilt list would have three rows
    // as well; the kept highlight and the absent dataChanged rule that out.
    ASSERT_EQ(m_Model.rowCount(), 3);
    EXPECT_TRUE(m_Model.index(0).data(Model::VipHighlightedRole).toBool());
    EXPECT_FALSE(m_Model.index(2).data(Model::VipHighlightedRole).toBool());
    EXPECT_EQ(m_Model.index(2).data(Model::VipNameRole).toString(), "Odo");
    EXPECT_EQ(changed.count(), 0);
    // Mira's second runs out as if nothing had been added, and only her rows hear of it.
    ASSERT_TRUE(testsupport::waitUntil([this] { return !m_Model.index(0).data(Model::VipHighlightedRole).toBool(); }));
    ASSERT_GT(changed.count(), 0);
    for (const QList<QVariant> &change : changed) {
        EXPECT_LT(change.at(1).value<QModelIndex>().row(), 2);
    }
}

TEST_F(TVipWidgetDataModelTest, AChangeTouchesOnlyTheRowsOfItsVipOrGroupAndSortsAsAFreshList)
{
    struct TCase
    {
        const char *m_Change;
        std::function<void(creatures::TVipStorage &)> m_Apply;
        /// Model signals as (first, last) row pairs.
        std::vector<std::pair<int, int>> m_Inserted;
        std::vector<std::pair<int, int>> m_Removed;
        std::vector<std::pair<int, int>> m_Changed;
    };
    // Cleo has id 3 and goes between Ada (2) and Mira (4), at row 1. A renamed VIP keeps its model
    // row; only the proxy moves it. When Mira's groups shrink from {3, 1} to {1}, her rows 1 and 2
    // are removed together and then one new row is inserted at 1, so the old alpha row is not
    // reused. Group 5 is used by row 3 alone.
    const std::vector<TCase> cases = {
        {"a new VIP",
         [](creatures::TVipStorage &storage) { storage.addOrUpdateVip(3, "Cleo", "", 0, false, EVipState::Online, {}); },
         {{1, 1}}, {}, {}},
        {"a renamed VIP",
         [](creatures::TVipStorage &storage) { storage.addOrUpdateVip(6, "Abe", "", 2, false, EVipState::Online, {5}); },
         {}, {}, {{3, 3}}},
        {"a VIP in other groups",
         [](creatures::TVipStorage &storage) { storage.addOrUpdateVip(4, "Mira", "", 0, false, EVipState::Online, {1}); },
         {{1, 1}}, {{1, 2}}, {}},
        {"a renamed group",
         [](creatures::TVipStorage &storage) {
             storage.setVipGroups({{1, "alpha", true}, {3, "Beta", true}, {5, "Aardvarks", false}}, 2);
         },
         {}, {}, {{3, 3}}},
        {"a state", [](creatures::TVipStorage &storage) { storage.setVipState(2, EVipState::Offline); }, {}, {}, {{0, 0}}},
    };
    // rowsInserted and rowsRemoved carry (parent, first, last), dataChanged (top left, bottom right).
    const auto rows = [](const QSignalSpy &spy) {
        std::vector<std::pair<int, int>> result;
        for (const QList<QVariant> &signal : spy) {
            const auto topLeft = signal.at(0).value<QModelIndex>();
            // The model is a flat list, so the parent in a row signal is the invalid root index,
            // while dataChanged begins with a valid one. That tells the two argument layouts
            // apart.
            if (topLeft.isValid()) {
                result.emplace_back(topLeft.row(), signal.at(1).value<QModelIndex>().row());
            } else {
                result.emplace_back(signal.at(1).toInt(), signal.at(2).toInt());
            }
        }
        return result;
    };
    for (const TCase &testCase : cases) {
        auto pStorage = std::make_shared<creatures::TVipStorage>();
        pStorage->setVipGroups({{1, "alpha", true}, {3, "Beta", true}, {5, "Zoo", false}}, 2);
        pStorage->addOrUpdateVip(2, "Ada", "", 1, false, EVipState::Online, {});
        pStorage->addOrUpdateVip(4, "Mira", "", 0, false, EVipState::Online, {3, 1});
        pStorage->addOrUpdateVip(6, "Odo", "", 2, false, EVipState::Online, {5});
        // Rows: Ada, Mira in Beta, Mira in alpha, Odo in Zoo.
        Model model;
        QAbstractItemModelTester modelTester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
        Proxy proxy;
        proxy.setSourceModel(&model);
        QAbstractItemModelTester proxyTester(&proxy, QAbstractItemModelTester::FailureReportingMode::Fatal);
        proxy.setDynamicSortFilter(true);
        proxy.sort(0, Qt::AscendingOrder);
        proxy.setSortCriteria({1});
        proxy.setShowGroups(true);
        // Attached after the criteria are set, so the fill already uses them, and before the spies
        // exist, so that it is not counted.
        model.setVipStorage(pStorage);
        QSignalSpy inserted(&model, &Model::rowsInserted);
        QSignalSpy removed(&model, &Model::rowsRemoved);
        QSignalSpy changed(&model, &Model::dataChanged);
        // A proxy that resets would still end up with the right rows, so the comparison below
        // would not notice; resets are counted separately.
        QSignalSpy reset(&proxy, &Proxy::modelReset);

        testCase.m_Apply(*pStorage);

        EXPECT_EQ(rows(inserted), testCase.m_Inserted) << testCase.m_Change;
        EXPECT_EQ(rows(removed), testCase.m_Removed) << testCase.m_Change;
        EXPECT_EQ(rows(changed), testCase.m_Changed) << testCase.m_Change;
        EXPECT_EQ(reset.count(), 0) << testCase.m_Change;
        // What the widget shows is what a list made from the storage now shows.
        Model freshModel;
        Proxy freshProxy;
        freshProxy.setSourceModel(&freshModel);
        freshProxy.setDynamicSortFilter(true);
        freshProxy.sort(0, Qt::AscendingOrder);
        freshProxy.setSortCriteria({1});
        freshProxy.setShowGroups(true);
        freshModel.setVipStorage(pStorage);
        ASSERT_EQ(proxy.rowCount(), freshProxy.rowCount()) << testCase.m_Change;
        for (int row = 0; row < proxy.rowCount(); ++row) {
            for (const int role : {Model::GroupNameRole, Model::VipNameRole, Model::VipStateRole}) {
                EXPECT_EQ(proxy.index(row, 0).data(role), freshProxy.index(row, 0).data(role))
                    << testCase.m_Change << " row " << row;
            }
        }
    }
}

TEST_F(TVipWidgetDataModelTest, RemovingAVipRemovesEachOfItsRowsAlone)
{
    m_Model.setVipStorage(m_pStorage);
    addVip(1, "Ada", EVipState::Online);
    addVip(4, "Mira", EVipState::Online, {1, 3, 5});
    addVip(6, "Odo", EVipState::Online);
    QSignalSpy removed(&m_Model, &Model::rowsRemoved);

    m_pStorage->removeVip(4);

    // Ada is row 0, Mira rows 1 to 3 and Odo row 4. After each removal the next Mira row has moved
    // up, so all three signals name row 1.
    ASSERT_EQ(removed.count(), 3);
    for (const QList<QVariant> &removal : removed) {
        EXPECT_EQ(removal.at(1).toInt(), 1);
        EXPECT_EQ(removal.at(2).toInt(), 1);
    }
    ASSERT_EQ(m_Model.rowCount(), 2);
    EXPECT_EQ(m_Model.index(1).data(Model::VipNameRole).toString(), "Odo");
}

TEST_F(TVipWidgetDataModelTest, ANewStorageReplacesTheListAndTheOldOneIsNoLongerHeard)
{
    m_Model.setVipStorage(m_pStorage);
    addVip(1, "Ada", EVipState::Online);
    auto pOther = std::make_shared<creatures::TVipStorage>();
    pOther->addOrUpdateVip(2, "Bo", "", 0, false, EVipState::Online, {});

    m_Model.setVipStorage(pOther);
    addVip(3, "Cy", EVipState::Online);

    ASSERT_EQ(m_Model.rowCount(), 1);
    EXPECT_EQ(m_Model.index(0).data(Model::VipNameRole).toString(), "Bo");
    // A null storage is allowed: it detaches the model and empties the list.
    m_Model.setVipStorage(nullptr);
    EXPECT_EQ(m_Model.rowCount(), 0);
    EXPECT_FALSE(m_Model.index(0).data(Model::VipNameRole).isValid());
}

TEST_F(TVipWidgetDataModelTest, TheViewReadsTheRowsByTheseNames)
{
    const auto roles = m_Model.roleNames();
    // The numbers are written out, 257 being Qt::UserRole + 1, so that reordering the roles shows
    // up here. A changed name would still compile in C++ but break a view that binds to it.
    EXPECT_EQ(roles.value(257), "vipName");
    EXPECT_EQ(roles.value(258), "vipState");
    EXPECT_EQ(roles.value(259), "vipHighlighted");
    EXPECT_EQ(roles.value(260), "vipIconId");
    EXPECT_EQ(roles.value(261), "groupName");
    EXPECT_FALSE(roles.contains(262));
}

} // namespace
} // namespace velmo::gamewindow
