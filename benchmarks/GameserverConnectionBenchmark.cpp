// Server messages through the whole client side of a live connection (socket, frame checks,
// XTEA decryption, translation, protocol message queue) against the test game server on
// loopback, beside the raw loopback throughput of the very same bytes. The frames are built
// before the clock starts, so the server's own encryption is not counted. Server and client
// share one thread and one event loop, as the test fixture does. The raw figures swing with how
// the loopback's socket buffers happen to be sized: a stream that overfills them waits for the
// reader's acknowledgements, which from about 1 MB on can cost more than reading the bytes.
#include <algorithm>
#include <functional>
#include <memory>
#include <benchmark/benchmark.h>
#include <QCoreApplication>
#include <QEventLoop>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include "shared/TClockService.h"
#include "protocol/TProtocolMessageQueue.h"
#include "authentication/TGameserverLoginRequestData.h"
#include "authentication/TLoginProtocolMessageHandler.h"
#include "support/TTestGameServer.h"
#include "support/TWire.h"
#include "support/liveconnection/TTestClientConnection.h"

namespace {

using namespace velmo;
using testsupport::TTestGameServer;
using testsupport::TWire;

constexpr int SmallMessages = 100000;
constexpr int FullMaps = 1000;
constexpr int FieldsPerFloor = 18 * 14;
constexpr int FloorsAboveGround = 8;
constexpr quint16 Ground = 4526;
constexpr quint16 Border = 4632;
constexpr int TimeoutMs = 60000;

/// Runs the event loop until done() holds; false after the time-out.
bool runUntil(QObject *context, const std::function<bool()> &done)
{
    QEventLoop loop;
    QTimer timeout;
    timeout.setSingleShot(true);
    QObject::connect(&timeout, &QTimer::timeout, &loop, [&loop] { loop.exit(1); });
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, context, [&] {
        if (done()) {
            loop.exit(0);
        }
    });
    timeout.start(TimeoutMs);
    poll.start(0);
    return loop.exec() == 0;
}

/// A creature's health: the most frequent small message of a fight.
QByteArray smallMessage(int index)
{
    return TWire{140}.u32(0x10000000u + static_cast<quint32>(index % 1000)).u8(static_cast<quint64>(index % 101));
}

/// A full map at the surface: every field of the ground floor with a ground and every fourth
/// with a border on it, the floors above empty.
QByteArray fullMapMessage()
{
    TWire map{100};
    map.coord(1000, 1000, 7);
    for (int field = 0; field < FieldsPerFloor; ++field) {
        map.u16(0).u16(Ground).u8(255);
        if (field % 4 == 0) {
            map.u16(Border).u8(255);
        }
        map.u16(0xFF00);
    }
    for (int left = (FloorsAboveGround - 1) * FieldsPerFloor; left > 0;) {
        const int skipped = std::min(256, left);
        map.u16(0xFF00 + static_cast<quint64>(skipped - 1));
        left -= skipped;
    }
    return map;
}

struct TLoad
{
    QByteArray m_Messages; ///< Each entry of the frame list holds this many bytes of messages.
    int m_MessagesPerFrame;
    int m_MessageCount;
};

TLoad smallMessages(int perFrame)
{
    TLoad load{QByteArray(), perFrame, SmallMessages};
    for (int index = 0; index < perFrame; ++index) {
        load.m_Messages += smallMessage(index);
    }
    return load;
}

/// The client of a live session, logged in at the test game server, counting every message
/// its queue delivers.
class TLoggedInClient
{
public:
    TLoggedInClient()
    {
        QObject::connect(m_Client.m_pQueue.get(), &protocol::TProtocolMessageQueue::receivedMessage,
                         m_Client.m_pQueue.get(), [this] { ++m_Received; });
        m_Server.setLoginAnswer(TTestGameServer::loginSuccessMessage());
        m_Client.requestLogin(testsupport::TTestClientConnection::requestFor(m_Server));
        m_LoggedIn = runUntil(m_Client.m_pQueue.get(), [this] { return m_Client.m_pLoginHandler->isLoggedIn(); });
    }

    TTestGameServer m_Server;
    testsupport::TTestClientConnection m_Client{std::make_shared<shared::TClockService>()};
    qint64 m_Received = 0;
    bool m_LoggedIn = false;
};

/// Two sockets joined on loopback; the reader only counts bytes.
class TRawLoopback
{
public:
    TRawLoopback()
    {
        m_Server.listen(QHostAddress::LocalHost, 0);
        m_Reader.connectToHost(QHostAddress::LocalHost, m_Server.serverPort());
        runUntil(&m_Server, [this] { return m_Server.hasPendingConnections(); });
        m_pWriter.reset(m_Server.nextPendingConnection());
        m_pWriter->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        QObject::connect(&m_Reader, &QIODevice::readyRead, &m_Reader,
                         [this] { m_Received += m_Reader.readAll().size(); });
    }

    QTcpServer m_Server;
    QTcpSocket m_Reader;
    std::unique_ptr<QTcpSocket> m_pWriter;
    qint64 m_Received = 0;
};

QByteArray framesOf(TTestGameServer &server, const TLoad &load)
{
    const QByteArray frame = server.frameFor(load.m_Messages);
    QByteArray frames;
    frames.reserve(frame.size() * (load.m_MessageCount / load.m_MessagesPerFrame));
    for (int sent = 0; sent < load.m_MessageCount; sent += load.m_MessagesPerFrame) {
        frames += frame;
    }
    return frames;
}

void runThroughClient(benchmark::State &state, const TLoad &load)
{
    TLoggedInClient client;
    if (!client.m_LoggedIn) {
        state.SkipWithError("the client did not log in at the test game server");
        return;
    }
    const QByteArray frames = framesOf(client.m_Server, load);
    for (auto _ : state) {
        const qint64 target = client.m_Received + load.m_MessageCount;
        client.m_Server.sendRaw(frames);
        if (!runUntil(client.m_Client.m_pQueue.get(), [&] { return client.m_Received >= target; })) {
            state.SkipWithError("the client did not receive every message");
            return;
        }
    }
    state.SetItemsProcessed(state.iterations() * load.m_MessageCount);
    state.SetBytesProcessed(state.iterations() * frames.size());
    state.counters["frame bytes"] = frames.size();
}

void runRaw(benchmark::State &state, const TLoad &load)
{
    TLoggedInClient client; // only to build the same encrypted frames
    if (!client.m_LoggedIn) {
        state.SkipWithError("the client did not log in at the test game server");
        return;
    }
    const QByteArray frames = framesOf(client.m_Server, load);
    TRawLoopback loopback;
    for (auto _ : state) {
        const qint64 target = loopback.m_Received + frames.size();
        loopback.m_pWriter->write(frames);
        if (!runUntil(&loopback.m_Reader, [&] { return loopback.m_Received >= target; })) {
            state.SkipWithError("the loopback reader did not receive every byte");
            return;
        }
    }
    state.SetItemsProcessed(state.iterations() * load.m_MessageCount);
    state.SetBytesProcessed(state.iterations() * frames.size());
}

void BM_ClientSmallMessages(benchmark::State &state)
{
    runThroughClient(state, smallMessages(static_cast<int>(state.range(0))));
}

void BM_RawLoopbackSmallMessages(benchmark::State &state)
{
    runRaw(state, smallMessages(static_cast<int>(state.range(0))));
}

void BM_ClientFullMaps(benchmark::State &state)
{
    runThroughClient(state, TLoad{fullMapMessage(), 1, FullMaps});
}

void BM_RawLoopbackFullMaps(benchmark::State &state)
{
    runRaw(state, TLoad{fullMapMessage(), 1, FullMaps});
}

} // namespace

// The argument is the number of messages per frame.
BENCHMARK(BM_ClientSmallMessages)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RawLoopbackSmallMessages)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ClientFullMaps)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RawLoopbackFullMaps)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
