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
#include "config/TClientOptions.h"
#include "chat/TLocalChatChannelIdentifier.h"
#include "gamewindow/chat/TChatChannelController.h"
#include "gamewindow/chat/TChatEntryRenderInfo.h"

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

/// A full local chat of that many lines shown in the console, every line measured once as the
/// view does when it first shows it.
struct TShownChannel
{
    explicit TShownChannel(qint32 Lines)
        : m_pChannel(std::make_shared<chat::TChatChannel>(Lines, std::make_shared<chat::TLocalChatChannelIdentifier>())),
          m_Console(std::make_shared<config::TClientOptions>(nullptr))
    {
        for (qint32 index = 0; index < Lines; ++index) {
            addLine(index);
        }
        m_Console.setChatWidth(600);
        m_Console.setChatChannel(m_pChannel);
        for (int row = 0; row < m_Console.rowCount(); ++row) {
            benchmark::DoNotOptimize(sizeHintOf(row));
        }
    }
    void addLine(qint32 Index)
    {
        m_pChannel->addEntry(chat::TChatEntry(m_Now, QColor(240, 240, 0), QStringLiteral("Gerda"), 20,
                                              QStringLiteral("Selling a magic sword & a shield <cheap>, write me!"),
                                              static_cast<quint32>(Index)));
    }
    QSize sizeHintOf(int Row) const
    {
        return m_Console.data(m_Console.index(Row), gamewindow::TChatChannelController::SizeHintRole).toSize();
    }

    QDateTime m_Now = QDateTime::currentDateTime();
    std::shared_ptr<chat::TChatChannel> m_pChannel;
    gamewindow::TChatChannelController m_Console;
};

// One line arriving in a full channel of 1,000 lines while the console shows it: the oldest row
// leaves, the new one is built, and the view measures it. At 100 lines a second this must stay
// far below a 16 ms frame.
void BM_ChatConsoleLineIntoFullChannel(benchmark::State &state)
{
    TShownChannel shown(static_cast<qint32>(state.range(0)));
    qint32 index = 0;
    for (auto _ : state) {
        shown.addLine(++index);
        benchmark::DoNotOptimize(shown.sizeHintOf(shown.m_Console.rowCount() - 1));
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["rows"] = shown.m_Console.rowCount();
}
BENCHMARK(BM_ChatConsoleLineIntoFullChannel)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The console changes width with 1,000 lines: the sizes are forgotten at once and measured
// again only for the rows the view shows (about 30 on a tall console).
void BM_ChatConsoleWidthChange(benchmark::State &state)
{
    TShownChannel shown(1000);
    constexpr int VisibleRows = 30;
    int width = 600;
    for (auto _ : state) {
        width = width == 600 ? 601 : 600;
        shown.m_Console.setChatWidth(width);
        for (int row = shown.m_Console.rowCount() - VisibleRows; row < shown.m_Console.rowCount(); ++row) {
            benchmark::DoNotOptimize(shown.sizeHintOf(row));
        }
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ChatConsoleWidthChange)->Unit(benchmark::kMillisecond);

// A selection dragged one row further per step over 1,000 rows: the rows reported as changed
// per step must stay at the two rows whose selection changed, however long the selection is.
void BM_ChatConsoleSelectionDrag(benchmark::State &state)
{
    TShownChannel shown(1000);
    qint64 changedRows = 0;
    QObject::connect(&shown.m_Console, &QAbstractItemModel::dataChanged, &shown.m_Console,
                     [&changedRows](const QModelIndex &First, const QModelIndex &Last) {
                         changedRows += Last.row() - First.row() + 1;
                     });
    // The cursor sweeps down to the last row and back up over the anchor, again and again.
    shown.m_Console.startNewSelection(0, 3);
    const int lastRow = shown.m_Console.rowCount() - 1;
    int row = 0;
    int step = 1;
    for (auto _ : state) {
        if (row + step < 0 || row + step > lastRow) {
            step = -step;
        }
        row += step;
        shown.m_Console.updateSelection(row, 5);
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["changedRowsPerStep"] =
        benchmark::Counter(static_cast<double>(changedRows), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ChatConsoleSelectionDrag);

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
