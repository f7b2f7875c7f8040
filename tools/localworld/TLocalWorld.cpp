/*
 * Plays the server side for one client: a web login hands out a session key, the game login checks
 * it, and from then on client messages are answered and timers bring the world to life.
 * onGameLogin sets up a fresh game and sends the opening state, and handleClientMessage sorts what
 * arrives by its first byte. Creatures move through moveCreature, which updates the list and tells
 * the client in one go. The player is the first entry of m_Creatures, and m_InGame decides whether
 * send lets anything out.
 */
#include "TLocalWorld.h"
#include <algorithm>
#include <cmath>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QtEndian>
#include "TLocalWorldCreatures.h"
#include "TLocalWorldLook.h"
#include "TLocalWorldMessageReader.h"
#include "TLocalWorldNumberFile.h"
#include "TLocalWorldPathStep.h"
#include "TLocalWorldSessionKeyFile.h"
#include "TLocalWorldTextMessage.h"
#include "TLocalWorldStore.h"
#include "assetgenerator/TSyntheticAppearanceCatalogue.h"
#include "creatures/TCreatureMovementSpeedCalculator.h"
#include "worldmap/TWorldMapExtent.h"
#include "support/LoopbackConfig.h"
#include "support/THttpResponder.h"
#include "support/TTestGameServer.h"
#include "support/TTestGameserverKey.h"
#include "support/TWire.h"

namespace velmo::tools {
namespace {

using Catalogue = TSyntheticAppearanceCatalogue;
using shared::TCoordinate;
using shared::TMapAreaVolume;
using testsupport::TWire;

// Server message types.
constexpr int LoginError = 20;
// A ping the world sends by itself; PingBack is its answer to the client's ping.
constexpr int Ping = 29;
constexpr int PingBack = 30;
constexpr int FullMap = 100;
constexpr int FieldData = 105;
constexpr int TopRow = 101;
constexpr int RightColumn = 102;
constexpr int BottomRow = 103;
constexpr int LeftColumn = 104;
constexpr int ChangeOnMap = 107;
constexpr int MoveCreature = 109;
constexpr int AmbientLight = 130;
constexpr int PlayerDataBasic = 159;
constexpr int PlayerDataCurrent = 160;
constexpr int Talk = 170;
constexpr int Channels = 171;
constexpr int OpenChannel = 172;
constexpr int CreatureSpeed = 143;

// Client message types.
constexpr quint8 QuitGame = 20;
constexpr quint8 ClientPing = 29;
constexpr quint8 GoPath = 100;
// The step messages run from here to GoNorthWest with Stop in between, and code tests them as one
// range, so Stop has to be left out by hand.
constexpr quint8 GoNorth = 101;
constexpr quint8 Stop = 105;
constexpr quint8 GoNorthWest = 109;
// The four turns are consecutive in the order north, east, south, west, so the distance from this
// one is the direction.
constexpr quint8 RotateNorth = 111;
constexpr quint8 RotateWest = 114;
constexpr quint8 Look = 140;
constexpr quint8 LookAtCreature = 141;
constexpr quint8 ClientTalk = 150;
constexpr quint8 GetChannels = 151;
constexpr quint8 JoinChannel = 152;
constexpr quint8 Cancel = 190;
constexpr quint8 OpenStore = 250;
constexpr quint8 RequestStoreOffers = 251;

// Talk modes.
constexpr quint8 Say = 1;
constexpr quint8 Whisper = 2;
constexpr quint8 Yell = 3;
constexpr quint8 PrivateFrom = 4;
constexpr quint8 PrivateTo = 5;
constexpr quint8 ChannelTalk = 7;
constexpr quint8 NpcStatement = 10;
constexpr quint8 NpcTo = 12;
constexpr quint8 ChannelFlagged = 14;
constexpr quint8 PrivateToSecondForm = 16;

/// The object id that starts a creature's turn: its id, its direction and whether it blocks. On
/// a field the client names a creature by it too.
constexpr quint16 TurningCreature = 99;
/// The x of a position that is no map field.
constexpr quint16 NotOnMap = 0xFFFF;

/// The speed formula the login hands the client, by which the world reckons its own steps too.
constexpr testsupport::TSpeedFormula SpeedFormula{100, 10, 0};
/// Every ground of the world is walked at this cost.
constexpr int GroundWaypoints = 150;

constexpr int PingIntervalMs = 10000;
/// How late a busy world answers a ping, at least and at most.
constexpr int LatePingAnswerLeastMs = 50;
constexpr int LatePingAnswerMostMs = 300;
constexpr int MonsterIntervalMs = 1500;
constexpr int NeighbourIntervalMs = 7000;
constexpr int MonsterRange = 3;
constexpr int NpcHearingRange = 3;

struct TChannel
{
    quint16 m_Id;
    const char *m_Name;
};
// Ids of 10 and more are players' own channels, which the client does not reopen at the next
// login; 5 is one where the client shows its advice for advertising.
constexpr TChannel WorldChannels[] = {{3, "World Chat"}, {5, "Trade"}};

const char *const NeighbourLines[] = {"Lovely day for a walk.", "Mind the slimes near the torches.",
                                      "The terrace to the north-east has the best view."};

/// The path direction of a single-step message (north, east, south, west, then the diagonals).
int pathDirectionOfStepMessage(quint8 type)
{
    // Indexed by the distance from GoNorth: 109 gives 8 and so direction 4, north-west. The 0 in
    // the middle is the slot of Stop, which is no step, and other types lie outside the table, so
    // the caller checks the range first.
    static const int directions[] = {3, 1, 7, 5, 0, 2, 8, 6, 4};
    return directions[type - GoNorth];
}

// Speech heard at a place. sendTalk writes the speaker's position for exactly these modes, so a
// mode added here changes the layout of its message.
bool carriesPosition(quint8 mode)
{
    return mode == Say || mode == Whisper || mode == Yell || mode == NpcStatement;
}

int distance(const TCoordinate &a, const TCoordinate &b)
{
    // A diagonal step counts as one, so offsets of 3 and 2 are a distance of 3. Another floor adds
    // 1000, which puts it beyond the hearing and roaming ranges of 3.
    return qMax(qAbs(a.getX() - b.getX()), qAbs(a.getY() - b.getY())) + (a.getZ() == b.getZ() ? 0 : 1000);
}

} // namespace

// The game server takes the port after the login's, 7001 for 7000, while 0 is passed to both as it
// is. Containers and social features get callbacks instead of the world itself, so their messages
// go out through send and its check as well.
TLocalWorld::TLocalWorld(quint16 loginPort, QObject *parent)
    : QObject(parent), m_pLogin(std::make_unique<testsupport::THttpResponder>(nullptr, loginPort)),
      m_pGame(std::make_unique<testsupport::TTestGameServer>(nullptr, loginPort == 0 ? 0 : loginPort + 1)),
      m_Containers(
          m_Map, [this](const QByteArray &messages) { send(messages); },
          [this](const TCoordinate &field) { sendField(field); }),
      m_Social([this](const QByteArray &messages) { send(messages); }), m_Creatures(startingCreatures())
{
    TLocalWorldStore::serveImages(*m_pLogin);
    connect(m_pLogin.get(), &testsupport::THttpResponder::requestReceived, this, &TLocalWorld::onLoginRequest);
    m_pGame->setLoginCheck([this](const testsupport::TReceivedLogin &login) { return loginRefusal(login); });
    // Answered in order with the messages before them, as a server does, also where the world
    // reads its messages late: an answer tells the client that everything before was read.
    m_pGame->setAnswerPings(false);
    connect(m_pGame.get(), &testsupport::TTestGameServer::loginReceived, this, &TLocalWorld::onGameLogin);
    connect(m_pGame.get(), &testsupport::TTestGameServer::clientMessageReceived, this, &TLocalWorld::onClientMessage);
    connect(m_pGame.get(), &testsupport::TTestGameServer::clientLeft, this, [this] {
        // False when the world ended the game itself: leaveGame clears it before it closes the
        // connection, so that this does not report a second end.
        if (m_InGame) {
            endGame(QStringLiteral("%1 left without logging out"));
        }
    });
    m_Clock.start();
    m_StepTimer.setSingleShot(true);
    // A step that comes late or early would change the pace the world walks at.
    m_StepTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_StepTimer, &QTimer::timeout, this, &TLocalWorld::onStepTimer);
    // The intervals are set here but nothing runs yet; the timers of the world's own activity
    // start when a character enters.
    m_MonsterTimer.setInterval(MonsterIntervalMs);
    connect(&m_MonsterTimer, &QTimer::timeout, this, &TLocalWorld::onMonsterTimer);
    m_NeighbourTimer.setInterval(NeighbourIntervalMs);
    connect(&m_NeighbourTimer, &QTimer::timeout, this, &TLocalWorld::onNeighbourTimer);
    m_PingTimer.setInterval(PingIntervalMs);
    connect(&m_PingTimer, &QTimer::timeout, this, &TLocalWorld::onPingTimer);
    m_CancelTimer.setSingleShot(true);
    connect(&m_CancelTimer, &QTimer::timeout, this, &TLocalWorld::onCancelTimer);
}

TLocalWorld::~TLocalWorld() = default;

// Assigning a new watcher destroys the one before together with its connections, so only the
// latest file is followed.
void TLocalWorld::followDelayFile(const QString &path)
{
    m_pDelayFile = std::make_unique<TLocalWorldNumberFile>(path, TLocalWorldNumberFile::Milliseconds);
    connect(m_pDelayFile.get(), &TLocalWorldNumberFile::event, this, &TLocalWorld::event);
    connect(m_pDelayFile.get(), &TLocalWorldNumberFile::numberRead, this, [this](int milliseconds) {
        // The same delay both ways, so 40 ms lengthen a round trip by 80 ms.
        m_pGame->setDelays(milliseconds, milliseconds);
        Q_EMIT event(
            QStringLiteral("the game server's traffic is now delayed by %1 ms in each direction").arg(milliseconds));
    });
}

void TLocalWorld::followSpeedFile(const QString &path)
{
    m_pSpeedFile = std::make_unique<TLocalWorldNumberFile>(path, TLocalWorldNumberFile::Speed);
    connect(m_pSpeedFile.get(), &TLocalWorldNumberFile::event, this, &TLocalWorld::event);
    // The cast keeps 16 bits, so the number handed over has to be at most 65535.
    connect(m_pSpeedFile.get(), &TLocalWorldNumberFile::numberRead, this,
            [this](int speed) { setPlayerSpeed(static_cast<quint16>(speed)); });
}

// Works in and out of a game. The value is stored apart from the creature because onGameLogin
// rebuilds the creature list and applies it again; a client in the game is told at once.
void TLocalWorld::setPlayerSpeed(quint16 speed)
{
    m_PlayerSpeed = speed;
    m_Creatures.first().m_Speed = speed;
    Q_EMIT event(QStringLiteral("the player's speed is now %1, %2 ms a step").arg(speed).arg(stepMsAt(speed)));
    if (m_InGame) {
        send(TWire{CreatureSpeed}.u32(PlayerId).u16(PlayerBaseSpeed).u16(speed).data());
    }
}

// Gives the duration of one step in milliseconds. The formula and the beat have to be the ones
// used at login, or the client would finish drawing a step before or after the world takes the
// next.
int TLocalWorld::stepMsAt(quint16 speed, bool diagonal)
{
    // As the client reckons it, by the formula and the beat the login hands it.
    creatures::TCreatureMovementSpeedCalculator calculator;
    calculator.setFormula(SpeedFormula.m_A, SpeedFormula.m_B, SpeedFormula.m_C);
    calculator.setBeatDuration(testsupport::TTestGameServer::BeatMs);
    return static_cast<int>(
        calculator.getStepDurationAtSpeed(speed, worldmap::TWorldMapExtent(1, diagonal ? 1 : 0, 0), GroundWaypoints)
            .count());
}

// Makes the key outlast a restart, so a client that logged in before can enter the game again. No
// value means the file could not be read, and error says why; an empty key means none is kept yet,
// which is no failure. The path is remembered on success only.
bool TLocalWorld::keepSessionKeyIn(const QString &path, QString &error)
{
    const std::optional<QByteArray> key = TLocalWorldSessionKeyFile::read(path, error);
    if (!key) {
        return false;
    }
    m_SessionKeyFile = path;
    if (!key->isEmpty()) {
        m_SessionKey = *key;
    }
    return true;
}

// Does nothing when no file was chosen. A failed write is reported but does not stop the login,
// since the key in memory still works.
void TLocalWorld::storeSessionKey()
{
    QString error;
    if (!m_SessionKeyFile.isEmpty() && !TLocalWorldSessionKeyFile::write(m_SessionKeyFile, m_SessionKey, error)) {
        Q_EMIT event(QStringLiteral("cannot keep the session key: %1").arg(error));
    }
}

QUrl TLocalWorld::loginUrl() const
{
    return m_pLogin->url(QStringLiteral("/login"));
}

// Builds the client's configuration on the shared loopback one, with the login address of this
// world and the key for its game server.
QByteArray TLocalWorld::configIni() const
{
    QByteArray ini = testsupport::loopbackConfigIni();
    // A plain text replacement: if the line in the shared configuration were worded differently,
    // it would change nothing and the client would keep the old address.
    ini.replace("loginWebService=http://127.0.0.1:9/loginWebService", "loginWebService=" + loginUrl().toEncoded());
    return ini + "[NETWORK]\ngameserverRsaModulus=" + testsupport::TTestGameserverKey::modulus().toHex() + "\n";
}

// Speaks for a creature, and stays silent when the id is unknown or the speaker is out of the
// player's view. Characters outside Latin-1 are lost in the conversion.
void TLocalWorld::say(quint32 creatureId, const QString &text)
{
    const TLocalCreature *speaker = creature(creatureId);
    if (speaker != nullptr && isInView(speaker->m_Position)) {
        sendTalk(*speaker, Say, text.toLatin1());
    }
}

// The wish is remembered even while nobody is playing; onGameLogin passes the stored flag in
// again, and that is when the timers start.
void TLocalWorld::setAmbientActivity(bool active)
{
    m_AmbientActivity = active;
    for (QTimer *timer : {&m_MonsterTimer, &m_NeighbourTimer}) {
        if (active && m_InGame) {
            timer->start();
        } else {
            timer->stop();
        }
    }
}

// Answers the latest web request. Type, account name and password all have to match. A refusal
// also has status 200, with the error in its body.
void TLocalWorld::onLoginRequest()
{
    if (m_pLogin->requests().last().m_Path != "/login") {
        return; // a store picture, answered by its path
    }
    const QJsonObject request = QJsonDocument::fromJson(m_pLogin->requests().last().m_Body).object();
    if (request.value(QStringLiteral("type")).toString() != QLatin1String("login") ||
        request.value(QStringLiteral("accountname")).toString() != QLatin1String(AccountName) ||
        request.value(QStringLiteral("password")).toString() != QLatin1String(Password)) {
        Q_EMIT event(QStringLiteral("login refused for \"%1\"").arg(request.value(QStringLiteral("accountname")).toString()));
        m_pLogin->enqueueResponse(
            {200, R"({"errorCode": 3, "errorMessage": "Account name or password is not correct."})"});
        return;
    }
    // A new key for each login replaces the one before, so a client holding an older key is
    // refused by loginRefusal from now on.
    m_SessionKey = QByteArray::number(QRandomGenerator::global()->generate64(), 16);
    storeSessionKey();
    // The port is asked from the running server instead of being computed, so it is right
    // whichever way it was chosen. The id has to equal the "worldid" of the characters below.
    const QJsonObject world{{"id", 1},
                            {"name", "Localworld"},
                            {"externaladdress", testsupport::TTestGameServer::address()},
                            {"externaladdressprotected", testsupport::TTestGameServer::address()},
                            {"externaladdressunprotected", testsupport::TTestGameServer::address()},
                            {"externalport", m_pGame->port()},
                            {"previewstate", 0},
                            {"location", "EUR"}};
    const QJsonArray characters{
        QJsonObject{{"name", TutorialCharacter}, {"worldid", 1}, {"tutorial", true}, {"ismale", true}},
        QJsonObject{{"name", Character}, {"worldid", 1}}};
    const QJsonObject answer{
        {"session", QJsonObject{{"sessionkey", QString::fromLatin1(m_SessionKey)}, {"ispremium", PremiumAccount}}},
        {"playdata", QJsonObject{{"worlds", QJsonArray{world}}, {"characters", characters}}}};
    m_pLogin->enqueueResponse({200, QJsonDocument(answer).toJson(QJsonDocument::Compact)});
    Q_EMIT event(QStringLiteral("account \"%1\" logged in").arg(QLatin1String(AccountName)));
}

// An empty result lets the login through; otherwise the returned message is the refusal to send.
QByteArray TLocalWorld::loginRefusal(const testsupport::TReceivedLogin &login)
{
    // The tutorial's character comes here once its recorded tutorial has ended.
    const bool ownCharacter =
        login.m_CharacterName == QLatin1String(Character) || login.m_CharacterName == QLatin1String(TutorialCharacter);
    // Without the first test, a login with an empty key would match as long as no key had been
    // issued.
    const bool knownKey = !m_SessionKey.isEmpty() && login.m_SessionKey == QLatin1String(m_SessionKey);
    if (knownKey && ownCharacter) {
        return {};
    }
    Q_EMIT event(QStringLiteral("game login of \"%1\" refused").arg(login.m_CharacterName));
    return TWire{LoginError}.str("Your session has expired. Please log in again.").data();
}

// Starts from a clean state, so nothing of a former game carries over except the speed. The
// opening messages go out as one batch: the login's success first, then the map, the player's data
// and the greeting.
void TLocalWorld::onGameLogin()
{
    const testsupport::TReceivedLogin &login = m_pGame->login();
    // Set before anything is sent, because send drops messages outside a game.
    m_InGame = true;
    m_Creatures = startingCreatures(login.m_CharacterName.toStdString());
    m_Creatures.first().m_Speed = m_PlayerSpeed;
    // A new client has been told of no creature yet, so the list of known ones must not survive
    // from the connection before.
    m_KnownCreatures.clear();
    m_PendingSteps.clear();
    TWire messages;
    messages.bytes(testsupport::TTestGameServer::loginSuccessMessage(PlayerId, SpeedFormula, false,
                                                                     TLocalWorldStore::imageBaseUrl(*m_pLogin)));
    messages.u8(FullMap).coord(player().m_Position.getX(), player().m_Position.getY(), player().m_Position.getZ());
    m_Map.writeArea(messages, TMapAreaVolume::visibleArea(player().m_Position), m_Creatures, m_KnownCreatures);
    messages.u8(AmbientLight).u8(110).u8(215);
    // The account's premium state comes with every login, as from a live server: the client keeps
    // one for its whole run, and a recorded tutorial played before may have left another there.
    messages.u8(PlayerDataBasic).u8(PremiumAccount ? 1 : 0).u32(0); // no end of premium
    messages.u8(0).u8(0).u16(0); // no vocation, no player state flag, no ids
    messages.bytes(playerData());
    messages.bytes(m_Containers.enter());
    messages.bytes(m_Social.enter(login.m_CharacterName));
    messages.bytes(
        TLocalWorldTextMessage::message(TLocalWorldTextMessage::StatusLineEvent, "Welcome to the local world."));
    send(messages);
    setAmbientActivity(m_AmbientActivity);
    m_PingTimer.start();
    Q_EMIT event(QStringLiteral("%1 entered the world").arg(login.m_CharacterName));
}

QByteArray TLocalWorld::playerData()
{
    // Order and widths are the message format: there are no field names on the wire, so one value
    // of another width would shift all that follow. The speed here is the base speed; the current
    // one goes out in setPlayerSpeed.
    TWire data{PlayerDataCurrent};
    data.u16(PlayerHitPoints).u16(PlayerMaxHitPoints);
    data.u32(PlayerFreeCapacity).u32(PlayerMaxCapacity);
    data.u64(4200).u16(PlayerLevel).u8(40);    // experience, level and the way to the next one
    data.u16(100).u16(0).u16(0).u16(100).u16(100); // experience gain in percent: base, boosts, stamina
    data.u16(PlayerMana).u16(PlayerMaxMana);
    data.u8(3).u8(3).u8(20);                   // magic level, without bonuses, and its progress
    data.u8(PlayerSoul).u16(42 * 60);          // soul points, stamina in minutes
    data.u16(PlayerBaseSpeed).u16(0).u16(0).u16(0).u8(0); // base speed, food, training, boost time, boost offer
    return data.data();
}

void TLocalWorld::dropPlayer()
{
    if (m_InGame) {
        leaveGame(QStringLiteral("the world dropped %1"));
    }
}

// The text has a %1 for the character's name. The game is ended before the connection closes, so
// the handler for a leaving client finds nothing left to do.
void TLocalWorld::leaveGame(const QString &what)
{
    endGame(what);
    m_pGame->closeClient();
}

// Stops the timers, so no step, ping or monster acts after the end. The creatures stay in place
// until the next login replaces them, which is why the name can still be read for the event.
void TLocalWorld::endGame(const QString &what)
{
    m_InGame = false;
    for (QTimer *timer : {&m_StepTimer, &m_MonsterTimer, &m_NeighbourTimer, &m_PingTimer, &m_CancelTimer}) {
        timer->stop();
    }
    Q_EMIT event(what.arg(QString::fromStdString(player().m_Name)));
}

void TLocalWorld::onClientMessage(const QByteArray &message)
{
    if (m_AnswerDelayMs > 0) {
        // Equal delays keep the messages in the order they came.
        QTimer::singleShot(m_AnswerDelayMs, this, [this, message] { handleClientMessage(message); });
    } else {
        handleClientMessage(message);
    }
}

// Finds the handler by the first byte. Fixed types are tested first, then containers and social
// features may claim the message, and what nobody takes is dropped without an answer.
void TLocalWorld::handleClientMessage(const QByteArray &message)
{
    if (!m_InGame || message.isEmpty()) {
        return;
    }
    const auto type = static_cast<quint8>(message.at(0));
    TLocalWorldMessageReader reader(message);
    if (type == QuitGame) {
        leaveGame(QStringLiteral("%1 logged out"));
    } else if (type == ClientPing) {
        answerPing();
    } else if (type == GoPath) {
        QList<int> steps;
        for (int count = reader.u8(); count > 0 && reader.isGood(); --count) {
            steps.append(reader.u8());
        }
        // Where the client's stretches join can be read off the log by these.
        Q_EMIT event(QStringLiteral("%1 is sent a path of %2 steps")
                         .arg(QString::fromStdString(player().m_Name))
                         .arg(steps.size()));
        queueSteps(steps, true);
    } else if (type >= GoNorth && type <= GoNorthWest && type != Stop) {
        // Stop lies within the range but has no direction in the table, hence its exclusion in the
        // condition.
        const int direction = pathDirectionOfStepMessage(type);
        // As with paths: where a held key's steps come against the world's own moves, and its
        // cancels, can be read off the log.
        Q_EMIT event(QStringLiteral("%1 is sent a step %2")
                         .arg(QString::fromStdString(player().m_Name),
                              QLatin1String(TLocalWorldPathStep::ofDirection(direction).m_Name)));
        queueSteps({direction}, false);
    } else if (type == Stop || type == Cancel) {
        Q_EMIT event(QStringLiteral("%1 is told to stop").arg(QString::fromStdString(player().m_Name)));
        // The rest of the path is dropped (Escape and the Stop button cancel, which stops a walk
        // as well). The client may have drawn the player on the next of those steps already: a
        // snap back tells it that the player stands where it last stood.
        if (!m_PendingSteps.isEmpty()) {
            dropTheWalk();
        }
    } else if (type == ClientTalk) {
        handleTalk(message);
    } else if (type == GetChannels) {
        TWire channels{Channels};
        // The client needs the count ahead of the entries, so both come from the same array.
        channels.u8(std::size(WorldChannels));
        for (const TChannel &channel : WorldChannels) {
            channels.u16(channel.m_Id).str(channel.m_Name);
        }
        send(channels);
    } else if (type == JoinChannel) {
        const quint16 id = reader.u16();
        // An id that is not in the list gets no answer.
        for (const TChannel &channel : WorldChannels) {
            if (channel.m_Id == id) {
                send(TWire{OpenChannel}.u16(id).str(channel.m_Name).u16(0).u16(0));
            }
        }
    } else if (type == OpenStore) {
        // Whatever the client opens the store at, it gets the whole store and picks from it.
        send(TLocalWorldStore::storeMessage());
    } else if (type >= RotateNorth && type <= RotateWest) {
        // Type 112 less 111 gives 1, east. The range check keeps the result within 0 to 3, which
        // turnPlayer relies on.
        turnPlayer(static_cast<quint8>(type - RotateNorth));
    } else if (type == Look || type == LookAtCreature) {
        look(message);
    } else if (m_Containers.handle(message) || m_Social.handle(message)) {
        return;
    } else if (type == RequestStoreOffers) {
        reader.u8(); // the request type: always a category here
        const QByteArray offers = TLocalWorldStore::offersMessage(reader.str());
        // A cut-off request or a category without offers gets no answer.
        if (reader.isGood() && !offers.isEmpty()) {
            send(offers);
        }
    }
}

// Sends the player's words back as the world's own talk message and lets others reply. Spoken
// modes and NpcTo go on to the NPC at the end; channel and private talk return before that.
void TLocalWorld::handleTalk(const QByteArray &message)
{
    TLocalWorldMessageReader reader(message);
    const quint8 mode = reader.u8();
    // The mode decides which fields follow: a channel id, a receiver or neither, and then the
    // text. These lines read in that order, so they cannot be swapped.
    const quint16 channel = mode == ChannelTalk || mode == ChannelFlagged ? reader.u16() : 0;
    const QByteArray receiver = mode == PrivateTo || mode == PrivateToSecondForm ? reader.str() : QByteArray();
    const QByteArray text = reader.str();
    if (!reader.isGood()) {
        return;
    }
    Q_EMIT event(QStringLiteral("%1 says (mode %2): %3")
                     .arg(QString::fromStdString(player().m_Name))
                     .arg(mode)
                     .arg(QString::fromLatin1(text)));
    if (mode == Say || mode == Whisper || mode == Yell) {
        sendTalk(player(), mode, text);
    } else if (mode == ChannelTalk || mode == ChannelFlagged) {
        // Both channel modes go back as ordinary channel talk.
        sendTalk(player(), ChannelTalk, text, channel);
        return;
    } else if (mode == PrivateTo || mode == PrivateToSecondForm) {
        const TLocalWorldSocial::TCharacter *partner = m_Social.partnerOf(receiver);
        // The partner has to be a creature of this world as well as a known contact; otherwise the
        // private message stays unanswered.
        if (const TLocalCreature *speaker = partner != nullptr ? creature(partner->m_Id) : nullptr) {
            sendTalk(*speaker, PrivateFrom, m_Social.answerTo());
        }
        return;
    } else if (mode != NpcTo) {
        return;
    }
    const TLocalCreature *npc = creature(NpcId);
    if (npc == nullptr || distance(npc->m_Position, player().m_Position) > NpcHearingRange) {
        return;
    }
    // Case and outer spaces do not matter, so " HI " greets. Greeting and farewell have to be the
    // whole text, while "torch" may stand anywhere in it.
    const QByteArray words = text.toLower().trimmed();
    if (words == "hi" || words == "hello") {
        sendTalk(*npc, NpcStatement,
                 "Welcome, " + QByteArray::fromStdString(player().m_Name) + "! Ask me about the torches.");
    } else if (words.contains("torch")) {
        sendTalk(*npc, NpcStatement, "They burn day and night. Walk in their light.");
    } else if (words == "bye") {
        sendTalk(*npc, NpcStatement, "Good bye.");
    } else if (mode == NpcTo) {
        sendTalk(*npc, NpcStatement, "I only know about the torches.");
    }
}

// On each tick a monster has an even chance to try one step. A step too far from home, or one that
// moveCreature refuses, is skipped until a later tick.
void TLocalWorld::onMonsterTimer()
{
    for (TLocalCreature &monster : m_Creatures) {
        if (monster.m_Type != TLocalCreature::Monster || QRandomGenerator::global()->bounded(2) == 0) {
            continue;
        }
        const TLocalWorldPathStep step =
            TLocalWorldPathStep::ofDirection(1 + 2 * static_cast<int>(QRandomGenerator::global()->bounded(4)));
        // Home is the entry at the same index in a fresh starting list, so the order of
        // m_Creatures has to stay as it was created.
        const TLocalCreature home = startingCreatures().value(static_cast<int>(&monster - m_Creatures.data()));
        const TCoordinate target(monster.m_Position.getX() + step.m_Dx, monster.m_Position.getY() + step.m_Dy,
                                 monster.m_Position.getZ());
        if (distance(target, home.m_Position) <= MonsterRange) {
            moveCreature(monster, step.m_Dx, step.m_Dy);
        }
    }
}

void TLocalWorld::onNeighbourTimer()
{
    say(NeighbourId, QString::fromLatin1(NeighbourLines[m_NeighbourLine]));
    // Moves on even when the neighbour was out of view and the line went unheard, and starts over
    // after the last.
    m_NeighbourLine = (m_NeighbourLine + 1) % static_cast<int>(std::size(NeighbourLines));
}

// Answers at once, or after a random 50 to 300 ms when late answers are on.
void TLocalWorld::answerPing()
{
    if (!m_LatePingAnswers) {
        send(TWire{PingBack});
        return;
    }
    // Never before the previous answer, so answers keep the order of the pings: if one is due at
    // 1300 and the next draws 1150, the next waits until 1300 too. The + 1 is there because
    // bounded excludes its limit.
    const qint64 at = std::max(clockMs() + LatePingAnswerLeastMs +
                                   QRandomGenerator::global()->bounded(LatePingAnswerMostMs - LatePingAnswerLeastMs + 1),
                               m_LastPingAnswerAt);
    m_LastPingAnswerAt = at;
    QTimer::singleShot(static_cast<int>(at - clockMs()), this, [this] {
        if (m_InGame) {
            send(TWire{PingBack});
        }
    });
}

void TLocalWorld::onPingTimer()
{
    send(TWire{Ping});
}

// Moves a creature by one field and tells the client, or returns false and changes nothing when
// the target is blocked or taken. A true result can also mean a move out of the player's sight,
// which is not sent.
bool TLocalWorld::moveCreature(TLocalCreature &mover, int dx, int dy)
{
    const TCoordinate from = mover.m_Position;
    const TCoordinate to(from.getX() + dx, from.getY() + dy, from.getZ());
    if ((dx == 0 && dy == 0) || !m_Map.isWalkable(to) || !isFree(to)) {
        return false;
    }
    const bool isPlayer = mover.m_Id == PlayerId;
    // Another creature is only moved where the player sees both fields, so that it never
    // appears or vanishes at the edge of the view.
    if (!isPlayer && isInView(from) != isInView(to)) {
        return false;
    }
    // The check above has made sure that both fields are in view or neither is, so looking at one
    // is enough.
    const bool seen = isPlayer || isInView(from);
    // Set before the map areas are written, as they are filled from m_Creatures and have to show
    // the mover on its new field.
    mover.m_Position = to;
    // Sideways wins on a diagonal, so a step to the north-east faces east. The values are 0 north,
    // 1 east, 2 south and 3 west.
    mover.m_Direction = dx > 0 ? 1 : dx < 0 ? 3 : dy < 0 ? 0 : 2;
    if (!seen) {
        return true;
    }
    TWire messages{MoveCreature};
    // The x that is no map field announces that the creature is named by its id instead of its
    // place.
    messages.u16(0xFFFF).u32(mover.m_Id).coord(to.getX(), to.getY(), to.getZ());
    if (isPlayer) {
        // The fields that come into view, the rows first, each after its own step of the centre.
        TCoordinate centre = from;
        if (dy != 0) {
            centre.setY(to.getY());
            messages.u8(dy < 0 ? TopRow : BottomRow);
            m_Map.writeArea(messages, dy < 0 ? TMapAreaVolume::topRow(centre) : TMapAreaVolume::bottomRow(centre),
                            m_Creatures, m_KnownCreatures);
        }
        if (dx != 0) {
            centre.setX(to.getX());
            messages.u8(dx < 0 ? LeftColumn : RightColumn);
            m_Map.writeArea(messages, dx < 0 ? TMapAreaVolume::leftColumn(centre) : TMapAreaVolume::rightColumn(centre),
                            m_Creatures, m_KnownCreatures);
        }
        Q_EMIT event(QStringLiteral("%1 steps to %2, %3, %4")
                         .arg(QString::fromStdString(player().m_Name))
                         .arg(to.getX())
                         .arg(to.getY())
                         .arg(to.getZ()));
    }
    send(messages);
    return true;
}

// The direction has to be 0 to 3, because it also indexes the names below. The turn is sent even
// when the player already faces that way.
void TLocalWorld::turnPlayer(quint8 direction)
{
    m_Creatures.first().m_Direction = direction;
    // The creature by its id, not by its place in the field's stack, which the client counts.
    TWire turn{ChangeOnMap};
    turn.u16(NotOnMap).u32(PlayerId).u16(TurningCreature).u32(PlayerId).u8(direction).u8(1);
    send(turn);
    static const char *const Directions[] = {"north", "east", "south", "west"};
    Q_EMIT event(QStringLiteral("%1 turns %2").arg(QString::fromStdString(player().m_Name), QLatin1String(Directions[direction])));
}

// Describes what the player looks at, named either by creature id or by field and object id. A
// creature that is gone, or an object without a text, leaves the text empty and nothing is sent.
void TLocalWorld::look(const QByteArray &message)
{
    TLocalWorldMessageReader reader(message);
    QByteArray text;
    if (static_cast<quint8>(message.at(0)) == LookAtCreature) {
        const TLocalCreature *seen = creature(reader.u32());
        if (seen != nullptr) {
            text = TLocalWorldLook::ofCreature(*seen, seen->m_Id == PlayerId);
        }
    } else {
        // The map names a creature by the field it stands on.
        const TCoordinate field = reader.coordinate();
        const quint16 typeId = reader.u16();
        const TLocalCreature *seen = typeId == TurningCreature ? creatureOn(field) : nullptr;
        text = seen != nullptr ? TLocalWorldLook::ofCreature(*seen, seen->m_Id == PlayerId)
                               : TLocalWorldLook::ofObject(typeId);
    }
    // Tested after the lookup, so a message that was too short produces no answer even if a text
    // was found for what could be read.
    if (reader.isGood() && !text.isEmpty()) {
        send(TLocalWorldTextMessage::message(TLocalWorldTextMessage::InfoDescription, text.toStdString()));
    }
}

void TLocalWorld::sendField(const TCoordinate &field)
{
    // Fields out of view are skipped; they are written from the current map when a step brings
    // them into view.
    if (isInView(field)) {
        TWire message{FieldData};
        message.coord(field.getX(), field.getY(), field.getZ());
        m_Map.writeArea(message, TMapAreaVolume::singleField(field), m_Creatures, m_KnownCreatures);
        send(message);
    }
}

bool TLocalWorld::isInView(const TCoordinate &field) const
{
    const TCoordinate &centre = player().m_Position;
    // The view is 18 by 14 fields and reaches one further to the east and south: a player at 100,
    // 100 sees x from 92 to 109 and y from 94 to 107, on the same floor only.
    return field.getZ() == centre.getZ() && field.getX() >= centre.getX() - 8 && field.getX() <= centre.getX() + 9 &&
           field.getY() >= centre.getY() - 6 && field.getY() <= centre.getY() + 7;
}

bool TLocalWorld::isFree(const TCoordinate &field) const
{
    return creatureOn(field) == nullptr;
}

const TLocalCreature *TLocalWorld::creatureOn(const TCoordinate &field) const
{
    // The first match will do, since moveCreature lets nobody step onto an occupied field.
    for (const TLocalCreature &candidate : m_Creatures) {
        if (candidate.m_Position == field) {
            return &candidate;
        }
    }
    return nullptr;
}

// Returns a pointer into m_Creatures, or null for an unknown id. onGameLogin replaces that list,
// so the pointer must not be kept beyond the current message.
TLocalCreature *TLocalWorld::creature(quint32 id)
{
    for (TLocalCreature &candidate : m_Creatures) {
        if (candidate.m_Id == id) {
            return &candidate;
        }
    }
    return nullptr;
}

// The part between mode and text depends on the mode: a position for speech in the world, the
// channel id for channel talk, nothing for private messages. The statement id goes up with each
// call, so no two statements share one.
void TLocalWorld::sendTalk(const TLocalCreature &speaker, quint8 mode, const QByteArray &text, quint16 channelId)
{
    TWire talk{Talk};
    talk.u32(m_NextStatementId++).str(speaker.m_Name).u16(speaker.m_Level).u8(mode);
    if (carriesPosition(mode)) {
        talk.coord(speaker.m_Position.getX(), speaker.m_Position.getY(), speaker.m_Position.getZ());
    } else if (mode == ChannelTalk) {
        talk.u16(channelId);
    }
    send(talk.str(text.toStdString()));
}

// The world's messages pass through here, and outside a game they are dropped silently, so callers
// such as the speed setter or a late timer need not fear a missing client.
void TLocalWorld::send(const QByteArray &messages)
{
    if (m_InGame) {
        m_pGame->sendMessages(messages);
    }
}

} // namespace velmo::tools
