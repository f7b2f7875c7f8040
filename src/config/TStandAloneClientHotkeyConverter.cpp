/*
 * Turns the hotkey lines of the older client into hotkey sets and collects them in one options
 * record, which the owner fetches after the last line. handleLine brings both kinds of binding
 * line into the same six-element form for handleBinding. That method derives the key and the
 * action first and touches the options only when both are usable. What an object binding does
 * depends on the object's flags, which come from the lookup given at construction.
 */
#include "TStandAloneClientHotkeyConverter.h"
#include "velmoshared/HotkeySetNames.h"
#include "config/DefaultHotkeySets.h"
#include "config/OptionValueNames.h"
#include "config/TPreprocessedLine.h"

namespace velmo::config {
namespace {

// A Hotkey line carries five elements and gains the set name in handleLine.
constexpr int BindingElementCount = 6;
const QString ImplicitSetName = QStringLiteral("Default");

// The older client escaped quotes and line feeds in hotkey texts.
QString unescapeChatText(const QString &quoted)
{
    QString text = TPreprocessedLine::unquote(quoted);
    text.replace(QLatin1String("\\\""), QLatin1String("\""));
    // A line feed at the end of the text later tells actionSetting to send it automatically.
    text.replace(QLatin1String("\\n"), QLatin1String("\n"));
    return text;
}

} // namespace

TStandAloneClientHotkeyConverter::TStandAloneClientHotkeyConverter(TObjectTypeFlagsLookup objectTypeFlags)
    : m_ObjectTypeFlags(std::move(objectTypeFlags))
{
}

bool TStandAloneClientHotkeyConverter::handleLine(const TPreprocessedLine &line)
{
    if (line.hasKey("HotkeyPreset")) {
        return handleBinding(line.parenthesisList());
    }
    if (line.hasKey("Hotkey")) {
        QStringList elements = line.parenthesisList();
        // The name is quoted because handleBinding unquotes the first element, as it does for a
        // HotkeyPreset line.
        elements.prepend(QLatin1Char('"') + ImplicitSetName + QLatin1Char('"'));
        return handleBinding(elements);
    }
    if (line.hasKey("HotkeyActivePreset")) {
        m_HotkeyOptions.setCurrentHotkeySetName(line.quoted());
        return true;
    }
    if (line.hasKey("AutoSwitchPreset")) {
        m_HotkeyOptions.setAutoSwitchHotkeyPreset(line.yesNo());
        return true;
    }
    return false;
}

QKeySequence TStandAloneClientHotkeyConverter::functionKeySequence(int number)
{
    // A negative number would name "F0" or below, which is no key.
    if (number < 0) {
        return {};
    }
    // Each block of twelve subtracts its own offset: 12 gives Shift+F1 (12 - 11) and 35 gives
    // Ctrl+F12 (35 - 23).
    const int key = number + 1;
    if (key <= 12) {
        return QKeySequence(QStringLiteral("F%1").arg(key));
    }
    if (key <= 24) {
        return QKeySequence(QStringLiteral("Shift+F%1").arg(number - 11));
    }
    if (key <= 36) {
        return QKeySequence(QStringLiteral("Ctrl+F%1").arg(number - 23));
    }
    return {};
}

bool TStandAloneClientHotkeyConverter::handleBinding(const QStringList &elements)
{
    if (elements.size() != BindingElementCount) {
        return false;
    }
    // The fallback 99 lies beyond the last block and gives an empty sequence, so an unreadable key
    // number rejects the binding.
    const QKeySequence keySequence = functionKeySequence(TPreprocessedLine::toInteger(elements.at(1), 99));
    const THotkeyActionSetting setting = actionSetting(elements);
    if (keySequence.isEmpty() || setting.isEmpty()) {
        return false;
    }
    const QString setName = TPreprocessedLine::unquote(elements.at(0));
    // A new set starts from the default global shortcuts, and the binding is added on top. Since
    // this follows the checks above, a rejected binding creates no set.
    if (!m_HotkeyOptions.hasHotkeySet(setName)) {
        m_HotkeyOptions.setHotkeySet(setName, defaultHotkeySet(shared::hotkeysets::GlobalShortcuts));
    }
    // The line says nothing about the chat mode, so the key is bound for both modes.
    for (bool chatModeOn : {false, true}) {
        m_HotkeyOptions.setHotkey(setName, chatModeOn, keySequence, setting);
    }
    return true;
}

// Chat text takes precedence: the object elements are read only when the text is empty. With
// neither, the setting is returned untouched, and handleBinding tests it for being empty.
THotkeyActionSetting TStandAloneClientHotkeyConverter::actionSetting(const QStringList &elements) const
{
    THotkeyActionSetting setting;
    QString chatText = unescapeChatText(elements.at(2));
    if (!chatText.isEmpty()) {
        const bool sendAutomatically = chatText.endsWith(QLatin1Char('\n'));
        if (sendAutomatically) {
            // The line feed is only the marker, not part of the message.
            chatText.chop(1);
        }
        setting.setChatText(chatText);
        setting.setSendAutomatically(sendAutomatically);
        return setting;
    }
    const auto objectTypeId = static_cast<quint16>(TPreprocessedLine::toInteger(elements.at(3), 0));
    if (objectTypeId != 0) {
        const TObjectTypeFlags flags = flagsOf(objectTypeId);
        setting.setUseObject(objectTypeId);
        setting.setUseType(useType(TPreprocessedLine::toInteger(elements.at(5), 99), flags));
        if (flags.m_IsLiquid) {
            setting.setLiquidType(static_cast<quint8>(TPreprocessedLine::toInteger(elements.at(4), 0)));
        }
    }
    return setting;
}

int TStandAloneClientHotkeyConverter::useType(int useMode, const TObjectTypeFlags &flags) const
{
    switch (useMode) {
    case 1:
        return UseTypeUseOnTarget;
    case 2:
        return UseTypeUseOnYourself;
    case 3:
        return UseTypeEquip;
    default:
        // Covers every other mode, including the fallback 99: the object's flags decide whether a
        // target has to be chosen.
        return flags.m_IsMultiUse ? UseTypeSelectUseTarget : UseTypeUse;
    }
}

TObjectTypeFlags TStandAloneClientHotkeyConverter::flagsOf(quint16 objectTypeId) const
{
    // Calling an empty std::function would throw, so without a lookup both flags are false.
    return m_ObjectTypeFlags ? m_ObjectTypeFlags(objectTypeId) : TObjectTypeFlags();
}

} // namespace velmo::config
