/*
 * Copies the server's two reports on unjustified points and PvP situations into the storage, which
 * then signals the change. The handler keeps no values itself and needs a storage that is not
 * null.
 */
#include "TUnjustifiedPointsProtocolMessageHandler.h"
#include "velmoprotobuf/server-messages.pb.h"
#include "creatures/TUnjustifiedPointsStorage.h"

namespace velmo::creatures {
namespace {

// Keeps the value modulo 256, without clamping: 255 stays 255, while 300 becomes 44.
quint8 lowByte(quint32 value)
{
    return static_cast<quint8>(value & 0xFFu);
}

} // namespace

TUnjustifiedPointsProtocolMessageHandler::TUnjustifiedPointsProtocolMessageHandler(
    std::shared_ptr<TUnjustifiedPointsStorage> pStorage)
    : m_pStorage(std::move(pStorage))
{
}

void TUnjustifiedPointsProtocolMessageHandler::handleUnjustifiedPoints(
    const protobuf::protocol::GameserverMessageUnjustifiedPoints &UnjustifiedPointsMessage)
{
    // Reading an unset nested message yields its default instance, so no presence check is needed.
    const auto &day = UnjustifiedPointsMessage.points_day();
    const auto &week = UnjustifiedPointsMessage.points_week();
    const auto &month = UnjustifiedPointsMessage.points_month();
    // One call passes all seven values, so the storage signals once per report.
    m_pStorage->setUnjustifiedPoints(lowByte(day.progress()), lowByte(day.full_kills_to_next_skull()),
                                     lowByte(week.progress()), lowByte(week.full_kills_to_next_skull()),
                                     lowByte(month.progress()), lowByte(month.full_kills_to_next_skull()),
                                     lowByte(UnjustifiedPointsMessage.skull_duration()));
}

void TUnjustifiedPointsProtocolMessageHandler::handlePvpSituations(
    const protobuf::protocol::GameserverMessagePvpSituations &PvpSituationsMessage)
{
    m_pStorage->setOpenPvpSituations(lowByte(PvpSituationsMessage.situation_count()));
}

} // namespace velmo::creatures
