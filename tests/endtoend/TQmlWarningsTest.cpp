#include <gtest/gtest.h>
#include "QmlWarnings.h"
#include "support/QStringPrinting.h"

using velmo::endtoend::qmlWarnings;

namespace {

// Lines as the client writes them: through its logger with the time, or bare before the logger
// is set up. Every way the QML engine words a warning is one; the client's own lines, even those
// that name a QML file or a QML word, are not.
TEST(TQmlWarningsTest, TellsTheQmlEnginesWarningsFromTheClientsOwnLines)
{
    const struct
    {
        const char *m_Line;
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
        {"[ 06:52:10,001 ] Base folder: /tmp/velmo-XXXX", false},
        {"[ 06:52:12,530 ] Requesting the game server 127.0.0.1:45123", false},
        {"[ 06:52:12,531 ] Loading qrc:/qml/gamewindow.qml", false},
        {"[ 06:52:12,532 ] sessiondump game session terminated", false},
        {"[ 06:52:12,533 ] The map file /tmp/x/map/qrc:1.map has no header", false},
        {"QStandardPaths: XDG_RUNTIME_DIR not set, defaulting to '/tmp/runtime-root'", false},
        {"", false},
    };
    for (const auto &testCase : cases) {
        const QString line = QString::fromUtf8(testCase.m_Line);
        EXPECT_EQ(qmlWarnings(line), testCase.m_IsWarning ? QStringList{line} : QStringList{}) << testCase.m_Line;
    }
}

TEST(TQmlWarningsTest, GivesEveryWarningLineOfAnOutputInItsOrder)
{
    const QString output = QStringLiteral("[ 06:52:10,001 ] Base folder: /tmp/base\n"
                                          "[ 06:52:11,204 ] qrc:/qml/a.qml:1:2: QML Item: Binding loop detected for property \"x\"\n"
                                          "[ 06:52:11,300 ] Logged in\r\n"
                                          "[ 06:52:11,400 ] qrc:/qml/b.qml:3: TypeError: Cannot call method 'f' of undefined\r\n");
    EXPECT_EQ(qmlWarnings(output),
              QStringList({QStringLiteral("[ 06:52:11,204 ] qrc:/qml/a.qml:1:2: QML Item: Binding loop detected for property \"x\""),
                           QStringLiteral("[ 06:52:11,400 ] qrc:/qml/b.qml:3: TypeError: Cannot call method 'f' of undefined")}));
}

} // namespace
