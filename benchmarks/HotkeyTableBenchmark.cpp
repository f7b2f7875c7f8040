// The hotkey table of the options dialog rebuilt after the player recorded a key and after a
// preset change, with about 150 rows: every named action of the client and 80 custom hotkeys.
// The rows are stored into the working presets and built anew each time; the player should not
// wait more than 50 ms for the new table. The replaced rows are deleted within the time, as the
// event loop deletes them right after. The page benchmarks (run under Xvfb, Mesa) time the same
// up to the frame that shows the new table, and fail when the table does not keep its place.
#include <functional>
#include <benchmark/benchmark.h>
#include <QCoreApplication>
#include <QKeySequence>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include "WaitForFrame.h"
#include "support/TEventLoop.h"
#include "config/DefaultHotkeySets.h"
#include "config/TClientOptions.h"
#include "config/THotkeyOptions.h"
#include "gamewindow/base/DialogInstances.h"
#include "gamewindow/base/TDialogStackController.h"
#include "gamewindow/options/THotkeyTableEditor.h"
#include "gamewindow/options/TOptionMenuController.h"
#include "gamewindow/options/TRecordKeyboardShortcutDialogController.h"
#include "gamewindow/options/TVelmoHotkeyActionSettingQmlWrapper.h"
#include "input/TEventFilterManager.h"
#include "input/THotkeyActionTable.h"

using namespace velmo;

namespace {

constexpr int s_CustomHotkeys = 80;

// Ctrl, Shift and Alt with the letters and digits: keys no built-in preset takes.
QKeySequence customKey(int Index)
{
    static const QString keys = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
    static const char *const modifiers[] = {"Ctrl+Shift+", "Ctrl+Alt+", "Alt+Shift+"};
    return QKeySequence(QString::fromLatin1(modifiers[Index / keys.size()]) + keys.at(Index % keys.size()));
}

// Two presets of the built-in knight's keys, each with its own custom hotkeys: chat texts and
// objects to use.
config::THotkeyOptions manyHotkeys()
{
    config::THotkeyOptions options;
    for (const QString &name : {QStringLiteral("Knight"), QStringLiteral("Knight 2")}) {
        config::THotkeySet set = config::defaultHotkeySet(QStringLiteral("Knight"));
        for (int i = 0; i < s_CustomHotkeys; ++i) {
            config::THotkeyActionSetting setting;
            if (i % 2 == 0) {
                setting.setChatText(QStringLiteral("%1 says hotkey %2").arg(name).arg(i));
                setting.setSendAutomatically(i % 4 == 0);
            } else {
                setting.setUseObject(static_cast<quint16>(3000 + i));
                setting.setUseType(i % 5);
            }
            set.setBinding(false, customKey(i), setting);
        }
        options.setHotkeySet(name, set);
    }
    options.setCurrentHotkeySetName(QStringLiteral("Knight"));
    return options;
}

QStringList clientActionNames()
{
    return input::THotkeyActionTable(input::THotkeyActionTable::TChannelIdentifiers{}).getActionNames();
}

void BM_HotkeyTableAfterARecordedKey(benchmark::State &state)
{
    gamewindow::THotkeyTableEditor editor(clientActionNames());
    editor.getOptions() = manyHotkeys();
    editor.rebuildRows();
    state.counters["rows"] = editor.getRows().size();
    int round = 0;
    for (auto _ : state) {
        // A custom row takes a key of another custom row, which loses it: both change places.
        const int row = editor.getRows().size() - 2 - round % 10;
        gamewindow::TVelmoHotkeyActionSettingQmlWrapper *target = editor.rowAt(row);
        editor.assignKey(target->getFirstKeySequence(), target, customKey(round % s_CustomHotkeys));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ++round;
    }
}
BENCHMARK(BM_HotkeyTableAfterARecordedKey)->Unit(benchmark::kMillisecond);

void BM_HotkeyTableAfterAPresetChange(benchmark::State &state)
{
    gamewindow::THotkeyTableEditor editor(clientActionNames());
    editor.getOptions() = manyHotkeys();
    editor.rebuildRows();
    state.counters["rows"] = editor.getRows().size();
    bool second = false;
    for (auto _ : state) {
        second = !second;
        editor.selectPreset(second ? QStringLiteral("Knight 2") : QStringLiteral("Knight"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
BENCHMARK(BM_HotkeyTableAfterAPresetChange)->Unit(benchmark::kMillisecond);

// The same on screen: the options dialog open on the hotkeys page, its table scrolled down, from
// the recorded key's OK (or the picked preset) to the first frame that shows the new table.
class THotkeysPageOnScreen
{
public:
    THotkeysPageOnScreen()
    {
        m_Window.resize(1000, 760);
        m_Window.show();
        gamewindow::instances::DialogStack = std::make_shared<gamewindow::TDialogStackController>(m_pEventFilters);
        m_pOptions->setHotkeyOptions(manyHotkeys());
        gamewindow::TRendererAvailability renderers;
        renderers.m_IsSupported = [](config::EQtRenderer Renderer) { return Renderer == config::EQtRenderer::Automatic; };
        m_pController = std::make_unique<gamewindow::TOptionMenuController>(
            m_pOptions, nullptr, renderers, nullptr, &m_Engine, m_Window.contentItem());
        m_pController->setHotkeyServices(nullptr, clientActionNames(), m_pEventFilters, nullptr);
        m_pController->showDialog(gamewindow::TOptionMenuController::TabHotkeys);
        testsupport::waitUntil([this] { return m_pController->getHotkeyTab() != nullptr; });
        if (QQuickItem *page = m_pController->getHotkeyTab()) {
            if (QObject *table = page->findChild<QObject *>(QStringLiteral("hotkeyTableView"))) {
                m_pFlickable = table->property("flickableItem").value<QQuickItem *>();
            }
        }
        if (m_pFlickable) {
            waitForFrame(m_Window);
            m_pFlickable->setProperty("contentY", s_ScrollPosition);
            waitForFrame(m_Window);
        }
    }
    ~THotkeysPageOnScreen()
    {
        m_pController.reset();
        gamewindow::instances::DialogStack.reset();
    }
    bool isReady() const { return m_pFlickable != nullptr; }
    gamewindow::TOptionMenuController &controller() { return *m_pController; }
    /// Runs Change and waits for the frame that shows the new rows; false when none came.
    bool timeToFrame(const std::function<void()> &Change)
    {
        const QObject *oldFirstRow = m_pController->getHotkeyEditor().getRows().value(0);
        bool drawn = false;
        const auto frame = QObject::connect(&m_Window, &QQuickWindow::frameSwapped, [&] {
            drawn = m_pController->getHotkeyEditor().getRows().value(0) != oldFirstRow;
        });
        Change();
        m_Window.update();
        const bool shown = testsupport::waitUntil([&drawn] { return drawn; });
        QObject::disconnect(frame);
        return shown;
    }
    bool keptTheScrollPosition() const
    {
        return qFuzzyCompare(m_pFlickable->property("contentY").toReal(), s_ScrollPosition);
    }
    /// The player clicks a key cell he sees: a row below the first ones of the scrolled table,
    /// clear of the column header.
    int shownRow(int Offset) const
    {
        const int rows = m_pController->getHotkeyEditor().getRows().size();
        const qreal rowHeight = m_pFlickable->property("contentHeight").toReal() / rows;
        return qMin(rows - 1, static_cast<int>(s_ScrollPosition / rowHeight) + 3 + Offset);
    }
    void recordKeyForRow(int Row, const QKeySequence &Key)
    {
        m_pController->onEnterNewHotkeyForAction(Row, 0);
        Q_EMIT m_pEventFilters->keyboardShortcutRecorded(Key);
    }

private:
    static constexpr qreal s_ScrollPosition = 1200;
    QQmlEngine m_Engine;
    QQuickWindow m_Window;
    std::shared_ptr<input::TEventFilterManager> m_pEventFilters = std::make_shared<input::TEventFilterManager>();
    std::shared_ptr<config::TClientOptions> m_pOptions = std::make_shared<config::TClientOptions>(nullptr);
    std::unique_ptr<gamewindow::TOptionMenuController> m_pController;
    QPointer<QQuickItem> m_pFlickable;
};

void BM_HotkeysPageAfterARecordedKey(benchmark::State &state)
{
    THotkeysPageOnScreen screen;
    if (!screen.isReady()) {
        state.SkipWithError("the hotkeys page has no table");
        return;
    }
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        screen.recordKeyForRow(screen.shownRow(round % 10), customKey(round % s_CustomHotkeys));
        auto *recording = qobject_cast<gamewindow::TRecordKeyboardShortcutDialogController *>(
            screen.controller().getSubDialog());
        state.ResumeTiming();
        if (!recording || !screen.timeToFrame([recording] { recording->onOkButtonClicked(); })) {
            state.SkipWithError("the recorded key never showed");
            break;
        }
        if (!screen.keptTheScrollPosition()) {
            state.SkipWithError("the table lost its scroll position");
            break;
        }
        ++round;
    }
}
BENCHMARK(BM_HotkeysPageAfterARecordedKey)->Unit(benchmark::kMillisecond)->Iterations(30);

void BM_HotkeysPageAfterAPresetChange(benchmark::State &state)
{
    THotkeysPageOnScreen screen;
    if (!screen.isReady()) {
        state.SkipWithError("the hotkeys page has no table");
        return;
    }
    bool second = false;
    for (auto _ : state) {
        second = !second;
        const QString preset = second ? QStringLiteral("Knight 2") : QStringLiteral("Knight");
        if (!screen.timeToFrame([&] { screen.controller().onSelectHotkeyPreset(preset); })) {
            state.SkipWithError("the other preset never showed");
            break;
        }
        if (!screen.keptTheScrollPosition()) {
            state.SkipWithError("the table lost its scroll position");
            break;
        }
    }
}
BENCHMARK(BM_HotkeysPageAfterAPresetChange)->Unit(benchmark::kMillisecond)->Iterations(30);

} // namespace
