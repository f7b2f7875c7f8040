/*
 * Converts protobuf quest messages into the quest log's own structs and moves them into the shared
 * storage. A quest log message carries ids, names and completion only, so storing it leaves the
 * lines without parts. A quest line message then fills the parts of one line, matched by quest id,
 * and so has to come after the log that names it.
 */
#include "TQuestLogProtocolMessageHandler.h"
#include <QLoggingCategory>
#include "questlog/TQuestLogStorage.h"

namespace velmo::questlog {
namespace {

Q_LOGGING_CATEGORY(lcQuestLog, "velmo.questlog")

QString fromUtf8(const std::string &text)
{
    // The length is passed along, so a zero byte inside the text does not cut it short.
    return QString::fromUtf8(text.data(), static_cast<int>(text.size()));
}

} // namespace

TQuestLogProtocolMessageHandler::TQuestLogProtocolMessageHandler(std::shared_ptr<TQuestLogStorage> pQuestLogStorage)
    : m_pQuestLogStorage(std::move(pQuestLogStorage))
{
}

TQuestLogProtocolMessageHandler::~TQuestLogProtocolMessageHandler() = default;

void TQuestLogProtocolMessageHandler::handleQuestLogMessage(
    const protobuf::protocol::GameserverMessageQuestLog &QuestLogMessage)
{
    std::vector<TQuestLine> questLines;
    questLines.reserve(static_cast<std::size_t>(QuestLogMessage.quest_lines_size()));
    for (const protobuf::protocol::QuestLine &line : QuestLogMessage.quest_lines()) {
        TQuestLine questLine;
        questLine.m_QuestLineId = static_cast<int>(line.quest_id());
        questLine.m_Name = fromUtf8(line.name());
        questLine.m_Completed = line.completed();
        questLines.push_back(std::move(questLine));
    }
    m_pQuestLogStorage->setQuestLines(std::move(questLines));
}

void TQuestLogProtocolMessageHandler::handleQuestLineMessage(
    const protobuf::protocol::GameserverMessageQuestLine &QuestLineMessage)
{
    std::vector<TQuestLinePart> parts;
    parts.reserve(static_cast<std::size_t>(QuestLineMessage.flags_size()));
    for (const protobuf::protocol::QuestFlag &flag : QuestLineMessage.flags()) {
        parts.push_back(TQuestLinePart{fromUtf8(flag.name()), fromUtf8(flag.description())});
    }
    const int questLineId = static_cast<int>(QuestLineMessage.quest_id());
    // An id the storage does not hold is no error: the storage stays as it was and only a debug
    // line is logged.
    if (!m_pQuestLogStorage->setQuestLineParts(questLineId, std::move(parts))) {
        qCDebug(lcQuestLog) << "dropped the parts of quest line" << questLineId << "that the quest log does not hold";
    }
}

} // namespace velmo::questlog
