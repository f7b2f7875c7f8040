#pragma once
#include <functional>
#include <QKeySequence>
#include <QString>
#include <QStringList>
#include "config/THotkeyOptions.h"
namespace velmo::config {
class TPreprocessedLine;

/// What the hotkey import needs to know of an object type. Object types belong to the
/// appearance catalogue, which lives above this module; the creator of the converter answers.
struct TObjectTypeFlags
{
    bool m_IsMultiUse = false; ///< used with a target chosen afterwards
    bool m_IsLiquid = false;   ///< carries a liquid type
};
/// The flags of an object type id; an unknown id gives no flags.
using TObjectTypeFlagsLookup = std::function<TObjectTypeFlags(quint16 objectTypeId)>;

/// The hotkey lines of the older client's configuration file: F-key bindings per preset, the
/// active preset and the automatic preset switch.
class TStandAloneClientHotkeyConverter
{
public:
    explicit TStandAloneClientHotkeyConverter(TObjectTypeFlagsLookup objectTypeFlags);

    /// False when the line is not a hotkey line or its binding cannot be used.
    bool handleLine(const TPreprocessedLine &line);
    const THotkeyOptions &getHotkeyOptions() const { return m_HotkeyOptions; }

    /// 0 to 11 are F1 to F12, 12 to 23 Shift+F1 to Shift+F12, 24 to 35 Ctrl+F1 to Ctrl+F12;
    /// any other number gives an empty sequence.
    static QKeySequence functionKeySequence(int number);

private:
    /// Elements: quoted set name, F-key number, quoted chat text, object type id, liquid
    /// type, use mode.
    bool handleBinding(const QStringList &elements);
    THotkeyActionSetting actionSetting(const QStringList &elements) const;
    int useType(int useMode, const TObjectTypeFlags &flags) const;
    TObjectTypeFlags flagsOf(quint16 objectTypeId) const;

    TObjectTypeFlagsLookup m_ObjectTypeFlags;
    THotkeyOptions m_HotkeyOptions;
};

} // namespace velmo::config
