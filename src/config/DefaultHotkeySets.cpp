/*
 * Turns the built-in JSON text into hotkey sets and hands out copies of them. The first lookup
 * parses the text, lays the global shortcuts over the four vocation sets and keeps the result for
 * the life of the program; later lookups only copy from it.
 */
#include "DefaultHotkeySets.h"
#include <stdexcept>
#include <QJsonDocument>
#include <QJsonParseError>
#include "velmoshared/HotkeySetNames.h"
#include "config/BuiltInHotkeySetsJson.h"
#include "config/THotkeyOptions.h"
#include "config/THotkeyOptionsJson.h"

namespace velmo::config {
namespace {

THotkeyOptions parseBuiltInSets()
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(BuiltInHotkeySetsJson.toUtf8(), &error);
    // The parser reports through error instead of raising, and a failed parse gives a null
    // document, whose object would read as no sets at all.
    if (error.error != QJsonParseError::NoError) {
        throw std::runtime_error("Json parse error for global shortcuts");
    }
    QStringList problems;
    THotkeyOptions sets = THotkeyOptionsJson::read(document.object(), problems);
    // A copy taken before the loop, which writes to the same sets object.
    const THotkeySet global = sets.getHotkeySet(shared::hotkeysets::GlobalShortcuts);
    for (const QString &vocation : {shared::hotkeysets::Knight, shared::hotkeysets::Paladin,
                                    shared::hotkeysets::Sorcerer, shared::hotkeysets::Druid}) {
        sets.setHotkeySet(vocation, mergeHotkeySet(global, sets.getHotkeySet(vocation)));
    }
    return sets;
}

const THotkeyOptions &builtInSets()
{
    // Filled on first use; a parse failure leaves it empty so the next call raises again.
    static THotkeyOptions s_Sets;
    static bool s_Filled = false;
    if (!s_Filled) {
        s_Sets = parseBuiltInSets();
        s_Filled = true;
    }
    return s_Sets;
}

} // namespace

THotkeySet defaultHotkeySet(const QString &setName)
{
    return builtInSets().getHotkeySet(setName);
}

THotkeySet mergeHotkeySet(const THotkeySet &source, const THotkeySet &target)
{
    // Starts from the target, so keys that the source does not bind keep the target's action.
    THotkeySet merged = target;
    for (bool chatModeOn : {false, true}) {
        for (const THotkeyBinding &binding : source.getBindings(chatModeOn)) {
            merged.setBinding(chatModeOn, binding.m_KeySequence, binding.m_ActionSetting);
        }
    }
    return merged;
}

QString normalizeKeySequenceText(const QString &text)
{
    // replace() edits the string in place, hence the copy; "Shift+Backtab" becomes "Shift+Tab".
    QString normalized = text;
    return normalized.replace(QStringLiteral("Backtab"), QStringLiteral("Tab"), Qt::CaseSensitive);
}

} // namespace velmo::config
