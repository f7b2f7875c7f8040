#include <memory>
#include <gtest/gtest.h>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include "support/QStringPrinting.h"
#include "support/TEventLoop.h"
#include "support/TManualClock.h"
#include "config/TClientOptions.h"
#include "chat/TChatChannel.h"
#include "chat/TChatChannelStorage.h"
#include "chat/TClientChatEntryFactory.h"
#include "gamewindow/TChatChannelController.h"
#include "gamewindow/TChatChannelTabController.h"

namespace velmo::gamewindow {
namespace {

/// The root contract of the chat console's view, and just enough of a view to read the two
/// models the way the console reads them.
const char *const ChatStub = R"(
import QtQuick 2.15
Item {
    id: root
    objectName: "chat"
    property QtObject chatController: null
    property QtObject chatChannelModel: null
    property QtObject chatChannelTabModel: null
    property string currentChatInput: ""
    property int currentSpeechVolume: 0
    property string currentSpeechVolumeButtonState: ""
    property string currentChatInputselectedText: ""
    property int scrolledToEnd: 0
    readonly property int tabCount: tabs.count
    readonly property int lineCount: lines.count
    function onTriggerScrollChatListToEnd() { scrolledToEnd += 1 }
    function onSelectAllChatInput() {}
    function tabName(row) { return chatChannelTabModel.data(chatChannelTabModel.index(row, 0), 257) }
    function lineText(row) { return lines.itemAtIndex(row) ? lines.itemAtIndex(row).text : "" }
    function dragTab(from, to) { chatChannelTabModel.moveTab(from, to) }
    function dragSelection(row, from, to) {
        chatChannelModel.startNewSelection(row, from)
        chatChannelModel.updateSelection(row, to)
    }
    width: 400
    height: 300
    ListView { id: tabs; width: 400; height: 20; orientation: ListView.Horizontal
               model: root.chatChannelTabModel; delegate: Text { text: channelName + tabHighlight } }
    ListView { id: lines; y: 20; width: 400; height: 280; model: root.chatChannelModel
               delegate: Text { text: chatText; width: sizeHint.width; height: sizeHint.height
                                property int selectionStart: selectionStartIndex
                                property int selectionEnd: selectionEndIndex
                                property var marker: tutorialMarker } }
}
)";

TEST(TChatConsoleModelsQmlTest, theConsoleViewShouldReachBothModelsThroughItsRootProperties)
{
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(ChatStub, QUrl(QStringLiteral("qrc:/test/Chat.qml")));
    std::unique_ptr<QObject> pRoot(component.create());
    ASSERT_TRUE(pRoot) << component.errorString().toStdString();
    QQuickWindow window;
    qobject_cast<QQuickItem *>(pRoot.get())->setParentItem(window.contentItem());
    window.resize(400, 300);
    window.show();

    const auto pStorage = std::make_shared<chat::TChatChannelStorage>(
        100, std::make_shared<chat::TClientChatEntryFactory>(std::make_shared<testsupport::TManualClock>()));
    pStorage->openServerChannel(8, QStringLiteral("Trade"), false, {}, {}, QDateTime());
    TChatChannelTabController tabs;
    const auto pOptions = std::make_shared<config::TClientOptions>(nullptr);
    config::TMessagesOptions messages;
    messages.assign(*pOptions->getMessagesOptions());
    messages.setShowTimestampsInConsole(false);
    pOptions->setMessagesOptions(messages);
    TChatChannelController lines(pOptions);
    tabs.setChatChannelStorage(pStorage);
    // What the chat controller does: the view's scroll function hears the model by signature.
    ASSERT_TRUE(QObject::connect(&lines, SIGNAL(scrollViewToEnd()), pRoot.get(), SLOT(onTriggerScrollChatListToEnd())));
    pRoot->setProperty("chatChannelTabModel", QVariant::fromValue<QObject *>(&tabs));
    pRoot->setProperty("chatChannelModel", QVariant::fromValue<QObject *>(&lines));

    const auto pTrade = pStorage->findChannel(tabs.getAllIdentifiers().at(2));
    pTrade->addEntry(chat::TChatEntry(QDateTime(), Qt::white, QStringLiteral("a <b>bold</b> claim")));
    lines.setChatChannel(pTrade);
    EXPECT_EQ(pRoot->property("tabCount").toInt(), 3);
    ASSERT_TRUE(testsupport::waitUntil([&] { return pRoot->property("lineCount").toInt() == 1; }));
    EXPECT_EQ(pRoot->property("scrolledToEnd").toInt(), 1);

    QVariant text;
    QMetaObject::invokeMethod(pRoot.get(), "lineText", Q_RETURN_ARG(QVariant, text), Q_ARG(QVariant, 0));
    EXPECT_TRUE(text.toString().contains(QStringLiteral("a &lt;b&gt;bold&lt;/b&gt; claim")))
        << "a line from the server is shown as plain text: " << text.toString().toStdString();
    QMetaObject::invokeMethod(pRoot.get(), "dragSelection", Q_ARG(QVariant, 0), Q_ARG(QVariant, 2), Q_ARG(QVariant, 6));
    EXPECT_EQ(lines.getSelectedText(), QStringLiteral("<b>b"));

    QMetaObject::invokeMethod(pRoot.get(), "dragTab", Q_ARG(QVariant, 2), Q_ARG(QVariant, 0));
    QVariant name;
    QMetaObject::invokeMethod(pRoot.get(), "tabName", Q_RETURN_ARG(QVariant, name), Q_ARG(QVariant, 0));
    EXPECT_EQ(name.toString(), QStringLiteral("Trade"));
    EXPECT_EQ(tabs.getCurrentRowId(), 0);
}

} // namespace
} // namespace velmo::gamewindow
