/*
 * Loads the chat QML into a shown window, hands it a tab model and a line model through root
 * properties, and reads back what the list displays. One storage feeds both models: the tab
 * controller gets the storage itself, the line controller a channel looked up through the tab
 * controller's identifiers. The scroll connection and both properties come before the channel, so
 * the view is already listening when the lines arrive.
 */
#include <memory>
#include <gtest/gtest.h>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include "support/QStringPrinting.h"
#include "support/TEventLoop.h"
#include "support/TManualClock.h"
#include "config/TClientOptions.h"
#include "chat/TChatChannel.h"
#include "chat/TChatChannelStorage.h"
#include "chat/TClientChatEntryFactory.h"
#include "gamewindow/chat/TChatChannelController.h"
#include "gamewindow/chat/TChatChannelTabController.h"

namespace velmo::gamewindow {
namespace {

TEST(TChatConsoleModelsQmlTest, theConsoleViewShouldReachBothModelsThroughItsRootProperties)
{
    QQmlEngine engine;
    QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qml/Chat.qml")));
    std::unique_ptr<QObject> pRoot(component.create());
    ASSERT_TRUE(pRoot) << component.errorString().toStdString();
    QQuickWindow window;
    auto *pConsole = qobject_cast<QQuickItem *>(pRoot.get());
    pConsole->setParentItem(window.contentItem());
    pConsole->setSize(QSizeF(400, 300));
    window.resize(400, 300);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    const auto pStorage = std::make_shared<chat::TChatChannelStorage>(
        100, std::make_shared<chat::TClientChatEntryFactory>(std::make_shared<testsupport::TManualClock>()));
    pStorage->openServerChannel(8, QStringLiteral("Trade"), false, {}, {}, QDateTime());
    TChatChannelTabController tabs;
    const auto pOptions = std::make_shared<config::TClientOptions>(nullptr);
    config::TMessagesOptions messages;
    messages.assign(*pOptions->getMessagesOptions());
    // Without the time a line begins with its own text, so the character positions used for the
    // selection below count from the "a" of "a <b>bold</b> claim".
    messages.setShowTimestampsInConsole(false);
    pOptions->setMessagesOptions(messages);
    TChatChannelController lines(pOptions);
    tabs.setChatChannelStorage(pStorage);
    // What the chat controller does: the view's scroll function hears the model by signature.
    ASSERT_TRUE(QObject::connect(&lines, SIGNAL(scrollViewToEnd()), pRoot.get(), SLOT(onTriggerScrollChatListToEnd())));
    pRoot->setProperty("chatChannelTabModel", QVariant::fromValue<QObject *>(&tabs));
    pRoot->setProperty("chatChannelModel", QVariant::fromValue<QObject *>(&lines));

    // The identifiers follow the tab order: index 2 is the Trade channel, the same row that
    // moveTab(2, 0) brings to the front at the end.
    const auto pTrade = pStorage->findChannel(tabs.getAllIdentifiers().at(2));
    for (int line = 0; line < 30; ++line) {
        pTrade->addEntry(chat::TChatEntry(QDateTime(), Qt::white, QStringLiteral("line %1").arg(line)));
    }
    pTrade->addEntry(chat::TChatEntry(QDateTime(), Qt::white, QStringLiteral("a <b>bold</b> claim")));
    lines.setChatChannel(pTrade);
    auto *pList = pRoot->findChild<QQuickItem *>(QStringLiteral("chatList"));
    ASSERT_NE(pList, nullptr);
    // 30 numbered lines and the one with markup make 31, so the newest line is row 30.
    ASSERT_TRUE(testsupport::waitUntil([&] { return pList->property("count").toInt() == 31; }));
    // The newest line is in view at the bottom of the list.
    ASSERT_TRUE(testsupport::waitUntil([&] { return pList->property("atYEnd").toBool(); }));

    QQuickItem *pNewest = nullptr;
    // itemAtIndex gives null for a row without a delegate, so the list has to stand at its end
    // before the last row is fetched.
    QMetaObject::invokeMethod(pList, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, pNewest), Q_ARG(int, 30));
    ASSERT_NE(pNewest, nullptr);
    const QString text = pNewest->property("text").toString();
    // The item's text property holds markup, so angle brackets from a message have to stand there
    // as entities.
    EXPECT_TRUE(text.contains(QStringLiteral("a &lt;b&gt;bold&lt;/b&gt; claim")))
        << "a line from the server is shown as plain text: " << text.toStdString();

    // What the view's selection drag and tab drag call on the models.
    lines.startNewSelection(30, 2);
    lines.updateSelection(30, 6);
    // Positions 2 up to but not including 6 cover "<", "b", ">" and the "b" of "bold": the model
    // counts the characters as sent, not as escaped.
    EXPECT_EQ(lines.getSelectedText(), QStringLiteral("<b>b"));
    EXPECT_TRUE(testsupport::waitUntil([&] { return pNewest->property("selectedText").toString() == "<b>b"; }));
    tabs.moveTab(2, 0);
    EXPECT_EQ(tabs.data(tabs.index(0, 0), 257).toString(), QStringLiteral("Trade"));
    EXPECT_EQ(tabs.getCurrentRowId(), 0);
}

} // namespace
} // namespace velmo::gamewindow
