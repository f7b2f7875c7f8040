// A busy channel receives about 100 lines a second. Each line is stored in its channel, whose
// backlog is full in a long session, and formatted once for the console. These measure one line
// of that work for backlogs of 10 to 1,000 entries: the cost must not grow with the backlog.
// Every fourth line comes from an NPC, whose keywords are linked and whose plain length is
// measured with a text document, the dearest step.
#include <memory>
#include <benchmark/benchmark.h>
#include <QDateTime>
#include <QGuiApplication>
#include "shared/IClockService.h"
#include "chat/TChannelIDChatChannelIdentifier.h"
#include "chat/TChatChannel.h"
#include "chat/TChatChannelStorage.h"
#include "chat/TClientChatEntryFactory.h"
#include "chat/TNpcChatChannelIdentifier.h"
#include "gamewindow/TChatEntryRenderInfo.h"

using namespace velmo;

namespace {

class TFixedClock : public shared::IClockService
{
public:
    shared::TMilliseconds getMilliseconds() const override { return shared::TMilliseconds(0); }
    qint64 getNanoseconds() const override { return 0; }
    QDateTime getCurrentDateTime() const override { return m_Now; }

private:
    QDateTime m_Now = QDateTime::currentDateTime();
};

constexpr quint16 s_ChannelId = 8;

void BM_ChatLineStoredAndFormatted(benchmark::State &state)
{
    const auto backlog = static_cast<qint32>(state.range(0));
    chat::TChatChannelStorage storage(backlog,
                                      std::make_shared<chat::TClientChatEntryFactory>(std::make_shared<TFixedClock>()));
    const auto pChannel = storage.openServerChannel(s_ChannelId, QStringLiteral("Trade"), false, {}, {}, QDateTime());
    const QDateTime now = QDateTime::currentDateTime();
    const QColor yellow(240, 240, 0);
    const QString playerLine = QStringLiteral("Selling a magic sword & a shield <cheap>, write me!");
    const QString npcLine = QStringLiteral("I can offer you {magic} {swords}, {shields} and other {equipment}.");
    for (qint32 index = 0; index < backlog; ++index) {
        storage.addChannelEntry(now, yellow, s_ChannelId, playerLine, QStringLiteral("Gerda"), 20, index);
        storage.addNpcEntry(now, yellow, npcLine, QStringLiteral("Oswald"));
    }
    const auto pNpc = storage.findChannel(std::make_shared<chat::TNpcChatChannelIdentifier>());
    quint32 statement = 0;
    for (auto _ : state) {
        if (++statement % 4 == 0) {
            storage.addNpcEntry(now, yellow, npcLine, QStringLiteral("Oswald"));
            const chat::TChatEntryID id = pNpc->afterLastEntryId() - 1;
            gamewindow::TChatEntryRenderInfo line(pNpc->entryAt(id), id, true, true);
            benchmark::DoNotOptimize(line.getPlainLength());
        } else {
            storage.addChannelEntry(now, yellow, s_ChannelId, playerLine, QStringLiteral("Gerda"), 20, statement);
            const chat::TChatEntryID id = pChannel->afterLastEntryId() - 1;
            gamewindow::TChatEntryRenderInfo line(pChannel->entryAt(id), id, true, true);
            benchmark::DoNotOptimize(line.getPlainLength());
        }
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["entries"] = pChannel->entryCount();
}
BENCHMARK(BM_ChatLineStoredAndFormatted)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

} // namespace

// The text document that measures NPC lines needs a GUI application; no display is needed.
int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
