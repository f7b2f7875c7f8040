/*
 * Drives the two report handlers through their public methods and checks the protobuf messages
 * they emit as Qt signals. Each fixture connects a lambda to the handler's signal in SetUp and
 * stores what arrives in m_Sent, so a test calls a report method and then reads the stored
 * messages. The rule violation tests also pass server messages in and count the confirmation
 * signals that come out. Numbers outside the accepted enum ranges must end in
 * std::invalid_argument before a message is emitted or a comment is set.
 */
#include <stdexcept>
#include <vector>
#include <gtest/gtest.h>
#include "reporting/TBugReportProtocolMessageHandler.h"
#include "reporting/TRuleViolationProtocolMessageHandler.h"
using namespace velmo;
using namespace velmo::reporting;
using protobuf::protocol::GameclientMessageBugReport;
using protobuf::protocol::GameclientMessageRuleViolationReport;

namespace {

class TRuleViolationProtocolMessageHandlerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The handler is its own context object, so sender and receiver share a thread and the
        // lambda runs inside the emit. m_Sent is therefore filled when reportRuleViolation
        // returns, and no event loop is needed.
        QObject::connect(&m_Handler, &TRuleViolationProtocolMessageHandler::sendRuleViolationReport, &m_Handler,
                         [this](const GameclientMessageRuleViolationReport &message) { m_Sent.push_back(message); });
        QObject::connect(&m_Handler, &TRuleViolationProtocolMessageHandler::ruleViolationReportConfirmed, &m_Handler,
                         [this] { ++m_Confirmations; });
    }

    TRuleViolationProtocolMessageHandler m_Handler;
    std::vector<GameclientMessageRuleViolationReport> m_Sent;
    int m_Confirmations = 0;
};

TEST_F(TRuleViolationProtocolMessageHandlerTest, ReportCarriesEverySixFieldsAsGiven)
{
    // The id 4000000000 lies above 2147483647, so a detour through a signed 32-bit integer would
    // show up in the check below.
    m_Handler.reportRuleViolation(1, 7, QStringLiteral("Zoë"), QStringLiteral("spam again"),
                                  QStringLiteral("buy gold"), 4000000000u);
    ASSERT_EQ(m_Sent.size(), 1u);
    const GameclientMessageRuleViolationReport &report = m_Sent[0];
    EXPECT_EQ(report.report_type(), protobuf::protocol::ERuleViolationReportType_Statement);
    EXPECT_EQ(report.reason(), 7u);
    EXPECT_EQ(QString::fromStdString(report.character_name()), QStringLiteral("Zoë")); // UTF-8 both ways
    EXPECT_EQ(report.comment(), "spam again");
    EXPECT_EQ(report.detail_text(), "buy gold");
    EXPECT_EQ(report.chat_message_id(), 4000000000u);

    // A name report has no statement, yet the id is present (0) for the wire writer to skip.
    m_Handler.reportRuleViolation(0, 0, QStringLiteral("Abc"), QString(), QString(), 0);
    ASSERT_EQ(m_Sent.size(), 2u);
    EXPECT_TRUE(m_Sent[1].has_chat_message_id());
    EXPECT_EQ(m_Sent[1].chat_message_id(), 0u);
    // A null QString still sets the field, so presence and emptiness are separate things here.
    EXPECT_TRUE(m_Sent[1].has_detail_text());
}

TEST_F(TRuleViolationProtocolMessageHandlerTest, OutOfRangeTypeOrReasonIsRefusedBeforeSending)
{
    struct TCase
    {
        int m_ReportType;
        int m_Reason;
        bool m_Accepted;
    };
    // Types 0 to 2 and reasons 0 to 20 pass, and each refused row breaks just one of the two
    // bounds. The pair is not cross-checked: type 2 with reason 20 is accepted although the reason
    // list for type 2 offers only 13.
    const TCase cases[] = {{0, 0, true},  {2, 20, true},  {3, 0, false}, {-1, 0, false},
                           {0, -1, false}, {1, 21, false}, {2, 13, true}};
    for (const TCase &reportCase : cases) {
        // The cases share one handler, so the messages of the previous case must go before the
        // size is checked.
        m_Sent.clear();
        const auto report = [&] {
            m_Handler.reportRuleViolation(reportCase.m_ReportType, reportCase.m_Reason, QStringLiteral("A"), QString(),
                                          QString(), 0);
        };
        if (reportCase.m_Accepted) {
            EXPECT_NO_THROW(report());
            EXPECT_EQ(m_Sent.size(), 1u);
            continue;
        }
        try {
            report();
            // This failure is not fatal, so the remaining cases still run.
            ADD_FAILURE() << "type " << reportCase.m_ReportType << " reason " << reportCase.m_Reason << " accepted";
        } catch (const std::invalid_argument &error) {
            EXPECT_STREQ(error.what(), "Invalid enum value");
        }
        // The check has to come before the signal; a throw after the emit would leave a message
        // here.
        EXPECT_TRUE(m_Sent.empty());
    }
}

TEST_F(TRuleViolationProtocolMessageHandlerTest, OnlyMode38ConfirmsAReport)
{
    protobuf::protocol::GameserverMessageMessage message;
    // 37 and 39 are the direct neighbours of the confirming mode, which catches a range test in
    // place of an equality test.
    for (const int mode : {17, 37, 39}) {
        message.set_mode(static_cast<protobuf::protocol::EMessageMode>(mode));
        m_Handler.handleMessageMessage(message);
    }
    EXPECT_EQ(m_Confirmations, 0);
    message.set_mode(static_cast<protobuf::protocol::EMessageMode>(38));
    m_Handler.handleMessageMessage(message);
    EXPECT_EQ(m_Confirmations, 1);
}

class TBugReportProtocolMessageHandlerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QObject::connect(&m_Handler, &TBugReportProtocolMessageHandler::sendBugReport, &m_Handler,
                         [this](const GameclientMessageBugReport &message) { m_Sent.push_back(message); });
    }

    TBugReportProtocolMessageHandler m_Handler;
    std::vector<GameclientMessageBugReport> m_Sent;
};

TEST_F(TBugReportProtocolMessageHandlerTest, MapBugCarriesTheCoordinateAndTypoTheSpeakerFirst)
{
    // x and y differ by one so that swapped coordinates are noticed.
    m_Handler.reportMapBug(QStringLiteral("wall gap"), worldmap::TWorldMapCoordinate(32000, 31999, 7));
    // The speaker lands in typo().typo() and the spoken text in typo().correction(). Both are
    // strings, so the compiler would not notice an exchange.
    m_Handler.reportTypo(QStringLiteral("typo"), QStringLiteral("Old Man"), QStringLiteral("Welcom, traveller"));
    ASSERT_EQ(m_Sent.size(), 2u);

    const GameclientMessageBugReport &map = m_Sent[0];
    EXPECT_EQ(map.category(), protobuf::protocol::EBugReportCategory_Map);
    EXPECT_EQ(map.comment(), "wall gap");
    // Reading an unset submessage yields a default instance with zeros, so presence is asserted
    // before the values.
    ASSERT_TRUE(map.has_position());
    EXPECT_EQ(map.position().x(), 32000u);
    EXPECT_EQ(map.position().y(), 31999u);
    EXPECT_EQ(map.position().z(), 7u);

    const GameclientMessageBugReport &typo = m_Sent[1];
    EXPECT_EQ(typo.category(), protobuf::protocol::EBugReportCategory_Typo);
    EXPECT_EQ(typo.comment(), "typo");
    ASSERT_TRUE(typo.has_typo());
    EXPECT_EQ(typo.typo().typo(), "Old Man");
    EXPECT_EQ(typo.typo().correction(), "Welcom, traveller");
}

TEST(SetBugReportCategoryAndCommentTest, AcceptsTheFourCategoriesOnly)
{
    for (int category = 0; category <= 3; ++category) {
        GameclientMessageBugReport message;
        // The two-byte letter shows that the comment is stored as UTF-8.
        setBugReportCategoryAndComment(message, category, QStringLiteral("é"));
        EXPECT_EQ(static_cast<int>(message.category()), category);
        EXPECT_EQ(QString::fromStdString(message.comment()), QStringLiteral("é"));
    }
    // These are the values just outside 0 to 3 on either side.
    for (const int category : {-1, 4}) {
        GameclientMessageBugReport message;
        try {
            setBugReportCategoryAndComment(message, category, QStringLiteral("x"));
            ADD_FAILURE() << "category " << category << " accepted";
        } catch (const std::invalid_argument &error) {
            EXPECT_STREQ(error.what(), "Invalid enum value");
        }
        // The category is checked before the comment is written, so a refused call leaves the
        // comment unset.
        EXPECT_FALSE(message.has_comment());
    }
}

} // namespace
