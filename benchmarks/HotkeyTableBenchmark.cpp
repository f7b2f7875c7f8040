// The hotkey table of the options dialog rebuilt after the player recorded a key and after a
// preset change, with about 150 rows: every named action of the client and 80 custom hotkeys.
// The rows are stored into the working presets and built anew each time; the player should not
// wait more than 50 ms for the new table. The replaced rows are deleted within the time, as the
// event loop deletes them right after.
#include <benchmark/benchmark.h>
#include <QCoreApplication>
#include <QKeySequence>
#include "config/DefaultHotkeySets.h"
#include "config/THotkeyOptions.h"
#include "gamewindow/THotkeyTableEditor.h"
#include "gamewindow/TVelmoHotkeyActionSettingQmlWrapper.h"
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

} // namespace
