/*
 * The controller of the VIP edit dialog is opened with a stored entry and a group map, edited
 * through its group objects and finished by calling its click handlers directly. The outcome is
 * read from two signals, vipDataUpdated for an edit to send and abort for none, and from the
 * dialog item, which is null once the dialog has closed. The order of the group ids matters
 * throughout, on the way in and on the way out.
 */
#include "gamewindow/sidebar/TEditVipDialogController.h"
#include <gtest/gtest.h>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>
#include "support/QStringPrinting.h"
#include "support/TIdTextsTranslation.h"
#include "gamewindow/sidebar/TVipGroupInfo.h"
using namespace velmo;
using namespace velmo::gamewindow;

namespace {

/// The dialog with its view, opened for Mira in groups 3 and 1.
class TEditVipDialogControllerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The notify flag is left at its default, which the cases passing false treat as
        // unchanged.
        m_Vip.characterId = 7;
        m_Vip.name = "Mira";
        m_Vip.description = "healer";
        m_Vip.iconId = 2;
        m_Vip.groupIds = {3, 1};
        m_Groups = {{1, {1, "B", true}}, {2, {2, "a", false}}, {3, {3, "c", true}}};
    }
    QStringList offered() const
    {
        QStringList names;
        for (const TVipGroupInfo *pInfo : m_Dialog.getGroupInfos()) {
            // The star marks a ticked group, so one string list checks names, order and ticks
            // together.
            names << pInfo->groupName() + (pInfo->isSelected() ? "*" : "");
        }
        return names;
    }
    TVipGroupInfo *group(const QString &Name) const
    {
        for (TVipGroupInfo *pInfo : m_Dialog.getGroupInfos()) {
            if (pInfo->groupName() == Name) {
                return pInfo;
            }
        }
        // Null for an unknown name; the tests ask only for groups that SetUp put into the map.
        return nullptr;
    }

    const testsupport::TIdTextsTranslation m_Texts;
    QQmlEngine m_Engine;
    QQuickItem m_GameWindow;
    TEditVipDialogController m_Dialog{&m_Engine, &m_GameWindow};
    creatures::TVipData m_Vip;
    TEditVipDialogController::TVipGroupMap m_Groups;
};

TEST_F(TEditVipDialogControllerTest, GroupsAreOfferedByNameWithoutCaseAndTheVipsTicked)
{
    m_Dialog.showDialog(m_Vip, m_Groups);

    ASSERT_NE(m_Dialog.getDialogItem(), nullptr);
    EXPECT_EQ(offered(), QStringList({"a", "B*", "c*"}));
    EXPECT_EQ(m_Dialog.getDialogItem()->property("vipName").toString(), "Mira");
    EXPECT_EQ(m_Dialog.getDialogItem()->property("vipDescription").toString(), "healer");
    auto *pList = m_Dialog.getDialogItem()->findChild<QQuickItem *>("vipGroupsList");
    ASSERT_NE(pList, nullptr);
    EXPECT_EQ(pList->property("count").toInt(), 3);
}

struct TOkCase
{
    const char *m_Description;
    std::vector<quint8> m_StoredGroups;
    int m_Icon;
    QString m_Text;
    bool m_Notify;
    QStringList m_Tick;
    bool m_Updated;
    std::vector<quint8> m_SentGroups;
};

TEST_F(TEditVipDialogControllerTest, OkSendsTheEditOnlyWhenSomethingChanged)
{
    // Ids are collected in the dialog's order and compared as a list. Stored {1, 3} matches the
    // ticked B and c, so nothing is sent, while stored {3, 1} differs from {1, 3} and counts as a
    // change. Ticking "a" puts its id 2 in front, since a, B, c stand for 2, 1, 3.
    const std::vector<TOkCase> cases = {
        {"nothing changed, groups in the dialog's order", {1, 3}, 2, "healer", false, {}, false, {1, 3}},
        {"nothing changed, groups listed otherwise", {3, 1}, 2, "healer", false, {}, true, {1, 3}},
        {"only the notify box", {1, 3}, 2, "healer", true, {}, true, {1, 3}},
        {"a new icon", {1, 3}, 9, "healer", false, {}, true, {1, 3}},
        {"a new description", {1, 3}, 2, "", false, {}, true, {1, 3}},
        {"another group ticked", {1, 3}, 2, "healer", false, {"a"}, true, {2, 1, 3}},
    };
    for (const TOkCase &testCase : cases) {
        m_Vip.groupIds = testCase.m_StoredGroups;
        // Each case opens the dialog anew from the stored data, so the ticks of the case before
        // don't carry over.
        m_Dialog.showDialog(m_Vip, m_Groups);
        for (const QString &name : testCase.m_Tick) {
            group(name)->setSelected(true);
        }
        // Fresh spies for each case start at zero and count only what the click on OK causes.
        QSignalSpy updated(&m_Dialog, &TEditVipDialogController::vipDataUpdated);
        QSignalSpy aborted(&m_Dialog, &TEditVipDialogController::abort);

        m_Dialog.onOkClicked(testCase.m_Icon, testCase.m_Text, testCase.m_Notify);

        EXPECT_EQ(m_Dialog.getDialogItem(), nullptr) << testCase.m_Description;
        ASSERT_EQ(updated.count(), testCase.m_Updated ? 1 : 0) << testCase.m_Description;
        EXPECT_EQ(aborted.count(), testCase.m_Updated ? 0 : 1) << testCase.m_Description;
        if (testCase.m_Updated) {
            const auto sent = updated.at(0).at(0).value<creatures::TVipData>();
            EXPECT_EQ(sent.characterId, 7u) << testCase.m_Description;
            EXPECT_EQ(sent.name, "Mira") << testCase.m_Description;
            EXPECT_EQ(sent.iconId, testCase.m_Icon) << testCase.m_Description;
            EXPECT_EQ(sent.description, testCase.m_Text) << testCase.m_Description;
            EXPECT_EQ(sent.notifyOnLogin, testCase.m_Notify) << testCase.m_Description;
            EXPECT_EQ(sent.groupIds, testCase.m_SentGroups) << testCase.m_Description;
        }
    }
}

TEST_F(TEditVipDialogControllerTest, CancelClosesThenAbortsAndSendsNothing)
{
    m_Dialog.showDialog(m_Vip, m_Groups);
    // The tick leaves a real change pending, so cancelling has something to discard.
    group("a")->setSelected(true);
    bool closedWhenAborted = false;
    // The lambda runs during the emission and so catches the state at that moment. The flag also
    // stays false if abort never comes.
    QObject::connect(&m_Dialog, &TEditVipDialogController::abort, &m_Dialog,
                     [&] { closedWhenAborted = m_Dialog.getDialogItem() == nullptr; });
    QSignalSpy updated(&m_Dialog, &TEditVipDialogController::vipDataUpdated);

    m_Dialog.onCancelClicked();

    EXPECT_TRUE(closedWhenAborted);
    EXPECT_EQ(updated.count(), 0);
}

} // namespace
