#pragma once
#include <memory>
#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QSet>
#include <QTimer>
#include <QUrl>
#include "TLocalWorldContainers.h"
#include "TLocalWorldMap.h"
#include "TLocalWorldSocial.h"
namespace velmo::testsupport {
class THttpResponder;
class TTestGameServer;
struct TReceivedLogin;
} // namespace velmo::testsupport
namespace velmo::tools {

/// A step of the player's character in the world: the field it stepped onto, at that time of
/// the world's clock.
struct TLocalStep
{
    shared::TCoordinate m_To;
    qint64 m_AtMs = 0;
};

/// A small game world on 127.0.0.1 for trying the client and for the end-to-end test: the
/// login web service with one account of two characters (one flagged for the tutorial) and a
/// game server that lets either walk about a map (the flagged one once its recorded tutorial has
/// ended) with creatures, torches, a speaking neighbour who answers private messages, an NPC
/// that answers, channels, a clay pot to open whose objects the player can carry, a VIP list, a
/// store to look around in and pings. It answers turns and looks. It speaks the real framing with
/// XTEA and the test RSA key, one client at a time; a client that goes without logging out ends
/// the game, and a login the world refuses leaves the player in the game as it was.
class TLocalWorldNumberFile;

class TLocalWorld : public QObject
{
    Q_OBJECT
public:
    static constexpr const char *AccountName = "demo";
    static constexpr const char *Password = "demo";
    static constexpr const char *TutorialCharacter = "Newcomer";
    static constexpr const char *Character = "Wanderer";
    /// The account is a free one: the login answer and the game server say so.
    static constexpr bool PremiumAccount = false;
    static constexpr quint32 PlayerId = 0x10000001;
    static constexpr quint32 NeighbourId = 0x10000002;
    static constexpr quint32 NpcId = 0x20000001;
    static constexpr quint32 FirstMonsterId = 0x40000001;
    /// The player's own speed, and the time one step takes at it on the world's ground.
    static constexpr quint16 PlayerBaseSpeed = 220;
    static constexpr int StepMs = 300;
    /// The player's values, sent once it enters the world. Capacity is in hundredths of an ounce.
    static constexpr quint16 PlayerHitPoints = 160;
    static constexpr quint16 PlayerMaxHitPoints = 185;
    static constexpr quint16 PlayerMana = 90;
    static constexpr quint16 PlayerMaxMana = 120;
    static constexpr quint32 PlayerFreeCapacity = 35640;
    static constexpr quint32 PlayerMaxCapacity = 47000;
    static constexpr quint8 PlayerSoul = 100;
    static constexpr quint16 PlayerLevel = 8;

    /// Outfit colour indices.
    struct TOutfitColours
    {
        quint8 m_Head;
        quint8 m_Torso;
        quint8 m_Legs;
        quint8 m_Feet;
    };
    /// The player's: black hair, a blue coat, grey trousers and dark grey boots. No other
    /// creature of the world wears the blue, and nothing of the player but the face has the
    /// skin's hue.
    static constexpr TOutfitColours PlayerColours{114, 88, 57, 95};

    /// `loginPort` 0 picks free ports for both services. Any other port puts the game server on
    /// the next one, so that a client that reconnects finds a restarted world where it was.
    explicit TLocalWorld(quint16 loginPort = 0, QObject *parent = nullptr);
    ~TLocalWorld() override;

    QUrl loginUrl() const;
    /// The client's config.ini for this world: every web address on a closed loopback port
    /// except the login service, and the world's RSA key.
    QByteArray configIni() const;

    const testsupport::THttpResponder &loginService() const { return *m_pLogin; }
    const testsupport::TTestGameServer &gameServer() const { return *m_pGame; }
    /// For a line that is slow or stalls (the game server's delays).
    testsupport::TTestGameServer &gameServer() { return *m_pGame; }
    const TLocalCreature &player() const { return m_Creatures.first(); }
    /// From the game login until the player logs out or the connection closes.
    bool isPlayerInGame() const { return m_InGame; }
    const TLocalWorldMap &map() const { return m_Map; }
    const QVector<TLocalCreature> &creatures() const { return m_Creatures; }
    const TLocalWorldContainers &containers() const { return m_Containers; }
    const TLocalWorldSocial &social() const { return m_Social; }

    /// The player's hit points, mana, capacity, soul and the rest, as the one message that the
    /// world sends when the player enters.
    static QByteArray playerData();

    /// A creature says a line; it is sent when the creature is in the player's view.
    void say(quint32 creatureId, const QString &text);
    /// Off: the monsters stay where they are and the neighbour only speaks when told to (for
    /// screenshots of a known scene).
    void setAmbientActivity(bool active);
    /// Takes the delay of the game server's line, in each direction, from the file whenever what
    /// it holds changes (see TLocalWorldNumberFile), so that a player, or a test, can make the line
    /// slower or faster during a walk. Each new delay is told by event().
    void followDelayFile(const QString &path);
    /// Takes the player's speed from the file whenever what it holds changes, as a haste or a
    /// slowness would change it during a walk (see setPlayerSpeed).
    void followSpeedFile(const QString &path);
    /// The player's speed changes: the world tells the client, as a server does, and takes each
    /// step it begins from now on at the new speed; the step under way keeps its time. Told by
    /// event(), with the time of a step. The speed holds until the next change, over logins too.
    void setPlayerSpeed(quint16 speed);
    /// The time of a step on the world's ground at the speed, by the formula and the beat the
    /// login hands the client; a diagonal step costs three times the ground's waypoints, as the
    /// client's path search reckons it.
    static int stepMsAt(quint16 speed, bool diagonal = false);
    /// For tests of the client's walking: every client message is handled this many
    /// milliseconds after it arrived, as over a slow line (0, the default: at once).
    void setAnswerDelay(int milliseconds) { m_AnswerDelayMs = milliseconds; }
    /// As a server whose steps fall on its own ticks: each step of the player's character is
    /// carried out this many milliseconds after the world could take it (a step's time after
    /// the one before, as the client reckons it), and a random lateness of up to `randomUpToMs`
    /// more, new for each step. The lateness adds up along a walk: a step follows the one
    /// before a step's time after that one was carried out. 0 and 0 (the default): on time.
    void setLateSteps(int milliseconds, int randomUpToMs = 0);
    /// For tests of the client's walking: every step the client asks for is refused.
    void setRefuseSteps(bool refuse) { m_RefuseSteps = refuse; }
    /// As a server cancels the character's walk now and then for reasons of its own: while the
    /// character walks (it has steps to take, or is in the middle of one), the world drops the
    /// steps it has and tells the client with a snap back, at a random moment within this many
    /// milliseconds of the first step message it reads, and again within as long of the first it
    /// reads after each cancel. What is still on the line reaches the world afterwards and is
    /// walked. Each cancel is told by event(). 0 (the default): never.
    void setCancelWalks(int withinMs);
    /// The world's clock: milliseconds since it was made.
    qint64 clockMs() const { return m_Clock.elapsed(); }
    /// As a busy server's: each ping of the client is answered 50 to 300 milliseconds late, a new
    /// lateness for each, the answers in the order of the pings, while the character's steps keep
    /// their time.
    void setLatePingAnswers(bool late) { m_LatePingAnswers = late; }
    /// Every step the player's character took, in order, with the time it was due on the
    /// world's clock. The world walks at its own pace: a step follows the one before it after
    /// StepMs at the earliest, however soon the client asks for it.
    const QVector<TLocalStep> &playerSteps() const { return m_PlayerSteps; }
    /// The world hangs for this many milliseconds, as a server does for a moment: the player's
    /// character takes no step, and what the world says is held on the line (the game server's
    /// stallAnswers). What the client sends is still read and handled.
    void stall(int milliseconds);
    /// The world goes on before the stall's time is up: the steps that are due follow at once.
    void endStall();
    /// Keeps the session key the login service hands out in this file, and takes the one a
    /// world before a restart left there, so that a client holding it gets back in as a
    /// server's sessions outlive the server's restart. Without it only this run's key counts.
    /// False, with the reason, for a path the key may not be kept at (see
    /// TLocalWorldSessionKeyFile); the world then keeps no key.
    bool keepSessionKeyIn(const QString &path, QString &error);
    /// The game server ends the player's game and closes the connection without a word, as a
    /// world that goes down does. The login service stays; the character may come in again.
    void dropPlayer();

Q_SIGNALS:
    /// A line about what happened, for the tool's output.
    void event(const QString &line);

private:
    void onLoginRequest();
    void storeSessionKey();
    /// The messages that refuse a game login: a key the login service did not hand out, or a
    /// character not of the account. None for a login that gets in.
    QByteArray loginRefusal(const testsupport::TReceivedLogin &login);
    void onGameLogin();
    void onClientMessage(const QByteArray &message);
    void handleClientMessage(const QByteArray &message);
    /// Ends the game and closes the connection; `what` tells it for the output, %1 the player.
    void leaveGame(const QString &what);
    /// Ends the game, whose connection is gone: nothing more is sent until the next login.
    void endGame(const QString &what);
    void onStepTimer();
    void onMonsterTimer();
    void onNeighbourTimer();
    /// Answers a ping of the client: at once, or late as a busy server.
    void answerPing();
    void onPingTimer();

    void handleTalk(const QByteArray &message);
    /// The player turns on the spot: 0 north, 1 east, 2 south, 3 west.
    void turnPlayer(quint8 direction);
    void look(const QByteArray &message);
    /// The field described anew, when the player sees it.
    void sendField(const shared::TCoordinate &field);
    void queueSteps(const QList<int> &directions, bool replace);
    /// Drops the steps the character was still to take and tells the client with a snap back, as
    /// a server does when it refuses a step or stops a walk: the character stands where it is.
    void dropTheWalk();
    void onCancelTimer();
    /// Sets the step timer for the next queued step: a step's time after the last one, or at
    /// once when that has passed (and the world does not hang), and then as late as the world's
    /// steps are.
    void scheduleNextStep();
    void drawNextStepLateness();
    /// Moves a creature by one field and sends what the client must see of it.
    bool moveCreature(TLocalCreature &creature, int dx, int dy);
    bool isInView(const shared::TCoordinate &field) const;
    bool isFree(const shared::TCoordinate &field) const;
    TLocalCreature *creature(quint32 id);
    const TLocalCreature *creatureOn(const shared::TCoordinate &field) const;
    void sendTalk(const TLocalCreature &speaker, quint8 mode, const QByteArray &text, quint16 channelId = 0);
    void send(const QByteArray &messages);

    std::unique_ptr<testsupport::THttpResponder> m_pLogin;
    std::unique_ptr<testsupport::TTestGameServer> m_pGame;
    std::unique_ptr<TLocalWorldNumberFile> m_pDelayFile;
    std::unique_ptr<TLocalWorldNumberFile> m_pSpeedFile;
    TLocalWorldMap m_Map = TLocalWorldMap::demoWorld();
    TLocalWorldContainers m_Containers;
    TLocalWorldSocial m_Social;
    /// The player first.
    QVector<TLocalCreature> m_Creatures;
    QByteArray m_SessionKey;
    QString m_SessionKeyFile; ///< empty: the key lives only as long as the world
    bool m_InGame = false;
    QSet<quint32> m_KnownCreatures;
    QList<int> m_PendingSteps; ///< path step directions, 1 east counter-clockwise to 8 south-east
    quint32 m_NextStatementId = 1;
    QElapsedTimer m_Clock;
    QTimer m_StepTimer;
    qint64 m_LastStepAtMs = -StepMs;
    /// The time of the last step, at the speed the player had as the world took it.
    qint64 m_LastStepMs = StepMs;
    quint16 m_PlayerSpeed = PlayerBaseSpeed;
    qint64 m_NextStepDueMs = 0;
    /// When the world was asked for the step it waits to take.
    qint64 m_StepAskedForAtMs = 0;
    int m_LateStepsMs = 0;
    int m_RandomLateStepsMs = 0;
    qint64 m_NextStepLatenessMs = 0;
    qint64 m_StepsHeldUntilMs = 0;
    QVector<TLocalStep> m_PlayerSteps;
    QTimer m_MonsterTimer;
    QTimer m_NeighbourTimer;
    QTimer m_PingTimer;
    int m_NeighbourLine = 0;
    bool m_AmbientActivity = true;
    int m_AnswerDelayMs = 0;
    bool m_LatePingAnswers = false;
    /// When the last ping answer held late goes out: the next one goes no sooner.
    qint64 m_LastPingAnswerAt = 0;
    bool m_RefuseSteps = false;
    /// Drawn at the first step message read while none is drawn; fires the world's cancel.
    QTimer m_CancelTimer;
    int m_CancelWalksWithinMs = 0;
};

} // namespace velmo::tools
