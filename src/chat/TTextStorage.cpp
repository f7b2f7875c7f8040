/*
 * Keeps the texts over the map and decides how long each is shown. The setters and adders give a
 * text its duration, for most kinds derived from its length; updateForNextFrame then expires
 * texts, advances the queues and removes empty bubbles, and clearOldestText ends one text early.
 * Adding stamps with the session clock, so the time passed in per frame must come from the same
 * clock. An NPC bubble has to be started before its lines arrive, as they are matched against its
 * name.
 */
#include "chat/TTextStorage.h"
#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include "creatures/TCreature.h"
#include "shared/IClockService.h"
#include "velmoshared/ClientColors.h"
#include "chat/NpcKeywords.h"
#include "chat/TPersonalizedSpeechBubble.h"

namespace velmo::chat {
namespace {

constexpr qint64 StatusLineDuration = 5000;
/// Farther than this from the NPC along x or y, its waiting lines are no longer for the player.
constexpr qint32 NpcListeningDistance = 3;

qint64 length(const QString &Text)
{
    return Text.length();
}

/// Info texts, centre messages and speech bubbles.
qint64 readingDuration(const QString &Text)
{
    // A text of 20 characters gets 50 * 20 + 3000 = 4000 ms.
    return 50 * length(Text) + 3000;
}

qint64 privateMessageDuration(const QString &Text)
{
    // Half the reading duration: 20 characters get 25 * 20 + 1500 = 2000 ms.
    return 25 * length(Text) + 1500;
}

/// 15.625 ms a character, rounded down, plus 4 s.
qint64 npcLineDuration(const QString &Text)
{
    // Multiplying before dividing keeps the fraction: 10 characters give 40000 / 256 = 156, so
    // 4156 ms in all.
    return static_cast<qint64>(static_cast<quint32>(Text.length()) * 4000u / 256u + 4000u);
}

QString fromSpeaker(const QString &Speaker, const QString &Text)
{
    // Both places are filled in one pass, so a "%2" within the speaker's name stays as it is.
    return QStringLiteral("%1:\n%2").arg(Speaker, Text);
}

} // namespace

TTextStorage::TTextStorage(std::shared_ptr<shared::IClockService> pClock) : m_pClock(std::move(pClock))
{
    m_SpeechBubbles.reserve(MaximumSpeechBubbleCount);
}

TTextStorage::~TTextStorage() = default;

qint64 TTextStorage::now() const
{
    return m_pClock->getMilliseconds().count();
}

void TTextStorage::updateForNextFrame(qint64 Now)
{
    m_StatusLine.updateActive(Now);
    m_InfoText.updateActive(Now);
    m_CentreMessages.update(Now);
    m_PrivateMessages.update(Now);
    for (const auto &pBubble : m_SpeechBubbles) {
        pBubble->updateLines(Now);
    }
    // Runs after the lines were updated, so a bubble goes in the same frame as its last line.
    m_SpeechBubbles.erase(std::remove_if(m_SpeechBubbles.begin(), m_SpeechBubbles.end(),
                                         [](const auto &pBubble) { return !pBubble->hasLines(); }),
                          m_SpeechBubbles.end());
    // Has to come before the update below, which could otherwise bring up a waiting line although
    // the player has walked off. The current line is left to run out.
    if (m_NpcBubble.current().isActive() && isPlayerFarFromNpc()) {
        m_NpcBubble.dropPending();
    }
    m_NpcBubble.update(Now);
}

bool TTextStorage::isPlayerFarFromNpc() const
{
    const auto pPlayer = m_pPlayer.lock();
    // With no player creature there is no distance to judge, and the waiting lines are kept.
    if (!pPlayer) {
        return false;
    }
    const worldmap::TWorldMapCoordinate player = pPlayer->getPosition();
    const worldmap::TWorldMapCoordinate npc = m_NpcBubble.getCoordinate();
    // Each axis counts alone: 3 fields off along both x and y is still near, 4 along either is
    // far. The floor is not compared.
    return std::abs(player.getX() - npc.getX()) > NpcListeningDistance ||
           std::abs(player.getY() - npc.getY()) > NpcListeningDistance;
}

void TTextStorage::clearOldestText()
{
    // The candidates in the order in which a tie is broken; the first bubble with the oldest
    // line stands for all bubbles.
    const TFleetingText *candidates[] = {&m_InfoText, &m_CentreMessages.current(), &m_PrivateMessages.current(),
                                         &m_NpcBubble.current(), nullptr};
    // Remembers which bubble owns the line in slot 4, since the line alone does not lead back to
    // it.
    TPersonalizedSpeechBubble *pOldestBubble = nullptr;
    for (const auto &pBubble : m_SpeechBubbles) {
        const TFleetingText *pLine = pBubble->oldestShownLine();
        if (pLine && (!candidates[4] || pLine->getStart() < candidates[4]->getStart())) {
            candidates[4] = pLine;
            pOldestBubble = pBubble.get();
        }
    }
    int oldest = -1;
    for (int index = 0; index < 5; ++index) {
        const TFleetingText *pText = candidates[index];
        // With active starts of 900, 700 and 700 at indexes 0, 2 and 3, index 2 wins: the strict
        // comparison keeps the earlier index.
        if (pText && pText->isActive() && (oldest < 0 || pText->getStart() < candidates[oldest]->getStart())) {
            oldest = index;
        }
    }
    switch (oldest) {
    case 0:
        m_InfoText.clear();
        break;
    case 1:
        m_CentreMessages.clearCurrent();
        break;
    case 2:
        m_PrivateMessages.clearCurrent();
        break;
    case 3:
        m_NpcBubble.clearCurrent();
        break;
    case 4:
        // The pointer is set together with slot 4, so it is not null here.
        pOldestBubble->clearOldestLine();
        break;
    default:
        break; // nothing shown
    }
}

void TTextStorage::setStatusLine(const QString &Text, const QColor &Color)
{
    m_StatusLine.show(Text, now(), StatusLineDuration, Color);
}

void TTextStorage::setInfoText(const QString &Text, const QColor &Color)
{
    m_InfoText.show(Text, now(), readingDuration(Text), Color);
}

void TTextStorage::addCentreMessage(const QString &Text, const QColor &Color)
{
    // Queued before the update, so the doubling test sees the activity as of the last update. With
    // nothing shown, 20 characters get 8000 ms instead of 4000.
    m_CentreMessages.enqueue(Text, readingDuration(Text), Color);
    m_CentreMessages.update(now());
}

void TTextStorage::addCentreMessageFromSpeaker(const QString &Speaker, const QString &Text, const QColor &Color)
{
    m_CentreMessages.enqueue(fromSpeaker(Speaker, Text), readingDuration(Text), Color);
    m_CentreMessages.update(now());
}

void TTextStorage::addPrivateMessage(const QString &Speaker, const QString &Text, const QColor &Color)
{
    m_PrivateMessages.enqueue(fromSpeaker(Speaker, Text), privateMessageDuration(Text), Color);
    m_PrivateMessages.update(now());
}

void TTextStorage::addSpeechBubbleText(const QString &Speaker, ESpeechVolume Volume, const QString &Text,
                                       const QColor &Color, const worldmap::TWorldMapCoordinate &Coordinate)
{
    const qint64 duration = readingDuration(Text);
    const qint64 time = now();
    for (const auto &pBubble : m_SpeechBubbles) {
        if (pBubble->matches(Speaker, Volume, Color, Coordinate)) {
            pBubble->addLine(Text, time, duration);
            return;
        }
    }
    // Only a new bubble needs room, as a matching line has returned above. The bubble removed may
    // still be showing lines: with latest ends of 9000, 7000 and 8000 the second goes.
    if (speechBubbleCount() >= MaximumSpeechBubbleCount) {
        // min_element keeps the first of equal ends.
        m_SpeechBubbles.erase(
            std::min_element(m_SpeechBubbles.begin(), m_SpeechBubbles.end(), [](const auto &pLeft, const auto &pRight) {
                return pLeft->getLatestEnd() < pRight->getLatestEnd();
            }));
    }
    auto pBubble = std::make_shared<TPersonalizedSpeechBubble>(Speaker, Volume, Color, Coordinate);
    // The line goes in before the bubble is stored, so the list never receives an empty one.
    pBubble->addLine(Text, time, duration);
    m_SpeechBubbles.push_back(pBubble);
}

std::shared_ptr<TPersonalizedSpeechBubble> TTextStorage::speechBubbleAt(qint32 Index) const
{
    // The negative check matters because the cast below would turn -1 into a huge index.
    if (Index < 0 || Index >= speechBubbleCount()) {
        throw std::out_of_range("speech bubble index out of range");
    }
    return m_SpeechBubbles[static_cast<std::size_t>(Index)];
}

void TTextStorage::startNpcBubble(const QString &Name, const QColor &Color,
                                  const worldmap::TWorldMapCoordinate &Coordinate)
{
    // The bubble is rich text: a name is shown as it is, never read as markup.
    m_NpcBubble.restart(Name, qtTrId("speech_npc_header").arg(Name.toHtmlEscaped()), Color, Coordinate);
}

void TTextStorage::addNpcBubbleText(const QString &Speaker, const QString &Text)
{
    if (Speaker == m_NpcBubble.getName()) {
        // Escaping comes before the colouring, whose markup would otherwise be escaped as well.
        // The duration is taken from the unescaped text, so entities do not lengthen it.
        QString line = Text.toHtmlEscaped();
        colorNpcKeywords(line, shared::colors::TextBlue);
        // The base's queue: no capacity and no doubling for NPC lines.
        m_NpcBubble.TFleetingTextQueue::enqueue(line, npcLineDuration(Text), m_NpcBubble.getColor());
    }
    // Runs for an ignored line too, bringing the bubble up to the present time.
    m_NpcBubble.update(now());
}

void TTextStorage::onPlayerCreatureAddedToGameSession(std::weak_ptr<creatures::TCreature> pPlayer)
{
    // Held weakly, so the storage does not keep the creature alive; isPlayerFarFromNpc locks it on
    // each use.
    m_pPlayer = std::move(pPlayer);
}

} // namespace velmo::chat
