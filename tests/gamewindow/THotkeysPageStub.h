/*
 * Writes a small QML page and popup into a temporary directory and steers a QML engine to them in
 * place of two fixed resource URLs. The constructor creates both files, and intercept() then swaps
 * a matching URL for that of the local file while an engine has the object set as its interceptor.
 * The files last as long as the object, so it has to outlive its use by the engine.
 */
#pragma once
#include <QFile>
#include <QQmlAbstractUrlInterceptor>
#include <QTemporaryDir>
#include <QUrl>
namespace velmo::testsupport {

/// Stands in for the hotkeys page and the key recording popup, which have no files yet: a page
/// with the root properties and signals the options controller writes and connects, and a
/// popup with nothing to show.
class THotkeysPageStub : public QQmlAbstractUrlInterceptor
{
public:
    THotkeysPageStub()
    {
        QFile page(m_Dir.filePath(QStringLiteral("OptionsHotkeys.qml")));
        page.open(QIODevice::WriteOnly);
        // QML gives a property its own change signal, such as autoSwitchHotkeyPresetChanged, so
        // the signals here whose names begin with "on" are separate ones. Writing a property does
        // not emit them; a test has to do that itself.
        page.write("import QtQuick 2.5\n"
                   "import QtQuick.Layouts 1.2\n"
                   "ColumnLayout {\n"
                   "    property var hotkeySetNamesModel: []\n"
                   "    property int currentHotkeySetIndex: -1\n"
                   "    property var hotkeyActionsModel: null\n"
                   "    property QtObject currentHotkeyAction\n"
                   "    property bool autoSwitchHotkeyPreset: false\n"
                   "    property bool showDynamicHotkeysFirst: false\n"
                   "    property bool currentChatModeIsOn: false\n"
                   "    property int hotkeyTableViewCurrentRow: -1\n"
                   "    signal hotkeyActionSelected(int index)\n"
                   "    signal startTargetSelection()\n"
                   "    signal clearObject()\n"
                   "    signal onAutoSwitchHotkeyPresetChanged(bool checked)\n"
                   "    signal onShowDynamicHotkeysFirstChanged(bool checked)\n"
                   "    signal onHotkeysChatModeChanged(bool ChatModeOn)\n"
                   "    signal onAddHotkeyPreset()\n"
                   "    signal onCloneCurrentHotkeyPreset()\n"
                   "    signal onRenameCurrentHotkeyPreset()\n"
                   "    signal onRemoveCurrentHotkeyPreset()\n"
                   "    signal onSelectHotkeyPreset(string newHotkeyPreset)\n"
                   "    signal onEnterNewHotkeyForAction(int rowIndex, int keyIndex)\n"
                   "    signal onResetCurrentHotkeyPreset()\n"
                   "}\n");
        QFile popup(m_Dir.filePath(QStringLiteral("RecordKeyboardShortcutDialog.qml")));
        popup.open(QIODevice::WriteOnly);
        popup.write("import QtQuick 2.5\nItem { property QtObject controller }\n");
    }
    // The whole URL has to match, so a file of the same name under another path still loads from
    // where it is.
    QUrl intercept(const QUrl &Url, DataType) override
    {
        for (const QString &name : {QStringLiteral("OptionsHotkeys.qml"), QStringLiteral("RecordKeyboardShortcutDialog.qml")}) {
            if (Url == QUrl(QStringLiteral("qrc:/qml/") + name)) {
                return QUrl::fromLocalFile(m_Dir.filePath(name));
            }
        }
        return Url;
    }

private:
    // Removes the directory and both files when it is destroyed.
    QTemporaryDir m_Dir;
};

} // namespace velmo::testsupport
