/*
 * Hosts the chat console in a real window and wires it to a chat controller, a session double, the
 * chat mode manager and the hotkey handler, so that tests can drive it by keys, mouse and wheel.
 * Key events pass the hotkeys' application-wide filter on their way to the window. Actions
 * published by the hotkeys or the controller meet in one routing method, which records them and
 * hands them back to the mode manager and the controller. A test has to start the controller
 * itself, since setup leaves the console without one; the helpers that reach its models need it.
 */
#pragma once
#include <memory>
#include <vector>
#include <gtest/gtest.h>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QWheelEvent>
#include "support/QStringPrinting.h"
#include "support/TEventLoop.h"
#include "support/TManualClock.h"
#include "support/TypeText.h"
#include "support/TWindowActivation.h"
#include "TChatSessionDouble.h"
#include "TDialogTestFixture.h"
#include "config/TClientOptions.h"
#include "velmoshared/TVelmoUrlTools.h"
#include "input/actions/TGameActionCopyTextToClipboard.h"
#include "input/actions/TGameActionSendChatMessageWithSpeechVolume.h"
#include "input/THotkeyActionTable.h"
#include "input/TKeyboardShortcutHandler.h"
#include "input/TKeyboardShortcutHandlerEventFilter.h"
#include "input/TMouseInputToGameActionMapper.h"
#include "chat/TChatChannel.h"
#include "chat/TChatModeManager.h"
#include "chat/THelpChannelIdentifier.h"
#include "chat/TLocalChatChannelIdentifier.h"
#include "chat/TLootChannelIdentifier.h"
#include "chat/TNpcChatChannelIdentifier.h"
#include "chat/TServerLogChannelIdentifier.h"
#include "gamewindow/chat/TChatController.h"
namespace velmo::gamewindow {

/// The console as the game screen hosts it: beside it a sidebar that takes the focus when
/// clicked; the host records the keys that no item took.
inline const char *const ConsoleHost = R"(
import QtQuick 2.5
import "qrc:/qml"
FocusScope {
    width: 800
    height: 600
    focus: true
    property var keysSeen: []
    property int sidebarFocusTaken: 0
    // Modifier keys alone are only the start of a combination.
    Keys.onPressed: if (event.key < Qt.Key_Shift || event.key > Qt.Key_Alt) keysSeen.push(event.key)
    FocusScope {
        id: sidebar
        objectName: "sidebar"
        x: 600; width: 200; height: 200
        onActiveFocusChanged: if (activeFocus) sidebarFocusTaken += 1
        MouseArea { anchors.fill: parent; onClicked: sidebar.forceActiveFocus() }
    }
    Chat {
        objectName: "chat"
        y: 200; width: 600; height: 400
        focus: true
        keepChatInputFocus: false
    }
}
)";

/// The console in a shown window with the real chat controller on a session double, the chat
/// mode manager and the hotkeys of the default preset watching the application's keys. What
/// the controller and the hotkeys publish goes back to both, as the client's router does.
class TChatConsoleViewFixture : public testsupport::TDialogTestFixture
{
protected:
    // Builds everything but the controller, so that a test can add lines or change options before
    // startController, or look at the console without one.
    void SetUp() override
    {
        TDialogTestFixture::SetUp();
        // Lines without their time, so that a test names them by their text alone.
        config::TMessagesOptions messages;
        // The current options are copied first, so that just the timestamp setting differs when
        // the whole set is put back.
        messages.assign(*m_pOptions->getMessagesOptions());
        messages.setShowTimestampsInConsole(false);
        m_pOptions->setMessagesOptions(messages);
        QQmlComponent component(&m_Engine);
        // The source comes from memory, so the component is given a URL of its own; errors in
        // ConsoleHost are reported under that name.
        component.setData(ConsoleHost, QUrl(QStringLiteral("qrc:/test/ConsoleHost.qml")));
        // The cast gives null both when creation fails and when the root is no item; the assertion
        // below then prints the component's errors.
        m_pHost.reset(qobject_cast<QQuickItem *>(component.create()));
        ASSERT_TRUE(m_pHost) << component.errorString().toStdString();
        // This sets the visual parent only. Ownership stays with m_pHost, which TearDown resets
        // while the window still exists.
        m_pHost->setParentItem(m_Window.contentItem());
        m_pChat = item("chat");
        m_Window.resize(800, 600);
        m_Window.show();
        // Items have active focus only in an active window, so the focus checks and key presses
        // depend on this.
        ASSERT_TRUE(testsupport::activateWindow(m_Window));

        m_pHotkeys = std::make_unique<input::TKeyboardShortcutHandler>(
            m_pOptions, m_pChatModeManager, m_pClock,
            std::make_shared<input::THotkeyActionTable>(input::THotkeyActionTable::TChannelIdentifiers{
                std::make_shared<chat::THelpChannelIdentifier>(), std::make_shared<chat::TLocalChatChannelIdentifier>(),
                std::make_shared<chat::TServerLogChannelIdentifier>(), std::make_shared<chat::TNpcChatChannelIdentifier>(),
                std::make_shared<chat::TLootChannelIdentifier>()}));
        // A key goes from the event filter to the handler, and the action the handler makes of it
        // goes on to route.
        QObject::connect(m_pHotkeys->getEventFilter(), &input::TKeyboardShortcutHandlerEventFilter::shortcutPressed,
                         m_pHotkeys.get(), &input::TKeyboardShortcutHandler::onShortcutPressed);
        QObject::connect(m_pHotkeys.get(), &input::TKeyboardShortcutHandler::publishGameAction, m_pHotkeys.get(),
                         [this](const std::shared_ptr<input::IGameAction> &pAction) { route(pAction); });
        // A filter on the application sees events before the window they are meant for, so a
        // hotkey can act before the focused item gets the key.
        qApp->installEventFilter(m_pHotkeys->getEventFilter());
    }

    // Undoes the setup from the outside in. The filter goes first so that no later event reaches
    // the hotkeys, and the controller goes before the host because it was given a plain pointer to
    // the console inside it.
    void TearDown() override
    {
        qApp->removeEventFilter(m_pHotkeys->getEventFilter());
        m_pController.reset();
        m_pHost.reset();
        TDialogTestFixture::TearDown();
    }

    void route(const std::shared_ptr<input::IGameAction> &pAction)
    {
        // Recorded before it is handled: if handling publishes a further action, route is entered
        // again, and the outer action still stands first in m_Published.
        m_Published.push_back(pAction);
        // The mode manager comes before the controller, so the controller handles an action with
        // the chat mode already updated.
        m_pChatModeManager->handleGameAction(pAction);
        if (m_pController) {
            m_pController->handleGameAction(pAction);
        }
    }

    /// The controller as the client creates it, on the console, following the session; the
    /// game screen then binds the focus to the console.
    void startController(int ChatMode)
    {
        m_pController = std::make_unique<TChatController>(100, m_pRoot.get(), m_pChat, &m_Engine, m_pOptions,
                                                          std::make_shared<input::TMouseInputToGameActionMapper>(),
                                                          nullptr, m_pClock, m_pUrlTools, m_pChatModeManager);
        // The controller is also the context object, so the connection ends with it.
        QObject::connect(m_pController.get(), &TChatController::publishGameAction, m_pController.get(),
                         [this](const std::shared_ptr<input::IGameAction> &pAction) { route(pAction); });
        m_pController->connectToGameSession(m_pSession);
        m_pChatModeManager->setChatMode(ChatMode);
        // ConsoleHost starts with false. The mode is set before this, so the console already knows
        // which part gets the focus: the tests expect chatInput with the mode on and
        // chatInputLayout with it off.
        m_pChat->setProperty("keepChatInputFocus", true);
    }

    // Searches the whole host, so it finds the sidebar as well as the console's parts. An unknown
    // name gives null, which helpers such as hasFocus, centreOf and click do not check for; the
    // name has to exist.
    QQuickItem *item(const char *Name) const { return m_pHost->findChild<QQuickItem *>(QString::fromLatin1(Name)); }
    QVariant chatProperty(const char *Name) const { return m_pChat->property(Name); }
    QString input() const { return chatProperty("currentChatInput").toString(); }
    bool hasFocus(const char *Name) const { return item(Name)->hasActiveFocus(); }
    void makeActive() { EXPECT_TRUE(testsupport::activateWindow(m_Window)); }
    void key(Qt::Key Code, Qt::KeyboardModifiers Modifiers = Qt::NoModifier)
    {
        makeActive();
        QTest::keyClick(&m_Window, Code, Modifiers);
    }
    void type(const QString &Text)
    {
        // Another test's new window may take the activation between two characters.
        for (const QChar character : Text) {
            makeActive();
            testsupport::typeText(&m_Window, QString(character));
        }
    }
    // Scene coordinates are the window's own coordinates, which is what the QTest mouse functions
    // expect.
    QPoint centreOf(const char *Name) const
    {
        const QQuickItem *pItem = item(Name);
        return pItem->mapToScene(QPointF(pItem->width() / 2, pItem->height() / 2)).toPoint();
    }
    void click(const char *Name, Qt::MouseButton Button = Qt::LeftButton)
    {
        QTest::mouseClick(&m_Window, Button, Qt::NoModifier, centreOf(Name));
    }
    void wheel(QPoint At, int Steps, Qt::MouseButtons Buttons = Qt::NoButton)
    {
        // One notch of a common wheel is an angle delta of 120, so Steps counts notches: 2 gives
        // 240, turning towards older lines, and -100 gives -12000, towards the end of the list.
        QWheelEvent event(At, m_Window.mapToGlobal(At), QPoint(), QPoint(0, Steps * 120), Buttons, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&m_Window, &event);
    }

    chat::TChatChannel &localChat() const
    {
        // The channel is found by a newly made identifier, so the lookup goes by the identifier's
        // value and not by the object. The session's storage must already hold the local chat.
        return *m_pSession->m_pChatChannelStorage->findChannel(std::make_shared<chat::TLocalChatChannelIdentifier>());
    }
    void addLines(int First, int Count) const
    {
        for (int line = First; line < First + Count; ++line) {
            localChat().addEntry(chat::TChatEntry(QDateTime(), Qt::white, QStringLiteral("line %1").arg(line)));
        }
    }
    QQuickItem *list() const { return item("chatList"); }
    // Counts the rows of the model, also those that have no delegate at the moment.
    int listCount() const { return list()->property("count").toInt(); }
    /// The shown entry of a row; null while the row has no delegate.
    QQuickItem *entry(int Row) const
    {
        // Starts as null, so a call that cannot be made reads the same as a row without a
        // delegate.
        QQuickItem *pEntry = nullptr;
        QMetaObject::invokeMethod(list(), "itemAtIndex", Q_RETURN_ARG(QQuickItem *, pEntry), Q_ARG(int, Row));
        return pEntry;
    }
    /// Scene point of a character position in a row's entry, on its line's middle.
    QPoint pointAtCharacter(int Row, int Position) const
    {
        QRectF rect;
        QMetaObject::invokeMethod(entry(Row), "positionToRectangle", Q_RETURN_ARG(QRectF, rect), Q_ARG(int, Position));
        // The 3 pixels move the point from the edge before the character into it. The row needs a
        // delegate here, as in entryPlainText, so tests wait for entry(Row) or for the end of the
        // list first.
        return entry(Row)->mapToScene(QPointF(rect.x() + 3, rect.center().y())).toPoint();
    }
    QString entryPlainText(int Row) const
    {
        QString text;
        // The length counts the shown characters, not the markup, so getText from 0 to it returns
        // the line as the player reads it.
        const int length = entry(Row)->property("length").toInt();
        QMetaObject::invokeMethod(entry(Row), "getText", Q_RETURN_ARG(QString, text), Q_ARG(int, 0), Q_ARG(int, length));
        return text;
    }
    QStringList sentLines() const
    {
        QStringList lines;
        for (const auto &pAction : m_Published) {
            if (const auto pSend =
                    std::dynamic_pointer_cast<input::TGameActionSendChatMessageWithSpeechVolume>(pAction)) {
                // Text and volume are joined so that one comparison covers both, as in "hello
                // volume 2".
                lines << QStringLiteral("%1 volume %2").arg(pSend->getText()).arg(pSend->getSpeechVolume());
            }
        }
        return lines;
    }
    QStringList copiedTexts() const
    {
        QStringList texts;
        for (const auto &pAction : m_Published) {
            if (const auto pCopy = std::dynamic_pointer_cast<input::TGameActionCopyTextToClipboard>(pAction)) {
                texts << pCopy->getText();
            }
        }
        return texts;
    }
    // Needs startController first, as does tabs below.
    TChatChannelController &lines() { return m_pController->getChannelModel(); }
    TChatChannelTabController &tabs() { return m_pController->getTabModel(); }
    QQuickItem *tabList() const { return item("channelTabList"); }
    qreal tabsScrolledBy() const { return tabList()->property("contentX").toReal(); }
    QString tabName(int Row) { return tabs().data(tabs().index(Row), TChatChannelTabController::ChannelNameRole).toString(); }
    /// The delegate of a tab; null while the row has none.
    QQuickItem *tab(int Row) const
    {
        QQuickItem *pTab = nullptr;
        QMetaObject::invokeMethod(tabList(), "itemAtIndex", Q_RETURN_ARG(QQuickItem *, pTab), Q_ARG(int, Row));
        return pTab;
    }
    QString stateOf(const char *Name) const { return item(Name)->property("state").toString(); }
    /// Hidden buttons are invisible and take no clicks, but keep their place in the row.
    bool isHidden(const char *Name) const
    {
        const QQuickItem *pButton = item(Name);
        return pButton->opacity() == 0 && !pButton->isEnabled() && pButton->width() == 16;
    }
    // Not the opposite of isHidden: a button at opacity 0.5 is neither, so a test has to ask for
    // the state it expects.
    bool isShown(const char *Name) const { return item(Name)->opacity() == 1 && item(Name)->isEnabled(); }
    QString tooltipOf(const char *Name) const
    {
        // The search starts at the button, so every button can use the same object name for its
        // tooltip.
        return item(Name)->findChild<QObject *>(QStringLiteral("iconButtonTooltip"))->property("text").toString();
    }
    std::vector<std::shared_ptr<chat::TChatChannel>> openConversations(int Count) const
    {
        std::vector<std::shared_ptr<chat::TChatChannel>> channels;
        for (int partner = 0; partner < Count; ++partner) {
            // The names count from 0: two conversations are with "Partner 0" and "Partner 1".
            channels.push_back(
                m_pSession->m_pChatChannelStorage->openPrivateConversation(QStringLiteral("Partner %1").arg(partner)));
        }
        return channels;
    }
    void makeCurrent(const std::shared_ptr<chat::TChatChannel> &pChannel)
    {
        // The row is looked up at each call, since moving or closing tabs changes it.
        tabs().onMakeChannelWithRowIdCurrent(tabs().indexOfIdentifier(pChannel->getIdentifier()));
    }
    std::vector<int> publishedTypes() const
    {
        std::vector<int> types;
        for (const auto &pAction : m_Published) {
            types.push_back(pAction->getType());
        }
        return types;
    }
    bool waitForListAtEnd() const
    {
        return testsupport::waitUntil([this] { return list()->property("atYEnd").toBool(); });
    }
    /// The list scrolls to its end once more shortly after new lines; a busy machine may run
    /// that late, so wait for it rather than for a fixed time.
    bool waitForSecondScrollToEnd() const
    {
        const QObject *pTrigger = list()->findChild<QObject *>(QStringLiteral("scrollToEndTrigger"));
        // A missing trigger counts as a failure rather than as finished. A timer that has not
        // started yet also reads as not running, so wait for the new lines to reach the list
        // before calling this.
        return pTrigger && testsupport::waitUntil([pTrigger] { return !pTrigger->property("running").toBool(); });
    }

    QQuickWindow m_Window;
    std::unique_ptr<QQuickItem> m_pHost;
    // Points into the tree owned by m_pHost and is invalid once that is reset.
    QQuickItem *m_pChat = nullptr;
    std::shared_ptr<config::TClientOptions> m_pOptions = std::make_shared<config::TClientOptions>(nullptr);
    std::shared_ptr<testsupport::TManualClock> m_pClock = std::make_shared<testsupport::TManualClock>();
    std::shared_ptr<shared::TVelmoUrlTools> m_pUrlTools = std::make_shared<shared::TVelmoUrlTools>();
    std::shared_ptr<chat::TChatModeManager> m_pChatModeManager = std::make_shared<chat::TChatModeManager>();
    // Initialised from the clock, the options and the URL tools, so it has to stay below them:
    // members are initialised in the order of their declaration.
    std::shared_ptr<testsupport::TGameSessionDouble> m_pSession =
        makeChatSessionDouble(m_pClock, m_pOptions, m_pUrlTools);
    std::unique_ptr<input::TKeyboardShortcutHandler> m_pHotkeys;
    std::unique_ptr<TChatController> m_pController;
    // Never emptied during a test, so sentLines, copiedTexts and publishedTypes return everything
    // since the start, in the order of publishing.
    std::vector<std::shared_ptr<input::IGameAction>> m_Published;
};

} // namespace velmo::gamewindow
