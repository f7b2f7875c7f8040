/*
 * Checks both directions of an imbuing message handler: incoming protocol messages that fill a
 * storage and raise dialog requests, and an outgoing apply message built from plain arguments. The
 * fixture joins one handler to one storage and attaches signal spies before a test runs, so tests
 * call the handler directly and then compare the storage contents and signal counts. Signals are
 * emitted within those calls, so no event loop is needed.
 */
#include <memory>
#include <gtest/gtest.h>
#include <QSignalSpy>
#include "imbuing/TImbuingProtocolMessageHandler.h"
#include "imbuing/TImbuingStorage.h"

namespace velmo::imbuing {
namespace {

namespace proto = protobuf::protocol;

struct TSource
{
    quint32 m_TypeID;
    quint32 m_Count;
    const char *m_Name;
};

// Derives the values that vary from the id, so expectations can be worked out from it: id 4 gives
// the name "Imbuement 4", icon 104, premium only, 4000 gold and 2000 gold for protection. The
// remaining numbers are the same for each imbuement.
void fillImbuement(proto::ImbuementData &data, quint32 id, const char *category, std::initializer_list<TSource> sources = {})
{
    data.set_imbuement_id(id);
    data.set_name(std::string("Imbuement ") + std::to_string(id));
    data.set_description("Lasts a while");
    data.set_group(category);
    data.set_icon_id(id + 100);
    data.set_duration(72000);
    data.set_premium_only(id % 2 == 0);
    data.set_gold_cost(id * 1000);
    data.set_success_rate(35);
    data.set_protection_gold_cost(id * 500);
    for (const TSource &source : sources) {
        // The message owns the new entry, so filling it through the reference is enough.
        proto::ImbuementAstralSource &entry = *data.add_astral_sources();
        entry.mutable_object_type()->set_type_id(source.m_TypeID);
        entry.mutable_object_type()->set_count(source.m_Count);
        entry.set_name(source.m_Name);
    }
}

class TImbuingProtocolMessageHandlerTest : public ::testing::Test
{
protected:
    // Members are initialised in declaration order: the handler needs the storage, and the spies
    // need both.
    std::shared_ptr<TImbuingStorage> m_pStorage = std::make_shared<TImbuingStorage>();
    TImbuingProtocolMessageHandler m_Handler{m_pStorage};
    QSignalSpy m_DataChanged{m_pStorage.get(), &TImbuingStorage::imbuingDataChanged};
    QSignalSpy m_ShowRequested{&m_Handler, &TImbuingProtocolMessageHandler::requestShowOrRefreshImbuingDialog};
    QSignalSpy m_CloseRequested{&m_Handler, &TImbuingProtocolMessageHandler::requestCloseImbuingDialog};
    QSignalSpy m_ResultRequested{&m_Handler, &TImbuingProtocolMessageHandler::requestShowResultDialog};
};

TEST_F(TImbuingProtocolMessageHandlerTest, refreshShouldFillTheStorageInServerOrderAndAskForTheDialog)
{
    proto::GameserverMessageImbuingDialogRefresh refresh;
    refresh.set_type_id(3031);
    proto::ImbuementSlotData &occupied = *refresh.add_slots();
    occupied.set_occupied(true);
    // Id 7 differs from the offered imbuement's id 4, so mixing up slots and offers would show.
    fillImbuement(*occupied.mutable_imbuement(), 7, "Void", {{5810, 20, "Rope Belt"}});
    occupied.set_remaining_duration(3600);
    occupied.set_clearing_gold_cost(15000);
    // A free slot may still carry numbers; without an imbuement they mean nothing.
    proto::ImbuementSlotData &free = *refresh.add_slots();
    free.set_occupied(true);
    free.set_remaining_duration(99);
    free.set_clearing_gold_cost(42);
    fillImbuement(*refresh.add_imbuements(), 4, "Void", {{5810, 20, "Rope Belt"}, {5811, 15, "Silencer Claws"}});
    proto::InventoryTypeInfo &owned = *refresh.add_item_amounts();
    // The amounts are keyed by type id and counted separately from what an imbuement requires: 25
    // owned here against 20 needed.
    owned.set_type_id(5810);
    owned.set_count(25);

    m_Handler.handleImbuingDialogRefreshMessage(refresh);

    // The whole refresh announces itself once, not once for each list.
    EXPECT_EQ(m_DataChanged.count(), 1);
    EXPECT_EQ(m_ShowRequested.count(), 1);
    EXPECT_EQ(m_pStorage->getItemTypeID(), 3031);
    ASSERT_EQ(m_pStorage->getSlots().size(), 2u);
    const TImbuementSlotInfo &slot0 = m_pStorage->getSlots()[0];
    EXPECT_FALSE(slot0.m_IsEmpty);
    EXPECT_EQ(slot0.m_Imbuement.m_ImbuementID, 7u);
    EXPECT_EQ(slot0.m_RemainingTime, 3600u);
    EXPECT_EQ(slot0.m_ClearingGoldCost, 15000u);
    const TImbuementSlotInfo &slot1 = m_pStorage->getSlots()[1];
    // The slot counts as empty although its occupied flag was set, because it carries no
    // imbuement. The 99 and 42 sent with it are dropped to zero.
    EXPECT_TRUE(slot1.m_IsEmpty);
    EXPECT_EQ(slot1.m_Imbuement.m_ImbuementID, 0u);
    EXPECT_TRUE(slot1.m_Imbuement.m_Name.isEmpty());
    EXPECT_EQ(slot1.m_RemainingTime, 0u);
    EXPECT_EQ(slot1.m_ClearingGoldCost, 0u);

    ASSERT_EQ(m_pStorage->getImbuements().size(), 1u);
    const TImbuementInfo &offered = m_pStorage->getImbuements()[0];
    EXPECT_EQ(offered.m_Name, QStringLiteral("Imbuement 4"));
    EXPECT_EQ(offered.m_Description, QStringLiteral("Lasts a while"));
    EXPECT_EQ(offered.m_Category, QStringLiteral("Void"));
    EXPECT_EQ(offered.m_IconID, 104u);
    EXPECT_EQ(offered.m_Duration, 72000u);
    EXPECT_TRUE(offered.m_PremiumOnly);
    EXPECT_EQ(offered.m_GoldCost, 4000u);
    EXPECT_EQ(offered.m_ProtectionGoldCost, 2000u);
    // The message carries whole percent and the storage a fraction, so 35 becomes 0.35.
    EXPECT_DOUBLE_EQ(offered.m_SuccessRate, 0.35);
    ASSERT_EQ(offered.m_RequiredAstralSources.size(), 2u);
    // The second source is checked, which also shows that the order of the message is kept.
    EXPECT_EQ(offered.m_RequiredAstralSources[1].m_TypeID, 5811);
    EXPECT_EQ(offered.m_RequiredAstralSources[1].m_Count, 15);
    EXPECT_EQ(offered.m_RequiredAstralSources[1].m_Name, QStringLiteral("Silencer Claws"));
    ASSERT_EQ(m_pStorage->getOwnedAstralSources().size(), 1u);
    EXPECT_EQ(m_pStorage->getOwnedAstralSources()[0].m_Count, 25);
    // The owned amounts come without a name, so the field stays empty.
    EXPECT_TRUE(m_pStorage->getOwnedAstralSources()[0].m_Name.isEmpty());
}

TEST_F(TImbuingProtocolMessageHandlerTest, onlyTheShrineResultTypesShouldShowAResult)
{
    // Mixes accepted types with 4, 20 and 21, which must be ignored without a signal.
    for (int type : {0, 1, 2, 3, 4, 10, 11, 20, 21}) {
        proto::GameserverMessageShowMessageDialog message;
        // The wire byte is taken as it comes, so types outside the enumeration arrive too.
        message.set_dialog_type(static_cast<proto::EMessageDialogType>(type));
        // The text carries the type number, so the list of shown messages tells which types got
        // through.
        message.set_message("Result " + std::to_string(type));
        m_Handler.handleShowMessageDialogMessage(message);
    }

    QStringList shown;
    // The spy is a list with one argument list per emission, in order of emission.
    for (const QList<QVariant> &arguments : m_ResultRequested) {
        shown << arguments.at(0).toString();
    }
    EXPECT_EQ(shown, QStringList({"Result 0", "Result 1", "Result 2", "Result 3", "Result 10", "Result 11"}));
}

TEST_F(TImbuingProtocolMessageHandlerTest, closeAndDeathShouldCloseTheDialogAndKeepTheData)
{
    proto::GameserverMessageImbuingDialogRefresh refresh;
    refresh.set_type_id(3031);
    // An untouched slot is enough to see later whether the storage was cleared.
    refresh.add_slots();
    m_Handler.handleImbuingDialogRefreshMessage(refresh);

    m_Handler.handleCloseImbuingDialogMessage({});
    m_Handler.handleDeadMessage({});

    // Closing and dying each raise their own request, even if the dialog was already asked to
    // close.
    EXPECT_EQ(m_CloseRequested.count(), 2);
    EXPECT_EQ(m_pStorage->getSlots().size(), 1u);
}

TEST_F(TImbuingProtocolMessageHandlerTest, applyImbuementShouldFillEveryField)
{
    std::vector<proto::GameclientMessageApplyImbuement> sent;
    // The lambda copies each message, so its fields can be inspected after the signal has
    // returned.
    QObject::connect(&m_Handler, &TImbuingProtocolMessageHandler::sendApplyImbuement,
                     [&sent](const proto::GameclientMessageApplyImbuement &message) { sent.push_back(message); });

    // Slot and imbuement id differ, so swapped arguments would fail the checks.
    m_Handler.applyImbuement(2, 17, true);

    ASSERT_EQ(sent.size(), 1u);
    const proto::GameclientMessageApplyImbuement &message = sent[0];
    EXPECT_EQ(message.slot(), 2u);
    EXPECT_EQ(message.imbuement_id(), 17u);
    EXPECT_TRUE(message.use_protection_charm());
}

} // namespace
} // namespace velmo::imbuing
