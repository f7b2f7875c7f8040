/*
 * Converts hotkey presets between THotkeyOptions and JSON objects. Reading walks the sets, then
 * the two chat modes of each, then the bindings, and readActionSetting turns a binding's object
 * into a setting; a std::runtime_error raised there ends that one binding and is added to
 * `problems`. Writing takes the same path back through writeSet and writeActionSetting. Settings
 * are tested for three kinds in the same order both ways: chat text, named action, object use. The
 * current preset is chosen last, because the choice depends on which sets were read.
 */
#include "THotkeyOptionsJson.h"
#include <algorithm>
#include <stdexcept>
#include <QDebug>
#include <QJsonArray>
#include "shared/TJsonValueValidator.h"
#include "velmoshared/ClientOptionsKeys.h"
#include "config/OptionValueNames.h"

namespace velmo::config {

using namespace shared::optionkeys;

namespace {

const QString &modeKey(bool chatModeOn)
{
    return chatModeOn ? ChatOn : ChatOff;
}

void readBindings(const QJsonArray &array, const QString &setName, bool chatModeOn, THotkeyOptions &options,
                  QStringList &problems)
{
    for (const QJsonValue &element : array) {
        shared::TJsonValueValidator binding(element, true);
        shared::TJsonValueValidator keySequenceText = binding[Keysequence];
        shared::TJsonValueValidator actionSetting = binding[Actionsetting];
        if (!keySequenceText.isString().isValid() || !actionSetting.isObject().isValid()) {
            continue;
        }
        const QKeySequence keySequence(keySequenceText.getValue().toString(), QKeySequence::NativeText);
        // The try block sits inside the loop, so a failure costs one binding. readActionSetting
        // runs as an argument, before setHotkey is entered, so an overlong chat text leaves
        // nothing stored for that key.
        try {
            options.setHotkey(setName, chatModeOn, keySequence,
                              THotkeyOptionsJson::readActionSetting(actionSetting.getValue().toObject()));
        } catch (const std::runtime_error &error) {
            const QString problem = keySequence.toString(QKeySequence::PortableText) + QStringLiteral(": ") +
                                    QString::fromUtf8(error.what());
            qWarning().noquote() << "Skipping hotkey of set" << setName << "-" << problem;
            problems.append(problem);
        }
    }
}

QJsonArray writeBindings(const THotkeyBindings &bindings)
{
    QJsonArray array;
    for (const THotkeyBinding &binding : bindings) {
        // THotkeySet also stores empty settings; they are left out here, so such a key is absent
        // after writing and reading back.
        if (binding.m_ActionSetting.isEmpty()) {
            continue;
        }
        array.append(QJsonObject{
            {Keysequence, binding.m_KeySequence.toString(QKeySequence::PortableText)},
            {Actionsetting, THotkeyOptionsJson::writeActionSetting(binding.m_ActionSetting)},
        });
    }
    return array;
}

} // namespace

THotkeyOptions THotkeyOptionsJson::read(const QJsonObject &object, QStringList &problems)
{
    THotkeyOptions options;
    options.setAutoSwitchHotkeyPreset(object.value(AutoSwitchHotkeyPreset).toBool(false));
    options.setShowStaticHotkeysFirst(object.value(ShowStaticHotkeysFirst).toBool(true));

    const QJsonObject sets = object.value(HotkeySets).toObject();
    for (auto set = sets.begin(); set != sets.end(); ++set) {
        // The empty set goes in before its bindings, so a preset whose arrays are missing or hold
        // nothing valid is still kept under its name.
        options.setHotkeySet(set.key(), THotkeySet());
        const QJsonObject setObject = set.value().toObject();
        for (bool chatModeOn : {false, true}) {
            readBindings(setObject.value(modeKey(chatModeOn)).toArray(), set.key(), chatModeOn, options, problems);
        }
    }

    const QString currentName = object.value(CurrentHotkeySetName).toString();
    // This has to follow the loop above, as only then are the sets known. A missing or unknown
    // name gives way to the first set; with no sets at all, the name stays as THotkeyOptions
    // created it.
    if (!currentName.isEmpty() && options.hasHotkeySet(currentName)) {
        options.setCurrentHotkeySetName(currentName);
    } else if (!options.getHotkeySets().empty()) {
        options.setCurrentHotkeySetName(options.getHotkeySets().begin()->first);
    }
    return options;
}

QJsonObject THotkeyOptionsJson::write(const THotkeyOptions &options)
{
    QJsonObject sets;
    for (const auto &[name, set] : options.getHotkeySets()) {
        sets.insert(name, writeSet(set));
    }
    return QJsonObject{
        {AutoSwitchHotkeyPreset, options.getAutoSwitchHotkeyPreset()},
        {ShowStaticHotkeysFirst, options.getShowStaticHotkeysFirst()},
        {CurrentHotkeySetName, options.getCurrentHotkeySetName()},
        {HotkeySets, sets},
    };
}

QJsonObject THotkeyOptionsJson::writeSet(const THotkeySet &set)
{
    return QJsonObject{
        {ChatOff, writeBindings(set.getBindings(false))},
        {ChatOn, writeBindings(set.getBindings(true))},
    };
}

THotkeyActionSetting THotkeyOptionsJson::readActionSetting(const QJsonObject &object)
{
    // Presence decides the kind, whatever the member's type; a wrong type reads as empty.
    THotkeyActionSetting setting;
    if (object.contains(ChatText)) {
        const QString text = object.value(ChatText).toString();
        // The length counts UTF-16 units, so 255 pass and 256 raise, and an emoji outside the
        // basic plane counts as two.
        if (text.size() > MaximumChatTextLength) {
            throw std::runtime_error("Hotkey chat text is too long.");
        }
        setting.setChatText(text);
        setting.setSendAutomatically(object.value(SendAutomatically).toBool(false));
    } else if (object.contains(Action)) {
        setting.setActionName(object.value(Action).toString());
    } else if (object.contains(UseObject)) {
        // Clamping comes before the cast because converting a double beyond the qint32 range is
        // undefined. A negative number or a member that is no number becomes 0, which
        // writeActionSetting treats as no object.
        const double id = std::clamp(object.value(UseObject).toDouble(), 0.0, 2147483647.0);
        setting.setUseObject(static_cast<quint16>(static_cast<qint32>(id)));
        if (object.contains(LiquidType)) {
            setting.setLiquidType(static_cast<quint8>(object.value(LiquidType).toInt()));
        }
        if (const auto useType = optionvalues::UseTypes.findValue(object.value(UseType).toString())) {
            setting.setUseType(*useType);
        }
    }
    return setting;
}

QJsonObject THotkeyOptionsJson::writeActionSetting(const THotkeyActionSetting &setting)
{
    QJsonObject object;
    // The first kind that holds something wins; with none, the object stays empty, and
    // readActionSetting turns {} back into a fresh setting.
    if (!setting.getChatText().isEmpty()) {
        object.insert(ChatText, setting.getChatText());
        object.insert(SendAutomatically, setting.getSendAutomatically());
    } else if (!setting.getActionName().isEmpty()) {
        object.insert(Action, setting.getActionName());
    } else if (setting.getUseObject() != 0) {
        object.insert(UseObject, setting.getUseObject());
        object.insert(UseType, optionvalues::UseTypes.nameOf(setting.getUseType()));
        if (setting.hasLiquidType()) {
            object.insert(LiquidType, setting.getLiquidType());
        }
    }
    return object;
}

} // namespace velmo::config
