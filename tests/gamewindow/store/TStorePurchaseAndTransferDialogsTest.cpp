/*
 * Checks the controllers behind three store dialogs: confirming a purchase, reporting a finished
 * one, and giving credits to a named receiver. The tests open a dialog with showDialog, answer it
 * through the controller's calls or a button's signal, and read the outcome from the controller,
 * from its signals and from view items found by object name. A null getDialogItem means that no
 * view is shown. The controllers are handed the engine and root item of the shared fixture, so
 * they are destroyed before its tear-down.
 */
#include <memory>
#include <QSignalSpy>
#include "TDialogTestFixture.h"
#include "gamewindow/store/TStorePurchaseConfirmationDialogController.h"
#include "gamewindow/store/TStorePurchaseSuccessDialogController.h"
#include "gamewindow/store/TTransferCreditsDialogController.h"
#include "store/TDynamicallyLoadedImageManager.h"
#include "store/storedisplay/TQmlStoreOffer.h"
#include "support/TManualClock.h"
using namespace velmo;
using namespace velmo::gamewindow;

namespace {

// Numbers the pictures from zero: 3 gives picture0.png to picture2.png, the names the paging test
// expects. Zero pictures leave the list empty.
store::TStoreOffer storeOffer(store::TOfferID id, const char *name, int pictures)
{
    store::TStoreOffer offer;
    offer.m_OfferID = id;
    offer.m_Name = QString::fromUtf8(name);
    offer.m_Price = 250;
    for (int i = 0; i < pictures; ++i) {
        offer.m_ImageIdentifiers.push_back(QStringLiteral("picture%1.png").arg(i));
    }
    return offer;
}

// Reads the name through Qt's property system, so it needs no concrete offer type. Without an
// offer it gives an empty string, and a comparison then fails instead of crashing.
QString shownOfferName(const TStorePurchaseConfirmationDialogController &dialog)
{
    const QObject *offer = dialog.getOfferToPurchase();
    return offer ? offer->property("name").toString() : QString();
}

class TStorePurchaseConfirmationTest : public testsupport::TDialogTestFixture
{
protected:
    void SetUp() override
    {
        TDialogTestFixture::SetUp();
        m_pDialog = std::make_unique<TStorePurchaseConfirmationDialogController>(
            m_pImageManager, std::make_shared<testsupport::TManualClock>(), &m_Engine, m_pRoot.get());
    }
    void TearDown() override
    {
        // The dialog goes first, while the engine and root item it was built with are untouched by
        // the base tear-down.
        m_pDialog.reset();
        TDialogTestFixture::TearDown();
    }
    std::shared_ptr<store::TDynamicallyLoadedImageManager> m_pImageManager = store::createDynamicallyLoadedImageManager();
    std::unique_ptr<TStorePurchaseConfirmationDialogController> m_pDialog;
};

TEST_F(TStorePurchaseConfirmationTest, showingAgainWhileOpenReplacesTheOfferAndReopensTheView)
{
    m_pDialog->showDialog(storeOffer(11, "Mount", 1));
    QQuickItem *first = m_pDialog->getDialogItem();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(first->property("controller").value<QObject *>(), m_pDialog.get());
    EXPECT_EQ(first->property("dynamicallyLoadedImageManager").value<QObject *>(), m_pImageManager.get());
    const QObject *firstOffer = m_pDialog->getOfferToPurchase();
    EXPECT_EQ(shownOfferName(*m_pDialog), QStringLiteral("Mount"));

    // Created after the first showDialog, so it counts just the close that the second one causes.
    QSignalSpy closed(m_pDialog.get(), &TStorePurchaseConfirmationDialogController::closedDialog);
    m_pDialog->showDialog(storeOffer(12, "Outfit", 1));
    EXPECT_EQ(closed.count(), 1);
    ASSERT_NE(m_pDialog->getDialogItem(), nullptr);
    // The old item and old offer serve only as addresses from here on. They may be gone after the
    // second showDialog and must not be dereferenced.
    EXPECT_NE(m_pDialog->getDialogItem(), first);
    EXPECT_NE(m_pDialog->getOfferToPurchase(), firstOffer);
    EXPECT_EQ(shownOfferName(*m_pDialog), QStringLiteral("Outfit"));
    // The text on screen is checked too, since a view could keep the old name while the controller
    // already has the new offer.
    EXPECT_EQ(m_pDialog->getDialogItem()->findChild<QObject *>("offerName")->property("text").toString(),
              QStringLiteral("Outfit"));
}

TEST_F(TStorePurchaseConfirmationTest, answersCloseTheViewBeforeThePurchaseIsAskedFor)
{
    const struct
    {
        const char *m_Answer;
        // Handed to purchaseRequested and expected back unchanged in the signal. The cancel row's
        // value is never read.
        bool m_AskAgain;
        bool m_Purchase;
    } cases[] = {{"buy, ask again", true, true}, {"buy, never ask", false, true}, {"cancel", false, false}};
    for (const auto &c : cases) {
        m_pDialog->showDialog(storeOffer(40, "first", 1));
        // A second offer on top of the first shows which one is bought: the signal must carry 41,
        // not 40.
        m_pDialog->showDialog(storeOffer(41, "last shown", 1));
        std::vector<std::pair<store::TOfferID, bool>> purchases;
        bool viewGoneAtPurchase = false;
        // Sender and receiver live in the same thread, so the lambda runs inside the emit and sees
        // whether the view is already gone at that moment.
        const auto connection = QObject::connect(
            m_pDialog.get(), &TStorePurchaseConfirmationDialogController::confirmPurchase, m_pDialog.get(),
            [&](store::TOfferID id, bool askAgain) {
                viewGoneAtPurchase = m_pDialog->getDialogItem() == nullptr;
                purchases.emplace_back(id, askAgain);
            });
        if (c.m_Purchase) {
            m_pDialog->purchaseRequested(c.m_AskAgain);
        } else {
            m_pDialog->closeRequested();
        }
        // The lambda holds references to variables of this loop pass. Left connected, it would
        // write to dead ones in the next pass.
        QObject::disconnect(connection);
        EXPECT_EQ(m_pDialog->getDialogItem(), nullptr) << c.m_Answer;
        // The open state is asked of the base class, not of this dialog, so the replaced first
        // view must not be left counted as open either.
        EXPECT_FALSE(TDialogControllerBase::isAnyDialogOpen()) << c.m_Answer;
        if (c.m_Purchase) {
            ASSERT_EQ(purchases.size(), 1U) << c.m_Answer;
            EXPECT_EQ(purchases[0], std::make_pair(store::TOfferID(41), c.m_AskAgain)) << c.m_Answer;
            EXPECT_TRUE(viewGoneAtPurchase) << c.m_Answer;
        } else {
            EXPECT_TRUE(purchases.empty()) << c.m_Answer;
        }
    }
}

TEST_F(TStorePurchaseConfirmationTest, theTileInTheDialogShowsTheOfferAndPagesThroughItsPictures)
{
    store::TStoreOffer offer = storeOffer(5, "Bundle", 3);
    offer.m_HighlightState = store::StoreHighlightSale;
    m_pDialog->showDialog(offer);
    QQuickItem *view = m_pDialog->getDialogItem();
    ASSERT_NE(view, nullptr);
    auto *highlight = view->findChild<QQuickItem *>("offerHighlight");
    ASSERT_NE(highlight, nullptr);
    EXPECT_TRUE(highlight->isVisible());
    EXPECT_EQ(highlight->property("text").toString(), qtTrId("store_offer_state_sale"));
    auto *previous = view->findChild<QQuickItem *>("previousImageButton");
    auto *next = view->findChild<QQuickItem *>("nextImageButton");
    auto *image = view->findChild<QQuickItem *>("dynamicallyLoadedImage");
    ASSERT_TRUE(previous && next && image);
    // Reads the visibility anew on each call. With three pictures the pairs run from next only,
    // over both, to previous only.
    const auto arrows = [&] { return std::make_pair(previous->isVisible(), next->isVisible()); };
    EXPECT_EQ(arrows(), std::make_pair(false, true));
    EXPECT_EQ(image->property("imageKey").toString(), QStringLiteral("picture0.png"));
    // Invoking the signal by name stands in for a click, so the test needs no window or mouse
    // position.
    QMetaObject::invokeMethod(next, "clicked");
    EXPECT_EQ(arrows(), std::make_pair(true, true));
    QMetaObject::invokeMethod(next, "clicked");
    EXPECT_EQ(arrows(), std::make_pair(true, false));
    EXPECT_EQ(image->property("imageKey").toString(), QStringLiteral("picture2.png"));
}

// Needs no tear-down of its own, because the test keeps its dialog as a local that dies before
// TearDown runs.
class TStorePurchaseSuccessTest : public testsupport::TDialogTestFixture
{
};

TEST_F(TStorePurchaseSuccessTest, aPurchaseSuccessShowsItsMessageUntilClosed)
{
    TStorePurchaseSuccessDialogController dialog(&m_Engine, m_pRoot.get());
    dialog.showDialog(QStringLiteral("You bought a mount."));
    ASSERT_NE(dialog.getDialogItem(), nullptr);
    EXPECT_EQ(dialog.getMessage(), QStringLiteral("You bought a mount."));
    EXPECT_EQ(dialog.getDialogItem()->findChild<QObject *>("messageArea")->property("text").toString(),
              QStringLiteral("You bought a mount."));
    dialog.showDialog(QStringLiteral("And an outfit."));
    // The item is fetched again instead of reused, since showing a second message may have built a
    // new view.
    EXPECT_EQ(dialog.getDialogItem()->findChild<QObject *>("messageArea")->property("text").toString(),
              QStringLiteral("And an outfit."));
    dialog.requestClose();
    EXPECT_EQ(dialog.getDialogItem(), nullptr);
    EXPECT_FALSE(TDialogControllerBase::isAnyDialogOpen());
}

class TTransferCreditsTest : public testsupport::TDialogTestFixture
{
protected:
    void TearDown() override
    {
        m_pDialog.reset();
        TDialogTestFixture::TearDown();
    }
    // Built with the fixture object itself, before SetUp runs, so the engine and root item must
    // already be usable after the base constructor.
    std::unique_ptr<TTransferCreditsDialogController> m_pDialog =
        std::make_unique<TTransferCreditsDialogController>(&m_Engine, m_pRoot.get());
};

// At least one whole packet must fit: 250 in packets of 250 opens, 249 does not. A packet size of
// zero or below never opens the dialog, whatever the credits.
TEST_F(TTransferCreditsTest, theDialogOpensOnlyForAtLeastOneUsablePacket)
{
    const struct
    {
        store::TStoreCredits m_Transferable;
        store::TStoreCredits m_PacketSize;
        bool m_Opens;
    } cases[] = {{1250, 250, true}, {250, 250, true}, {249, 250, false}, {1250, 0, false}, {1250, -250, false},
                 {0, 0, false}};
    for (const auto &c : cases) {
        EXPECT_EQ(TTransferCreditsDialogController::canTransfer(c.m_Transferable, c.m_PacketSize), c.m_Opens)
            << c.m_Transferable << " in " << c.m_PacketSize;
        // A fresh dialog for each row, so one opened by an earlier row can't pass for this one.
        TTransferCreditsDialogController dialog(&m_Engine, m_pRoot.get());
        dialog.showDialog(c.m_Transferable, c.m_PacketSize);
        EXPECT_EQ(dialog.getDialogItem() != nullptr, c.m_Opens) << c.m_Transferable << " in " << c.m_PacketSize;
        if (c.m_Opens) {
            EXPECT_EQ(dialog.getTransferableCredits(), c.m_Transferable);
            EXPECT_EQ(dialog.getCreditPacketSize(), c.m_PacketSize);
        }
    }
}

// With 1300 credits in packets of 250, at most 1250 can be sent. So 1500 fails although it is a
// multiple of 250, and 300 fails because it is not. Spaces around the name are cut off, those
// inside it stay, and a name of spaces alone counts as empty.
TEST_F(TTransferCreditsTest, onlyAGiftOfWholePacketsToANamedReceiverIsSent)
{
    const struct
    {
        const char *m_Receiver;
        int m_Amount;
        const char *m_Sent; ///< Null: ignored, the dialog stays open.
    } cases[] = {
        {"Aldo", 250, "Aldo"},   {"  Aldo Bren ", 1250, "Aldo Bren"}, {"", 250, nullptr},    {"   ", 250, nullptr},
        {"Aldo", 0, nullptr},    {"Aldo", -250, nullptr},             {"Aldo", 1500, nullptr}, {"Aldo", 300, nullptr},
    };
    for (const auto &c : cases) {
        // Shown again for each row, because a sent gift closes the dialog and an ignored one
        // leaves it open.
        m_pDialog->showDialog(1300, 250);
        QSignalSpy requested(m_pDialog.get(), &TTransferCreditsDialogController::transferRequested);
        m_pDialog->requestTransfer(QString::fromUtf8(c.m_Receiver), c.m_Amount);
        if (c.m_Sent) {
            ASSERT_EQ(requested.count(), 1) << c.m_Receiver << " " << c.m_Amount;
            EXPECT_EQ(requested.at(0).at(0).toString(), QString::fromUtf8(c.m_Sent));
            EXPECT_EQ(requested.at(0).at(1).value<store::TStoreCredits>(), c.m_Amount);
            EXPECT_EQ(m_pDialog->getDialogItem(), nullptr);
        } else {
            EXPECT_EQ(requested.count(), 0) << c.m_Receiver << " " << c.m_Amount;
            EXPECT_NE(m_pDialog->getDialogItem(), nullptr) << c.m_Receiver << " " << c.m_Amount;
        }
    }
    // The last row was ignored, so the dialog is still open here and the cancel has something to
    // close.
    QSignalSpy requested(m_pDialog.get(), &TTransferCreditsDialogController::transferRequested);
    m_pDialog->requestCancel();
    EXPECT_EQ(m_pDialog->getDialogItem(), nullptr);
    EXPECT_EQ(requested.count(), 0);
}

// 1300 credits hold five whole packets of 250, so the slider runs from 250 to 1250 in steps of 250
// and starts at one packet.
TEST_F(TTransferCreditsTest, theViewOffersWholePacketsWithGroupedNumbers)
{
    EXPECT_EQ(m_pDialog->formatCreditNumber(25000), QStringLiteral("25,000"));
    EXPECT_EQ(m_pDialog->getMaximumNameLength(), 29);
    m_pDialog->showDialog(1300, 250);
    QQuickItem *view = m_pDialog->getDialogItem();
    ASSERT_NE(view, nullptr);
    QObject *slider = view->findChild<QObject *>("amountSlider");
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->property("minimumValue").toInt(), 250);
    EXPECT_EQ(slider->property("maximumValue").toInt(), 1250);
    EXPECT_EQ(slider->property("stepSize").toInt(), 250);
    EXPECT_EQ(slider->property("value").toInt(), 250);
    EXPECT_EQ(view->findChild<QObject *>("nameField")->property("maximumLength").toInt(), 29);
}

} // namespace
