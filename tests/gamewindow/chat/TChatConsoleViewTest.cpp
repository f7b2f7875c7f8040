#include <memory>
#include <gtest/gtest.h>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QMouseEvent>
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
#include "input/actions/EGameActionType.h"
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
#include "chat/TMessageToChatChannelIdentifier.h"
#include "input/actions/TGameActionChatChannel.h"
#include <QElapsedTimer>

namespace velmo::gamewindow {
namespace {

using namespace input;
using testsupport::waitUntil;

/// The console as the game screen hosts it: beside it a sidebar that takes the focus when
/// clicked; the host records the keys that no item took.
const char *const ConsoleHost = R"(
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
class TChatConsoleViewTest : public testsupport::TDialogTestFixture
{
protected:
    void SetUp() override
    {
        TDialogTestFixture::SetUp();
        // Lines without their time, so that a test names them by their text alone.
        config::TMessagesOptions messages;
        messages.assign(*m_pOptions->getMessagesOptions());
        messages.setShowTimestampsInConsole(false);
        m_pOptions->setMessagesOptions(messages);
        QQmlComponent component(&m_Engine);
        component.setData(ConsoleHost, QUrl(QStringLiteral("qrc:/test/ConsoleHost.qml")));
        m_pHost.reset(qobject_cast<QQuickItem *>(component.create()));
        ASSERT_TRUE(m_pHost) << component.errorString().toStdString();
        m_pHost->setParentItem(m_Window.contentItem());
        m_pChat = item("chat");
        m_Window.resize(800, 600);
        m_Window.show();
        ASSERT_TRUE(testsupport::activateWindow(m_Window));

        m_pHotkeys = std::make_unique<TKeyboardShortcutHandler>(
            m_pOptions, m_pChatModeManager, m_pClock,
            std::make_shared<THotkeyActionTable>(THotkeyActionTable::TChannelIdentifiers{
                std::make_shared<chat::THelpChannelIdentifier>(), std::make_shared<chat::TLocalChatChannelIdentifier>(),
                std::make_shared<chat::TServerLogChannelIdentifier>(), std::make_shared<chat::TNpcChatChannelIdentifier>(),
                std::make_shared<chat::TLootChannelIdentifier>()}));
        QObject::connect(m_pHotkeys->getEventFilter(), &TKeyboardShortcutHandlerEventFilter::shortcutPressed,
                         m_pHotkeys.get(), &TKeyboardShortcutHandler::onShortcutPressed);
        QObject::connect(m_pHotkeys.get(), &TKeyboardShortcutHandler::publishGameAction, m_pHotkeys.get(),
                         [this](const std::shared_ptr<IGameAction> &pAction) { route(pAction); });
        qApp->installEventFilter(m_pHotkeys->getEventFilter());
    }

    void TearDown() override
    {
        qApp->removeEventFilter(m_pHotkeys->getEventFilter());
        m_pController.reset();
        m_pHost.reset();
        TDialogTestFixture::TearDown();
    }

    void route(const std::shared_ptr<IGameAction> &pAction)
    {
        m_Published.push_back(pAction);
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
                                                          std::make_shared<TMouseInputToGameActionMapper>(), nullptr,
                                                          m_pClock, m_pUrlTools, m_pChatModeManager);
        QObject::connect(m_pController.get(), &TChatController::publishGameAction, m_pController.get(),
                         [this](const std::shared_ptr<IGameAction> &pAction) { route(pAction); });
        m_pController->connectToGameSession(m_pSession);
        m_pChatModeManager->setChatMode(ChatMode);
        m_pChat->setProperty("keepChatInputFocus", true);
    }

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
        QWheelEvent event(At, m_Window.mapToGlobal(At), QPoint(), QPoint(0, Steps * 120), Buttons, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&m_Window, &event);
    }

    chat::TChatChannel &localChat() const
    {
        return *m_pSession->m_pChatChannelStorage->findChannel(std::make_shared<chat::TLocalChatChannelIdentifier>());
    }
    void addLines(int First, int Count) const
    {
        for (int line = First; line < First + Count; ++line) {
            localChat().addEntry(chat::TChatEntry(QDateTime(), Qt::white, QStringLiteral("line %1").arg(line)));
        }
    }
    QQuickItem *list() const { return item("chatList"); }
    int listCount() const { return list()->property("count").toInt(); }
    /// The shown entry of a row; null while the row has no delegate.
    QQuickItem *entry(int Row) const
    {
        QQuickItem *pEntry = nullptr;
        QMetaObject::invokeMethod(list(), "itemAtIndex", Q_RETURN_ARG(QQuickItem *, pEntry), Q_ARG(int, Row));
        return pEntry;
    }
    /// Scene point of a character position in a row's entry, on its line's middle.
    QPoint pointAtCharacter(int Row, int Position) const
    {
        QRectF rect;
        QMetaObject::invokeMethod(entry(Row), "positionToRectangle", Q_RETURN_ARG(QRectF, rect), Q_ARG(int, Position));
        return entry(Row)->mapToScene(QPointF(rect.x() + 3, rect.center().y())).toPoint();
    }
    QString entryPlainText(int Row) const
    {
        QString text;
        const int length = entry(Row)->property("length").toInt();
        QMetaObject::invokeMethod(entry(Row), "getText", Q_RETURN_ARG(QString, text), Q_ARG(int, 0), Q_ARG(int, length));
        return text;
    }
    QStringList sentLines() const
    {
        QStringList lines;
        for (const auto &pAction : m_Published) {
            if (const auto pSend = std::dynamic_pointer_cast<TGameActionSendChatMessageWithSpeechVolume>(pAction)) {
                lines << QStringLiteral("%1 volume %2").arg(pSend->getText()).arg(pSend->getSpeechVolume());
            }
        }
        return lines;
    }
    QStringList copiedTexts() const
    {
        QStringList texts;
        for (const auto &pAction : m_Published) {
            if (const auto pCopy = std::dynamic_pointer_cast<TGameActionCopyTextToClipboard>(pAction)) {
                texts << pCopy->getText();
            }
        }
        return texts;
    }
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
    bool isShown(const char *Name) const { return item(Name)->opacity() == 1 && item(Name)->isEnabled(); }
    QString tooltipOf(const char *Name) const
    {
        return item(Name)->findChild<QObject *>(QStringLiteral("iconButtonTooltip"))->property("text").toString();
    }
    std::vector<std::shared_ptr<chat::TChatChannel>> openConversations(int Count) const
    {
        std::vector<std::shared_ptr<chat::TChatChannel>> channels;
        for (int partner = 0; partner < Count; ++partner) {
            channels.push_back(
                m_pSession->m_pChatChannelStorage->openPrivateConversation(QStringLiteral("Partner %1").arg(partner)));
        }
        return channels;
    }
    void makeCurrent(const std::shared_ptr<chat::TChatChannel> &pChannel)
    {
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
        return waitUntil([this] { return list()->property("atYEnd").toBool(); });
    }
    /// The list scrolls to its end once more shortly after new lines; a busy machine may run
    /// that late, so wait for it rather than for a fixed time.
    bool waitForSecondScrollToEnd() const
    {
        const QObject *pTrigger = list()->findChild<QObject *>(QStringLiteral("scrollToEndTrigger"));
        return pTrigger && waitUntil([pTrigger] { return !pTrigger->property("running").toBool(); });
    }

    QQuickWindow m_Window;
    std::unique_ptr<QQuickItem> m_pHost;
    QQuickItem *m_pChat = nullptr;
    std::shared_ptr<config::TClientOptions> m_pOptions = std::make_shared<config::TClientOptions>(nullptr);
    std::shared_ptr<testsupport::TManualClock> m_pClock = std::make_shared<testsupport::TManualClock>();
    std::shared_ptr<shared::TVelmoUrlTools> m_pUrlTools = std::make_shared<shared::TVelmoUrlTools>();
    std::shared_ptr<chat::TChatModeManager> m_pChatModeManager = std::make_shared<chat::TChatModeManager>();
    std::shared_ptr<testsupport::TGameSessionDouble> m_pSession =
        makeChatSessionDouble(m_pClock, m_pOptions, m_pUrlTools);
    std::unique_ptr<TKeyboardShortcutHandler> m_pHotkeys;
    std::unique_ptr<TChatController> m_pController;
    std::vector<std::shared_ptr<IGameAction>> m_Published;
};

TEST_F(TChatConsoleViewTest, withoutAControllerTheConsoleShouldShowTheLocalChatAndDoNothing)
{
    EXPECT_TRUE(chatProperty("writeToLocalChat").toBool());
    EXPECT_EQ(item("speechVolumeButton")->opacity(), 1.0);
    EXPECT_EQ(item("chatInput")->property("textColor").value<QColor>(), QColor(QStringLiteral("#F4F4F4")));
    EXPECT_EQ(item("chatEnabledButton")->property("text").toString(), QStringLiteral("chat_mode_off"));
    EXPECT_EQ(listCount(), 0);
    EXPECT_FALSE(item("chatMouseAreaOverlay")->property("enabled").toBool());

    // Not kept by the game screen: nobody takes the focus back, and clicks change nothing.
    click("sidebar");
    click("chatInput");
    click("chatEnabledButton");
    testsupport::processEventsFor(20);
    EXPECT_TRUE(hasFocus("sidebar"));
    EXPECT_EQ(m_pChatModeManager->chatMode(), 0);

    // Kept without a controller: the mode reads off, so the row holds the keys and Shift+Up
    // walks no history but travels on.
    m_pChat->setProperty("keepChatInputFocus", true);
    ASSERT_TRUE(waitUntil([&] { return hasFocus("chatInputLayout"); }));
    item("chatInput")->forceActiveFocus();
    key(Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(input(), QString());
    EXPECT_EQ(m_pHost->property("keysSeen").toList(), QVariantList{Qt::Key_Up});
    EXPECT_TRUE(m_Published.empty());
}

TEST_F(TChatConsoleViewTest, returnShouldSendWithTheChosenVolumeAndTurnTheButtonBackToSay)
{
    startController(chat::TChatModeManager::ChatModeOn);
    ASSERT_TRUE(waitUntil([&] { return hasFocus("chatInput"); }));
    const auto volumeAfterClicks = [&] {
        click("speechVolumeButton");
        return chatProperty("currentSpeechVolume").toInt();
    };
    EXPECT_EQ(volumeAfterClicks(), 1);
    EXPECT_EQ(volumeAfterClicks(), -1);
    EXPECT_EQ(volumeAfterClicks(), 0);
    EXPECT_EQ(chatProperty("currentSpeechVolumeButtonState").toString(), QString());

    type(QStringLiteral("hello"));
    EXPECT_EQ(volumeAfterClicks(), 1);
    ASSERT_TRUE(waitUntil([&] { return hasFocus("chatInput"); })) << "the click on the button took it away";
    key(Qt::Key_Return);
    EXPECT_EQ(sentLines(), QStringList{"hello volume 2"}) << "yell";
    EXPECT_EQ(input(), QString());
    EXPECT_EQ(chatProperty("currentSpeechVolumeButtonState").toString(), QString());
    EXPECT_EQ(chatProperty("currentSpeechVolume").toInt(), 0);
}

TEST_F(TChatConsoleViewTest, selectAllAndCopyShouldPreferTheInputLineOverTheMessages)
{
    addLines(0, 2);
    startController(chat::TChatModeManager::ChatModeOn);
    ASSERT_TRUE(waitUntil([&] { return hasFocus("chatInput") && listCount() == 2; }));

    key(Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(lines().getSelectedText(), QStringLiteral("line 0\nline 1"));
    type(QStringLiteral("abc"));
    key(Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(chatProperty("currentChatInputselectedText").toString(), QStringLiteral("abc"));
    EXPECT_FALSE(lines().hasSelection());
    key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(copiedTexts(), QStringList{"abc"});

    key(Qt::Key_Backspace);
    key(Qt::Key_A, Qt::ControlModifier);
    key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(copiedTexts(), (QStringList{"abc", "line 0\nline 1"}));
    // Selecting in the input line takes the selection from the messages.
    type(QStringLiteral("xy"));
    key(Qt::Key_Home);
    QMetaObject::invokeMethod(item("chatInput"), "selectAll");
    EXPECT_FALSE(lines().hasSelection());
}

TEST_F(TChatConsoleViewTest, aClickedKeywordShouldBeSaidAndAPlayersMarkupShouldStayText)
{
    localChat().addEntry(chat::TChatEntry(QDateTime(), Qt::white, QStringLiteral("Trader"),
                                          QStringLiteral("Ask me for a {trade} today")));
    localChat().addEntry(chat::TChatEntry(QDateTime(), Qt::white, QStringLiteral("Bob"), 8,
                                          QStringLiteral("<a href=x>y</a>"), 7));
    startController(chat::TChatModeManager::ChatModeOn);
    ASSERT_TRUE(waitUntil([&] { return listCount() == 2 && entry(0) && entry(1); }));
    ASSERT_TRUE(waitUntil([&] { return hasFocus("chatInput"); }));
    type(QStringLiteral("half"));
    if (!qEnvironmentVariableIsEmpty("VELMO_SCREENSHOT_DIR")) {
        m_Window.grabWindow().save(qEnvironmentVariable("VELMO_SCREENSHOT_DIR") + "/chat-console.png");
    }

    const QString npcLine = entryPlainText(0);
    const int keyword = npcLine.indexOf(QStringLiteral("trade"));
    ASSERT_GE(keyword, 0) << npcLine.toStdString();
    QTest::mouseClick(&m_Window, Qt::RightButton, Qt::NoModifier, pointAtCharacter(0, keyword + 1));
    EXPECT_TRUE(sentLines().isEmpty()) << "a right click never says a keyword";
    EXPECT_FALSE(lines().hasSelection());
    EXPECT_EQ(input(), QStringLiteral("half"));

    QTest::mouseClick(&m_Window, Qt::LeftButton, Qt::NoModifier, pointAtCharacter(0, keyword + 1));
    EXPECT_EQ(sentLines(), QStringList{"trade volume 1"});
    EXPECT_EQ(input(), QString()) << "the keyword replaces what was typed";

    EXPECT_TRUE(entryPlainText(1).endsWith(QStringLiteral(": <a href=x>y</a>"))) << entryPlainText(1).toStdString();
    QTest::mouseClick(&m_Window, Qt::LeftButton, Qt::NoModifier, pointAtCharacter(1, 10));
    EXPECT_EQ(sentLines().size(), 1) << "the player's line holds no link";
}

TEST_F(TChatConsoleViewTest, theListShouldFillFromTheBottomAndFollowNewLinesOnlyAtItsEnd)
{
    addLines(0, 2);
    startController(chat::TChatModeManager::ChatModeOn);
    ASSERT_TRUE(waitUntil([&] { return listCount() == 2 && entry(1); }));
    const auto bottomOf = [](const QQuickItem *pItem) { return pItem->mapToScene(QPointF(0, pItem->height())).y(); };
    const auto topOf = [](const QQuickItem *pItem) { return pItem->mapToScene(QPointF(0, 0)).y(); };
    ASSERT_TRUE(waitUntil([&] { return qAbs(bottomOf(entry(1)) - bottomOf(list())) <= 1; }))
        << bottomOf(entry(1)) << " " << bottomOf(list());
    EXPECT_EQ(chatProperty("tabBarHeight").toInt(), 18);
    EXPECT_GT(topOf(entry(0)), topOf(list()) + list()->height() / 2)
        << "the space is above the lines: " << topOf(list()) << " " << list()->height();
    EXPECT_LT(bottomOf(list()), topOf(item("chatInputLayout")));

    addLines(2, 60);
    ASSERT_TRUE(waitUntil([&] { return listCount() == 62; }));
    ASSERT_TRUE(waitForListAtEnd());
    ASSERT_TRUE(waitForSecondScrollToEnd());
    testsupport::processEventsFor(100); // the scroll bar follows
    // Scrolled up as by the scroll bar's handle.
    const qreal readingAt = list()->property("contentY").toReal() - 100;
    list()->setProperty("contentY", readingAt);
    ASSERT_TRUE(waitUntil([&] { return !list()->property("atYEnd").toBool(); }));
    testsupport::processEventsFor(20);
    ASSERT_EQ(list()->property("contentY").toReal(), readingAt);
    addLines(62, 3);
    testsupport::processEventsFor(30);
    EXPECT_EQ(list()->property("contentY").toReal(), readingAt) << "the player reads on undisturbed";

    // Narrower while scrolled up: the position stays, the model lays the lines out anew.
    localChat().addEntry(chat::TChatEntry(QDateTime(), Qt::white, QString(QStringLiteral("long words ")).repeated(20)));
    ASSERT_TRUE(waitUntil([&] { return listCount() == 66; }));
    const int longRow = 65;
    const int wideHeight = lines().data(lines().index(longRow), TChatChannelController::SizeHintRole).toSize().height();
    m_pChat->setWidth(300);
    EXPECT_GT(lines().data(lines().index(longRow), TChatChannelController::SizeHintRole).toSize().height(), wideHeight);
    EXPECT_FALSE(list()->property("atYEnd").toBool());

    const auto inList = [&] { return list()->mapToScene(QPointF(list()->width() / 2, list()->height() / 2)).toPoint(); };
    wheel(inList(), -100);
    ASSERT_TRUE(waitForListAtEnd());
    addLines(66, 1);
    ASSERT_TRUE(waitUntil([&] { return listCount() == 67 && entry(66); }));
    EXPECT_TRUE(waitUntil([&] { return qAbs(bottomOf(entry(66)) - bottomOf(list())) <= 1; }))
        << "back at the end the next line scrolls again";
    m_pChat->setWidth(600);
    m_pChat->setHeight(250);
    EXPECT_TRUE(waitUntil([&] { return entry(66) && qAbs(bottomOf(entry(66)) - bottomOf(list())) <= 1; }))
        << "a resize at the end keeps the newest line in view";
}

TEST_F(TChatConsoleViewTest, aTutorialMarkerShouldLieOverItsKeywordUntilItIsRemoved)
{
    localChat().addEntry(chat::TChatEntry(QDateTime(), Qt::white, QStringLiteral("Trader"),
                                          QStringLiteral("Ask me for a {trade} today")));
    startController(chat::TChatModeManager::ChatModeOn);
    ASSERT_TRUE(waitUntil([&] { return entry(0) != nullptr; }));
    ASSERT_TRUE(localChat().setTutorialMarker(12, QStringLiteral("trade")));
    const auto marker = [&] { return entry(0)->findChild<QQuickItem *>(QStringLiteral("tutorialMarkerLoader")); };
    ASSERT_TRUE(waitUntil([&] { return marker()->property("item").value<QQuickItem *>() != nullptr; }));
    const auto *pMarker = marker()->property("item").value<QQuickItem *>();
    EXPECT_EQ(pMarker->property("markerID").toInt(), 12);

    const int keyword = entryPlainText(0).indexOf(QStringLiteral("trade"));
    QRectF first;
    QRectF after;
    QMetaObject::invokeMethod(entry(0), "positionToRectangle", Q_RETURN_ARG(QRectF, first), Q_ARG(int, keyword));
    QMetaObject::invokeMethod(entry(0), "positionToRectangle", Q_RETURN_ARG(QRectF, after), Q_ARG(int, keyword + 5));
    EXPECT_EQ(marker()->x(), first.left());
    EXPECT_EQ(marker()->width(), after.right() - first.left());
    EXPECT_EQ(marker()->y(), first.top());
    EXPECT_EQ(marker()->height(), first.height());

    localChat().clearTutorialMarker();
    EXPECT_TRUE(waitUntil([&] { return marker()->property("item").value<QQuickItem *>() == nullptr; }));
}

TEST_F(TChatConsoleViewTest, draggingTheWheelAndDoubleClicksShouldSelectInTheModel)
{
    startController(chat::TChatModeManager::ChatModeOn);
    EXPECT_FALSE(item("chatMouseAreaOverlay")->property("enabled").toBool()) << "no lines";
    addLines(0, 40);
    ASSERT_TRUE(waitUntil([&] { return listCount() == 40 && entry(39); }));
    ASSERT_TRUE(waitForListAtEnd());
    EXPECT_TRUE(item("chatMouseAreaOverlay")->property("enabled").toBool());

    // The row 5 pixels inside the top edge is the first one a drag past that edge reaches.
    const QPointF listTop = list()->mapToScene(QPointF(0, 0));
    int topRow = -1;
    QMetaObject::invokeMethod(list(), "indexAt", Q_RETURN_ARG(int, topRow), Q_ARG(qreal, 10),
                              Q_ARG(qreal, list()->property("contentY").toReal() + 5));
    ASSERT_GT(topRow, 0);
    const QPoint start = pointAtCharacter(39, 4);
    QTest::mousePress(&m_Window, Qt::LeftButton, Qt::NoModifier, start);
    QTest::mouseMove(&m_Window, QPoint(start.x(), static_cast<int>(listTop.y()) - 40));
    QString selected = lines().getSelectedText();
    EXPECT_EQ(selected.count(QLatin1Char('\n')), 39 - topRow) << selected.toStdString();
    EXPECT_TRUE(selected.trimmed().endsWith(QStringLiteral("\nline"))) << "up to the anchor in the last row";

    // The wheel with the button held scrolls and takes the selection along.
    // The wheel selects where the list stands, then scrolls: the second turn selects further.
    wheel(QPoint(start.x(), static_cast<int>(listTop.y()) + 2), 2, Qt::LeftButton);
    wheel(QPoint(start.x(), static_cast<int>(listTop.y()) + 2), 2, Qt::LeftButton);
    EXPECT_TRUE(waitUntil([&] { return lines().getSelectedText().count(QLatin1Char('\n')) > selected.count(QLatin1Char('\n')); }));
    selected = lines().getSelectedText();
    // Both buttons held: the move is no selection move.
    QMouseEvent bothHeld(QEvent::MouseMove, start, start, m_Window.mapToGlobal(start), Qt::NoButton,
                         Qt::LeftButton | Qt::RightButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&m_Window, &bothHeld);
    EXPECT_EQ(lines().getSelectedText(), selected);
    QTest::mouseRelease(&m_Window, Qt::LeftButton, Qt::NoModifier, start);

    wheel(start, -100);
    ASSERT_TRUE(waitForListAtEnd());
    QTest::mouseDClick(&m_Window, Qt::LeftButton, Qt::NoModifier, pointAtCharacter(38, 1));
    EXPECT_EQ(lines().getSelectedText(), QStringLiteral("line"));
    QTest::mouseClick(&m_Window, Qt::RightButton, Qt::NoModifier, pointAtCharacter(37, 1));
    EXPECT_EQ(lines().getSelectedText(), QStringLiteral("line")) << "a right click leaves the selection";
}

TEST_F(TChatConsoleViewTest, theInputLineShouldWalkTheHistoryWithShiftAndKeepItsLimit)
{
    startController(chat::TChatModeManager::ChatModeOn);
    ASSERT_TRUE(waitUntil([&] { return hasFocus("chatInput"); }));
    type(QStringLiteral("first"));
    key(Qt::Key_Return);
    type(QStringLiteral("half"));
    key(Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(input(), QString()) << "past the newest entry the line empties";
    key(Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(input(), QStringLiteral("half"));
    key(Qt::Key_Up, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_EQ(input(), QStringLiteral("first"));

    QQuickItem *pInput = item("chatInput");
    pInput->setProperty("cursorPosition", 3);
    key(Qt::Key_Left, Qt::ShiftModifier | Qt::ControlModifier);
    key(Qt::Key_Left);
    EXPECT_EQ(pInput->property("cursorPosition").toInt(), 3) << "only exactly Shift moves the cursor";
    QMetaObject::invokeMethod(pInput, "select", Q_ARG(QVariant, 1), Q_ARG(QVariant, 4));
    key(Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(pInput->property("cursorPosition").toInt(), 0);
    EXPECT_EQ(pInput->property("selectedText").toString(), QString());
    QMetaObject::invokeMethod(pInput, "select", Q_ARG(QVariant, 1), Q_ARG(QVariant, 3));
    key(Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(pInput->property("cursorPosition").toInt(), 4);
    EXPECT_EQ(m_pHost->property("keysSeen").toList(), QVariantList{}) << "no arrow went further";

    key(Qt::Key_End);
    type(QString(255, QLatin1Char('a')));
    EXPECT_EQ(input().size(), 255);

    // A private conversation: no volume, the volume back to say, the channel's colour.
    click("speechVolumeButton");
    EXPECT_EQ(chatProperty("currentSpeechVolume").toInt(), 1);
    m_pController->getTabModel().onMakeChannelWithChatChannelIdentifierCurrent(
        m_pSession->m_pChatChannelStorage->openPrivateConversation(QStringLiteral("Bob"))->getIdentifier());
    EXPECT_FALSE(chatProperty("writeToLocalChat").toBool());
    EXPECT_EQ(item("speechVolumeButton")->opacity(), 0.0);
    EXPECT_EQ(chatProperty("currentSpeechVolume").toInt(), 0);
    EXPECT_EQ(pInput->property("textColor").value<QColor>(), QColor(QStringLiteral("#9F9FFE")));
}

TEST_F(TChatConsoleViewTest, theChatModeShouldDecideWhetherKeysAreTypedOrActAsHotkeys)
{
    startController(chat::TChatModeManager::ChatModeOff);
    ASSERT_TRUE(waitUntil([&] { return hasFocus("chatInputLayout"); }));
    click("sidebar");
    EXPECT_EQ(m_pHost->property("sidebarFocusTaken").toInt(), 1);
    ASSERT_TRUE(waitUntil([&] { return hasFocus("chatInputLayout"); })) << "taken back one turn later";
    key(Qt::Key_W);
    EXPECT_EQ(input(), QString()) << "W walks";

    key(Qt::Key_Return);
    EXPECT_EQ(m_pChatModeManager->chatMode(), chat::TChatModeManager::ChatModeTemporarilyOn);
    EXPECT_EQ(item("chatEnabledButton")->property("text").toString(), QStringLiteral("chat_mode_temporary_on"));
    ASSERT_TRUE(waitUntil([&] { return hasFocus("chatInput"); }));
    type(QStringLiteral("hi"));
    key(Qt::Key_Return);
    EXPECT_EQ(sentLines(), QStringList{"hi volume 1"});
    EXPECT_EQ(m_pChatModeManager->chatMode(), chat::TChatModeManager::ChatModeOff);
    ASSERT_TRUE(waitUntil([&] { return hasFocus("chatInputLayout"); }));

    // A click into the line switches the mode on for good; the click itself does not reach it.
    m_pChat->setProperty("currentChatInput", QStringLiteral("abcdef"));
    item("chatInput")->setProperty("cursorPosition", 6);
    QTest::mouseClick(&m_Window, Qt::LeftButton, Qt::NoModifier,
                      item("chatInput")->mapToScene(QPointF(4, item("chatInput")->height() / 2)).toPoint());
    EXPECT_EQ(m_pChatModeManager->chatMode(), chat::TChatModeManager::ChatModeOn);
    ASSERT_TRUE(waitUntil([&] { return hasFocus("chatInput"); }));
    EXPECT_EQ(item("chatInput")->property("cursorPosition").toInt(), 6);
    EXPECT_EQ(item("chatEnabledButton")->property("text").toString(), QStringLiteral("chat_mode_on"));
    click("chatEnabledButton");
    EXPECT_EQ(m_pChatModeManager->chatMode(), chat::TChatModeManager::ChatModeOff);
    EXPECT_TRUE(waitUntil([&] { return hasFocus("chatInputLayout"); }));

    // Released by the game screen (a dialog, the login form): neither part takes the focus.
    m_pChat->setProperty("keepChatInputFocus", false);
    click("sidebar");
    testsupport::processEventsFor(20);
    EXPECT_TRUE(hasFocus("sidebar"));
}

TEST_F(TChatConsoleViewTest, withoutControllerTheTabStripShouldBeEmptyAndTheChannelButtonsInert)
{
    EXPECT_EQ(tabList()->property("count").toInt(), 0);
    EXPECT_EQ(tabList()->property("currentIndex").toInt(), -1);
    for (const char *button : {"scrollChannelsLeftButton", "scrollChannelsRightButton"}) {
        EXPECT_EQ(stateOf(button), QStringLiteral("IDLE")) << button;
        EXPECT_TRUE(isHidden(button)) << button;
    }
    EXPECT_TRUE(isHidden("closeChannelButton"));
    EXPECT_TRUE(isHidden("subscribeServerMessagesButton"));
    EXPECT_TRUE(isShown("openChatChannelDialogButton"));
    EXPECT_TRUE(isShown("showIgnorelistButton"));

    click("openChatChannelDialogButton");
    click("showIgnorelistButton");
    EXPECT_TRUE(m_Published.empty());
    EXPECT_FALSE(item("showIgnorelistButton")->property("flash").toBool());
}

TEST_F(TChatConsoleViewTest, theTabBarShouldStayAsHighAsTheTabsAndTheirOverlapWhateverAButtonMeasures)
{
    const int tabs = 16;
    const int overlap = 2;
    QQuickItem *bar = item("tabBar");
    QQuickItem *button = item("closeChannelButton");
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(button, nullptr);
    // A picture higher, then lower, than the bar.
    for (const qreal pictureHeight : {30.0, 10.0}) {
        SCOPED_TRACE(pictureHeight);
        button->setImplicitHeight(pictureHeight);
        testsupport::processEventsFor(50);
        EXPECT_EQ(chatProperty("tabBarHeight").toInt(), tabs + overlap);
        EXPECT_EQ(bar->height(), tabs + overlap);
        EXPECT_LE(button->height(), tabs + overlap);
        EXPECT_EQ(item("chatConsole")->y(), tabs) << "the tabs overlap the message frame";
    }
}

TEST_F(TChatConsoleViewTest, aHiddenTabWithNewsShouldFlashItsSidesButtonThenShowUpdateUntilVisited)
{
    startController(chat::TChatModeManager::ChatModeOn);
    const auto conversations = openConversations(8);
    const int count = tabs().rowCount();
    ASSERT_TRUE(waitUntil([&] { return tabList()->property("count").toInt() == count && isShown("scrollChannelsRightButton"); }));
    EXPECT_TRUE(isHidden("scrollChannelsLeftButton"));
    EXPECT_EQ(tabs().getCurrentRowId(), 0);

    conversations.back()->addEntry(chat::TChatEntry(QDateTime(), Qt::white, QStringLiteral("psst")));
    EXPECT_EQ(stateOf("scrollChannelsRightButton"), QStringLiteral("FLASHING"));
    EXPECT_EQ(stateOf("scrollChannelsLeftButton"), QStringLiteral("IDLE"));
    ASSERT_TRUE(waitUntil([&] { return stateOf("scrollChannelsRightButton") == QStringLiteral("UPDATE"); }));

    // Tab by tab to the right; the last step snaps the strip to its end.
    const qreal width = tabList()->width();
    const qreal contentWidth = tabList()->property("contentWidth").toReal();
    ASSERT_EQ(contentWidth, count * 96);
    std::vector<qreal> positions;
    while (isShown("scrollChannelsRightButton") && positions.size() < 20) {
        click("scrollChannelsRightButton");
        positions.push_back(tabsScrolledBy());
    }
    std::vector<qreal> expected;
    for (qreal x = 96; x + width <= contentWidth; x += 96) {
        expected.push_back(x);
    }
    expected.push_back(contentWidth - width);
    EXPECT_EQ(positions, expected);
    EXPECT_EQ(stateOf("scrollChannelsRightButton"), QStringLiteral("IDLE")) << "a visible tab never lights a button";
    EXPECT_TRUE(isShown("scrollChannelsLeftButton"));

    while (isShown("scrollChannelsLeftButton") && tabsScrolledBy() > 0) {
        click("scrollChannelsLeftButton");
    }
    EXPECT_EQ(tabsScrolledBy(), 0);
    EXPECT_EQ(stateOf("scrollChannelsRightButton"), QStringLiteral("UPDATE"));
    makeCurrent(conversations.back());
    EXPECT_EQ(stateOf("scrollChannelsRightButton"), QStringLiteral("IDLE"));
}

TEST_F(TChatConsoleViewTest, draggingTheFirstTabPastTheMiddleOfTheSecondShouldSwapThem)
{
    startController(chat::TChatModeManager::ChatModeOn);
    openConversations(2);
    ASSERT_TRUE(waitUntil([&] { return tabList()->property("count").toInt() == tabs().rowCount() && tab(1); }));
    const QString first = tabName(0);
    const QString second = tabName(1);
    tabs().onMakeChannelWithRowIdCurrent(1);

    QPoint at = tab(0)->mapToScene(QPointF(48, 8)).toPoint();
    QTest::mousePress(&m_Window, Qt::LeftButton, Qt::NoModifier, at);
    EXPECT_EQ(tabs().getCurrentRowId(), 0) << "a press makes the tab current, so the current tab is dragged";
    // The drag starts only beyond the threshold, and the tab follows from there: its right
    // edge passes the middle of the next tab (144) a few steps later.
    const auto moveBy = [&](int Steps) {
        for (int step = 0; step < Steps; ++step) {
            at += QPoint(8, 0);
            QTest::mouseMove(&m_Window, at);
        }
    };
    moveBy(7);
    EXPECT_EQ(tabName(0), first) << "not yet past the middle";
    moveBy(5);
    EXPECT_EQ(tabName(0), second);
    EXPECT_EQ(tabName(1), first);
    EXPECT_EQ(tabs().getCurrentRowId(), 1);
    QTest::mouseRelease(&m_Window, Qt::LeftButton, Qt::NoModifier, at);

    // Back in its delegate, the tab slides into its new slot.
    ASSERT_TRUE(waitUntil([&] {
        const QQuickItem *pLoader = tab(1)->findChild<QQuickItem *>(QStringLiteral("tabLoader"));
        return pLoader && pLoader->parentItem() == tab(1) && pLoader->x() == 0;
    }));
    EXPECT_EQ(tabName(1), first);
}

TEST_F(TChatConsoleViewTest, aRightClickOnATabShouldMakeItCurrentAndThenReportTheClick)
{
    startController(chat::TChatModeManager::ChatModeOn);
    openConversations(1);
    ASSERT_TRUE(waitUntil([&] { return tab(1) && tab(1)->width() > 0; }));
    // The current row as each click is reported.
    std::vector<std::pair<Qt::MouseButton, int>> clicks;
    QObject::connect(&tabs(), &TChatChannelTabController::chatChannelTabClicked, &tabs(),
                     [&](const auto &, Qt::MouseButton Button, Qt::KeyboardModifiers) {
                         clicks.emplace_back(Button, tabs().getCurrentRowId());
                     });

    QTest::mouseClick(&m_Window, Qt::RightButton, Qt::NoModifier, tab(1)->mapToScene(QPointF(48, 8)).toPoint());

    EXPECT_EQ(clicks, (std::vector<std::pair<Qt::MouseButton, int>>{{Qt::RightButton, 1}}));
    EXPECT_EQ(tabList()->property("currentIndex").toInt(), 1);
}

TEST_F(TChatConsoleViewTest, theChannelButtonsShouldFollowTheCurrentChannelAndActOnIt)
{
    startController(chat::TChatModeManager::ChatModeOn);
    const auto storage = m_pSession->m_pChatChannelStorage;
    const auto conversation = storage->openPrivateConversation(QStringLiteral("Anna"));
    const auto serverLog = storage->openChannel(std::make_shared<chat::TServerLogChannelIdentifier>());
    const auto localChat = storage->findChannel(std::make_shared<chat::TLocalChatChannelIdentifier>());
    struct TCase
    {
        const char *m_Description;
        std::shared_ptr<chat::TChatChannel> m_pChannel;
        bool m_Shown;
    };
    for (const TCase &test : {TCase{"local chat", localChat, false}, TCase{"server log", serverLog, false},
                              TCase{"conversation", conversation, true}}) {
        SCOPED_TRACE(test.m_Description);
        makeCurrent(test.m_pChannel);
        EXPECT_EQ(isShown("closeChannelButton"), test.m_Shown);
        EXPECT_EQ(isShown("subscribeServerMessagesButton"), test.m_Shown);
        EXPECT_EQ(isHidden("closeChannelButton"), !test.m_Shown);
    }

    // The session carries out what the buttons ask for; here the test plays its part.
    EXPECT_EQ(tooltipOf("subscribeServerMessagesButton"), QStringLiteral("chat_show_server_messages_tooltip"));
    m_Published.clear();
    click("subscribeServerMessagesButton");
    EXPECT_EQ(publishedTypes(), std::vector<int>{GameActionTypeSubscribeChatChannelToServerLog});
    conversation->setServerLogSubscription(true);
    makeCurrent(localChat);
    makeCurrent(conversation);
    EXPECT_TRUE(item("subscribeServerMessagesButton")->property("checked").toBool());
    EXPECT_EQ(tooltipOf("subscribeServerMessagesButton"), QStringLiteral("chat_hide_server_messages_tooltip"));
    m_Published.clear();
    click("subscribeServerMessagesButton");
    click("openChatChannelDialogButton");
    click("showIgnorelistButton");
    click("closeChannelButton");
    EXPECT_EQ(publishedTypes(),
              (std::vector<int>{GameActionTypeUnsubscribeChatChannelFromServerLog, GameActionTypeGetChatChannelList,
                                GameActionTypeShowIgnorelist, GameActionTypeCloseChatChannel}));
    const auto pClose = std::dynamic_pointer_cast<TGameActionChatChannel>(m_Published.back());
    ASSERT_TRUE(pClose);
    EXPECT_TRUE(*pClose->getChannelIdentifier() == *conversation->getIdentifier());
}

TEST_F(TChatConsoleViewTest, aFilteredMessageShouldLightTheIgnoreButtonForASecond)
{
    startController(chat::TChatModeManager::ChatModeOn);
    const QQuickItem *pButton = item("showIgnorelistButton");
    EXPECT_EQ(pButton->property("sourceUp").toString(), QStringLiteral("/images/console-buttonignore-up.png"));
    QElapsedTimer lit;
    lit.start();
    m_pController->onMessageFiltered();
    EXPECT_EQ(pButton->property("sourceUp").toString(), QStringLiteral("/images/console-buttonignore-up-flash.png"));
    ASSERT_TRUE(waitUntil([&] { return !pButton->property("flash").toBool(); }, 5000));
    EXPECT_GE(lit.elapsed(), 900) << "its timer may end a little early, never much";
    EXPECT_EQ(pButton->property("sourceUp").toString(), QStringLiteral("/images/console-buttonignore-up.png"));
}

} // namespace
} // namespace velmo::gamewindow
