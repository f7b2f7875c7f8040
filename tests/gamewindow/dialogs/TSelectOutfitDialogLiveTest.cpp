/*
 * Plays one full round of the outfit dialog against the test game server: an offer arrives as
 * bytes, real clicks and keys change it, and the answer is read back as bytes. SetUp links the
 * client's action router with the session's and feeds it the controller's actions, so that
 * pressing Return leads to a client message. Messages and QML updates arrive with a delay, so the
 * test waits for a state before it acts on it.
 */
#include <memory>
#include <QImage>
#include <QQmlContext>
#include "TLiveDialogTestFixture.h"
#include "support/VisualDescendant.h"
#include "support/TWire.h"
#include "game/TGameActionRouter.h"
#include "gamewindow/dialogs/TOutfitDialogDataQmlWrapper.h"
#include "gamewindow/dialogs/TSelectOutfitDialogController.h"
#include "qmlcomponents/TAppearanceInstanceSpriteViewerQuickItem.h"
#include "velmoshared/RootContextPropertyNames.h"
#include "assetgenerator/TSyntheticAppearanceCatalogue.h"
using namespace velmo;
using namespace velmo::gamewindow;
using testsupport::TWire;
using testsupport::waitUntil;

namespace {

using Catalogue = tools::TSyntheticAppearanceCatalogue;

/// The outfit dialog on a session logged in to the test game server, routed as in the client.
class TSelectOutfitDialogLiveTest : public testsupport::TLiveDialogTestFixture
{
protected:
    // The routers are linked and the controller is connected before logIn(), so the whole path is
    // ready when the session starts to receive messages.
    void SetUp() override
    {
        TLiveDialogTestFixture::SetUp();
        drawGeneratedSprites();
        m_pController = std::make_unique<TSelectOutfitDialogController>(
            testsupport::generatedAppearanceInstanceFactory(), m_pOptions, &m_Engine, m_Window.contentItem());
        m_pClientRouter->linkWithRouter(m_pSession->getGameActionRouter());
        // Without this connection the published outfit action would end at the controller and no
        // message 211 would follow.
        QObject::connect(m_pController.get(), &TSelectOutfitDialogController::publishGameAction,
                         m_pClientRouter->getInternalRouter().get(),
                         &game::TInternalGameActionRouter::handleGameActionInternal);
        m_pController->connectToGameSession(m_pSession);
        logIn();
    }
    // Unlinking needs the session's router, so it comes before the base class tears down. The
    // controller goes before it too, as it holds raw pointers to the engine and the window's
    // content item.
    void TearDown() override
    {
        m_pClientRouter->unlinkFromRouter(m_pSession->getGameActionRouter());
        m_pController.reset();
        TLiveDialogTestFixture::TearDown();
    }

    std::shared_ptr<game::TGameActionRouter> m_pClientRouter = std::make_shared<game::TGameActionRouter>();
    std::unique_ptr<TSelectOutfitDialogController> m_pController;
};

// Waits until the viewer has something to draw. An item that is null or of another type gives
// false at once, because the cast yields null.
bool showsAPicture(QQuickItem *pViewer)
{
    const auto *pSprites = qobject_cast<qmlcomponents::TAppearanceInstanceSpriteViewerQuickItem *>(pViewer);
    return pSprites && waitUntil([&] { return pSprites->isFilled(); });
}

// The offer's fields follow the message type 200 in order: worn outfit id, four colours, addons,
// mount id, then a count of 2 with id, name and addons for each outfit, then a count of 1 with id
// and name for the mount.
TEST_F(TSelectOutfitDialogLiveTest, TheServersOfferIsDressedUpAndSentBack)
{
    // Worn: the plain outfit in colours 10, 20, 30, 40, riding nothing; on offer the plain one
    // and one with two addons; one mount.
    m_Server.sendMessages(TWire{200}
                              .u16(Catalogue::CreatureOutfit)
                              .u8(10)
                              .u8(20)
                              .u8(30)
                              .u8(40)
                              .u8(0)
                              .u16(0)
                              .u8(2)
                              .u16(Catalogue::CreatureOutfit)
                              .str("Citizen")
                              .u8(0)
                              .u16(Catalogue::OutfitWithAddons)
                              .str("Hunter")
                              .u8(3)
                              .u8(1)
                              .u16(Catalogue::MountOutfit)
                              .str("Pony"));
    // The reference taken below is only good once the dialog is open, hence a wait that ends the
    // test on failure.
    ASSERT_TRUE(waitUntil([&] { return isShown(*m_pController); }));
    TOutfitDialogDataQmlWrapper &data = *m_pController->getDialogData();
    EXPECT_EQ(part(*m_pController, "outfitName")->property("text").toString(), "Citizen");
    EXPECT_EQ(part(*m_pController, "mountOutfitName")->property("text").toString(), "Pony");
    EXPECT_FALSE(part(*m_pController, "checkboxAddon1")->isEnabled()) << "the plain outfit has no addon";
    EXPECT_TRUE(showsAPicture(part(*m_pController, "outfitSpriteViewer")));
    EXPECT_TRUE(showsAPicture(part(*m_pController, "mountOutfitSpriteViewer")));

    click(part(*m_pController, "buttonOutfitNext"));
    ASSERT_TRUE(waitUntil([&] { return data.getOutfitName() == "Hunter"; }));
    QQuickItem *pSecondAddon = part(*m_pController, "checkboxAddon2");
    // The box becomes enabled only after the page has changed, and a disabled item would not take
    // the click.
    ASSERT_TRUE(waitUntil([&] { return pSecondAddon->isEnabled(); }));
    click(pSecondAddon);
    EXPECT_FALSE(data.isAddon2Checked()) << "paging wore both addons; the click took the second off";

    // The primary colour's tab, then a swatch of the third row.
    QObject *pTabs = part(*m_pController, "colorPickerTabView");
    // Index 1 makes the grid write the torso colour; the head colour 10 must come back unchanged.
    pTabs->setProperty("currentIndex", 1);
    click(testsupport::visualDescendant(part(*m_pController, "colorSelectionGrid"), QStringLiteral("colorButton40")));
    ASSERT_TRUE(waitUntil([&] { return data.getTorsoColorIndex() == 40; }));

    m_pController->updateWithTimestamp(150);
    const QImage shown = m_Window.grabWindow();
    // The picture is saved only when the variable names a folder. It is an aid for looking at the
    // dialog and has no influence on the result.
    if (const QString folder = qEnvironmentVariable("VELMO_SCREENSHOT_DIR"); !folder.isEmpty()) {
        shown.save(folder + QStringLiteral("/outfit-dialog.png"));
    }
    // Return acts as the OK button.
    key(Qt::Key_Return);
    // The answer differs from the offer in four places: the outfit is the second one, the torso
    // went from 20 to 40, the addons are 3 without the second, so 1, and the mount is the offered
    // one although 0 was ridden.
    EXPECT_EQ(nextClientMessage(211), QByteArray(TWire{211}
                                                     .u16(Catalogue::OutfitWithAddons)
                                                     .u8(10)
                                                     .u8(40)
                                                     .u8(30)
                                                     .u8(40)
                                                     .u8(1)
                                                     .u16(Catalogue::MountOutfit)));
    EXPECT_FALSE(isShown(*m_pController));
}

} // namespace
