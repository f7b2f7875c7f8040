/*
 * Checks the handler that turns general game messages from the server into settings, signals and
 * dialog requests, and the small holder for a temporary appearance. Fakes stand in for the speed
 * settings and the appearance factory, and each fake keeps what it was given. The fixture connects
 * its recorders once in the constructor, so a test sends a message and then compares the vectors
 * they filled. The handler carries state from one message to the next: a death changes how it
 * answers a later pending state until the player moves on.
 */
#include <stdexcept>
#include <vector>
#include <gtest/gtest.h>
#include <QSignalSpy>
#include "support/TManualClock.h"
#include "creatures/ICreatureMovementSpeedSettings.h"
#include "game/IDialogAppearanceInstance.h"
#include "game/IDialogAppearanceInstanceFactory.h"
#include "game/TGameProtocolMessageHandler.h"
#include "game/TTemporaryAppearanceInstanceHolder.h"

namespace velmo::game {
namespace {

namespace proto = protobuf::protocol;

// Carries a text that tells which factory method made it and from which values, so one string
// comparison checks both the choice of method and its arguments.
class TFakeInstance : public IDialogAppearanceInstance
{
public:
    explicit TFakeInstance(QString origin, quint32 count = 0) : m_Origin(std::move(origin)), m_Count(count) {}
    quint32 getCumulativeCount() const override { return m_Count; }
    // Read from the origin text, so the factory below has to begin the texts of its outfits with
    // this word.
    bool isOutfit() const override { return m_Origin.startsWith(QLatin1String("outfit")); }
    QString m_Origin;
    quint32 m_Count;
};

/// Makes instances that say how they were made; type 999 is unknown to it.
class TFakeFactory : public IDialogAppearanceInstanceFactory
{
public:
    std::shared_ptr<IDialogAppearanceInstance> createObjectInstance(quint16 TypeId, quint32 Data) override
    {
        return std::make_shared<TFakeInstance>(QStringLiteral("object %1").arg(TypeId), Data);
    }
    std::shared_ptr<IDialogAppearanceInstance> createInstance(const proto::AppearanceInstance &Instance,
                                                              qint64 StartTime) override
    {
        // A null result lets a test see what becomes of a list entry whose object cannot be made.
        if (Instance.type_id() == 999) {
            return nullptr;
        }
        // The extra byte becomes the count, from which the count text of an inspected object is
        // checked.
        return std::make_shared<TFakeInstance>(
            QStringLiteral("instance %1 at %2").arg(Instance.type_id()).arg(StartTime), Instance.extra_byte());
    }
    std::shared_ptr<IDialogAppearanceInstance> createOutfitInstanceFromProtobuf(const proto::Outfit &Outfit,
                                                                                quint8 Direction) override
    {
        return std::make_shared<TFakeInstance>(
            QStringLiteral("outfit %1 facing %2").arg(Outfit.outfit_type_id()).arg(Direction));
    }
};

// Stores the last formula and beat duration it was given, in place of applying them to creatures.
class TRecordingSpeedSettings : public creatures::ICreatureMovementSpeedSettings
{
public:
    void setFormula(double A, double B, double C) override { m_Formula = {A, B, C}; }
    void setBeatDuration(quint16 BeatDuration) override { m_BeatDuration = BeatDuration; }
    std::vector<double> m_Formula;
    // Wider than the 16-bit parameter and initially -1, a value the setter cannot store, so a
    // missing call shows.
    int m_BeatDuration = -1;
};

// Gives "none" for an empty pointer, because dynamic_cast of a null pointer yields null; tests can
// so compare entries with and without an instance in the same way.
QString originOf(const TInspectObjectData &data)
{
    const auto *pInstance = dynamic_cast<const TFakeInstance *>(data.m_pAppearanceInstance.get());
    return pInstance ? pInstance->m_Origin : QStringLiteral("none");
}

class TGameProtocolMessageHandlerTest : public ::testing::Test
{
protected:
    TGameProtocolMessageHandlerTest()
    {
        // Enter world and the disconnect expectation share one vector so that their order can be
        // compared; deaths and inspection lists go into vectors of their own.
        QObject::connect(&m_Handler, &TGameProtocolMessageHandler::sendEnterWorldMessage, &m_Handler,
                         [this](const proto::GameclientMessageEnterWorld &) { m_Events.push_back("enter world"); });
        QObject::connect(&m_Handler, &TGameProtocolMessageHandler::expectDisconnect, &m_Handler,
                         [this](bool expected) { m_Events.push_back(expected ? "expect disconnect" : "expect none"); });
        QObject::connect(&m_Handler, &TGameProtocolMessageHandler::requestOpenDeathDialog, &m_Handler,
                         [this](EDeathType type, TFairFightFactor factor) {
                             m_Deaths.push_back({type, factor});
                         });
        QObject::connect(&m_Handler, &TGameProtocolMessageHandler::requestOpenInspectObjectDialog, &m_Handler,
                         [this](std::vector<TInspectObjectData> list) { m_ObjectLists.push_back(list); });
        QObject::connect(&m_Handler, &TGameProtocolMessageHandler::requestOpenInspectPlayerDialog, &m_Handler,
                         [this](std::vector<TInspectObjectData> list) { m_PlayerLists.push_back(list); });
    }
    // Sends a death message; a negative factor leaves the field unset, which is a different case
    // from a factor of 0. The type is an int so that a test can also pass a value without a named
    // kind.
    void die(int deathType, int fairFightFactor = -1)
    {
        proto::GameserverMessageDead message;
        message.set_death_type(static_cast<proto::EDeathKind>(deathType));
        if (fairFightFactor >= 0) {
            message.set_fair_fight_factor(static_cast<quint32>(fairFightFactor));
        }
        m_Handler.handleDeadMessage(message);
    }

    std::shared_ptr<TRecordingSpeedSettings> m_pSpeedSettings = std::make_shared<TRecordingSpeedSettings>();
    std::shared_ptr<testsupport::TManualClock> m_pClock = std::make_shared<testsupport::TManualClock>();
    // Uses the two pointers above in its initialiser, so it has to stay declared after them.
    TGameProtocolMessageHandler m_Handler{m_pSpeedSettings, std::make_shared<TFakeFactory>(), m_pClock};
    std::vector<std::string> m_Events;
    std::vector<std::pair<EDeathType, TFairFightFactor>> m_Deaths;
    std::vector<std::vector<TInspectObjectData>> m_ObjectLists;
    std::vector<std::vector<TInspectObjectData>> m_PlayerLists;
};

TEST_F(TGameProtocolMessageHandlerTest, loginShouldSetTheSpeedFormulaThenAnnounceItsSettings)
{
    std::vector<std::string> order;
    QObject::connect(&m_Handler, &TGameProtocolMessageHandler::settingHintsFromServer, &m_Handler,
                     [&order](bool can) { order.push_back(can ? "pvp frame yes" : "pvp frame no"); });
    QObject::connect(&m_Handler, &TGameProtocolMessageHandler::canReportBugsSettingReceived, &m_Handler,
                     [&order](bool can) { order.push_back(can ? "bugs yes" : "bugs no"); });
    QObject::connect(&m_Handler, &TGameProtocolMessageHandler::loginSuccess, &m_Handler,
                     [&order] { order.push_back("login"); });
    proto::GameserverMessageLoginSuccess message;
    message.set_speed_formula_a(857.36);
    message.set_speed_formula_b(261.29);
    message.set_speed_formula_c(-4795.01);
    // 65586 does not fit the setter's 16 bits; 65586 - 65536 leaves 50.
    message.set_beat_duration(65536 + 50);
    message.set_can_report_bugs(true);
    m_Handler.handleLoginSuccessMessage(message);

    EXPECT_EQ(m_pSpeedSettings->m_Formula, (std::vector<double>{857.36, 261.29, -4795.01}));
    EXPECT_EQ(m_pSpeedSettings->m_BeatDuration, 50) << "16 bits";
    // The login signal comes last, so its listeners find both settings already announced. The
    // frame setting was not set in the message and arrives as false.
    EXPECT_EQ(order, (std::vector<std::string>{"pvp frame no", "bugs yes", "login"}));
}

TEST_F(TGameProtocolMessageHandlerTest, deathKindAndFactorShouldChooseTheDialog)
{
    struct TDeathCase
    {
        int m_DeathType;
        int m_FairFightFactor; // -1 absent
        EDeathType m_Type;
        TFairFightFactor m_Factor;
    };
    // The factor matters for type 0 and the unknown type 7: from 0 to 99 it makes the death unfair
    // and is passed on, while 100, 250 or an absent factor makes it regular with 0. Absent is not
    // the same as 0, as the first and fifth rows show. Types 1 and 2 ignore the 50 they are given
    // and report 0.
    const TDeathCase cases[] = {{0, -1, DeathTypeRegular, 0},   {0, 100, DeathTypeRegular, 0},
                                {0, 250, DeathTypeRegular, 0},  {0, 99, DeathTypeUnfair, 99},
                                {0, 0, DeathTypeUnfair, 0},     {1, 50, DeathTypeAdventurersBlessing, 0},
                                {2, 50, DeathTypeNoPenalty, 0}, {7, 40, DeathTypeUnfair, 40}};
    for (const TDeathCase &death : cases) {
        // Both vectors are emptied for each row, so the checks below count what this one death
        // caused.
        m_Deaths.clear();
        m_Events.clear();
        die(death.m_DeathType, death.m_FairFightFactor);
        ASSERT_EQ(m_Deaths.size(), 1u);
        EXPECT_EQ(m_Deaths[0].first, death.m_Type) << death.m_DeathType << " " << death.m_FairFightFactor;
        EXPECT_EQ(m_Deaths[0].second, death.m_Factor) << death.m_DeathType << " " << death.m_FairFightFactor;
        EXPECT_EQ(m_Events, std::vector<std::string>{"expect disconnect"}) << "before the dialog";
    }
}

TEST_F(TGameProtocolMessageHandlerTest, pendingStateAfterADeathShouldWaitForThePlayer)
{
    const proto::GameserverMessagePendingStateEntered pending;
    // With no death before it, the pending state is answered at once: the disconnect is no longer
    // expected, then the world is entered.
    m_Handler.handlePendingStateEnteredMessage(pending);
    EXPECT_EQ(m_Events, (std::vector<std::string>{"expect none", "enter world"}));

    die(0);
    // Drops the events so far, including the "expect disconnect" that the death itself caused.
    m_Events.clear();
    m_Handler.handlePendingStateEnteredMessage(pending);
    m_Handler.handlePendingStateEnteredMessage(pending);
    EXPECT_TRUE(m_Events.empty()) << "the death dialog is open";

    // Stands for the player leaving the death dialog. Two pending states were held back, yet one
    // answer goes out, and the waiting state ends with it.
    m_Handler.emitSendEnterWorldMessage();
    EXPECT_EQ(m_Events, (std::vector<std::string>{"expect none", "enter world"})) << "at once";
    m_Handler.handlePendingStateEnteredMessage(pending);
    // Two events from the player's answer and two from this message.
    EXPECT_EQ(m_Events.size(), 4u) << "answered again";
}

TEST_F(TGameProtocolMessageHandlerTest, inspectionListShouldDescribeEachEntryAndOpenItsDialog)
{
    // The time appears in the origin text of the first entry, which shows that the handler passed
    // the clock's time as the start time.
    m_pClock->setMilliseconds(4242);
    proto::GameserverMessageInspectionList message;
    message.set_list_type(proto::EInspectionKind_Objects);
    proto::InspectObjectInformation *stack = message.add_entries();
    stack->set_name("gold coins \xc3\xa9");
    stack->mutable_object()->set_type_id(3031);
    stack->mutable_object()->set_extra_byte(100);
    stack->add_imbuement_icon_ids(12);
    stack->add_imbuement_icon_ids(7);
    proto::KeyValuePair *detail = stack->add_details();
    detail->set_key("Weight");
    detail->set_value("1.00 oz");
    proto::InspectObjectInformation *single = message.add_entries();
    // Same object type as the stack but with a count of 1, the edge at which the count text stays
    // empty.
    single->mutable_object()->set_type_id(3031);
    single->mutable_object()->set_extra_byte(1);
    single->set_inventory_slot(proto::EInventorySlot_13);
    proto::InspectObjectInformation *player = message.add_entries();
    // Type 0 is set explicitly, so the object field is present and the handler has to look at the
    // type before it turns to the outfit.
    player->mutable_object()->set_type_id(0);
    player->mutable_outfit()->set_outfit_type_id(128);
    // The factory returns null for this one, while the next entry has neither object nor outfit.
    // Both must keep their place in the list with an empty instance.
    message.add_entries()->mutable_object()->set_type_id(999);
    message.add_entries();
    m_Handler.handleInspectionListMessage(message);

    ASSERT_EQ(m_ObjectLists.size(), 1u);
    EXPECT_TRUE(m_PlayerLists.empty());
    const std::vector<TInspectObjectData> &list = m_ObjectLists[0];
    ASSERT_EQ(list.size(), 5u);
    EXPECT_EQ(list[0].m_Name, QString::fromUtf8("gold coins \xc3\xa9"));
    EXPECT_EQ(originOf(list[0]), "instance 3031 at 4242");
    EXPECT_EQ(list[0].m_CountText, "100");
    // The value for an entry whose slot field is not set; it lies outside the slots a message may
    // name.
    EXPECT_EQ(list[0].m_InventorySlot, 99) << "not worn";
    EXPECT_EQ(list[0].m_ImbuementIconIds, (std::vector<int>{12, 7}));
    EXPECT_EQ(list[0].m_Details, (std::vector<std::pair<QString, QString>>{{"Weight", "1.00 oz"}}));
    EXPECT_EQ(list[1].m_CountText, "") << "a count of one is not shown";
    EXPECT_EQ(list[1].m_InventorySlot, 13);
    EXPECT_EQ(originOf(list[2]), "outfit 128 facing 2") << "an object of type 0 stands for none";
    EXPECT_EQ(originOf(list[3]), "none") << "unknown to the catalogue";
    EXPECT_EQ(originOf(list[4]), "none");

    // Only the list type changes, so the same entries now have to arrive through the other signal.
    message.set_list_type(proto::EInspectionKind_Player);
    m_Handler.handleInspectionListMessage(message);
    EXPECT_EQ(m_PlayerLists.size(), 1u);
    m_Handler.handleInspectionListMessage(proto::GameserverMessageInspectionList());
    // One object list and one player list from before; the message without entries adds none.
    EXPECT_EQ(m_ObjectLists.size() + m_PlayerLists.size(), 2u) << "an empty list opens nothing";
}

TEST_F(TGameProtocolMessageHandlerTest, inspectionListWithAnInvalidSlotShouldOpenNothing)
{
    // Both values are refused, 14 being the first one after the slot 13 accepted above.
    for (const int slot : {0, 14}) {
        proto::GameserverMessageInspectionList message;
        // A valid entry comes first, so the test also shows that no partial list is announced when
        // a later entry fails.
        message.add_entries()->set_name("ring");
        message.add_entries()->set_inventory_slot(static_cast<proto::EInventorySlot>(slot));
        try {
            m_Handler.handleInspectionListMessage(message);
            // Reached just when nothing was thrown. Another exception type would leave the test
            // body and fail it there.
            ADD_FAILURE() << slot << " accepted";
        } catch (const std::runtime_error &error) {
            EXPECT_STREQ(error.what(), "unhandled enum value");
        }
    }
    EXPECT_TRUE(m_ObjectLists.empty());
}

TEST(TTemporaryAppearanceInstanceHolderTest, holderShouldKeepTheLastObjectMade)
{
    TTemporaryAppearanceInstanceHolder holder(std::make_shared<TFakeFactory>());
    EXPECT_EQ(holder.getTemporaryAppearance(), nullptr);
    holder.setTemporaryAppearance(3031, 25);
    holder.setTemporaryAppearance(3035, 7);
    // The raw pointer outlives the expression that fetched it, which relies on the holder keeping
    // the object. The cast gives null for an empty holder, and the next line stops on that.
    const auto *pInstance = dynamic_cast<const TFakeInstance *>(holder.getTemporaryAppearance().get());
    ASSERT_NE(pInstance, nullptr);
    EXPECT_EQ(pInstance->m_Origin, "object 3035");
    EXPECT_EQ(pInstance->m_Count, 7u);

    TTemporaryAppearanceInstanceHolder withoutFactory(nullptr);
    // Without a factory the call has nothing to make an object with; it must leave the holder
    // empty and not fail.
    withoutFactory.setTemporaryAppearance(3031, 25);
    EXPECT_EQ(withoutFactory.getTemporaryAppearance(), nullptr);
}

} // namespace
} // namespace velmo::game
