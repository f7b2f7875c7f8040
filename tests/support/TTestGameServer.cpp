/*
 * Plays a game server for tests over one TCP line with simulated delays. Bytes from the client
 * enter at onReadyRead, wait in m_TowardsServer unless the line is clear, and reach readIncoming,
 * which walks m_Stage from the world line through the login to game frames. Answers leave through
 * sendRaw, by way of m_TowardsClient when held; deliverDue empties both queues by m_Clock. With a
 * login check, a newcomer to a running game is read apart in the candidate fields and takes over
 * only once its login is let in. Frames are encrypted as soon as m_pXtea is set, so the key comes
 * before the login's answer.
 */
#include "TTestGameServer.h"
#include <algorithm>
#include <exception>
#include <stdexcept>
#include <string>
#include <utility>
#include <QBuffer>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QtEndian>
#include "shared/ByteOrderHelpers.h"
#include "shared/THashHelper.h"
#include "shared/TIODeviceReader.h"
#include "shared/TXteaHelper.h"
#include "support/TEventLoop.h"
#include "support/TTestGameserverKey.h"
#include "support/TWire.h"

namespace velmo::testsupport {
namespace {

// Two bytes of length and four of checksum; the length counts the checksum and the payload but not
// its own two bytes.
constexpr int HeaderSize = 6;
constexpr int ChecksumSize = 4;
constexpr int LongestWorldLine = 1024;
constexpr quint8 LoginType = 10;
constexpr quint8 ClientPingType = 29;
constexpr quint8 ServerPingBackType = 30;
constexpr quint8 LoginSuccessType = 23;
constexpr quint8 LoginChallengeType = 31;
constexpr quint32 ScaledZero = 2147483647;
constexpr int XteaKeyLength = 16;

quint32 adler32(const QByteArray &data)
{
    return shared::readBigEndianUInt32(shared::THashHelper().computeAdler32(data));
}

std::unique_ptr<shared::TIODeviceReader> readerOver(const QByteArray &bytes)
{
    auto buffer = std::make_shared<QBuffer>();
    buffer->setData(bytes);
    auto reader = std::make_unique<shared::TIODeviceReader>(buffer, QDataStream::LittleEndian);
    reader->open(QIODevice::ReadOnly);
    return reader;
}

/// A stall holds what is already on the line, too: nothing moves on before it is up.
void holdUntil(std::deque<std::pair<qint64, QByteArray>> &transit, qint64 until)
{
    // Raising to a common floor keeps the arrivals ascending, which deliverDue needs as it looks
    // only at the front: 100 and 300 held until 200 become 200 and 300.
    for (auto &bytes : transit) {
        bytes.first = std::max(bytes.first, until);
    }
}

/// Takes one frame's payload off the front of the bytes: false while the frame is not whole, or
/// when it is broken, which the fault then says.
bool takeFrame(QByteArray &incoming, QByteArray &payload, QString &fault)
{
    if (incoming.size() < HeaderSize) {
        return false;
    }
    const quint16 length = qFromLittleEndian<quint16>(incoming.constData());
    if (length < ChecksumSize) {
        fault = QStringLiteral("frame length %1").arg(length);
        return false;
    }
    if (incoming.size() < 2 + length) {
        return false;
    }
    const quint32 checksum = qFromLittleEndian<quint32>(incoming.constData() + 2);
    payload = incoming.mid(HeaderSize, length - ChecksumSize);
    // The frame leaves the buffer even when its checksum is wrong, so the payload is filled and
    // the bytes are gone before the fault is known.
    incoming.remove(0, 2 + length);
    if (checksum != adler32(payload)) {
        fault = QStringLiteral("bad checksum");
        return false;
    }
    return true;
}

/// The login message, the one frame the client sends in the clear; it has no inner length.
TReceivedLogin readLogin(const QByteArray &message)
{
    const auto reader = readerOver(message);
    if (reader->readUInt8() != LoginType) {
        throw std::runtime_error("the first frame is not a login message");
    }
    TReceivedLogin login;
    login.m_ClientOs = reader->readUInt16();
    login.m_ProtocolVersion = reader->readUInt16();
    login.m_ClientVersion = reader->readUInt32();
    login.m_ContentVersion = reader->readUInt16();
    login.m_Mode = reader->readUInt8();
    const QByteArray cipherBlock = reader->readRawBytes(static_cast<quint32>(TTestGameserverKey::modulus().size()));
    if (reader->getBytesAvailable() != 0) {
        throw std::runtime_error("bytes after the RSA block of the login message");
    }
    const auto block = readerOver(TTestGameserverKey::decrypt(cipherBlock));
    if (block->readUInt8() != 0) {
        throw std::runtime_error("the RSA block does not start with a zero byte");
    }
    login.m_XteaKey = block->readRawBytes(XteaKeyLength);
    block->readUInt8();
    login.m_SessionKey = block->readStringWithUInt16Length();
    login.m_CharacterName = block->readStringWithUInt16Length();
    login.m_ChallengeWord = block->readUInt32();
    login.m_ChallengeByte = block->readUInt8();
    return login;
}

} // namespace

TTestGameServer::TTestGameServer(QObject *parent, quint16 port)
    : QObject(parent), m_pServer(new QTcpServer(this)), m_pTransitTimer(new QTimer(this))
{
    // Arrival and stall times are readings of this clock, so it has to run before the first bytes
    // come.
    m_Clock.start();
    m_pTransitTimer->setSingleShot(true);
    // A late delivery would add to the delay the test asked for.
    m_pTransitTimer->setTimerType(Qt::PreciseTimer);
    connect(m_pTransitTimer, &QTimer::timeout, this, &TTestGameServer::deliverDue);
    if (!m_pServer->listen(QHostAddress::LocalHost, port)) {
        throw std::runtime_error("the test game server cannot listen on 127.0.0.1 port " + std::to_string(port) + ": " +
                                 m_pServer->errorString().toStdString());
    }
    connect(m_pServer, &QTcpServer::newConnection, this, &TTestGameServer::onNewConnection);
}

TTestGameServer::~TTestGameServer() = default;

// The offset lets the unsigned fields carry negative values: an m_A of -5 goes out as 2147483642,
// and 0 as 2147483647.
QByteArray TTestGameServer::loginSuccessMessage(quint32 playerCreatureId, TSpeedFormula formula, bool canReportBugs,
                                                const QString &storeImageBaseUrl)
{
    return TWire{LoginSuccessType}
        .u32(playerCreatureId)
        .u16(BeatMs)
        // The three speed-formula values, each as precision 0 above the offset of zero.
        .u8(0)
        .u32(static_cast<quint32>(ScaledZero + formula.m_A))
        .u8(0)
        .u32(static_cast<quint32>(ScaledZero + formula.m_B))
        .u8(0)
        .u32(static_cast<quint32>(ScaledZero + formula.m_C))
        // May report bugs, may change the PvP frame setting, export mode button.
        .u8(canReportBugs ? 1 : 0)
        .u8(0)
        .u8(0)
        .str(storeImageBaseUrl.toStdString())
        .u16(CoinPacketSize);
}

quint16 TTestGameServer::port() const
{
    return m_pServer->serverPort();
}

void TTestGameServer::setLoginCheck(std::function<QByteArray(const TReceivedLogin &)> check)
{
    m_LoginCheck = std::move(check);
}

void TTestGameServer::setChallenge(quint32 word, quint8 byte)
{
    m_ChallengeWord = word;
    m_ChallengeByte = byte;
}

void TTestGameServer::setLoginAnswer(const QByteArray &messages)
{
    m_LoginAnswer = messages;
}

void TTestGameServer::setAnswerPings(bool answer)
{
    m_AnswerPings = answer;
}

void TTestGameServer::setDelays(int towardsServerMs, int towardsClientMs)
{
    m_TowardsServerMs = std::max(0, towardsServerMs);
    m_TowardsClientMs = std::max(0, towardsClientMs);
}

void TTestGameServer::setJitter(int milliseconds)
{
    m_JitterMs = std::max(0, milliseconds);
}

void TTestGameServer::stallAnswers(int milliseconds)
{
    // Bytes already queued arrive at the stall's end at the earliest, while later ones start from
    // it and add the delay in putInTransit. deliverDue then sets the timer for the moved front.
    m_AnswersStalledUntil = m_Clock.elapsed() + std::max(0, milliseconds);
    holdUntil(m_TowardsClient, m_AnswersStalledUntil);
    deliverDue();
}

void TTestGameServer::stallRequests(int milliseconds)
{
    m_RequestsStalledUntil = m_Clock.elapsed() + std::max(0, milliseconds);
    holdUntil(m_TowardsServer, m_RequestsStalledUntil);
    deliverDue();
}

void TTestGameServer::endStall()
{
    const qint64 now = m_Clock.elapsed();
    m_AnswersStalledUntil = now;
    m_RequestsStalledUntil = now;
    // The arrivals only grow along each queue, and so do their earlier bounds: the order stays.
    for (auto &transit : m_TowardsClient) {
        // At time 1000 with a delay of 50, arrivals at 1020 and 3000 become 1020 and 1050: an
        // arrival is brought forward or left alone.
        transit.first = std::min(transit.first, now + m_TowardsClientMs);
    }
    for (auto &transit : m_TowardsServer) {
        transit.first = std::min(transit.first, now + m_TowardsServerMs);
    }
    deliverDue();
}

bool TTestGameServer::isClientConnected() const
{
    // A socket that is closing counts as gone. m_pClient keeps pointing at a closed socket until
    // the next connection, so a null check alone would not do.
    return m_pClient != nullptr && m_pClient->state() == QAbstractSocket::ConnectedState;
}

QList<int> TTestGameServer::clientMessageTypes() const
{
    QList<int> types;
    for (const QByteArray &message : m_ClientMessages) {
        // An empty message gives -1, so the list keeps one entry for each message. The cast keeps
        // types above 127 from turning negative where char is signed.
        types.append(message.isEmpty() ? -1 : static_cast<quint8>(message.at(0)));
    }
    return types;
}

QByteArray TTestGameServer::frameFor(const QByteArray &messages) const
{
    return sealedFrame(messages, m_pXtea.get());
}

// The key is a parameter so that a candidate can be answered with its own key, or in the clear,
// while m_pXtea still belongs to the client in the game.
QByteArray TTestGameServer::sealedFrame(const QByteArray &messages, shared::TXteaHelper *pKey) const
{
    // Towards the client the payload always starts with the inner length; only its
    // encryption depends on whether the client's key is known yet.
    const QByteArray inner = TWire().u16(static_cast<quint64>(messages.size())).bytes(messages);
    return frame(pKey ? pKey->encryptXtea(inner) : inner);
}

QByteArray TTestGameServer::frame(const QByteArray &payload, quint32 checksumOffset) const
{
    return TWire()
        .u16(static_cast<quint64>(payload.size() + ChecksumSize))
        .u32(adler32(payload) + checksumOffset)
        .bytes(payload);
}

void TTestGameServer::sendMessages(const QByteArray &messages)
{
    sendRaw(frameFor(messages));
}

void TTestGameServer::sendRaw(const QByteArray &bytes)
{
    // Writing directly is allowed only with nothing queued, or these bytes would overtake earlier
    // ones.
    if (isLineClear(m_TowardsClient, m_AnswersStalledUntil, m_TowardsClientMs)) {
        writeToClient(bytes);
        return;
    }
    putInTransit(m_TowardsClient, bytes, m_AnswersStalledUntil, m_TowardsClientMs);
}

bool TTestGameServer::isLineClear(const TInTransit &transit, qint64 stalledUntil, int delayMs) const
{
    return delayMs == 0 && m_JitterMs == 0 && transit.empty() && stalledUntil <= m_Clock.elapsed();
}

void TTestGameServer::putInTransit(TInTransit &transit, const QByteArray &bytes, qint64 stalledUntil, int delayMs)
{
    // Sent into a stalled line, the bytes set off when it comes free.
    const qint64 lateness = m_JitterMs > 0 ? QRandomGenerator::global()->bounded(m_JitterMs + 1) : 0;
    // At 1000, stalled until 1200, with a delay of 50 and a lateness of 10, the arrival is 1260;
    // if the last queued bytes arrive at 1300, it becomes 1300.
    const qint64 arrival = std::max(m_Clock.elapsed(), stalledUntil) + delayMs + lateness;
    // Never before the bytes sent earlier: the line keeps their order.
    transit.emplace_back(transit.empty() ? arrival : std::max(arrival, transit.back().first), bytes);
    deliverDue();
}

void TTestGameServer::writeToClient(const QByteArray &bytes)
{
    // What is answered to a connection that has closed goes nowhere, as over a real line.
    if (isClientConnected()) {
        m_pClient->write(bytes);
        m_pClient->flush();
    }
}

// Can be entered again from inside itself: reading a request may send an answer, which calls
// putInTransit and so this method. That is why bytes are taken off a queue, and flags cleared,
// before they are acted upon.
void TTestGameServer::deliverDue()
{
    const qint64 now = m_Clock.elapsed();
    while (!m_TowardsServer.empty() && m_TowardsServer.front().first <= now) {
        const QByteArray bytes = m_TowardsServer.front().second;
        m_TowardsServer.pop_front();
        readIncoming(bytes);
    }
    if (m_LeaveWhenRead && m_TowardsServer.empty()) {
        m_LeaveWhenRead = false;
        Q_EMIT clientLeft();
    }
    while (!m_TowardsClient.empty() && m_TowardsClient.front().first <= now) {
        const QByteArray bytes = m_TowardsClient.front().second;
        m_TowardsClient.pop_front();
        writeToClient(bytes);
    }
    if (m_CloseWhenDelivered && m_TowardsClient.empty()) {
        m_CloseWhenDelivered = false;
        closeClient();
    }
    qint64 next = -1;
    for (const TInTransit *pTransit : {&m_TowardsServer, &m_TowardsClient}) {
        if (!pTransit->empty() && (next < 0 || pTransit->front().first < next)) {
            next = pTransit->front().first;
        }
    }
    if (next >= 0) {
        m_pTransitTimer->start(static_cast<int>(std::max<qint64>(0, next - now)));
    }
}

void TTestGameServer::sendFault(EFault fault, const QByteArray &messages)
{
    switch (fault) {
    case EFault::BadChecksum: {
        QByteArray badFrame = frameFor(messages);
        qToLittleEndian<quint32>(qFromLittleEndian<quint32>(badFrame.constData() + 2) + 1, badFrame.data() + 2);
        sendRaw(badFrame);
        break;
    }
    case EFault::ShortLength:
        sendRaw(TWire().u16(2).u32(1));
        break;
    case EFault::CloseMidFrame: {
        const QByteArray wholeFrame = frameFor(messages);
        // At least one byte past the header goes out, but not the whole frame: before the login,
        // the default one-byte message makes 9 bytes, half of which is 4, so 7 are sent.
        sendRaw(wholeFrame.left(qMax(HeaderSize + 1, wholeFrame.size() / 2)));
        closeClient();
        break;
    }
    }
}

void TTestGameServer::closeClient()
{
    if (!m_TowardsClient.empty()) {
        // What the server said before it hung up still arrives.
        m_CloseWhenDelivered = true;
        return;
    }
    if (m_pClient != nullptr) {
        // Unlike abort, disconnectFromHost still sends what the socket has buffered, so a refusal
        // written just before gets out.
        m_pClient->disconnectFromHost();
    }
}

bool TTestGameServer::waitForClientMessages(int count, int timeoutMs)
{
    // A new connection does not empty the list, so the count covers messages of earlier clients of
    // this server as well.
    return waitUntil([this, count] { return m_ClientMessages.size() >= count; }, timeoutMs);
}

bool TTestGameServer::waitForLogin(int timeoutMs)
{
    // The flag stays set after the first login, so a later one has to be awaited some other way,
    // such as by loginReceived.
    return waitUntil([this] { return m_HasLogin; }, timeoutMs);
}

void TTestGameServer::onNewConnection()
{
    while (QTcpSocket *socket = m_pServer->nextPendingConnection()) {
        if (m_RefusedConnections > 0) {
            --m_RefusedConnections;
            socket->abort();
            socket->deleteLater();
            continue;
        }
        ++m_ConnectionCount;
        // A newcomer becomes a candidate only beside a client that is connected and through its
        // login, and only with a check set; otherwise it takes the line at once. There is one
        // candidate at a time, and a newer one pushes out the older.
        if (m_LoginCheck && isClientConnected() && m_Stage == EStage::Game) {
            dropCandidate();
            m_pCandidate = socket;
            connect(socket, &QTcpSocket::readyRead, this, &TTestGameServer::onCandidateReadyRead);
            continue;
        }
        takeConnection(socket);
    }
}

void TTestGameServer::takeConnection(QTcpSocket *socket)
{
    // One client at a time: a new connection replaces the old one with a fresh handshake.
    if (m_pClient != nullptr) {
        // Asked before abort, which changes the state. The old socket is also cut off from this
        // object first, so that onClientDisconnected does not report the same departure a second
        // time.
        const bool open = m_pClient->state() != QAbstractSocket::UnconnectedState;
        m_pClient->disconnect(this);
        m_pClient->abort();
        m_pClient->deleteLater();
        if (open) {
            Q_EMIT clientLeft();
        }
    }
    // A client that hung up with bytes still in transit has not been reported yet; those bytes are
    // dropped below, so its clientLeft is due now.
    if (std::exchange(m_LeaveWhenRead, false)) {
        Q_EMIT clientLeft();
    }
    m_pClient = socket;
    m_Stage = EStage::WorldLine;
    m_Incoming.clear();
    m_pXtea.reset();
    m_TowardsServer.clear();
    m_TowardsClient.clear();
    m_CloseWhenDelivered = false;
    connect(socket, &QTcpSocket::readyRead, this, &TTestGameServer::onReadyRead);
    connect(socket, &QTcpSocket::disconnected, this, &TTestGameServer::onClientDisconnected);
}

void TTestGameServer::onClientDisconnected()
{
    // What was still on its way to the client has nobody to reach.
    m_TowardsClient.clear();
    m_CloseWhenDelivered = false;
    // As over a real line, the client's close reaches the server behind what it sent before.
    if (m_TowardsServer.empty()) {
        Q_EMIT clientLeft();
    } else {
        m_LeaveWhenRead = true;
    }
}

// Runs the newcomer's handshake beside the game: its bytes skip the delays and stalls of the line
// and touch neither m_Incoming nor m_Stage until the login is let in. Parts of a world line or
// frame collect in m_CandidateIncoming over several calls.
void TTestGameServer::onCandidateReadyRead()
{
    m_CandidateIncoming += m_pCandidate->readAll();
    if (!m_CandidateChallenged) {
        const int end = m_CandidateIncoming.indexOf('\n');
        if (end < 0) {
            return;
        }
        m_CandidateWorldLine = m_CandidateIncoming.left(end);
        m_CandidateIncoming.remove(0, end + 1);
        m_pCandidate->write(sealedFrame(TWire{LoginChallengeType}.u32(m_ChallengeWord).u8(m_ChallengeByte), nullptr));
        m_CandidateChallenged = true;
    }
    QByteArray payload;
    QString fault;
    TReceivedLogin login;
    try {
        if (!takeFrame(m_CandidateIncoming, payload, fault)) {
            if (!fault.isEmpty()) {
                throw std::runtime_error(fault.toStdString());
            }
            return;
        }
        login = readLogin(payload);
    } catch (const std::exception &error) {
        m_Violations.append(QString::fromUtf8(error.what()));
        dropCandidate();
        return;
    }
    auto pKey = std::make_unique<shared::TXteaHelper>(QDataStream::LittleEndian);
    pKey->setKey(login.m_XteaKey);
    const QByteArray refusal = m_LoginCheck(login);
    // From here the socket is no longer a candidate, whichever way the check went. Bytes read past
    // the login frame are kept in rest, as the buffer is emptied for the next candidate.
    QTcpSocket *socket = std::exchange(m_pCandidate, nullptr);
    socket->disconnect(this);
    const QByteArray rest = std::exchange(m_CandidateIncoming, QByteArray());
    m_CandidateChallenged = false;
    if (!refusal.isEmpty()) {
        // Only the newcomer hears of it; its connection closes once the refusal has gone out.
        socket->write(sealedFrame(refusal, pKey.get()));
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        socket->disconnectFromHost();
        return;
    }
    // takeConnection resets stage, key and buffers, so what the candidate has reached is put in
    // place after it, and before acceptLogin, whose answer has to be encrypted.
    takeConnection(socket);
    m_WorldLine = m_CandidateWorldLine;
    m_pXtea = std::move(pKey);
    m_Stage = EStage::Game;
    acceptLogin(login);
    if (!rest.isEmpty()) {
        // These bytes have already left the socket, so no readyRead will announce them.
        readIncoming(rest);
    }
}

void TTestGameServer::dropCandidate()
{
    if (m_pCandidate != nullptr) {
        m_pCandidate->disconnect(this);
        m_pCandidate->abort();
        m_pCandidate->deleteLater();
        m_pCandidate = nullptr;
    }
    m_CandidateIncoming.clear();
    m_CandidateChallenged = false;
}

void TTestGameServer::onReadyRead()
{
    const QByteArray bytes = m_pClient->readAll();
    if (isLineClear(m_TowardsServer, m_RequestsStalledUntil, m_TowardsServerMs)) {
        readIncoming(bytes);
        return;
    }
    putInTransit(m_TowardsServer, bytes, m_RequestsStalledUntil, m_TowardsServerMs);
}

void TTestGameServer::readIncoming(const QByteArray &bytes)
{
    if (m_pClient == nullptr) {
        return;
    }
    m_Incoming += bytes;
    if (m_Stage == EStage::WorldLine && !readWorldLine()) {
        return;
    }
    while (m_Stage != EStage::WorldLine && readFrame()) {
    }
}

bool TTestGameServer::readWorldLine()
{
    const int end = m_Incoming.indexOf('\n');
    if (end < 0) {
        if (m_Incoming.size() > LongestWorldLine) {
            violate(QStringLiteral("no line feed in the first %1 bytes").arg(m_Incoming.size()));
        }
        return false;
    }
    m_WorldLine = m_Incoming.left(end);
    m_Incoming.remove(0, end + 1);
    // The stage moves on before the challenge goes out, since sending can run deliverDue, which
    // may read further bytes that no longer belong to the world line.
    m_Stage = EStage::Login;
    sendMessages(TWire{LoginChallengeType}.u32(m_ChallengeWord).u8(m_ChallengeByte));
    return true;
}

bool TTestGameServer::readFrame()
{
    QByteArray payload;
    QString fault;
    if (!takeFrame(m_Incoming, payload, fault)) {
        if (!fault.isEmpty()) {
            violate(fault);
        }
        return false;
    }
    try {
        if (m_Stage == EStage::Login) {
            handleLogin(payload);
        } else {
            handleGameFrame(payload);
        }
    } catch (const std::exception &error) {
        violate(QString::fromUtf8(error.what()));
        return false;
    }
    // A handler may have closed the connection, as handleLogin does after a refusal; false then
    // ends the loop in readIncoming.
    return m_pClient != nullptr && m_pClient->state() == QAbstractSocket::ConnectedState;
}

void TTestGameServer::handleLogin(const QByteArray &message)
{
    const TReceivedLogin login = readLogin(message);
    // The key is set before the check so that a refusal goes out encrypted too.
    m_pXtea = std::make_unique<shared::TXteaHelper>(QDataStream::LittleEndian);
    m_pXtea->setKey(login.m_XteaKey);
    m_Stage = EStage::Game;
    const QByteArray refusal = m_LoginCheck ? m_LoginCheck(login) : QByteArray();
    if (!refusal.isEmpty()) {
        sendMessages(refusal);
        closeClient();
        return;
    }
    acceptLogin(login);
}

void TTestGameServer::acceptLogin(const TReceivedLogin &login)
{
    m_Login = login;
    m_HasLogin = true;
    // m_Login is filled before the signal and m_LoginAnswer is looked at after it, so a directly
    // connected slot can read the login and still set the answer for it.
    Q_EMIT loginReceived();
    if (!m_LoginAnswer.isEmpty()) {
        sendMessages(m_LoginAnswer);
    }
}

void TTestGameServer::handleGameFrame(const QByteArray &payload)
{
    const QByteArray inner = m_pXtea->decryptXtea(payload);
    const auto reader = readerOver(inner);
    const quint16 size = reader->readUInt16();
    const QByteArray message = reader->readRawBytes(size);
    // XTEA works on blocks of 8 bytes, so padding fills at most 7: a one-byte message takes 2 + 1
    // bytes and 5 of padding.
    if (reader->getBytesAvailable() >= 8) {
        throw std::runtime_error("more than 7 padding bytes");
    }
    m_ClientMessages.append(message);
    Q_EMIT clientMessageReceived(message);
    if (m_AnswerPings && message.size() == 1 && static_cast<quint8>(message.at(0)) == ClientPingType) {
        sendMessages(TWire{ServerPingBackType});
    }
}

void TTestGameServer::violate(const QString &what)
{
    // Recorded before abort, which can run onClientDisconnected at once, so that a clientLeft slot
    // already finds the violation. Clearing the buffer afterwards keeps bytes behind the fault
    // from being read as a frame.
    m_Violations.append(what);
    if (m_pClient != nullptr) {
        m_pClient->abort();
    }
    m_Incoming.clear();
}

} // namespace velmo::testsupport
