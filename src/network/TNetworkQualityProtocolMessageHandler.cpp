#include "TNetworkQualityProtocolMessageHandler.h"
#include <algorithm>
#include "shared/IClockService.h"

namespace velmo::network {
namespace {

namespace proto = velmo::protobuf::protocol;

constexpr qint64 PingInterval = 5000;
constexpr qint64 QuietTimeAfterPingBack = 15000;
constexpr qint64 TimeoutSpan = 3 * PingInterval;
constexpr unsigned MaximumPendingPings = 3;

/// The ping base is "never" until the login success; adding to it must not wrap round to a
/// time long past.
qint64 later(qint64 time, qint64 span)
{
    return time > std::numeric_limits<qint64>::max() - span ? std::numeric_limits<qint64>::max() : time + span;
}

} // namespace

TNetworkQualityProtocolMessageHandler::TNetworkQualityProtocolMessageHandler(
    std::shared_ptr<shared::IClockService> clock)
    : m_pClock(std::move(clock))
{
}

TNetworkQualityProtocolMessageHandler::~TNetworkQualityProtocolMessageHandler() = default;

qint64 TNetworkQualityProtocolMessageHandler::now() const
{
    return m_pClock->getMilliseconds().count();
}

void TNetworkQualityProtocolMessageHandler::checkPingTimeout()
{
    const qint64 time = now();
    if (m_PendingPings < MaximumPendingPings && time >= later(m_PingBase, m_PendingPings * PingInterval)) {
        m_Deadline = later(m_PingBase, TimeoutSpan);
        ++m_PendingPings;
        if (!ping(time, false)) {
            // The connection is kept alive whatever else was pinged: this one goes out all the
            // same, and its answer is told from the others by its place among them.
            pingBehindTheOthers(time);
        }
    }
    if (time >= m_Deadline && !m_TimedOut) {
        m_TimedOut = true;
        Q_EMIT pingTimeoutOccurred();
    }
}

void TNetworkQualityProtocolMessageHandler::handleMessage(std::shared_ptr<proto::GameserverMessage> message)
{
    if (!message) {
        return;
    }
    const qint64 time = now();
    const bool isPing = message->HasExtension(proto::GameserverMessagePing::payload) ||
                        message->HasExtension(proto::GameserverMessagePingBack::payload);
    // Game traffic shows the server is alive, but only a ping-back proves it answers: the
    // next ping comes sooner, not later.
    if (!isPing && time < m_PingBase) {
        m_PingBase = std::min(m_PingBase, later(time, PingInterval));
        m_PendingPings = 0;
        m_Deadline = later(m_PingBase, TimeoutSpan);
    }
    if (m_TimedOut) {
        m_TimedOut = false;
        Q_EMIT pingTimeoutRecovered();
    }
}

void TNetworkQualityProtocolMessageHandler::handleLoginSuccessMessage(const proto::GameserverMessageLoginSuccess &)
{
    const qint64 time = now();
    m_PendingPings = 0;
    // Pings of a connection before are answered on it, if at all.
    m_OutstandingPings.clear();
    m_AnswersOfEndedPings = 0;
    m_AnswersOfPingsBehind = 0;
    m_RoundTripTime = 0;
    m_PingBase = time;
    m_Deadline = later(time, TimeoutSpan);
    m_TimedOut = false;
}

void TNetworkQualityProtocolMessageHandler::handlePingMessage(const proto::GameserverMessagePing &)
{
    requestPingBack();
}

void TNetworkQualityProtocolMessageHandler::handlePingBackMessage(const proto::GameserverMessagePingBack &)
{
    const qint64 time = now();
    m_PingBase = later(time, QuietTimeAfterPingBack);
    m_Deadline = later(m_PingBase, TimeoutSpan);
    m_PendingPings = m_PendingPings <= 1 ? 0 : m_PendingPings - 1;
    if (m_AnswersOfPingsBehind > 0) {
        // The answer of a ping sent right behind the one answered before.
        --m_AnswersOfPingsBehind;
        return;
    }
    if (m_AnswersOfEndedPings > 0 && time <= m_EndedPingsAnsweredUntil) {
        // The answer of a ping the answer before ended, held up with it.
        --m_AnswersOfEndedPings;
        return;
    }
    m_AnswersOfEndedPings = 0;
    if (m_OutstandingPings.empty()) {
        return; // no ping of ours: no sample
    }
    const TPing answered = m_OutstandingPings.front();
    m_OutstandingPings.pop_front();
    const qint64 sentAt = answered.m_SentAt;
    // Where this one is never answered, the answer is the first of those behind it.
    qint64 endsUpTo = answered.m_LastBehindAt;
    m_AnswersOfPingsBehind = answered.m_PingsBehind;
    while (!m_OutstandingPings.empty() && m_OutstandingPings.front().m_OverUnanswered) {
        // Sent because this one looked lost: the answer may be that one's. Where it is not, that
        // one's answer comes as much later as it went out later, or with this one after a stall.
        const TPing ended = m_OutstandingPings.front();
        m_OutstandingPings.pop_front();
        endsUpTo = ended.m_LastBehindAt;
        m_AnswersOfPingsBehind += ended.m_PingsBehind;
        ++m_AnswersOfEndedPings;
        m_LastEndedPingSentAt = ended.m_SentAt;
        m_EndedPingsAnsweredUntil = time + (ended.m_SentAt - sentAt) + AnswersTogetherWithin;
    }
    if (endsUpTo == sentAt && m_OutstandingPings.empty()) {
        // The only ping on its way: the answer is surely its own.
        m_RoundTripTime = time - sentAt;
    }
    Q_EMIT pingAnswered(shared::TMilliseconds(sentAt), shared::TMilliseconds(endsUpTo));
}

void TNetworkQualityProtocolMessageHandler::pingNow()
{
    ping(now(), false);
}

void TNetworkQualityProtocolMessageHandler::pingOverUnanswered()
{
    ping(now(), true);
}

bool TNetworkQualityProtocolMessageHandler::ping(qint64 time, bool OverUnanswered)
{
    if (m_OutstandingPings.size() >= MaxPingsOnTheirWay ||
        (m_AnswersOfEndedPings > 0 && time <= m_EndedPingsAnsweredUntil)) {
        // Another could not be told from those on their way.
        return false;
    }
    m_OutstandingPings.push_back({time, OverUnanswered && !m_OutstandingPings.empty(), 0, time});
    requestPing();
    Q_EMIT pingSent(shared::TMilliseconds(time));
    return true;
}

void TNetworkQualityProtocolMessageHandler::pingBehindTheOthers(qint64 time)
{
    if (!m_OutstandingPings.empty()) {
        // Its answer comes right behind the newest one's, and answers nothing more: no later ping
        // is taken for answered by it, nor is that one's round trip measured by an answer that
        // may be this one's.
        TPing &newest = m_OutstandingPings.back();
        ++newest.m_PingsBehind;
        newest.m_LastBehindAt = time;
    } else {
        // Sent while the answers of pings the last answer ended may still come: one more of
        // those, its answer as much later as it went out later.
        ++m_AnswersOfEndedPings;
        m_EndedPingsAnsweredUntil += time - m_LastEndedPingSentAt;
        m_LastEndedPingSentAt = time;
    }
    requestPing();
}

void TNetworkQualityProtocolMessageHandler::requestPing()
{
    Q_EMIT sendPingMessage(proto::GameclientMessagePing());
}

void TNetworkQualityProtocolMessageHandler::requestPingBack()
{
    Q_EMIT sendPingBackMessage(proto::GameclientMessagePingBack());
}

} // namespace velmo::network
