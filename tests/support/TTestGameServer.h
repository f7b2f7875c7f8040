#pragma once
#include <deque>
#include <functional>
#include <memory>
#include <utility>
#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
class QTcpServer;
class QTcpSocket;
class QTimer;
namespace velmo::shared {
class TXteaHelper;
}
namespace velmo::testsupport {

/// What the test game server read from the client's login message.
struct TReceivedLogin
{
    quint16 m_ClientOs = 0;
    quint16 m_ProtocolVersion = 0;
    quint32 m_ClientVersion = 0;
    quint16 m_ContentVersion = 0;
    quint8 m_Mode = 0;
    QByteArray m_XteaKey; ///< The 16 key bytes of the RSA block.
    QString m_SessionKey;
    QString m_CharacterName;
    quint32 m_ChallengeWord = 0;
    quint8 m_ChallengeByte = 0;
};

/// The creature speed formula of a login success, in whole numbers. All zero gives every step a
/// duration of 0, so no step is animated.
struct TSpeedFormula
{
    qint32 m_A = 0;
    qint32 m_B = 0;
    qint32 m_C = 0;
};

/// A game server on 127.0.0.1, for one client at a time. It reads the
/// world line, sends the login challenge, reads the login message (checksum, RSA block with the
/// test key), then speaks XTEA with the client's key. Tests script what it sends, read what it
/// received, and inject faults. A client that breaks the protocol is recorded as a violation
/// and disconnected.
class TTestGameServer : public QObject
{
    Q_OBJECT
public:
    enum class EFault
    {
        BadChecksum,   ///< A frame of the given messages whose checksum is off by one.
        ShortLength,   ///< A header whose length (2) cannot even cover the checksum.
        CloseMidFrame, ///< Half of the frame of the given messages, then the connection closes.
    };

    /// `port` 0 takes a free one.
    explicit TTestGameServer(QObject *parent = nullptr, quint16 port = 0);
    ~TTestGameServer() override;

    static QString address() { return QStringLiteral("127.0.0.1"); }
    /// The smallest coin gift the login success names, as a live server names one.
    static constexpr quint16 CoinPacketSize = 25;
    /// The beat of a login success, to which the client rounds a step's time up.
    static constexpr quint16 BeatMs = 50;
    /// A login success for the player creature id, with every other field plain.
    static QByteArray loginSuccessMessage(quint32 playerCreatureId = 0x10000001, TSpeedFormula formula = TSpeedFormula(),
                                          bool canReportBugs = false,
                                          const QString &storeImageBaseUrl = QStringLiteral("http://127.0.0.1/store/"));
    quint16 port() const;

    /// Decides each login as it is read: the messages that refuse it (sent, then its connection
    /// closes), or none to let it in. With a check, a client in the game keeps its place while a
    /// newcomer logs in, and loses it only to a login that gets in. Without one, every login gets
    /// in and a new connection replaces the client at once.
    void setLoginCheck(std::function<QByteArray(const TReceivedLogin &)> check);
    /// The challenge sent after the world line.
    void setChallenge(quint32 word, quint8 byte);
    /// Messages sent in one frame as soon as the login message has been read; none by default.
    void setLoginAnswer(const QByteArray &messages);
    /// Off: client pings go unanswered, as from a server that fell silent. On by default.
    void setAnswerPings(bool answer);
    /// As over a real network: what the client sends is read this many milliseconds later, and
    /// what the server sends reaches the client this many milliseconds after it was sent. Bytes
    /// keep their order. 0 (the default) in both directions: at once.
    void setDelays(int towardsServerMs, int towardsClientMs);
    int delayTowardsServer() const { return m_TowardsServerMs; }
    int delayTowardsClient() const { return m_TowardsClientMs; }
    /// As over a real line, whose delay varies: each message, in either direction, takes up to
    /// this many milliseconds longer than the delay, a new lateness for each. They still arrive
    /// in the order they were sent, as over TCP: one held up holds up those behind it. 0 (the
    /// default): none.
    void setJitter(int milliseconds);
    /// A one-off stall of the line towards the client, as when it hangs for a moment: what is on
    /// its way to the client, and whatever the server sends from now on, moves on only when
    /// this many milliseconds are up, and then still takes the delay towards the client.
    void stallAnswers(int milliseconds);
    /// The same towards the server: what the client sends is held, and read once the stall is
    /// up and the delay towards the server has passed.
    void stallRequests(int milliseconds);
    /// The line comes free before the stall's time is up, in both directions: what is held back
    /// goes on now, in its order, as late as the delays still make it.
    void endStall();

    /// The next Count connections are cut as they come, before the server says a word, as by a
    /// world that is down: the client takes it for a failed connection. They are not counted.
    void refuseConnections(int count) { m_RefusedConnections = count; }
    int connectionCount() const { return m_ConnectionCount; }
    bool isClientConnected() const;
    /// The bytes before the first line feed.
    QByteArray worldLine() const { return m_WorldLine; }
    bool hasLogin() const { return m_HasLogin; }
    const TReceivedLogin &login() const { return m_Login; }
    /// Every client message read after the login message, type byte first, in order.
    const QList<QByteArray> &clientMessages() const { return m_ClientMessages; }
    /// The types of those messages.
    QList<int> clientMessageTypes() const;
    /// What the client sent against the protocol; each one closed its connection.
    const QStringList &violations() const { return m_Violations; }

    /// The frame that sendMessages would write now: encrypted once the login has arrived.
    QByteArray frameFor(const QByteArray &messages) const;
    /// One frame holding the messages one after the other.
    void sendMessages(const QByteArray &messages);
    void sendRaw(const QByteArray &bytes);
    void sendFault(EFault fault, const QByteArray &messages = QByteArray(1, '\x1d'));
    void closeClient();

    /// Processes events until the client has sent that many messages after its login.
    bool waitForClientMessages(int count, int timeoutMs = 5000);
    bool waitForLogin(int timeoutMs = 5000);

Q_SIGNALS:
    void loginReceived();
    void clientMessageReceived(const QByteArray &message);
    /// The client's connection closed, from either end, or a new connection replaced it. A close
    /// by the client comes once what it sent before has been read, as over a real line.
    void clientLeft();

private:
    enum class EStage
    {
        WorldLine,
        Login,
        Game,
    };
    /// Bytes on their way, with the time (of m_Clock) at which they arrive.
    using TInTransit = std::deque<std::pair<qint64, QByteArray>>;

    void onNewConnection();
    void takeConnection(QTcpSocket *socket);
    void onClientDisconnected();
    void onCandidateReadyRead();
    void dropCandidate();
    void onReadyRead();
    void readIncoming(const QByteArray &bytes);
    /// Hands on the bytes whose time has come, in each direction, and waits for the next.
    void deliverDue();
    /// Whether bytes sent now along one direction of the line arrive at once.
    bool isLineClear(const TInTransit &transit, qint64 stalledUntil, int delayMs) const;
    /// Puts bytes on their way along one direction of the line.
    void putInTransit(TInTransit &transit, const QByteArray &bytes, qint64 stalledUntil, int delayMs);
    void writeToClient(const QByteArray &bytes);
    bool readWorldLine();
    /// False while the frame is incomplete or after a violation.
    bool readFrame();
    void handleLogin(const QByteArray &message);
    void acceptLogin(const TReceivedLogin &login);
    QByteArray sealedFrame(const QByteArray &messages, shared::TXteaHelper *pKey) const;
    void handleGameFrame(const QByteArray &payload);
    void violate(const QString &what);
    QByteArray frame(const QByteArray &payload, quint32 checksumOffset = 0) const;

    QTcpServer *m_pServer = nullptr;
    QTcpSocket *m_pClient = nullptr;
    std::unique_ptr<shared::TXteaHelper> m_pXtea;
    EStage m_Stage = EStage::WorldLine;
    QByteArray m_Incoming;
    int m_ConnectionCount = 0;
    int m_RefusedConnections = 0;

    quint32 m_ChallengeWord = 0x5A17C0DE;
    quint8 m_ChallengeByte = 0x42;
    QByteArray m_LoginAnswer;
    bool m_AnswerPings = true;

    QElapsedTimer m_Clock;
    QTimer *m_pTransitTimer = nullptr;
    int m_TowardsServerMs = 0;
    int m_TowardsClientMs = 0;
    int m_JitterMs = 0;
    qint64 m_AnswersStalledUntil = 0;
    qint64 m_RequestsStalledUntil = 0;
    TInTransit m_TowardsServer;
    TInTransit m_TowardsClient;
    /// The server hung up while its last words were still on their way.
    bool m_CloseWhenDelivered = false;
    /// The client hung up while its last words were still on their way.
    bool m_LeaveWhenRead = false;

    QByteArray m_WorldLine;
    std::function<QByteArray(const TReceivedLogin &)> m_LoginCheck;
    /// A connection that came while a client was in the game, its bytes not yet read as a
    /// login, and whether it was sent its challenge.
    QTcpSocket *m_pCandidate = nullptr;
    QByteArray m_CandidateIncoming;
    QByteArray m_CandidateWorldLine;
    bool m_CandidateChallenged = false;
    bool m_HasLogin = false;
    TReceivedLogin m_Login;
    QList<QByteArray> m_ClientMessages;
    QStringList m_Violations;
};

} // namespace velmo::testsupport
