/*
 * Tests the About dialog's controller in a shown window, with a temporary base folder that holds a
 * single licence file. The base fixture supplies the QML engine and the root item, on which the
 * controller puts its view. Tests open the dialog with showDialog, send it the requests its
 * buttons make and then look at the view, the emitted signals or the licence window. The last test
 * uses no dialog at all and reads the licence folder that the build produced.
 */
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include "dialogs/TDialogInWindowFixture.h"
#include "support/SignalRecording.h"
#include "support/TEventLoop.h"
#include "support/TTempBaseLayout.h"
#include "gamewindow/options/TAboutDialogController.h"
#include "gamewindow/dialogs/TEditTextController.h"
#include "gamewindow/dialogs/TEditTextUIData.h"
#include "input/actions/EGameActionType.h"
#include "shared/TFileSystemHelper.h"
#include "velmoshared/TVelmoFileSystemHelper.h"
#include "velmoshared/VersionConstants.h"
using namespace velmo;
using namespace velmo::gamewindow;

namespace {

// In a shown window, where the licence window lays out its text as the player sees it.
class TAboutDialogControllerTest : public testsupport::TDialogInWindowFixture
{
protected:
    void SetUp() override
    {
        // The base fixture comes first, since the controller is given its engine and root item.
        TDialogInWindowFixture::SetUp();
        m_Layout.writeFile(QStringLiteral("3rdpartylicences/zlib.txt"), "zlib licence");
        m_pDialog = std::make_unique<TAboutDialogController>(helperFor(m_Layout.baseDirectory()), &m_Engine,
                                                             m_pRoot.get());
    }
    void TearDown() override
    {
        // The controller goes while the engine and the root item it was given still exist.
        m_pDialog.reset();
        TDialogInWindowFixture::TearDown();
    }
    static std::shared_ptr<shared::TVelmoFileSystemHelper> helperFor(const QDir &base)
    {
        // Binds the helper to the given folder, so the controller finds the licences in the
        // temporary layout and not beside an installed program.
        return std::make_shared<shared::TVelmoFileSystemHelper>(base, std::make_shared<shared::TFileSystemHelper>());
    }

    testsupport::TTempBaseLayout m_Layout;
    std::unique_ptr<TAboutDialogController> m_pDialog;
};

TEST_F(TAboutDialogControllerTest, ShowsVersionCopyrightAndThisSystem)
{
    EXPECT_EQ(m_pDialog->getVelmoVersion(), shared::version::ClientVersion + "." + shared::version::BuildNumber);
    EXPECT_EQ(m_pDialog->getCopyrightPeriod(), "2024-2026");
    // The expected text is the one for Linux, so this line holds only on that system. An unknown
    // system has an empty name, as the next line checks.
    EXPECT_EQ(m_pDialog->getOperatingSystemName(), qtTrId("aboutdialog_linux"));
    EXPECT_TRUE(TAboutDialogController::operatingSystemNameFor(shared::EOperatingSystemType::Unknown).isEmpty());

    m_pDialog->showDialog();
    QQuickItem *view = m_pDialog->getDialogItem();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->isVisible());
    // The view reaches its controller through this property, and the next lines compare what the
    // QML side shows with what the controller returns.
    EXPECT_EQ(view->property("controller").value<QObject *>(), m_pDialog.get());
    EXPECT_EQ(view->property("velmoVersion").toString(), m_pDialog->getVelmoVersion());
    EXPECT_EQ(view->property("copyrightPeriod").toString(), "2024-2026");
}

TEST_F(TAboutDialogControllerTest, ShowingAgainGivesANewViewAndCloseEndsIt)
{
    m_pDialog->showDialog();
    // A QPointer turns null when its object is deleted, so it can tell a destroyed view from one
    // that is merely hidden.
    QPointer<QQuickItem> first = m_pDialog->getDialogItem();
    QSignalSpy closed(m_pDialog.get(), &TAboutDialogController::closedDialog);
    m_pDialog->showDialog();
    // Objects given to deleteLater() are deleted only when their DeferredDelete event is handled.
    // No event loop runs here, so those events are sent explicitly.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The spy was created after the first showDialog, so the one signal comes from the second
    // call, which closes the old view before it shows the new one.
    EXPECT_EQ(closed.count(), 1);
    EXPECT_TRUE(first.isNull());
    ASSERT_NE(m_pDialog->getDialogItem(), nullptr);

    m_pDialog->requestClose();
    EXPECT_EQ(closed.count(), 2);
    // The controller lets go of its view at once; no events need to be processed first.
    EXPECT_EQ(m_pDialog->getDialogItem(), nullptr);
}

TEST_F(TAboutDialogControllerTest, WebsiteButtonPublishesTheWebPageActionAndKeepsTheDialog)
{
    m_pDialog->showDialog();
    // Recording has to start before the request, as signals emitted earlier are not caught.
    const auto published =
        testsupport::recordSignal<std::shared_ptr<input::IGameAction>>(m_pDialog.get(),
                                                                       &TAboutDialogController::publishGameAction);
    m_pDialog->requestOpenWebsite();
    // An assert, because front() below must not be called on an empty list.
    ASSERT_EQ(published->size(), 1u);
    EXPECT_EQ(published->front()->getType(), 146);
    EXPECT_NE(m_pDialog->getDialogItem(), nullptr);
}

TEST_F(TAboutDialogControllerTest, LicencesOpenReadOnlyOverTheAboutBox)
{
    m_pDialog->showDialog();
    m_pDialog->requestShowLicensesDialog();
    TEditTextController *licences = m_pDialog->getLicensesDialog();
    ASSERT_NE(licences, nullptr);
    ASSERT_NE(licences->getDialogItem(), nullptr);
    EXPECT_EQ(licences->getUIData()->getDialogCaption(), qtTrId("aboutdialog_licenses"));
    // The text equals the content of the only file in the temporary folder, with nothing added
    // around it.
    EXPECT_EQ(licences->getUIData()->getEditText(), "zlib licence");
    EXPECT_FALSE(licences->getUIData()->isTextEditable());
    // The licence window opens on top and leaves the About view in place.
    EXPECT_NE(m_pDialog->getDialogItem(), nullptr);
}

// The licences are read from their start, however long they are.
TEST_F(TAboutDialogControllerTest, LicencesLongerThanTheWindowOpenAtTheirTop)
{
    QStringList lines;
    for (int line = 1; line <= 400; ++line) {
        lines.append(QStringLiteral("Licence line %1, permission is hereby granted").arg(line));
    }
    // Replaces the short text from SetUp although the controller already exists. That works
    // because the file is read after the controller is built.
    m_Layout.writeFile(QStringLiteral("3rdpartylicences/zlib.txt"), lines.join(QLatin1Char('\n')).toUtf8());
    m_pDialog->showDialog();
    m_pDialog->requestShowLicensesDialog();
    QQuickItem *view = m_pDialog->getLicensesDialog()->getDialogItem();
    ASSERT_NE(view, nullptr);
    auto *area = view->findChild<QQuickItem *>(QStringLiteral("editTextArea"));
    ASSERT_NE(area, nullptr);
    // Focus may arrive some time after the window opens, and a text area can scroll to its cursor
    // when it gets it. Checking earlier could miss such a jump.
    ASSERT_TRUE(testsupport::waitUntil([&] { return area->hasActiveFocus(); }));
    testsupport::processEventsFor(100); // whatever the text area does once it has the focus

    // The scroll position belongs to the flickable inside the text area, not to the area itself.
    const auto *flickable = area->property("flickableItem").value<QQuickItem *>();
    ASSERT_NE(flickable, nullptr);
    // Guards the next check: a text that fits the window would have contentY 0 in any case.
    EXPECT_GT(flickable->property("contentHeight").toDouble(), 10 * area->height()) << "far longer than the window";
    EXPECT_EQ(flickable->property("contentY").toDouble(), 0.0);
    EXPECT_EQ(area->property("cursorPosition").toInt(), 0);
    saveScreenshot(QStringLiteral("licences"));
}

// The build puts the licence text of every library the client links (Qt, and those that
// cmake/ThirdParty.cmake finds) beside the program: the licence itself, not the package's list
// of copyright holders file by file, which for Boost alone runs to 2 MB. Qt's text is longer than
// the others: the notices of the code of others built into its libraries must go with it.
TEST_F(TAboutDialogControllerTest, BuildProvidesTheLicenceTextOfEveryLinkedLibrary)
{
    // One expected file: its name, the phrases it must contain and the length it must stay below.
    // The limit is 65536 unless an entry sets its own, as Qt's does with 196608.
    struct TLicence
    {
        const char *m_File;
        QStringList m_Texts;
        int m_MaxBytes = 64 * 1024;
    };
    // The folder macro is a string literal joined to the path at compile time. The build must have
    // filled that folder before this test runs.
    const QDir folder(QStringLiteral(VELMO_BUILD_BASE_FOLDER "/3rdpartylicences"));
    // Debian's copyright files name the sources each of their paragraphs covers.
    const QRegularExpression filesField(QStringLiteral("^Files:"), QRegularExpression::MultilineOption);
    for (const TLicence &licence :
         {TLicence{"Qt.txt", {"GNU LESSER GENERAL PUBLIC LICENSE", "GNU GENERAL PUBLIC LICENSE"}, 192 * 1024},
          TLicence{"protobuf.txt", {"Redistribution and use in source and binary forms"}},
          TLicence{"Crypto++.txt", {"Boost Software License - Version 1.0"}},
          TLicence{"liblzma.txt", {"liblzma is in the public domain"}},
          TLicence{"zlib.txt", {"This software is provided 'as-is'"}},
          TLicence{"Boost.txt", {"Boost Software License - Version 1.0"}},
          TLicence{"easylogging++.txt", {"Permission is hereby granted, free of charge"}},
          TLicence{"libzpaq.txt", {"released into the public domain", "libdivsufsort"}}}) {
        // Names the licence file in each failure message of this round.
        SCOPED_TRACE(licence.m_File);
        QFile file(folder.filePath(QLatin1String(licence.m_File)));
        // A file that cannot be opened ends the whole test here, while the expectations below let
        // the remaining files be checked.
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
        const QString text = QString::fromUtf8(file.readAll());
        // Every phrase has to occur, and upper and lower case count. Qt's file must therefore name
        // both licences, and the libzpaq one must also mention libdivsufsort.
        for (const QString &licenceText : licence.m_Texts) {
            EXPECT_TRUE(text.contains(licenceText)) << licenceText.toStdString();
        }
        // The multiline option lets ^ match at the start of each line, so one line beginning with
        // "Files:" anywhere in the text fails the check, while the word within a line does not.
        EXPECT_FALSE(text.contains(filesField)) << "a list of copyright holders";
        // size() counts the UTF-16 units of the decoded text, so a letter outside ASCII counts
        // once although it takes several bytes in the file.
        EXPECT_LT(text.size(), licence.m_MaxBytes) << "a list of copyright holders";
    }
}

} // namespace
