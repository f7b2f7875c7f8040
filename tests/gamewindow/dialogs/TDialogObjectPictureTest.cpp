/*
 * Checks that the picture of an object reaches the screen in the inspect object, edit text and
 * inspect player dialogs. Each test gives an object a sprite info of one known colour, opens a
 * dialog for it and counts pixels of that colour in a grab of the window, within the rectangle of
 * the named viewer. For this the fixture puts the root item into a shown window and registers a
 * texture provider in the engine's root context before a test opens a dialog. That registration is
 * taken back before the provider goes away.
 */
#include <gtest/gtest.h>
#include <QQmlContext>
#include <QQuickWindow>
#include <QTest>
#include "TFakeInspectedInstance.h"
#include "TInspectDialogTestFixture.h"
#include "support/TEventLoop.h"
#include "appearances/TCreatureMarkAppearanceInstanceSpriteInfo.h"
#include "game/IEditTextObjectInstance.h"
#include "gamewindow/dialogs/TEditTextController.h"
#include "gamewindow/dialogs/TInspectObjectDialogController.h"
#include "gamewindow/dialogs/TInspectPlayerDialogController.h"
#include "qmlcomponents/TAppearanceInstanceSpriteViewerQuickItem.h"
#include "renderer/TAppearanceInstanceSpriteInfoTextureProvider.h"
#include "renderer/TAppearanceInstanceSpriteResolver.h"
#include "velmoshared/RootContextPropertyNames.h"
using namespace velmo;
using namespace velmo::gamewindow;

namespace {

/// A green frame: a picture the resolver draws without any sprite sheet.
const QColor PictureColor(0, 255, 0);
std::shared_ptr<const appearances::IAppearanceInstanceSpriteInfo> greenPicture()
{
    return std::make_shared<appearances::TCreatureMarkAppearanceInstanceSpriteInfo>(
        std::vector<QColor>{PictureColor});
}

// An editable object for which only the picture matters. updateAnimation does nothing, so the
// sprite info stays the one set at construction.
class TBook : public game::IEditTextObjectInstance
{
public:
    bool hasWriteFlag() const override { return true; }
    bool hasWriteOnceFlag() const override { return false; }
    void updateAnimation(qint64) override {}
    std::shared_ptr<const appearances::IAppearanceInstanceSpriteInfo> getCurrentSpriteInfo() const override
    {
        return m_pPicture;
    }
    std::shared_ptr<const appearances::IAppearanceInstanceSpriteInfo> m_pPicture = greenPicture();
};

/// The dialogs in a shown window whose engine has the client's texture provider.
class TDialogObjectPictureTest : public testsupport::TInspectDialogTestFixture<TInspectObjectDialogController>
{
protected:
    void SetUp() override
    {
        TInspectDialogTestFixture::SetUp();
        m_Window.resize(800, 600);
        // Items are drawn only as part of a window's item tree, so without this parent the grab
        // would not contain the dialogs.
        m_pRoot->setParentItem(m_Window.contentItem());
        // The provider is tied to the window that draws the dialogs. The resolver gets along with
        // a null argument because the green frame needs no sheet.
        m_pProvider = std::make_unique<renderer::TAppearanceInstanceSpriteInfoTextureProvider>(
            &m_Window, std::make_shared<renderer::TAppearanceInstanceSpriteResolver>(nullptr));
        // The context takes a plain pointer and does not own the provider, which is why TearDown
        // has to clear the property.
        m_Engine.rootContext()->setContextProperty(shared::rootcontext::AppearanceInstanceSpriteInfoTextureProvider,
                                                   m_pProvider.get());
        m_Window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_Window));
    }
    void TearDown() override
    {
        // The edit text dialog goes first, as it was built on the engine and the root item that
        // are dismantled next.
        m_pEditText.reset();
        m_Engine.rootContext()->setContextProperty(shared::rootcontext::AppearanceInstanceSpriteInfoTextureProvider,
                                                   nullptr);
        TInspectDialogTestFixture::TearDown();
        // m_Window is a member of this class and so is destroyed before the members of the base.
        // Resetting the root here lets it go while its window still exists.
        m_pRoot.reset();
    }

    /// Searched through the visual tree: list delegates are not QObject children of their view.
    static const qmlcomponents::TAppearanceInstanceSpriteViewerQuickItem *viewerIn(const QQuickItem *Item,
                                                                                 const QString &Name)
    {
        // Searches depth first: a child is tested before its own descendants, and the first match
        // in child order wins, which the worn object test counts on. Item is dereferenced at once,
        // so it must not be null.
        for (const QQuickItem *child : Item->childItems()) {
            const auto *viewer = qobject_cast<const qmlcomponents::TAppearanceInstanceSpriteViewerQuickItem *>(child);
            if (viewer && viewer->objectName() == Name) {
                return viewer;
            }
            if (const auto *inner = viewerIn(child, Name)) {
                return inner;
            }
        }
        return nullptr;
    }
    /// True once the viewer of that name shows the picture's frame inside its own rectangle; in
    /// the given dialog, else in the edit text or the inspect object dialog.
    bool showsPicture(const char *ViewerName, const TDialogControllerBase *pShown = nullptr)
    {
        // Handed over as a function to be tried repeatedly, since a dialog that has just opened
        // need not have painted its picture yet. Each try overwrites m_Seen, so after a failure it
        // tells what the last one found.
        return testsupport::waitUntil([&] {
            // An explicitly given controller wins, even if its dialog is closed. Otherwise an open
            // edit text dialog comes before the inspect object dialog.
            const QQuickItem *dialog = pShown ? pShown->getDialogItem()
                                       : m_pEditText && m_pEditText->getDialogItem() ? m_pEditText->getDialogItem()
                                                                                     : m_pDialog->getDialogItem();
            const auto *viewer = dialog ? viewerIn(dialog, QString::fromLatin1(ViewerName)) : nullptr;
            if (!viewer || !viewer->isFilled() || !viewer->isVisible()) {
                m_Seen = viewer ? QStringLiteral("viewer empty or hidden") : QStringLiteral("no viewer");
                return false;
            }
            // Scene coordinates are used directly as pixel positions in the grab, which fits at a
            // device pixel ratio of 1.
            const QRect area = viewer->mapRectToScene(viewer->boundingRect()).toRect();
            const QImage pixels = m_Window.grabWindow().copy(area);
            int green = 0;
            for (int y = 0; y < pixels.height(); ++y) {
                for (int x = 0; x < pixels.width(); ++x) {
                    // Compares the exact colour, so pixels blended with the background at an edge
                    // do not count.
                    green += pixels.pixelColor(x, y) == PictureColor ? 1 : 0;
                }
            }
            m_Seen = QStringLiteral("%1 green pixels in (%2, %3, %4 x %5)")
                         .arg(green)
                         .arg(area.x())
                         .arg(area.y())
                         .arg(area.width())
                         .arg(area.height());
            // With its two pixels inside the 32 x 32, the frame has 32 * 32 - 28 * 28 = 240 green
            // pixels, so 100 is well within reach of a drawn frame.
            return green >= 100; // the frame is two pixels wide around 32 x 32
        });
    }

    QQuickWindow m_Window;
    std::unique_ptr<renderer::TAppearanceInstanceSpriteInfoTextureProvider> m_pProvider;
    std::unique_ptr<TEditTextController> m_pEditText;
    // What the last try of showsPicture saw, for the failure message.
    QString m_Seen;
};

TEST_F(TDialogObjectPictureTest, inspectedObjectAndEditedBookShowTheirPictures)
{
    auto pSword = std::make_shared<testsupport::TFakeInspectedInstance>();
    pSword->m_pSpriteInfo = greenPicture();
    // The request enters through the session's handler and not through the dialog, so the
    // connection between the two is tested as well.
    handlerOf(m_pSession).requestOpenInspectObjectDialog({entry(QStringLiteral("a sword"), 99, pSword)});
    ASSERT_NE(m_pDialog->getDialogItem(), nullptr);
    EXPECT_TRUE(showsPicture("inspectObjectSprite")) << m_Seen.toStdString();
    // Closes the first dialog, leaving the edit text dialog as the one on screen.
    m_pDialog->okButtonClicked();

    m_pEditText = std::make_unique<TEditTextController>(&m_Engine, m_pRoot.get());
    m_pEditText->showEditTextDialog(7, QStringLiteral("Once upon"), 100, std::make_shared<TBook>(), QString(),
                                    QString());
    ASSERT_NE(m_pEditText->getDialogItem(), nullptr);
    EXPECT_TRUE(showsPicture("appearanceInstanceViewer")) << m_Seen.toStdString();
}

TEST_F(TDialogObjectPictureTest, inspectedPlayersWornObjectShowsItsPictureInItsSlot)
{
    TInspectPlayerDialogController player(m_pOptions, &m_Engine, m_pRoot.get());
    player.connectToGameSession(m_pSession);
    // The neck is the first slot of the left column, so its viewer is the first one found.
    auto pAmulet = std::make_shared<testsupport::TFakeInspectedInstance>();
    pAmulet->m_pSpriteInfo = greenPicture();
    handlerOf(m_pSession).requestOpenInspectPlayerDialog({entry(QStringLiteral("an amulet"), 2, pAmulet)});
    ASSERT_NE(player.getDialogItem(), nullptr);
    // The controller is passed because showsPicture would otherwise look into the fixture's own
    // inspect object dialog.
    EXPECT_TRUE(showsPicture("slotSprite", &player)) << m_Seen.toStdString();
    player.closeDialog();
}

} // namespace
