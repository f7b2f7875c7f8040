/*
 * Loads a small QML console view, hands it the tab model and the line model through its root
 * properties, and checks that both can be read and driven from the QML side. A chat storage with
 * one opened channel feeds the tab model, while the line model shows a single channel of that
 * storage. The test calls functions of the view to read rows, select text and move a tab, then
 * compares what the view and the models report.
 */
#include <memory>
#include <gtest/gtest.h>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include "support/QStringPrinting.h"
#include "ChatConsoleStub.h"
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

TEST(TChatConsoleModelsQmlTest, theConsoleViewShouldReachBothModelsThroughItsRootProperties)
{
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(ChatConsoleStub, QUrl(QStringLiteral("qrc:/test/Chat.qml")));
    std::unique_ptr<QObject> pRoot(component.create());
    ASSERT_TRUE(pRoot) << component.errorString().toStdString();
    QQuickWindow window;
    // This sets only the visual parent; pRoot keeps the ownership.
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
    // Without time stamps the shown line begins with the message, so the selection positions used
    // below count from its first letter.
    messages.setShowTimestampsInConsole(false);
    pOptions->setMessagesOptions(messages);
    TChatChannelController lines(pOptions);
    tabs.setChatChannelStorage(pStorage);
    // What the chat controller does: the view's scroll function hears the model by signature.
    ASSERT_TRUE(QObject::connect(&lines, SIGNAL(scrollViewToEnd()), pRoot.get(), SLOT(onTriggerScrollChatListToEnd())));
    pRoot->setProperty("chatChannelTabModel", QVariant::fromValue<QObject *>(&tabs));
    pRoot->setProperty("chatChannelModel", QVariant::fromValue<QObject *>(&lines));

    // The opened channel is the third identifier; the tab model already has two others in front of
    // it.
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
    // Positions count in the plain text, not in the escaped one, and the end is excluded: in "a
    // <b>bold</b> claim" the characters 2 to 5 are "<b>b".
    EXPECT_EQ(lines.getSelectedText(), QStringLiteral("<b>b"));

    QMetaObject::invokeMethod(pRoot.get(), "dragTab", Q_ARG(QVariant, 2), Q_ARG(QVariant, 0));
    QVariant name;
    QMetaObject::invokeMethod(pRoot.get(), "tabName", Q_RETURN_ARG(QVariant, name), Q_ARG(QVariant, 0));
    EXPECT_EQ(name.toString(), QStringLiteral("Trade"));
    EXPECT_EQ(tabs.getCurrentRowId(), 0);
}

} // namespace
} // namespace velmo::gamewindow
