/*
 * Pins down which lines of a client's output qmlWarnings picks out as warnings, working on fixed
 * strings alone, so no client is started. The first test hands it one line at a time and expects
 * back either that very line or an empty list. The second hands it several lines at once and
 * checks the splitting, the order and the handling of line ends. A new warning wording, or a
 * client line that resembles one, belongs in the first test's table.
 */
#include <gtest/gtest.h>
#include "QmlWarnings.h"
#include "support/QStringPrinting.h"

using velmo::endtoend::qmlWarnings;

namespace {

// Lines as the client writes them: through its logger with the time, or bare before the logger
// is set up. Every way the QML engine words a warning is one, wherever the file it names lies,
// and so is every way Qt words a fault of the program's code; the client's own lines, even those
// that name a QML file, a QML word or a Qt class, are not.
TEST(TQmlWarningsTest, TellsTheQmlEnginesAndQtsWarningsFromTheClientsOwnLines)
{
    // The rows are chosen as near misses of each other. "Component creation error for
    // qrc:/qml/MarketDialog.qml" is a warning although it gives no line number, while "Loading
    // qrc:/qml/gamewindow.qml" is not, so a QML path alone decides nothing. Likewise
    // "QObject::connect: No such signal" counts, but the QStandardPaths message does not, so a Qt
    // class name at the start is not enough either.
    const struct
    {
        // One line without its line end; the empty string is a case too and must give an empty
        // list, not a list holding one empty string.
        const char *m_Line;
        // True when the line must come back, false when the result must be empty.
        bool m_IsWarning;
    } cases[] = {
        {R"([ 06:52:11,204 ] qrc:/qml/gamewindow.qml:466:25: QML VelmoTiledBorderImage: Binding loop detected for property "height")", true},
        {"[ 06:52:13,870 ] qrc:/qml/StoreDialog.qml:120: TypeError: Cannot read property 'name' of null", true},
        {"[ 06:52:13,871 ] qrc:/qml/ChatTabBar.qml:31: ReferenceError: tabModel is not defined", true},
        {"[ 06:52:13,872 ] qrc:/qml/OptionMenu.qml:88:13: Unable to assign [undefined] to int", true},
        {"[ 06:52:13,873 ] qrc:/qml/OptionMenu.qml: Cannot assign to non-existent property \"colour\"", true},
        {"[ 06:52:13,874 ] qrc:/qmlcomponents/VelmoButton.qml:12:5: QML Text: Cannot anchor to an item that isn't a parent or sibling.", true},
        {R"([ 06:52:13,875 ] QML VelmoText: Binding loop detected for property "width")", true},
        {"[ 06:52:13,876 ] <Unknown File>: Unable to assign QString to QColor", true},
        {"[ 06:52:13,877 ] QQmlComponent: Component is not ready", true},
        {"[ 06:52:13,878 ] QQmlExpression: Expression qrc:/qml/Minimap.qml:40:9 depends on non-NOTIFYable properties:", true},
        {"[ 06:52:13,879 ] Component creation error for qrc:/qml/MarketDialog.qml", true},
        {"qrc:/qml/main.qml:7:1: module \"VelmoStyle\" is not installed", true},
        {"[ 06:52:13,880 ] file:///usr/lib/x86_64-linux-gnu/qt5/qml/QtQuick/Controls/Private/BasicTableView.qml:591: TypeError: Cannot read property 'width' of null", true},
        {"[ 06:52:13,881 ] file:///usr/lib/x86_64-linux-gnu/qt5/qml/QtQuick/Controls/ScrollView.qml:193:5: QML Item: Binding loop detected for property \"implicitWidth\"", true},
        {"[ 06:52:13,882 ] /usr/lib/x86_64-linux-gnu/qt5/qml/QtQuick/Dialogs/qml/x.qml:4: ReferenceError: x is not defined", true},
        {"[ 06:52:13,883 ] Qt Quick Layouts: Detected recursive rearrange. Aborting after two iterations.", true},
        {"[ 06:52:13,884 ] QString::arg: Argument missing: Next attempt in:, 5 seconds", true},
        {"QString::arg: 2 argument(s) missing in Channel %1", true},
        {"[ 06:52:13,885 ] QObject::connect: No such signal velmo::game::TGameSession::gone()", true},
        {"[ 06:52:13,886 ] QObject::connect: Cannot connect (nullptr)::changed() to TMinimap::update()", true},
        {"[ 06:52:13,887 ] QObject: Cannot create children for a parent that is in a different thread.", true},
        {"[ 06:52:13,888 ] QObject::startTimer: Timers cannot be started from another thread", true},
        {"[ 06:52:13,889 ] QMetaObject::invokeMethod: No such method TChatController::send()", true},
        {"[ 06:52:10,001 ] Base folder: /tmp/velmo-XXXX", false},
        {"[ 06:52:12,530 ] Requesting the game server 127.0.0.1:45123", false},
        {"[ 06:52:12,531 ] Loading qrc:/qml/gamewindow.qml", false},
        {"[ 06:52:12,532 ] sessiondump game session terminated", false},
        {"[ 06:52:12,533 ] The map file /tmp/x/map/qrc:1.map has no header", false},
        {"QStandardPaths: XDG_RUNTIME_DIR not set, defaulting to '/tmp/runtime-root'", false},
        {"[ 06:52:12,534 ] Saved the options to file:///tmp/x/conf/clientoptions.json", false},
        {"[ 06:52:12,535 ] Connected to the QObject tree of the game window", false},
        {"", false},
    };
    for (const auto &testCase : cases) {
        const QString line = QString::fromUtf8(testCase.m_Line);
        // Comparing the whole list, not just whether it is empty, also fails when the line comes
        // back twice, shortened or without its time stamp.
        EXPECT_EQ(qmlWarnings(line), testCase.m_IsWarning ? QStringList{line} : QStringList{}) << testCase.m_Line;
    }
}

// Two warnings stand between ordinary lines, so the result shows that the lines around a warning
// are left out and that the warnings keep their order.
TEST(TQmlWarningsTest, GivesEveryWarningLineOfAnOutputInItsOrder)
{
    // The text mixes both line ends: the first warning ends in a bare line feed, the second in a
    // carriage return and a line feed.
    const QString output = QStringLiteral("[ 06:52:10,001 ] Base folder: /tmp/base\n"
                                          "[ 06:52:11,204 ] qrc:/qml/a.qml:1:2: QML Item: Binding loop detected for property \"x\"\n"
                                          "[ 06:52:11,300 ] Logged in\r\n"
                                          "[ 06:52:11,400 ] qrc:/qml/b.qml:3: TypeError: Cannot call method 'f' of undefined\r\n");
    // The expected strings hold no carriage return, so a split at the line feed alone would fail
    // on the second warning.
    EXPECT_EQ(qmlWarnings(output),
              QStringList({QStringLiteral("[ 06:52:11,204 ] qrc:/qml/a.qml:1:2: QML Item: Binding loop detected for property \"x\""),
                           QStringLiteral("[ 06:52:11,400 ] qrc:/qml/b.qml:3: TypeError: Cannot call method 'f' of undefined")}));
}

} // namespace
