/*
 * Drives the outfit dialog's controller over synthetic appearances with a session double in place
 * of a server. A test builds an offer with offer() and hands it to show(), which emits the player
 * handler's signal; the controller reacts by opening the dialog and filling the wrapper that
 * data() returns. Button clicks are plain calls on the controller, and the actions it publishes
 * are collected in m_Published, from which sent() takes the single expected one. The handlers have
 * to be in the session before the controller is connected to it, and the controller has to go
 * before the engine and root item it points to.
 */
#include "gamewindow/dialogs/TSelectOutfitDialogController.h"
#include <memory>
#include <QSignalSpy>
#include "TDialogTestFixture.h"
#include "support/QStringPrinting.h"
#include "support/SignalRecording.h"
#include "support/TGameSessionDouble.h"
#include "support/TGeneratedAppearances.h"
#include "support/TIdTextsTranslation.h"
#include "config/TClientOptions.h"
#include "game/TPlayerProtocolMessageHandler.h"
#include "game/TSelectOutfitDialogData.h"
#include "input/actions/TGameActionSetPlayerOutfit.h"
#include "shared/ColorHelpers.h"
#include "store/TStoreProtocolMessageHandler.h"
#include "store/TStoreStorage.h"
#include "velmoprotobuf/client-messages.pb.h"
#include "velmoprotobuf/server-messages.pb.h"
#include "gamewindow/dialogs/TOutfitDialogDataQmlWrapper.h"
#include "assetgenerator/TSyntheticAppearanceCatalogue.h"
using namespace velmo;
using namespace velmo::gamewindow;
using Catalogue = tools::TSyntheticAppearanceCatalogue;
namespace proto = protobuf::protocol;

namespace {

// The generated outfits: one addon pattern, three addon patterns with colour masks, and a mount.
constexpr quint32 Plain = Catalogue::CreatureOutfit;
constexpr quint32 WithAddons = Catalogue::OutfitWithAddons;
// Also serves as an ordinary entry in the outfit lists where a test needs a third id, and as a
// worn outfit that the list does not hold.
constexpr quint32 Mount = Catalogue::MountOutfit;

// One entry of either list. Mount entries leave the addons out, and offer() does not read them for
// mounts.
struct TOffered
{
    quint32 m_Id;
    const char *m_Name;
    // A bit mask: 1 is the first addon, 2 the second, so 3 offers both.
    quint32 m_Addons = 0;
};

/// The server's outfit offer: the outfit worn (colours 1, 2, 3, 4), the mount ridden and the
/// lists on offer.
std::shared_ptr<game::TSelectOutfitDialogData> offer(quint32 Worn, quint32 WornAddons, quint32 WornMount,
                                                     std::initializer_list<TOffered> Outfits,
                                                     std::initializer_list<TOffered> Mounts = {})
{
    proto::GameserverMessageOutfit message;
    proto::Outfit &outfit = *message.mutable_outfit();
    outfit.set_outfit_type_id(Worn);
    // Four different colours, so that a mix-up of head, torso, legs and detail shows in the
    // comparisons.
    outfit.set_head(1);
    outfit.set_torso(2);
    outfit.set_legs(3);
    outfit.set_detail(4);
    outfit.set_addons(WornAddons);
    // The mount ridden belongs to the message itself and not to the worn outfit; 0 means riding
    // nothing.
    message.set_mount(WornMount);
    for (const TOffered &offered : Outfits) {
        proto::AvailableOutfit &entry = *message.add_outfits();
        entry.set_outfit_type_id(offered.m_Id);
        entry.set_name(offered.m_Name);
        entry.set_addons(offered.m_Addons);
    }
    for (const TOffered &offered : Mounts) {
        proto::AvailableMountOutfit &entry = *message.add_mounts();
        entry.set_outfit_type_id(offered.m_Id);
        entry.set_name(offered.m_Name);
    }
    return std::make_shared<game::TSelectOutfitDialogData>(message);
}

/// The dialog over the generated appearances, opened by the session's player handler.
class TSelectOutfitDialogControllerTest : public testsupport::TDialogTestFixture
{
protected:
    // Both handlers are placed in the session before connectToGameSession(), since show() later
    // emits from this very player handler and the store test listens to this store handler. The
    // controller is also the context object of the recording connection, so the lambda is cut off
    // when the controller is destroyed.
    void SetUp() override
    {
        TDialogTestFixture::SetUp();
        m_pSession->m_pPlayerProtocolMessageHandler = std::make_shared<game::TPlayerProtocolMessageHandler>(
            nullptr, nullptr, nullptr, m_pSession->m_pClock, config::TPlayerOptions{}, false);
        m_pSession->m_pStoreProtocolMessageHandler =
            std::make_shared<store::TStoreProtocolMessageHandler>(std::make_shared<store::TStoreStorage>(), nullptr);
        m_pController = std::make_unique<TSelectOutfitDialogController>(
            testsupport::generatedAppearanceInstanceFactory(), std::make_shared<config::TClientOptions>(nullptr),
            &m_Engine, m_pRoot.get());
        m_pController->connectToGameSession(m_pSession);
        QObject::connect(m_pController.get(), &TSelectOutfitDialogController::publishGameAction, m_pController.get(),
                         [this](const std::shared_ptr<input::IGameAction> &pAction) { m_Published.push_back(pAction); });
    }
    // Destroys the controller while the engine and root item, which it received as raw pointers,
    // are still there. It also ends the recording connection before m_Published goes: that member
    // is declared after m_pController and would otherwise be destroyed first.
    void TearDown() override
    {
        m_pController.reset();
        TDialogTestFixture::TearDown();
    }

    // Stands in for the server's message by emitting the handler's signal. The tests look at the
    // dialog right after this call, so they rely on the signal being delivered before it returns.
    void show(std::shared_ptr<game::TSelectOutfitDialogData> pData)
    {
        Q_EMIT m_pSession->m_pPlayerProtocolMessageHandler->showSelectOutfitDialog(std::move(pData));
    }
    // Dereferences without a check, so call it only after a show() that opened the dialog.
    TOutfitDialogDataQmlWrapper &data() { return *m_pController->getDialogData(); }
    /// The outfit the OK button sent.
    const input::TGameActionSetPlayerOutfit &sent()
    {
        // Exactly one action may have been published; a second click on OK within a test would
        // fail here.
        EXPECT_EQ(m_Published.size(), 1u);
        // The cast is unchecked and rests on the dialog publishing outfit actions. The reference
        // points into an action owned by m_Published and lives as long as its entry there.
        return static_cast<const input::TGameActionSetPlayerOutfit &>(*m_Published.back());
    }

    const testsupport::TIdTextsTranslation m_Texts;
    std::shared_ptr<testsupport::TGameSessionDouble> m_pSession = std::make_shared<testsupport::TGameSessionDouble>();
    std::unique_ptr<TSelectOutfitDialogController> m_pController;
    std::vector<std::shared_ptr<input::IGameAction>> m_Published;
};

TEST_F(TSelectOutfitDialogControllerTest, TheOfferOpensTheDialogOnTheWornOutfitWithItsColours)
{
    show(offer(Mount, 1, 0, {{Plain, "Citizen"}, {WithAddons, "Hunter", 3}}, {{Mount, "Pony"}}));
    // Stops the test here, because the lines below dereference the item.
    ASSERT_NE(m_pController->getDialogItem(), nullptr);
    EXPECT_TRUE(m_pController->getDialogItem()->isVisible());
    EXPECT_EQ(m_pController->getDialogItem()->property("dialogData").value<QObject *>(), &data());
    EXPECT_EQ(m_pController->getDialogItem()->property("hsvColors").toList().size(), 133);
    // The worn outfit (the mount's id) is not on offer: the first is shown without addons.
    EXPECT_EQ(data().getOutfitName(), "Citizen");
    // The worn addon mask was 1; falling back to another outfit must not carry it over.
    EXPECT_EQ(data().getCheckedAddons(), 0);
    EXPECT_EQ(data().getMountOutfitName(), "Pony");
    EXPECT_EQ((std::vector<int>{data().getHeadColorIndex(), data().getTorsoColorIndex(), data().getLegsColorIndex(),
                                data().getDetailColorIndex()}),
              (std::vector<int>{1, 2, 3, 4}));
    EXPECT_NE(data().getOutfitSpriteInfo(), nullptr);
    EXPECT_NE(data().getMountOutfitSpriteInfo(), nullptr);
}

TEST_F(TSelectOutfitDialogControllerTest, PagingWrapsAroundBothEnds)
{
    struct TCase
    {
        const char *m_Label;
        int m_Start;
        // A pointer to the click method, so that one loop covers both directions. It is applied to
        // the raw pointer because unique_ptr has no such operator.
        void (TSelectOutfitDialogController::*m_Step)();
        QString m_Shown;
    };
    const TCase cases[] = {
        {"previous from the first", 0, &TSelectOutfitDialogController::onClickedPreviousOutfit, "C"},
        {"next from the last", 2, &TSelectOutfitDialogController::onClickedNextOutfit, "A"},
        {"next in the middle", 1, &TSelectOutfitDialogController::onClickedNextOutfit, "C"},
    };
    // In the same order as the list offered below, so wearing ids[2] opens the dialog on position
    // 2, "C", and next from there has to give "A".
    const quint32 ids[] = {Plain, WithAddons, Mount};
    for (const TCase &c : cases) {
        show(offer(ids[c.m_Start], 0, 0, {{Plain, "A"}, {WithAddons, "B", 1}, {Mount, "C"}}));
        (m_pController.get()->*c.m_Step)();
        EXPECT_EQ(data().getOutfitName(), c.m_Shown) << c.m_Label;
    }
    // Mounts wrap the same way.
    show(offer(Plain, 0, 0, {{Plain, "A"}}, {{Mount, "Pony"}, {Mount, "Pony again"}}));
    // Riding nothing starts at position 0, so previous wraps to 1 and next wraps back to 0. Both
    // entries share one id; only their names tell them apart.
    m_pController->onClickedPreviousMountOutfit();
    EXPECT_EQ(data().getMountOutfitName(), "Pony again");
    m_pController->onClickedNextMountOutfit();
    EXPECT_EQ(data().getMountOutfitName(), "Pony");
}

TEST_F(TSelectOutfitDialogControllerTest, OnlyAddonsThePicturesCanShowAreOffered)
{
    struct TCase
    {
        quint32 m_Outfit;
        quint32 m_Offered;
        // The offered mask cut down to what the pictures have: for two addons 7 & 3 gives 3 and 2
        // & 3 gives 2, while the plain outfit turns 3 into 0.
        quint8 m_Enabled;
    };
    // The plain outfit has one addon pattern (no addon), the other three (two addons).
    for (const TCase &c :
         {TCase{Plain, 3, 0}, TCase{WithAddons, 7, 3}, TCase{WithAddons, 2, 2}, TCase{WithAddons, 0, 0}}) {
        show(offer(c.m_Outfit, 0, 0, {{Mount, "A"}, {c.m_Outfit, "Shown", c.m_Offered}}));
        // The dialog opens on position 1 without addons, as worn. Going to position 0 and back
        // reselects the outfit by paging, which is what puts the addons on.
        m_pController->onClickedNextOutfit();
        m_pController->onClickedPreviousOutfit();
        EXPECT_EQ(data().getEnabledAddons(), c.m_Enabled) << c.m_Outfit << "/" << c.m_Offered;
        EXPECT_EQ(data().getCheckedAddons(), c.m_Enabled) << "paging wears every addon the outfit offers";
    }
}

TEST_F(TSelectOutfitDialogControllerTest, TheNoMountEntryRemovesThePreviewAndSendsMountZero)
{
    show(offer(WithAddons, 1, 0, {{WithAddons, "Hunter", 3}}));
    // With no mounts offered the list still has one entry, the one for no mount, and it has a name
    // but no picture.
    EXPECT_EQ(data().getMountOutfitName(), "outfit_no_mount %1 %2");
    EXPECT_EQ(data().getMountOutfitSpriteInfo(), nullptr);
    data().setTorsoColorIndex(77);
    // Addon 1 is already worn, so adding the second gives 1 + 2 = 3 in the action sent below.
    data().setAddon2Checked(true);
    // Has to be in place before the click, as a spy counts only what is emitted after its
    // creation.
    QSignalSpy closed(m_pController.get(), &TDialogControllerBase::closedDialog);
    m_pController->onOkClicked();
    EXPECT_EQ(closed.count(), 1);
    const auto &outfit = sent();
    EXPECT_EQ(outfit.getOutfitTypeId(), WithAddons);
    EXPECT_EQ((std::vector<int>{outfit.getHead(), outfit.getTorso(), outfit.getLegs(), outfit.getDetail()}),
              (std::vector<int>{1, 77, 3, 4}));
    EXPECT_EQ(outfit.getAddons(), 3);
    EXPECT_EQ(outfit.getMount(), 0);
}

TEST_F(TSelectOutfitDialogControllerTest, AnOfferedMountIsShownAndSent)
{
    // With mounts on offer the list has no no-mount entry: a worn mount 0 becomes the first.
    show(offer(Plain, 0, 0, {{Plain, "A"}}, {{Mount, "Pony"}}));
    EXPECT_EQ(data().getMountOutfitName(), "Pony");
    ASSERT_NE(data().getMountOutfitSpriteInfo(), nullptr);
    m_pController->onOkClicked();
    EXPECT_EQ(sent().getMount(), Mount);
}

TEST_F(TSelectOutfitDialogControllerTest, WritingTheSameColourAgainStillRedrawsThePreview)
{
    show(offer(WithAddons, 0, 0, {{WithAddons, "Hunter", 3}}));
    QSignalSpy headChanged(&data(), &TOutfitDialogDataQmlWrapper::headColorIndexChanged);
    QSignalSpy pictureChanged(&data(), &TOutfitDialogDataQmlWrapper::outfitSpriteInfoWrapperChanged);
    const auto before = data().getOutfitSpriteInfo();
    // The offer already set head colour 1. Writing it again must still emit both signals and build
    // a new picture, so a shortcut for equal values in the setter would break this.
    data().setHeadColorIndex(1);
    EXPECT_EQ(headChanged.count(), 1);
    EXPECT_EQ(pictureChanged.count(), 1);
    EXPECT_NE(data().getOutfitSpriteInfo(), before);

    // One below the lowest index and one above what eight bits hold. Neither may emit nor replace
    // the stored 1.
    data().setHeadColorIndex(-1);
    data().setHeadColorIndex(256);
    EXPECT_EQ(headChanged.count(), 1) << "what is no colour index is refused";
    EXPECT_EQ(data().getHeadColorIndex(), 1);
}

TEST_F(TSelectOutfitDialogControllerTest, ThePreviewAnimatesWithTheFrames)
{
    show(offer(WithAddons, 0, Mount, {{WithAddons, "Hunter", 3}}, {{Mount, "Pony"}}));
    QSignalSpy pictureChanged(&data(), &TOutfitDialogDataQmlWrapper::outfitSpriteInfoWrapperChanged);
    m_pController->updateWithTimestamp(0);
    // The baseline is taken after the first frame, so whatever that frame announces does not count
    // against the second one.
    const int afterFirstFrame = pictureChanged.count();
    m_pController->updateWithTimestamp(1);
    EXPECT_EQ(pictureChanged.count(), afterFirstFrame) << "an unchanged picture is not announced";
    m_pController->onCancelClicked();
    EXPECT_EQ(m_pController->getDialogItem(), nullptr);
    EXPECT_TRUE(m_Published.empty()) << "cancel sends nothing";
}

TEST_F(TSelectOutfitDialogControllerTest, AnOfferWithoutOutfitsOpensNothing)
{
    show(offer(0, 0, 0, {}));
    EXPECT_EQ(m_pController->getDialogItem(), nullptr);
    // With no dialog open, the clicks must do nothing instead of reaching into an empty list.
    m_pController->onOkClicked();
    m_pController->onClickedNextOutfit();
    EXPECT_TRUE(m_Published.empty());
}

TEST_F(TSelectOutfitDialogControllerTest, AnIndexKeptFromALongerOfferStaysInsideTheNextOne)
{
    show(offer(Plain, 0, 0, {{Plain, "A"}, {Plain, "B"}, {WithAddons, "C"}},
               {{Mount, "P1"}, {Mount, "P2"}, {Mount, "P3"}}));
    // The worn outfit is found at position 0, its first match, so one step back wraps to 2, the
    // last of three. The mounts do the same.
    m_pController->onClickedPreviousOutfit();
    m_pController->onClickedPreviousMountOutfit();
    ASSERT_EQ(m_pController->getCurrentOutfitIndex(), 2);
    // An offer whose worn outfit and mount the lists do not hold keeps the old indices.
    auto pShorter = offer(Plain, 0, 0, {{Plain, "Only"}}, {{Mount, "Pony"}});
    // Written into the finished data, so the controller meets ids that match no entry. Index 2 is
    // then past a list of one, and 0 is the one position left.
    pShorter->m_OutfitTypeId = 999;
    pShorter->m_MountId = 999;
    show(pShorter);
    EXPECT_EQ(m_pController->getCurrentOutfitIndex(), 0);
    EXPECT_EQ(m_pController->getCurrentMountIndex(), 0);
    EXPECT_EQ(data().getOutfitName(), "Only");
    m_pController->onOkClicked();
    // What is sent comes from the entry at the current index and not from the worn id 999.
    EXPECT_EQ(sent().getOutfitTypeId(), Plain);
    EXPECT_EQ(sent().getMount(), Mount);
}

TEST_F(TSelectOutfitDialogControllerTest, TheStoreButtonsCloseTheDialogAndOpenTheStoreAtTheirService)
{
    const auto pOpened = testsupport::recordSignal<proto::GameclientMessageOpenIngameShop>(
        m_pSession->m_pStoreProtocolMessageHandler.get(), &store::TStoreProtocolMessageHandler::sendOpenIngameShop);
    show(offer(Plain, 0, 0, {{Plain, "A"}}));
    m_pController->onClickedOpenStoreOutfits();
    EXPECT_EQ(m_pController->getDialogItem(), nullptr);
    // The first button closed the dialog, so a fresh offer is needed before the second can be
    // tried.
    show(offer(Plain, 0, 0, {{Plain, "A"}}));
    m_pController->onClickedOpenStoreMounts();
    ASSERT_EQ(pOpened->size(), 2u);
    // Outfits ask for type 3 and mounts for type 4, in the order of the clicks.
    EXPECT_EQ(static_cast<int>(pOpened->at(0).request_type()), 3);
    EXPECT_EQ(static_cast<int>(pOpened->at(1).request_type()), 4);
}

TEST_F(TSelectOutfitDialogControllerTest, ThePaletteHoldsTheOutfitColoursInIndexOrder)
{
    const QVariantList colors = TSelectOutfitDialogController::outfitColorList();
    ASSERT_EQ(colors.size(), 133);
    // The two ends of the 133 entries and one in between, each compared with the shared conversion
    // by index.
    for (int index : {0, 19, 132}) {
        EXPECT_EQ(colors[index].value<QColor>(), shared::creatures::outfitColorToQColor(index)) << index;
    }
    EXPECT_EQ(colors[0].value<QColor>(), QColor(Qt::white));
}

} // namespace
