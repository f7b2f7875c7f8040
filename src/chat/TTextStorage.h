#pragma once
#include <memory>
#include <vector>
#include <QColor>
#include <QObject>
#include <QString>
#include "worldmap/TWorldMapCoordinate.h"
#include "chat/ChatmessageModes.h"
#include "chat/TFleetingText.h"
#include "chat/TNpcSpeechBubble.h"
#include "chat/TTextMessageQueue.h"
namespace velmo::creatures {
class TCreature;
}
namespace velmo::shared {
class IClockService;
}
namespace velmo::chat {
class TPersonalizedSpeechBubble;

/// The texts drawn over the world map with their expiry times: the status line, the info
/// text, the centre and private message queues, the bubble of the NPC the player talks to and
/// the speech bubbles of speakers on the map. Times are milliseconds of the session clock;
/// expiry is only evaluated by updateForNextFrame and, for the queues, when a text is added.
class TTextStorage : public QObject
{
    Q_OBJECT
public:
    static constexpr qint32 MaximumSpeechBubbleCount = 10;
    static constexpr qint32 MessageQueueCapacity = 9;

    explicit TTextStorage(std::shared_ptr<shared::IClockService> pClock);
    ~TTextStorage() override;

    /// Once per frame, with the clock's milliseconds.
    virtual void updateForNextFrame(qint64 Now);
    virtual qint32 maxSpeechBubbleCount() const { return MaximumSpeechBubbleCount; }
    /// Takes the text shown longest off the map; the status line is never taken.
    virtual void clearOldestText();

    virtual bool isStatusLineActive() const { return m_StatusLine.isActive(); }
    virtual void setStatusLine(const QString &Text, const QColor &Color);
    virtual QString statusLineText() const { return m_StatusLine.getText(); }
    virtual QColor statusLineColour() const { return m_StatusLine.getColor(); }

    virtual bool isInfoTextActive() const { return m_InfoText.isActive(); }
    virtual void setInfoText(const QString &Text, const QColor &Color);
    virtual QString infoText() const { return m_InfoText.getText(); }
    virtual QColor infoTextColour() const { return m_InfoText.getColor(); }

    virtual bool isCentreMessageActive() const { return m_CentreMessages.current().isActive(); }
    virtual void addCentreMessage(const QString &Text, const QColor &Color);
    /// Shown as "speaker:" above the text; only the text's length counts for the duration.
    virtual void addCentreMessageFromSpeaker(const QString &Speaker, const QString &Text, const QColor &Color);
    virtual QString centreMessageText() const { return m_CentreMessages.current().getText(); }
    virtual QColor centreMessageColour() const { return m_CentreMessages.current().getColor(); }

    virtual bool isPrivateMessageActive() const { return m_PrivateMessages.current().isActive(); }
    virtual void addPrivateMessage(const QString &Speaker, const QString &Text, const QColor &Color);
    virtual QString privateMessageText() const { return m_PrivateMessages.current().getText(); }
    virtual QColor privateMessageColour() const { return m_PrivateMessages.current().getColor(); }

    virtual bool hasSpeechBubbles() const { return !m_SpeechBubbles.empty(); }
    /// A line of a speaker on the map: into the speaker's bubble for this volume, colour and
    /// field, or a new bubble (which, at the maximum count, replaces the one ending first).
    virtual void addSpeechBubbleText(const QString &Speaker, ESpeechVolume Volume, const QString &Text,
                                     const QColor &Color, const worldmap::TWorldMapCoordinate &Coordinate);
    virtual qint32 speechBubbleCount() const { return static_cast<qint32>(m_SpeechBubbles.size()); }
    /// std::out_of_range for an index at or beyond the count.
    virtual std::shared_ptr<TPersonalizedSpeechBubble> speechBubbleAt(qint32 Index) const;

    virtual bool isNpcBubbleActive() const { return m_NpcBubble.current().isActive(); }
    /// Starts the bubble over for this NPC; its waiting lines are dropped.
    virtual void startNpcBubble(const QString &Name, const QColor &Color,
                                const worldmap::TWorldMapCoordinate &Coordinate);
    /// Lines of other speakers than the NPC the bubble was started for are ignored.
    virtual void addNpcBubbleText(const QString &Speaker, const QString &Text);
    /// Rich text: the NPC's name and its line are escaped, its keywords coloured.
    virtual QString npcBubbleText() const { return m_NpcBubble.text(); }
    virtual QColor npcBubbleColour() const { return m_NpcBubble.current().getColor(); }
    virtual worldmap::TWorldMapCoordinate npcBubbleCoordinate() const { return m_NpcBubble.getCoordinate(); }
    virtual qint32 npcBubblePendingCount() const { return m_NpcBubble.pendingCount(); }
    virtual QString npcName() const { return m_NpcBubble.getName(); }

public Q_SLOTS:
    void onPlayerCreatureAddedToGameSession(std::weak_ptr<velmo::creatures::TCreature> pPlayer);

private:
    qint64 now() const;
    bool isPlayerFarFromNpc() const;

    std::shared_ptr<shared::IClockService> m_pClock;
    std::weak_ptr<creatures::TCreature> m_pPlayer;
    TFleetingText m_StatusLine;
    TFleetingText m_InfoText;
    TTextMessageQueue m_CentreMessages{MessageQueueCapacity};
    TTextMessageQueue m_PrivateMessages{MessageQueueCapacity};
    TNpcSpeechBubble m_NpcBubble;
    std::vector<std::shared_ptr<TPersonalizedSpeechBubble>> m_SpeechBubbles;
};

} // namespace velmo::chat
