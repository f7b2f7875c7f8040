/*
 * Drives the console's message list and input row with simulated keys, clicks, drags and wheel
 * turns, then checks the view, the line model and the published actions against each other. Most
 * tests add lines to the local chat, start the controller in a chosen chat mode and wait until the
 * rows or the focus have arrived. These waits are part of the logic, because focus, delegates and
 * scrolling settle through the event loop after the call that caused them. Where a test shows that
 * nothing happens, it lets events run for a short fixed time instead.
 */
#include <QMouseEvent>
#include "TChatConsoleViewFixture.h"
#include "support/TLogCapture.h"

namespace velmo::gamewindow {
namespace {

using namespace input;
using testsupport::waitUntil;

/// The message list and the input row of the console.
class TChatConsoleViewTest : public TChatConsoleViewFixture
{
};

// Uses the state that setup leaves: no controller, and keepChatInputFocus still false.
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
    // There is no change to wait for here, so the events get a fixed time in which a wrong
    // reaction could show.
    testsupport::processEventsFor(20);
    EXPECT_TRUE(hasFocus("sidebar"));
    EXPECT_EQ(m_pChatModeManager->chatMode(), 0);

    // Kept without a controller: the mode reads off, so the row holds the keys and Shift+Up
    // walks no history but travels on.
    m_pChat->setProperty("keepChatInputFocus", true);
    ASSERT_TRUE(waitUntil([&] { return hasFocus("chatInputLayout"); }));
    // Puts the focus into the line by hand, since with the mode off the console gives it to the
    // row around it.
    item("chatInput")->forceActiveFocus();
    key(Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(input(), QString());
    // The host does not record bare modifier keys, so just the arrow is left of Shift+Up.
    EXPECT_EQ(m_pHost->property("keysSeen").toList(), QVariantList{Qt::Key_Up});
    EXPECT_TRUE(m_Published.empty());
}

TEST_F(TChatConsoleViewTest, returnShouldSendWithTheChosenVolumeAndTurnTheButtonBackToSay)
{
    startController(chat::TChatModeManager::ChatModeOn);
    ASSERT_TRUE(waitUntil([&] { return hasFocus("chatInput"); }));
    // Clicks the button and returns the volume it then stands at; three clicks go from 0 through 1
    // and -1 back to 0.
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
    // Return has to reach the input line, so the focus must be back from the button before the key
    // is sent.
    ASSERT_TRUE(waitUntil([&] { return hasFocus("chatInput"); })) << "the click on the button took it away";
    key(Qt::Key_Return);
    // The button's value 1 is sent as volume 2. Its resting value 0 is sent as 1, as the other
    // tests in this class show.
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

    // The input line is empty at this point, so Ctrl+A falls through to the messages.
    key(Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(lines().getSelectedText(), QStringLiteral("line 0\nline 1"));
    type(QStringLiteral("abc"));
    key(Qt::Key_A, Qt::ControlModifier);
    // With text in the line the same keys select there, and the selection in the messages is
    // dropped, so only one of the two can be copied.
    EXPECT_EQ(chatProperty("currentChatInputselectedText").toString(), QStringLiteral("abc"));
    EXPECT_FALSE(lines().hasSelection());
    key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(copiedTexts(), QStringList{"abc"});

    // "abc" is still selected, so one Backspace empties the line and the keys turn to the messages
    // again.
    key(Qt::Key_Backspace);
    key(Qt::Key_A, Qt::ControlModifier);
    key(Qt::Key_C, Qt::ControlModifier);
    // The list holds all copies since the start of the test, so the first one appears again.
    EXPECT_EQ(copiedTexts(), (QStringList{"abc", "line 0\nline 1"}));
    // Selecting in the input line takes the selection from the messages.
    type(QStringLiteral("xy"));
    key(Qt::Key_Home);
    // Called directly instead of through Ctrl+A, so that it is the selection in the line, not the
    // key handling, that clears the messages' selection.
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
    // Text in progress makes both clicks visible: the right click must leave it, the left click
    // must remove it.
    type(QStringLiteral("half"));
    // Saves a picture of the console only when the environment names a directory; the checks do
    // not depend on it.
    if (!qEnvironmentVariableIsEmpty("VELMO_SCREENSHOT_DIR")) {
        m_Window.grabWindow().save(qEnvironmentVariable("VELMO_SCREENSHOT_DIR") + "/chat-console.png");
    }

    const QString npcLine = entryPlainText(0);
    // The line also holds the speaker's name, so the keyword's place is looked up in the shown
    // text instead of being counted from the message.
    const int keyword = npcLine.indexOf(QStringLiteral("trade"));
    ASSERT_GE(keyword, 0) << npcLine.toStdString();
    // One character past the keyword's start, so that the point lies inside the word and not on
    // its edge.
    QTest::mouseClick(&m_Window, Qt::RightButton, Qt::NoModifier, pointAtCharacter(0, keyword + 1));
    EXPECT_TRUE(sentLines().isEmpty()) << "a right click never says a keyword";
    EXPECT_FALSE(lines().hasSelection());
    EXPECT_EQ(input(), QStringLiteral("half"));

    QTest::mouseClick(&m_Window, Qt::LeftButton, Qt::NoModifier, pointAtCharacter(0, keyword + 1));
    EXPECT_EQ(sentLines(), QStringList{"trade volume 1"});
    EXPECT_EQ(input(), QString()) << "the keyword replaces what was typed";

    EXPECT_TRUE(entryPlainText(1).endsWith(QStringLiteral(": <a href=x>y</a>"))) << entryPlainText(1).toStdString();
    QTest::mouseClick(&m_Window, Qt::LeftButton, Qt::NoModifier, pointAtCharacter(1, 10));
    // The one sent line is still the keyword from before.
    EXPECT_EQ(sentLines().size(), 1) << "the player's line holds no link";
}

TEST_F(TChatConsoleViewTest, theListShouldFillFromTheBottomAndFollowNewLinesOnlyAtItsEnd)
{
    addLines(0, 2);
    startController(chat::TChatModeManager::ChatModeOn);
    ASSERT_TRUE(waitUntil([&] { return listCount() == 2 && entry(1); }));
    // Both helpers measure in scene coordinates, because a row and the list have different parents
    // and their own y values cannot be compared.
    const auto bottomOf = [](const QQuickItem *pItem) { return pItem->mapToScene(QPointF(0, pItem->height())).y(); };
    const auto topOf = [](const QQuickItem *pItem) { return pItem->mapToScene(QPointF(0, 0)).y(); };
    // One pixel of difference is allowed for fractional positions.
    ASSERT_TRUE(waitUntil([&] { return qAbs(bottomOf(entry(1)) - bottomOf(list())) <= 1; }))
        << bottomOf(entry(1)) << " " << bottomOf(list());
    EXPECT_EQ(chatProperty("tabBarHeight").toInt(), 18);
    // Two short lines at the bottom leave even the upper one in the lower half of the list.
    EXPECT_GT(topOf(entry(0)), topOf(list()) + list()->height() / 2)
        << "the space is above the lines: " << topOf(list()) << " " << list()->height();
    EXPECT_LT(bottomOf(list()), topOf(item("chatInputLayout")));

    addLines(2, 60);
    ASSERT_TRUE(waitUntil([&] { return listCount() == 62; }));
    ASSERT_TRUE(waitForListAtEnd());
    // The delayed second scroll must be over before the list is moved by hand, or it would pull
    // the view back to the end.
    ASSERT_TRUE(waitForSecondScrollToEnd());
    testsupport::processEventsFor(100); // the scroll bar follows
    // Scrolled up as by the scroll bar's handle.
    const qreal readingAt = list()->property("contentY").toReal() - 100;
    list()->setProperty("contentY", readingAt);
    ASSERT_TRUE(waitUntil([&] { return !list()->property("atYEnd").toBool(); }));
    testsupport::processEventsFor(20);
    // Shows that the list rests at the new position by itself, so a later change could only come
    // from the added lines.
    ASSERT_EQ(list()->property("contentY").toReal(), readingAt);
    addLines(62, 3);
    testsupport::processEventsFor(30);
    EXPECT_EQ(list()->property("contentY").toReal(), readingAt) << "the player reads on undisturbed";

    // Narrower while scrolled up: the position stays, the model lays the lines out anew.
    localChat().addEntry(chat::TChatEntry(QDateTime(), Qt::white, QString(QStringLiteral("long words ")).repeated(20)));
    // 62 lines, 3 more and the long one make 66, which puts the long line in row 65.
    ASSERT_TRUE(waitUntil([&] { return listCount() == 66; }));
    const int longRow = 65;
    // The height is asked of the model and not of a delegate: with the list scrolled up, the last
    // row may not have one.
    const int wideHeight = lines().data(lines().index(longRow), TChatChannelController::SizeHintRole).toSize().height();
    m_pChat->setWidth(300);
    // The long line has 220 characters, so at half the width it wraps into more rows and its size
    // hint has to grow.
    EXPECT_GT(lines().data(lines().index(longRow), TChatChannelController::SizeHintRole).toSize().height(), wideHeight);
    EXPECT_FALSE(list()->property("atYEnd").toBool());

    const auto inList = [&] { return list()->mapToScene(QPointF(list()->width() / 2, list()->height() / 2)).toPoint(); };
    // Far more notches than the list is long, so it stops at its end.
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

TEST_F(TChatConsoleViewTest, aFullTabSwitchedAwayAndBackShouldShowItsEndWithoutAWarning)
{
    // Captures from before the controller starts, so warnings from the first layout count as well.
    testsupport::TLogCapture log;
    // Lines with their time, as the client shows them, of many lengths: some wrap, so the
    // lines are of different heights.
    config::TMessagesOptions messages;
    messages.assign(*m_pOptions->getMessagesOptions());
    messages.setShowTimestampsInConsole(true);
    m_pOptions->setMessagesOptions(messages);
    for (int line = 0; line < 60; ++line) {
        const QString text = QStringLiteral("Wanderer [1]: ") + QStringLiteral("word ").repeated(line % 40);
        localChat().addEntry(chat::TChatEntry(QDateTime::currentDateTime(), Qt::white, text));
    }
    startController(chat::TChatModeManager::ChatModeOn);
    const auto conversation = openConversations(1).front();
    const auto local = m_pSession->m_pChatChannelStorage->findChannel(
        std::make_shared<chat::TLocalChatChannelIdentifier>());
    // Console heights from a lower pane at its least to a tall one.
    for (const int height : {110, 137, 163, 200, 400}) {
        SCOPED_TRACE(height);
        m_pChat->setHeight(height);
        // The second round starts from the layout that the first one left at the same height.
        for (int round = 0; round < 2; ++round) {
            makeCurrent(conversation);
            // The conversation is empty, so a count of 0 proves that the switch has reached the
            // view. Without this wait the 60 lines checked next could still be the ones from
            // before.
            ASSERT_TRUE(waitUntil([&] { return listCount() == 0; }));
            testsupport::processEventsFor(20);
            makeCurrent(local);
            ASSERT_TRUE(waitUntil([&] { return listCount() == 60; }));
            ASSERT_TRUE(waitForListAtEnd());
            ASSERT_TRUE(waitForSecondScrollToEnd());
            // Being at the end by the list's own reckoning is not enough with rows of different
            // heights, so the bottom edge of the newest row is measured against the list's.
            EXPECT_TRUE(waitUntil([&] {
                return entry(59) && qAbs(entry(59)->mapToScene(QPointF(0, entry(59)->height())).y() -
                                         list()->mapToScene(QPointF(0, list()->height())).y()) <= 1;
            })) << "the newest line ends the list";
        }
    }
    // Only warnings that name a file from the resources count; messages from the platform or the
    // window system do not fail the test.
    const QStringList fromFiles = log.warnings().filter(QStringLiteral("qrc:/"));
    EXPECT_TRUE(fromFiles.isEmpty()) << fromFiles.join('\n').toStdString();
}

TEST_F(TChatConsoleViewTest, aTutorialMarkerShouldLieOverItsKeywordUntilItIsRemoved)
{
    localChat().addEntry(chat::TChatEntry(QDateTime(), Qt::white, QStringLiteral("Trader"),
                                          QStringLiteral("Ask me for a {trade} today")));
    startController(chat::TChatModeManager::ChatModeOn);
    ASSERT_TRUE(waitUntil([&] { return entry(0) != nullptr; }));
    ASSERT_TRUE(localChat().setTutorialMarker(12, QStringLiteral("trade")));
    // Looks the loader up at each call, so it also holds if the row gets a new delegate in
    // between.
    const auto marker = [&] { return entry(0)->findChild<QQuickItem *>(QStringLiteral("tutorialMarkerLoader")); };
    // A loader's item is null while nothing is loaded, so this waits for the marker to appear, and
    // the last check waits for it to go.
    ASSERT_TRUE(waitUntil([&] { return marker()->property("item").value<QQuickItem *>() != nullptr; }));
    const auto *pMarker = marker()->property("item").value<QQuickItem *>();
    EXPECT_EQ(pMarker->property("markerID").toInt(), 12);

    const int keyword = entryPlainText(0).indexOf(QStringLiteral("trade"));
    QRectF first;
    QRectF after;
    QMetaObject::invokeMethod(entry(0), "positionToRectangle", Q_RETURN_ARG(QRectF, first), Q_ARG(int, keyword));
    // "trade" has 5 letters, so keyword + 5 is the position just after the word. The two
    // rectangles together give the span that the marker must cover.
    QMetaObject::invokeMethod(entry(0), "positionToRectangle", Q_RETURN_ARG(QRectF, after), Q_ARG(int, keyword + 5));
    EXPECT_EQ(marker()->x(), first.left());
    EXPECT_EQ(marker()->width(), after.right() - first.left());
    EXPECT_EQ(marker()->y(), first.top());
    EXPECT_EQ(marker()->height(), first.height());

    localChat().clearTutorialMarker();
    EXPECT_TRUE(waitUntil([&] { return marker()->property("item").value<QQuickItem *>() == nullptr; }));
}

// The time before each line goes when the player turns it off: the marker moves with its
// keyword, and is never measured at the places the longer line had, beyond the shorter one's end.
TEST_F(TChatConsoleViewTest, aTutorialMarkerShouldFollowItsKeywordWhenTheLinesLoseTheirTime)
{
    // Copies the options in use before changing the one setting, then sets them as a whole, as the
    // fixture's setup does.
    const auto showTimestamps = [this](bool Shown) {
        config::TMessagesOptions messages;
        messages.assign(*m_pOptions->getMessagesOptions());
        messages.setShowTimestampsInConsole(Shown);
        m_pOptions->setMessagesOptions(messages);
    };
    // Setup turned the time off, so it has to be on before the line is first shown.
    showTimestamps(true);
    localChat().addEntry(chat::TChatEntry(QDateTime::currentDateTime(), Qt::white, QStringLiteral("Trader"),
                                          QStringLiteral("Ask me for a {trade}")));
    startController(chat::TChatModeManager::ChatModeOn);
    ASSERT_TRUE(waitUntil([&] { return entry(0) != nullptr; }));
    ASSERT_TRUE(localChat().setTutorialMarker(12, QStringLiteral("trade")));
    const auto marker = [&] { return entry(0)->findChild<QQuickItem *>(QStringLiteral("tutorialMarkerLoader")); };
    ASSERT_TRUE(waitUntil([&] { return marker()->property("item").value<QQuickItem *>() != nullptr; }));

    const QString withTime = entryPlainText(0);
    // Capturing starts just before the switch, so only warnings caused by the shortening are
    // judged.
    const testsupport::TLogCapture log;
    showTimestamps(false);
    // The keyword moves towards the start of the line when the time goes, so its position may be
    // looked up only after the shorter text is in place.
    ASSERT_TRUE(waitUntil([&] { return entryPlainText(0).length() < withTime.length(); })) << "the time stays";
    const int keyword = entryPlainText(0).indexOf(QStringLiteral("trade"));
    QRectF first;
    QMetaObject::invokeMethod(entry(0), "positionToRectangle", Q_RETURN_ARG(QRectF, first), Q_ARG(int, keyword));
    // The marker may follow later than the text, so its position is waited for and not read once.
    EXPECT_TRUE(waitUntil([&] { return marker()->x() == first.left(); }))
        << "the marker stays at " << marker()->x() << ", the keyword begins at " << first.left();
    // Qt logs a QTextCursor warning when a position beyond the end of the text is asked for, which
    // is how a measurement at an outdated place would show.
    EXPECT_TRUE(log.warnings().filter(QStringLiteral("QTextCursor")).isEmpty())
        << log.warnings().join('\n').toStdString();
}

TEST_F(TChatConsoleViewTest, draggingTheWheelAndDoubleClicksShouldSelectInTheModel)
{
    startController(chat::TChatModeManager::ChatModeOn);
    // Checked while the chat is empty and again with 40 lines: the overlay takes the mouse only
    // when there is something to select.
    EXPECT_FALSE(item("chatMouseAreaOverlay")->property("enabled").toBool()) << "no lines";
    addLines(0, 40);
    ASSERT_TRUE(waitUntil([&] { return listCount() == 40 && entry(39); }));
    ASSERT_TRUE(waitForListAtEnd());
    EXPECT_TRUE(item("chatMouseAreaOverlay")->property("enabled").toBool());

    // The row 5 pixels inside the top edge is the first one a drag past that edge reaches.
    const QPointF listTop = list()->mapToScene(QPointF(0, 0));
    // indexAt gives -1 where it finds no row. It expects content coordinates, hence contentY is
    // added to the 5 pixels.
    int topRow = -1;
    QMetaObject::invokeMethod(list(), "indexAt", Q_RETURN_ARG(int, topRow), Q_ARG(qreal, 10),
                              Q_ARG(qreal, list()->property("contentY").toReal() + 5));
    ASSERT_GT(topRow, 0);
    const QPoint start = pointAtCharacter(39, 4);
    QTest::mousePress(&m_Window, Qt::LeftButton, Qt::NoModifier, start);
    QTest::mouseMove(&m_Window, QPoint(start.x(), static_cast<int>(listTop.y()) - 40));
    QString selected = lines().getSelectedText();
    // Rows are joined by line breaks, so a selection from topRow to row 39 holds 39 - topRow of
    // them: from row 30 it would be 9.
    EXPECT_EQ(selected.count(QLatin1Char('\n')), 39 - topRow) << selected.toStdString();
    EXPECT_TRUE(selected.trimmed().endsWith(QStringLiteral("\nline"))) << "up to the anchor in the last row";

    // The wheel with the button held scrolls and takes the selection along.
    // The wheel selects where the list stands, then scrolls: the second turn selects further.
    wheel(QPoint(start.x(), static_cast<int>(listTop.y()) + 2), 2, Qt::LeftButton);
    wheel(QPoint(start.x(), static_cast<int>(listTop.y()) + 2), 2, Qt::LeftButton);
    EXPECT_TRUE(waitUntil([&] { return lines().getSelectedText().count(QLatin1Char('\n')) > selected.count(QLatin1Char('\n')); }));
    // Taken anew because the wheel has extended the selection; the move below must leave this one
    // as it is.
    selected = lines().getSelectedText();
    // Both buttons held: the move is no selection move.
    QMouseEvent bothHeld(QEvent::MouseMove, start, start, m_Window.mapToGlobal(start), Qt::NoButton,
                         Qt::LeftButton | Qt::RightButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&m_Window, &bothHeld);
    EXPECT_EQ(lines().getSelectedText(), selected);
    QTest::mouseRelease(&m_Window, Qt::LeftButton, Qt::NoModifier, start);

    wheel(start, -100);
    // The drag left the list scrolled up, and the points in rows 37 and 38 can only be taken while
    // those rows have delegates.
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
    // The unsent "half" is not lost: the next two steps back bring it up first and then "first",
    // so leaving a draft this way puts it into the history.
    key(Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(input(), QString()) << "past the newest entry the line empties";
    key(Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(input(), QStringLiteral("half"));
    key(Qt::Key_Up, Qt::ShiftModifier | Qt::ControlModifier);
    // Control in addition to Shift does not stop the walk through the history, unlike the cursor
    // keys below.
    EXPECT_EQ(input(), QStringLiteral("first"));

    QQuickItem *pInput = item("chatInput");
    pInput->setProperty("cursorPosition", 3);
    key(Qt::Key_Left, Qt::ShiftModifier | Qt::ControlModifier);
    key(Qt::Key_Left);
    EXPECT_EQ(pInput->property("cursorPosition").toInt(), 3) << "only exactly Shift moves the cursor";
    // Functions declared in QML take their arguments as QVariant when they are invoked by name.
    QMetaObject::invokeMethod(pInput, "select", Q_ARG(QVariant, 1), Q_ARG(QVariant, 4));
    key(Qt::Key_Left, Qt::ShiftModifier);
    // The cursor goes one place left of the selection's start: from 1 to 4 selected it lands on 0,
    // and the selection is gone.
    EXPECT_EQ(pInput->property("cursorPosition").toInt(), 0);
    EXPECT_EQ(pInput->property("selectedText").toString(), QString());
    QMetaObject::invokeMethod(pInput, "select", Q_ARG(QVariant, 1), Q_ARG(QVariant, 3));
    key(Qt::Key_Right, Qt::ShiftModifier);
    // To the right it goes one place past the selection's end, here from 3 to 4.
    EXPECT_EQ(pInput->property("cursorPosition").toInt(), 4);
    EXPECT_EQ(m_pHost->property("keysSeen").toList(), QVariantList{}) << "no arrow went further";

    // "first" is still in the line, so 255 more letters would make 260; the line stops at 255.
    key(Qt::Key_End);
    type(QString(255, QLatin1Char('a')));
    EXPECT_EQ(input().size(), 255);

    // A private conversation: no volume, the volume back to say, the channel's colour.
    click("speechVolumeButton");
    // Set away from 0 first, so that the return to 0 in the private conversation is a visible
    // change.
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
    // The counter proves that the sidebar did get the focus; the final state alone could not tell
    // that from a click that did nothing.
    EXPECT_EQ(m_pHost->property("sidebarFocusTaken").toInt(), 1);
    ASSERT_TRUE(waitUntil([&] { return hasFocus("chatInputLayout"); })) << "taken back one turn later";
    key(Qt::Key_W);
    EXPECT_EQ(input(), QString()) << "W walks";

    key(Qt::Key_Return);
    // Return on the empty line opens it for one message. Sending that message puts the mode back
    // to off.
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
    // The cursor stands at the end of "abcdef" and the click lands 4 pixels from the left edge.
    // Had the line received the click, the cursor would have left position 6.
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
    // The console takes the focus back one event loop turn later, so events have to run before its
    // absence means anything.
    testsupport::processEventsFor(20);
    EXPECT_TRUE(hasFocus("sidebar"));
}

} // namespace
} // namespace velmo::gamewindow
