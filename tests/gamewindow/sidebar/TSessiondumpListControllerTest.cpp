/*
 * Fills a temporary folder and checks that the controller lists its dump files sorted by name,
 * passes that list to its QML item and turns a chosen index into a replay request with the file's
 * absolute path.
 */
#include "gamewindow/sidebar/TSessiondumpListController.h"
#include <gtest/gtest.h>
#include <QFile>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTemporaryDir>
#include "TDialogTestFixture.h"
using namespace velmo;
using namespace velmo::gamewindow;

namespace {

class TSessiondumpListControllerTest : public testsupport::TDialogTestFixture
{
protected:
    void SetUp() override
    {
        TDialogTestFixture::SetUp();
        ASSERT_TRUE(m_Folder.isValid());
        // Created out of order, and "c.dmp.json" merely contains the suffix, so both sorting and
        // filtering are tested.
        for (const char *name : {"b.dmp", "a.dmp", "notes.txt", "c.dmp.json"}) {
            QFile file(m_Folder.filePath(QString::fromLatin1(name)));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
        // A folder whose name matches must not be listed either.
        ASSERT_TRUE(QDir(m_Folder.path()).mkdir(QStringLiteral("folder.dmp")));
    }
    QTemporaryDir m_Folder;
};

TEST_F(TSessiondumpListControllerTest, ListsTheDumpFilesByNameAndAsksForTheChosenOne)
{
    TSessiondumpListController controller(QDir(m_Folder.path()), m_pRoot.get(), &m_Engine);
    const QStringList expected{QStringLiteral("a.dmp"), QStringLiteral("b.dmp")};
    EXPECT_EQ(controller.getSessiondumpFileNames(), expected);
    QQuickItem *pView = controller.getWidgetQuickItem();
    EXPECT_EQ(pView->property("sessiondumpListDataModel").toStringList(), expected);
    EXPECT_EQ(pView->property("widgetController").value<QObject *>(), &controller);

    QSignalSpy replays(&controller, &TSessiondumpListController::sessiondumpReplayRequested);
    controller.setNewSessiondumpIndex(1);
    // With two files the valid indices are 0 and 1, so 2 and -1 must request nothing.
    controller.setNewSessiondumpIndex(2);
    controller.setNewSessiondumpIndex(-1);
    ASSERT_EQ(replays.count(), 1);
    EXPECT_EQ(replays.at(0).at(0).toString(), QDir(m_Folder.path()).absoluteFilePath(QStringLiteral("b.dmp")));
}

} // namespace
