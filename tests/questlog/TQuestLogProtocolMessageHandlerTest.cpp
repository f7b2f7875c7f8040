/*
 * Feeds hand-built messages to the handler and checks what ends up in the storage and which change
 * signals it emits. A quest log message replaces the whole list of lines, and a quest line message
 * then fills the parts of one line already in that list, so the order of the two matters. The
 * handler and the signal spies share one storage.
 */
#include <memory>
#include <gtest/gtest.h>
#include <QSignalSpy>
#include "questlog/TQuestLogProtocolMessageHandler.h"
#include "questlog/TQuestLogStorage.h"

namespace velmo::questlog {
namespace {

namespace proto = protobuf::protocol;

struct TLine
{
    quint32 m_Id;
    const char *m_Name;
    bool m_Completed;
};

proto::GameserverMessageQuestLog questLog(std::initializer_list<TLine> lines)
{
    proto::GameserverMessageQuestLog message;
    for (const TLine &line : lines) {
        // The message owns the new entry and keeps entries in the order they were added, which is
        // the server order the first test relies on.
        proto::QuestLine &entry = *message.add_quest_lines();
        entry.set_quest_id(line.m_Id);
        entry.set_name(line.m_Name);
        entry.set_completed(line.m_Completed);
    }
    return message;
}

proto::GameserverMessageQuestLine questLine(quint32 id, std::initializer_list<std::pair<const char *, const char *>> flags)
{
    proto::GameserverMessageQuestLine message;
    message.set_quest_id(id);
    for (const auto &[name, description] : flags) {
        proto::QuestFlag &flag = *message.add_flags();
        flag.set_name(name);
        flag.set_description(description);
    }
    return message;
}

class TQuestLogProtocolMessageHandlerTest : public ::testing::Test
{
protected:
    // Declared first because the handler and both spies are initialised from it. The spies listen
    // from the start, so their counts cover each message of a test.
    std::shared_ptr<TQuestLogStorage> m_pStorage = std::make_shared<TQuestLogStorage>();
    TQuestLogProtocolMessageHandler m_Handler{m_pStorage};
    QSignalSpy m_LinesChanged{m_pStorage.get(), &TQuestLogStorage::questLinesChanged};
    QSignalSpy m_PartsChanged{m_pStorage.get(), &TQuestLogStorage::questLinePartsChanged};
};

TEST_F(TQuestLogProtocolMessageHandlerTest, questLogShouldReplaceTheQuestLinesInServerOrder)
{
    // Ids and names both come in descending order, so a storage that sorted by either would fail
    // the checks below.
    m_Handler.handleQuestLogMessage(questLog({{7, "Zirkon Mine", false}, {3, "Gr\xc3\xbcnwald", true}}));

    ASSERT_EQ(m_LinesChanged.count(), 1);
    const std::vector<TQuestLine> lines = m_pStorage->getQuestLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].m_QuestLineId, 7);
    EXPECT_EQ(lines[0].m_Name, QStringLiteral("Zirkon Mine"));
    EXPECT_FALSE(lines[0].m_Completed);
    EXPECT_EQ(lines[1].m_QuestLineId, 3);
    EXPECT_EQ(lines[1].m_Name, QString::fromUtf8("Gr\xc3\xbcnwald")) << "names arrive as UTF-8";
    EXPECT_TRUE(lines[1].m_Completed);
    EXPECT_TRUE(lines[0].m_Parts.empty());

    m_Handler.handleQuestLogMessage(questLog({}));
    EXPECT_EQ(m_LinesChanged.count(), 2);
    EXPECT_TRUE(m_pStorage->getQuestLines().empty());
}

TEST_F(TQuestLogProtocolMessageHandlerTest, questLineShouldFillThePartsOfTheFirstLineWithItsId)
{
    // Id 2 occurs twice, so the next message has two candidates; the names B and B again tell
    // which one was filled.
    m_Handler.handleQuestLogMessage(questLog({{1, "A", false}, {2, "B", false}, {2, "B again", true}}));
    m_Handler.handleQuestLineMessage(questLine(2, {{"first", "go north"}, {"second", "come back"}}));

    ASSERT_EQ(m_PartsChanged.count(), 1);
    const auto announced = m_PartsChanged.at(0).at(0).value<TQuestLine>();
    EXPECT_EQ(announced.m_QuestLineId, 2);
    EXPECT_EQ(announced.m_Name, QStringLiteral("B"));
    const std::vector<TQuestLinePart> expected{{"first", "go north"}, {"second", "come back"}};
    EXPECT_EQ(announced.m_Parts, expected);

    const std::vector<TQuestLine> lines = m_pStorage->getQuestLines();
    EXPECT_TRUE(lines[0].m_Parts.empty());
    EXPECT_EQ(lines[1].m_Parts, expected);
    EXPECT_TRUE(lines[2].m_Parts.empty()) << "only the first line with the id takes the parts";
    EXPECT_EQ(m_LinesChanged.count(), 1) << "parts do not rebuild the quest line list";
}

TEST_F(TQuestLogProtocolMessageHandlerTest, questLineOfAnUnknownIdShouldBeDroppedWithoutASignal)
{
    // Sent once with an empty list and once with a list that lacks id 5, since the lookup has to
    // fail cleanly in both cases.
    m_Handler.handleQuestLineMessage(questLine(5, {{"lost", "nothing to attach to"}}));
    m_Handler.handleQuestLogMessage(questLog({{4, "Known", false}}));
    m_Handler.handleQuestLineMessage(questLine(5, {{"lost", "still nothing"}}));

    EXPECT_EQ(m_PartsChanged.count(), 0);
    EXPECT_TRUE(m_pStorage->getQuestLines()[0].m_Parts.empty());
}

TEST_F(TQuestLogProtocolMessageHandlerTest, newQuestLogAndClearingShouldDropThePartsFetchedBefore)
{
    m_Handler.handleQuestLogMessage(questLog({{9, "Tower", false}}));
    m_Handler.handleQuestLineMessage(questLine(9, {{"top", "climb"}}));
    ASSERT_EQ(m_pStorage->getQuestLines()[0].m_Parts.size(), 1u);

    // Same id 9 as before, yet the parts do not carry over: the line is rebuilt from the message,
    // which has none.
    m_Handler.handleQuestLogMessage(questLog({{9, "Tower", true}}));
    ASSERT_EQ(m_pStorage->getQuestLines().size(), 1u);
    EXPECT_TRUE(m_pStorage->getQuestLines()[0].m_Parts.empty());
    EXPECT_TRUE(m_pStorage->getQuestLines()[0].m_Completed);

    m_pStorage->clearQuestLines();
    // Two quest logs and the clearing make three; the parts message adds nothing to this count.
    EXPECT_EQ(m_LinesChanged.count(), 3);
    EXPECT_TRUE(m_pStorage->getQuestLines().empty());
    m_Handler.handleQuestLineMessage(questLine(9, {{"top", "climb"}}));
    EXPECT_EQ(m_PartsChanged.count(), 1) << "only the parts sent before the clearing";
}

} // namespace
} // namespace velmo::questlog
