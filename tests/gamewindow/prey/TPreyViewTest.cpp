/*
 * Drives one prey slot view in a real window and checks what it shows and which actions it gives
 * out. Server messages go through the prey handler into the storage, the render info reads a slot
 * from there, and the view draws that render info once it is set as its model. Clicks, hovers and
 * direct calls then travel back from the view to the render info, whose signals are recorded into
 * shared vectors. Visibility and text can be read at once in many places, but items made by
 * repeaters and sizes set by layouts come later, so tests wait for them before they take positions
 * or click.
 */
#include <algorithm>
#include <cmath>
#include <memory>
#include <gtest/gtest.h>
#include <QFontMetricsF>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include "support/MarkupName.h"
#include "support/PreyDataMessages.h"
#include "support/SignalRecording.h"
#include "support/TEventLoop.h"
#include "support/TGeneratedAppearances.h"
#include "support/THttpResponder.h"
#include "support/TIdTextsTranslation.h"
#include "support/TLayoutWait.h"
#include "support/VisualDescendant.h"
#include "gamewindow/prey/TPreyRenderInfo.h"
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionSelectPreyMonsterFromList.h"
#include "prey/TPreyProtocolMessageHandler.h"
#include "prey/TPreyStorage.h"
using namespace velmo;
using namespace velmo::gamewindow;
using testsupport::waitUntil;

namespace {

namespace proto = protobuf::protocol;

/// One prey slot view in a shown window, as the prey dialog hosts it, over a slot that the prey
/// handler fills as the server's messages would.
class TPreyViewTest : public ::testing::Test
{
protected:
    // The window has to be exposed before anything is laid out or clicked, so it is shown first
    // and the view is hung into it afterwards. The view starts without a model; a test decides
    // itself when the slot appears. Actions are recorded from m_Info only, so a test that shows
    // another render info has to record that one anew.
    void SetUp() override
    {
        m_Window.resize(260, 440);
        m_Window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_Window));
        QQmlComponent component(&m_Engine);
        // The QML is given as text, so the URL serves only as the base for the document and as its
        // name in error messages.
        component.setData("import QtQuick 2.5\nimport \"qrc:/qmlcomponents\"\nPreyView {}",
                          QUrl(QStringLiteral("qrc:/qml/TestPreyHost.qml")));
        m_pView.reset(qobject_cast<QQuickItem *>(component.create()));
        // Without a view no test can go on. A fatal failure here keeps the test body from running,
        // and the component's error text tells why the creation failed.
        ASSERT_NE(m_pView, nullptr) << component.errorString().toStdString();
        m_pView->setParentItem(m_Window.contentItem());
        m_pActions = testsupport::recordSignal<std::shared_ptr<input::IGameAction>>(
            &m_Info, &TPreyRenderInfo::publishGameAction);
    }
    // Members are destroyed in reverse order of declaration, so both render infos would go before
    // m_pView. Dropping the view here means its bindings never see their model disappear.
    void TearDown() override { m_pView.reset(); }

    // The model is handed over as a plain QObject pointer in a variant, and m_Info stays owned by
    // the fixture. Tests may call this before or after the first message, since the view follows
    // later changes of its model.
    void showSlot() { m_pView->setProperty("preyViewModel", QVariant::fromValue<QObject *>(&m_Info)); }
    // Every message goes to slot 0, the one m_Info is expected to show. Unlock option, bonus type
    // and the bonus value 12 are the same for all calls; a test that needs other values, or the
    // time until the free reroll, builds its own message.
    void receive(int state, std::initializer_list<const char *> monsters = {}, quint32 grade = 0,
                 quint32 timeLeft = 0)
    {
        proto::GameserverMessagePreyData message = testsupport::preyDataMessage(0, state, monsters);
        message.set_unlock_option(proto::EPreyUnlockOption_0);
        message.set_bonus_type(proto::EPreyBonusType_1);
        message.set_bonus_value(12);
        message.set_bonus_grade(grade);
        message.set_time_left(timeLeft);
        m_Handler.handlePreyDataMessage(message);
    }

    // Searches the view's object tree by object name. A missing part is reported as a failure with
    // its name but the test goes on, and callers use the result without a check of their own, so
    // the names here have to match the QML exactly.
    QQuickItem *part(const char *name) const
    {
        auto *pPart = m_pView->findChild<QQuickItem *>(QString::fromLatin1(name));
        EXPECT_NE(pPart, nullptr) << name;
        return pPart;
    }
    QString caption() const { return part("captionText")->property("text").toString(); }
    int captionAlignment() const { return part("captionText")->property("horizontalAlignment").toInt(); }
    /// The items a repeater made in the named grid.
    QList<QQuickItem *> cells(const char *grid) const
    {
        QList<QQuickItem *> made;
        for (QQuickItem *pChild : part(grid)->childItems()) {
            // A Repeater is itself a child item of the grid that holds its delegates. Left in, it
            // would make each count one too large. The order of the result is not promised to be
            // the order on screen, so callers sort by position when they need a certain entry.
            if (!qobject_cast<QQuickItem *>(pChild) || pChild->inherits("QQuickRepeater")) {
                continue;
            }
            made.append(pChild);
        }
        return made;
    }
    /// Where the last section ends: the room the shown sections take.
    qreal sectionsBottom() const
    {
        // Takes the top edge of the description area in the view's own coordinates. As that area
        // comes after the other sections, its top moves whenever one of them takes more or less
        // room.
        QQuickItem *pLast = part("descriptionView");
        return pLast->mapToItem(m_pView.get(), QPointF(0, 0)).y();
    }
    // The assertion leaves only this helper when the wait fails; the failure is recorded, but the
    // calling test carries on with its next line.
    void waitForLayout() { ASSERT_TRUE(testsupport::waitForLayout(m_Window)); }
    // Sends a press and release at the middle of the item through the window, so whatever lies on
    // top at that point gets them first. The item therefore needs its final size and place
    // beforehand; with a width of 0 the point would fall on its left edge.
    void click(QQuickItem *pItem)
    {
        ASSERT_NE(pItem, nullptr);
        QTest::mouseClick(&m_Window, Qt::LeftButton, Qt::NoModifier,
                          pItem->mapToScene(QPointF(pItem->width() / 2, pItem->height() / 2)).toPoint());
    }

    testsupport::TIdTextsTranslation m_Texts;
    QQmlEngine m_Engine;
    QQuickWindow m_Window;
    // Declared after the engine and the window, so that it would be destroyed before both even if
    // TearDown had not released it.
    std::unique_ptr<QQuickItem> m_pView;
    std::shared_ptr<prey::TPreyStorage> m_pStorage = std::make_shared<prey::TPreyStorage>();
    prey::TPreyProtocolMessageHandler m_Handler{m_pStorage, testsupport::generatedAppearanceInstanceFactory()};
    // Built from the storage's first slot, which is why m_pStorage has to be declared above it. It
    // exists before any message arrives and so sees every change a test sends.
    TPreyRenderInfo m_Info{m_pStorage->getPreyData().front()};
    // Used by the test that needs a render info made after its slot was filled. It is a member and
    // not a local, because a local would be gone before TearDown releases the view that shows it.
    std::unique_ptr<TPreyRenderInfo> m_pLateInfo;
    // The recorder goes on appending to this shared vector, so tests can compare its size before
    // and after a step.
    std::shared_ptr<std::vector<std::shared_ptr<input::IGameAction>>> m_pActions;
};

// Covers the time before the host has set a slot: each binding has to cope with a null model and
// fall back to a fixed look.
TEST_F(TPreyViewTest, WithoutAModelTheViewShowsNoPreyAndALockedCaption)
{
    EXPECT_EQ(m_pView->size(), QSizeF(213, 407));
    EXPECT_TRUE(part("noPreyPicture")->isVisible());
    EXPECT_FALSE(part("preyMonsterDisplay")->isVisible());
    EXPECT_EQ(part("noPreyPicture")->property("source").toUrl().path(), QStringLiteral("/images/prey-noprey.png"));
    EXPECT_TRUE(cells("gradeStars").isEmpty());
    EXPECT_EQ(part("bonusIcon")->property("source").toUrl().path(), QStringLiteral("/images/prey-bonus-none.png"));
    EXPECT_EQ(part("timeLeftProgressBar")->property("fillPercentage").toDouble(), 0.0);
    EXPECT_EQ(part("timeLeftText")->property("text").toString(), QString());
    // The translation used in these tests gives back the text's id followed by its placeholders.
    // The expected string thus shows both which text was picked and which placeholders were
    // filled; here neither %1 nor %2 was.
    EXPECT_EQ(caption(), QStringLiteral("prey_locked %1 %2"));
    EXPECT_TRUE(part("currentPreyView")->isVisible());
    EXPECT_TRUE(part("rerollPreyView")->isVisible());
    EXPECT_FALSE(part("unlockView")->isVisible());
    // The list reroll stays possible unless the host says it is too expensive.
    EXPECT_TRUE(m_pView->property("listRerollButtonEnabled").toBool());
    m_pView->setProperty("listRerollTooExpensive", true);
    EXPECT_FALSE(m_pView->property("listRerollButtonEnabled").toBool());
    for (const char *function : {"onRerollPreyBonusClicked", "onListRerollClicked", "onListSelectionConfirmClicked",
                                 "onUnlockPermanentlyClicked", "onUnlockWithPermiumClicked"}) {
        // invokeMethod returns false when the view has no function of that name, so this checks
        // that the handlers exist as well as that they can be called without a model.
        EXPECT_TRUE(QMetaObject::invokeMethod(m_pView.get(), function)) << function;
    }
    EXPECT_TRUE(m_pActions->empty());
}

// Sends grade 4 and 1800 seconds, then follows both through to the stars, the time text and the
// bar.
TEST_F(TPreyViewTest, AnActiveSlotShowsItsMonsterStarsAndTime)
{
    receive(prey::STATE_ACTIVE, {"swamp <b>troll</b>"}, 4, 1800);
    showSlot();
    EXPECT_TRUE(part("preyMonsterDisplay")->isVisible());
    EXPECT_FALSE(part("noPreyPicture")->isVisible());
    // Only the first letter is changed to upper case; the tags stay in the caption as ordinary
    // characters, which the plain text format below keeps from being read as markup.
    EXPECT_EQ(caption(), QStringLiteral("Swamp <b>troll</b>"));
    EXPECT_EQ(part("captionText")->property("textFormat").toInt(), Qt::PlainText) << "the server's name as written";
    EXPECT_EQ(part("timeLeftText")->property("text").toString(), QStringLiteral("00:30"));
    // The bar is full at 7200 seconds, so 1800 / 7200 gives 0.25, while the text shows the same
    // 1800 seconds as hours and minutes, 00:30.
    EXPECT_DOUBLE_EQ(part("timeLeftProgressBar")->property("fillPercentage").toDouble(), 0.25);
    EXPECT_EQ(part("bonusIcon")->property("source").toUrl().path(),
              QStringLiteral("/images/prey-bonus-damage-reduction.png"));
    // There are ten stars whatever the grade; the grade decides only how many carry the active
    // picture. They come from a repeater, hence the wait.
    ASSERT_TRUE(waitUntil([&] { return cells("gradeStars").size() == 10; }));
    int active = 0;
    for (QQuickItem *pStar : cells("gradeStars")) {
        // The comparison counts as 1 or 0, so the sum is the number of active stars, 4 for grade
        // 4.
        active += pStar->property("source").toUrl().path() == QStringLiteral("/images/icon-star-active.png");
    }
    EXPECT_EQ(active, 4);
    // Saves a picture of the window for a person to look at, only when the variable names a
    // directory. The result of saving is not checked, so it can't fail the test.
    if (!qEnvironmentVariableIsEmpty("VELMO_SCREENSHOT_DIR")) {
        m_Window.grabWindow().save(qEnvironmentVariable("VELMO_SCREENSHOT_DIR") + "/prey-view-active.png");
    }
}

// Different sections appear in each state, yet together they have to take equal room, otherwise
// the description area would jump when the slot changes.
TEST_F(TPreyViewTest, EachStateShowsItsSectionsInTheSameRoom)
{
    struct TCase
    {
        int m_State;
        const char *m_Caption;
        bool m_Current, m_Selection, m_Reroll, m_Unlock;
    };
    showSlot();
    ASSERT_TRUE(waitUntil([&] { return sectionsBottom() > 0; }));
    // Measured once, before any message, and used as the yardstick for all four states. Waiting
    // for a value above 0 makes sure that a first layout has taken place.
    const qreal bottom = sectionsBottom();
    for (const TCase &c : {TCase{prey::STATE_LOCKED, "prey_locked %1 %2", true, false, false, true},
                           TCase{prey::STATE_INACTIVE, "prey_inactive %1 %2", true, false, true, false},
                           TCase{prey::STATE_SELECTION, "prey_select_your_prey %1 %2", false, true, false, false},
                           TCase{prey::STATE_SELECTION_CHANGE_MONSTER, "prey_select_your_prey %1 %2", false, true,
                                 false, false}}) {
        // The same two creatures are sent even for the locked and the inactive state, so the
        // sections have to follow the state and not the presence of a list.
        receive(c.m_State, {"bat", "bug"});
        EXPECT_EQ(caption(), QString::fromLatin1(c.m_Caption)) << c.m_State;
        EXPECT_EQ(part("currentPreyView")->isVisible(), c.m_Current) << c.m_State;
        EXPECT_EQ(part("monsterSelectionView")->isVisible(), c.m_Selection) << c.m_State;
        EXPECT_EQ(part("rerollPreyView")->isVisible(), c.m_Reroll) << c.m_State;
        EXPECT_EQ(part("unlockView")->isVisible(), c.m_Unlock) << c.m_State;
        // Visibility follows the message at once, but the layout moves its items later. The place
        // is therefore polled until it equals the yardstick exactly.
        EXPECT_TRUE(waitUntil([&] { return sectionsBottom() == bottom; }))
            << c.m_State << ": " << sectionsBottom() << " instead of " << bottom;
    }
}

// Follows one choice from the click to the published action, and then checks that a new list
// forgets it.
TEST_F(TPreyViewTest, ASelectedEntryNamesItselfInTheCaptionUntilTheListChanges)
{
    receive(prey::STATE_SELECTION, {"bat", "bug", "wolf"});
    showSlot();
    // The render info shows a list from its next change on.
    receive(prey::STATE_SELECTION, {"rat", "bug", "wolf"});
    // Calls the confirm handler directly, past the button, so the handler itself has to refuse
    // when no entry is chosen.
    QMetaObject::invokeMethod(m_pView.get(), "onListSelectionConfirmClicked");
    EXPECT_TRUE(m_pActions->empty()) << "nothing is chosen yet";
    EXPECT_EQ(captionAlignment(), Qt::AlignHCenter);

    ASSERT_TRUE(waitUntil([&] { return cells("preyMonsterGridSelection").size() == 3; }));
    QList<QQuickItem *> entries = cells("preyMonsterGridSelection");
    // Three entries fill a single row, so sorting by x alone puts them in the order of the list:
    // rat, bug, wolf. Entry 1 is then the bug.
    std::sort(entries.begin(), entries.end(), [](QQuickItem *a, QQuickItem *b) { return a->x() < b->x(); });
    // The entries exist before the grid has given them a size, and a click aimed at the middle of
    // an empty item would miss.
    ASSERT_TRUE(waitUntil([&] { return entries[1]->width() > 0; }));
    click(entries[1]);
    EXPECT_EQ(caption(), QStringLiteral("prey_selected %1 %2 Bug"));
    // The caption moves to the left once it names a chosen creature, and returns to the centre
    // with the next list.
    EXPECT_EQ(captionAlignment(), Qt::AlignLeft);
    QMetaObject::invokeMethod(m_pView.get(), "onListSelectionConfirmClicked");
    ASSERT_EQ(m_pActions->size(), 1u);
    auto pChoice = std::dynamic_pointer_cast<input::TGameActionSelectPreyMonsterFromList>(m_pActions->front());
    ASSERT_NE(pChoice, nullptr);
    // The action carries the place in the server's list, counted from 0, and not the name: the bug
    // is second and so gives 1.
    EXPECT_EQ(pChoice->getMonsterIndex(), 1);

    // The new list has an entry at index 1 as well, the elf. Were the old index kept, the next
    // confirmation would pick a creature the player never clicked.
    receive(prey::STATE_SELECTION, {"orc", "elf"});
    EXPECT_EQ(caption(), QStringLiteral("prey_select_your_prey %1 %2"));
    EXPECT_EQ(captionAlignment(), Qt::AlignHCenter);
    QMetaObject::invokeMethod(m_pView.get(), "onListSelectionConfirmClicked");
    EXPECT_EQ(m_pActions->size(), 1u) << "the new list has no choice yet";
}

// The name asks for a picture from a local listener. Read as markup anywhere, it would cause a
// request there; shown as text, it takes the width of all its characters.
TEST_F(TPreyViewTest, AMonsterNameWithMarkupShowsItsCharactersInItsBubbleAndFetchesNothing)
{
    testsupport::THttpResponder listener;
    // Kept in a local variable because the message helper takes bare character pointers, which
    // must stay valid during the call.
    const QByteArray name =
        testsupport::nameWithMarkupFetching(listener.url(QStringLiteral("/p.png"))).toUtf8();
    receive(prey::STATE_SELECTION, {"bat"});
    showSlot();
    receive(prey::STATE_SELECTION, {name.constData(), "bug"});
    ASSERT_TRUE(waitUntil([&] { return cells("preyMonsterGridSelection").size() == 2; }));
    waitForLayout();
    QQuickItem *pEntry = cells("preyMonsterGridSelection").front();
    // With two entries side by side, the first one stands at x 0. If the front item lies further
    // right it is the second, so the other one must be the entry with the markup name.
    if (pEntry->x() > 0) {
        pEntry = cells("preyMonsterGridSelection").back();
    }
    QQuickItem *pTooltip = nullptr;
    for (QQuickItem *pChild : pEntry->childItems()) {
        // Compares the C++ class name at run time, so the tooltip can be found without its header.
        // The name has to be spelled with its namespaces.
        if (pChild->inherits("velmo::qmlcomponents::TTooltipQuickItem")) {
            pTooltip = pChild;
        }
    }
    ASSERT_NE(pTooltip, nullptr);
    QTest::mouseMove(&m_Window, pEntry->mapToScene(QPointF(5, 5)).toPoint());
    // Opens the bubble by a direct call, so the test doesn't depend on how long the mouse has to
    // rest first. The mouse is still moved over the entry beforehand, as it would be in use.
    QMetaObject::invokeMethod(pTooltip, "showTooltip");
    ASSERT_TRUE(pTooltip->property("tooltipVisible").toBool());
    waitForLayout();
    // The search starts at the window's content item and not at the entry, so the bubble is found
    // wherever in the window it is hung.
    QQuickItem *pBubbleText = testsupport::visualDescendant(m_Window.contentItem(), QStringLiteral("tooltipText"));
    ASSERT_NE(pBubbleText, nullptr);
    // Every character takes its room, over as many lines as the bubble wraps into: as markup it
    // would be one bold letter and a picture.
    const QString shown = QString::fromUtf8(name);
    const QFontMetricsF metrics(pBubbleText->property("font").value<QFont>());
    // The content width is that of the widest line, so width times lines comes to about the whole
    // text. A name 400 pixels long wrapped into 2 lines of 200 gives 400, above the limit of 360.
    // The tenth allowed covers small losses at the line breaks.
    EXPECT_GT(pBubbleText->property("contentWidth").toReal() * pBubbleText->property("lineCount").toInt(),
              0.9 * metrics.horizontalAdvance(shown));
    // A fetch would run through the event loop and arrive late, so events are processed for a
    // while before the listener is found to have no requests.
    testsupport::processEventsFor(500);
    EXPECT_TRUE(listener.requests().isEmpty()) << "the picture was fetched";
}

/// The eleven explaining lines, in their order.
const char *const DescriptionLines[] = {
    "descriptionCurrentPrey",     "descriptionListReroll",         "descriptionListRerollDisabled",
    "descriptionFreeListReroll",  "descriptionBonusReroll",        "descriptionBonusRerollDisabled",
    "descriptionConfirm",         "descriptionConfirmDisabled",    "descriptionMonsterGrid",
    "descriptionUnlockPermanently", "descriptionUnlockTemporarily"};

// Covers the grid from no entries through seven to two, and checks that the confirm button is
// enabled only while an entry of the current list is chosen.
TEST_F(TPreyViewTest, TheMonsterGridGrowsByRowsOfThreeAndConfirmsOnlyAChoice)
{
    // A slot that offers no creature is inactive, not selecting: the grid is empty only under a
    // model made while its slot already offered a list, which it shows from the next list on.
    receive(prey::STATE_SELECTION, {"bat"});
    m_pLateInfo = std::make_unique<TPreyRenderInfo>(m_pStorage->getPreyData().front());
    // The view now shows the late render info, so its signal has to be recorded in place of the
    // one SetUp connected.
    m_pActions = testsupport::recordSignal<std::shared_ptr<input::IGameAction>>(
        m_pLateInfo.get(), &TPreyRenderInfo::publishGameAction);
    m_pView->setProperty("preyViewModel", QVariant::fromValue<QObject *>(m_pLateInfo.get()));
    ASSERT_TRUE(waitUntil([&] { return part("monsterSelectionView")->isVisible(); }));
    waitForLayout();
    EXPECT_TRUE(cells("preyMonsterGridSelection").isEmpty());
    // The frame adds 4 to the rows and each row takes 66, so with no row just the 4 are left.
    EXPECT_EQ(part("preyMonsterGridFrame")->height(), 4);
    EXPECT_FALSE(part("confirmSelection")->isEnabled());

    receive(prey::STATE_SELECTION, {"a", "b", "c", "d", "e", "f", "g"});
    ASSERT_TRUE(waitUntil([&] { return cells("preyMonsterGridSelection").size() == 7; }));
    // Seven entries need three rows of 3, 3 and 1, which gives 3 * 66 + 4 = 202.
    EXPECT_TRUE(waitUntil([&] { return part("preyMonsterGridFrame")->height() == 3 * 66 + 4; }))
        << part("preyMonsterGridFrame")->height();
    QList<QQuickItem *> entries = cells("preyMonsterGridSelection");
    // Sorting by y first and x second gives reading order, which matches the order of the list.
    // Without it the indices below would not stand for the server's indices.
    std::sort(entries.begin(), entries.end(), [](QQuickItem *a, QQuickItem *b) {
        return std::make_pair(a->y(), a->x()) < std::make_pair(b->y(), b->x());
    });
    EXPECT_EQ(entries[2]->y(), 0);
    EXPECT_EQ(entries[3]->y(), 66);
    // Entry 6 is the first of the third row: 6 / 3 = 2 rows above it, so y is 2 * 66 = 132 and x
    // is 0.
    EXPECT_EQ(entries[6]->position(), QPointF(0, 132));

    click(entries[6]);
    EXPECT_TRUE(part("confirmSelection")->isEnabled());
    // The highlight is the entry's border, 1 wide when chosen and 0 otherwise. The border is an
    // object of its own, so its width is read through it.
    EXPECT_EQ(entries[6]->property("border").value<QObject *>()->property("width").toInt(), 1);
    click(part("confirmSelection"));
    ASSERT_EQ(m_pActions->size(), 1u);
    EXPECT_EQ(std::dynamic_pointer_cast<input::TGameActionSelectPreyMonsterFromList>(m_pActions->front())
                  ->getMonsterIndex(),
              6);

    // A new list: no highlight, no confirmation, the select caption.
    receive(prey::STATE_SELECTION, {"h", "i"});
    // The items in entries belong to the earlier list, so the grid is read again instead of using
    // those pointers. The wait for two items also makes sure that the change has reached the grid.
    ASSERT_TRUE(waitUntil([&] { return cells("preyMonsterGridSelection").size() == 2; }));
    EXPECT_FALSE(part("confirmSelection")->isEnabled());
    EXPECT_EQ(caption(), QStringLiteral("prey_select_your_prey %1 %2"));
    for (QQuickItem *pEntry : cells("preyMonsterGridSelection")) {
        EXPECT_EQ(pEntry->property("border").value<QObject *>()->property("width").toInt(), 0);
    }
}

// The buttons depend on two sources: the slot's state and free reroll time from the server, and
// the two price flags the host sets on the view. Each case combines them and names the expected
// result.
TEST_F(TPreyViewTest, RerollButtonsFollowTheSlotAndTheHostsPrices)
{
    struct TCase
    {
        const char *m_Name;
        int m_State;
        // Minutes until the next list reroll costs nothing; 0 means that it is free now.
        quint32 m_FreeRerollMinutes;
        bool m_ListTooExpensive, m_BonusTooExpensive;
        const char *m_ListPicture;
        bool m_ListEnabled;
        // The price shown in place of the normal one: "0" while the reroll is free, and empty when
        // there is no discount.
        const char *m_Discount;
        bool m_ListLowBalance, m_BonusEnabled, m_BonusLowBalance;
    };
    // A free reroll wins over the host's flag: with 0 minutes left the list button stays enabled
    // and shows no low balance, although the list is too expensive. With 600 minutes left the same
    // flag disables it. The inactive slot disables the bonus reroll without marking the balance as
    // low, since money isn't what is lacking there.
    const TCase cases[] = {
        {"inactive", prey::STATE_INACTIVE, 600, false, false, "/images/prey-list-reroll-reactivate.png", true, "",
         false, false, false},
        {"active without bonus rerolls", prey::STATE_ACTIVE, 600, false, true, "/images/prey-list-reroll.png", true,
         "", false, false, true},
        {"active, free reroll with too little gold", prey::STATE_ACTIVE, 0, true, false,
         "/images/prey-list-reroll.png", true, "0", false, true, false},
        {"active with too little gold", prey::STATE_ACTIVE, 600, true, false, "/images/prey-list-reroll.png", false,
         "", true, true, false},
    };
    showSlot();
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.m_Name);
        // Built by hand because receive doesn't set the time until the free reroll, which these
        // cases turn on.
        proto::GameserverMessagePreyData message = testsupport::preyDataMessage(0, c.m_State, {"bat"});
        message.set_bonus_type(proto::EPreyBonusType_1);
        message.set_bonus_value(12);
        message.set_bonus_grade(3);
        message.set_time_left(600);
        message.set_time_until_free_list_reroll(c.m_FreeRerollMinutes);
        m_Handler.handlePreyDataMessage(message);
        // Both flags are set in every round, also when false, so that nothing is left over from
        // the case before.
        m_pView->setProperty("listRerollTooExpensive", c.m_ListTooExpensive);
        m_pView->setProperty("bonusRerollTooExpensive", c.m_BonusTooExpensive);
        QQuickItem *pList = part("listRerollButton");
        EXPECT_EQ(pList->property("imageSource").toString(), QString::fromLatin1(c.m_ListPicture));
        EXPECT_EQ(pList->isEnabled(), c.m_ListEnabled);
        EXPECT_EQ(part("listRerollPrice")->property("discountPrice").toString(), QString::fromLatin1(c.m_Discount));
        EXPECT_EQ(part("listRerollPrice")->property("tooLowBalance").toBool(), c.m_ListLowBalance);
        EXPECT_EQ(part("bonusRerollButton")->isEnabled(), c.m_BonusEnabled);
        EXPECT_EQ(part("bonusRerollPrice")->property("tooLowBalance").toBool(), c.m_BonusLowBalance);
        // The price of a bonus reroll stays 1 in each case, even when the button is disabled or
        // the balance is too low.
        EXPECT_EQ(part("bonusRerollPrice")->property("price").toString(), QStringLiteral("1"));
    }
}

// The time bars lie over the reroll buttons, so a press on them must get through to the button and
// not be swallowed.
TEST_F(TPreyViewTest, APressOnATimeBarPressesTheListRerollButtonBeneath)
{
    // A list reroll is asked for through its own signal and not as a game action, so it needs a
    // recorder besides m_pActions.
    const auto pRequests = testsupport::recordSignal<prey::TPreyId>(&m_Info, &TPreyRenderInfo::requestListReroll);
    showSlot();
    receive(prey::STATE_INACTIVE);
    ASSERT_TRUE(waitUntil([&] { return part("freeListRerollProgress")->width() > 0; }));
    waitForLayout();
    click(part("freeListRerollProgress"));
    EXPECT_EQ(pRequests->size(), 1u);

    // The small button of the grid: reactivating a slot without bonus, or changing the creature.
    struct TCase
    {
        int m_State;
        const char *m_Picture;
    };
    for (const TCase &c : {TCase{prey::STATE_SELECTION, "/images/prey-list-reroll-small-reactivate.png"},
                           TCase{prey::STATE_SELECTION_CHANGE_MONSTER, "/images/prey-list-reroll-small.png"}}) {
        SCOPED_TRACE(c.m_State);
        // Requests pile up over the whole test, so each case compares with the count just before
        // it. The press above made it 1; the two cases bring it to 2 and then 3.
        const std::size_t before = pRequests->size();
        receive(c.m_State, {"bat"});
        ASSERT_TRUE(waitUntil([&] { return part("freeListRerollProgressSelection")->isVisible(); }));
        waitForLayout();
        EXPECT_EQ(part("listRerollButtonSelection")->property("imageSource").toString(),
                  QString::fromLatin1(c.m_Picture));
        click(part("freeListRerollProgressSelection"));
        EXPECT_EQ(pRequests->size(), before + 1);
    }
}

// The store option leaves only the permanent unlock, while the other option offers both. The case
// with both comes first, so the temporary button also has to vanish again.
TEST_F(TPreyViewTest, UnlockButtonsFollowTheUnlockOption)
{
    struct TCase
    {
        int m_Option;
        bool m_Permanent, m_Temporary;
    };
    showSlot();
    for (const TCase &c : {TCase{prey::UNLOCK_OPTION_PREMIUM_OR_STORE, true, true},
                           TCase{prey::UNLOCK_OPTION_STORE, true, false}}) {
        SCOPED_TRACE(c.m_Option);
        proto::GameserverMessagePreyData message = testsupport::preyDataMessage(0, prey::STATE_LOCKED);
        message.set_unlock_option(static_cast<proto::EPreyUnlockOption>(c.m_Option));
        m_Handler.handlePreyDataMessage(message);
        QQuickItem *pView = part("unlockView");
        QQuickItem *pPermanent = part("unlockPermanentlyButton");
        ASSERT_TRUE(waitUntil([&] { return pView->height() > 0 && pPermanent->height() > 0; }));
        EXPECT_EQ(pPermanent->isVisible(), c.m_Permanent);
        EXPECT_EQ(part("unlockTemporarilyButton")->isVisible(), c.m_Temporary);
        // Half the panel each, from its top, whether one or two show.
        EXPECT_EQ(pPermanent->height(), std::floor((pView->height() - 5) / 2)) << pView->height();
        EXPECT_EQ(pPermanent->mapToItem(pView, QPointF()).y(), 0);
    }
    // Forgets anything recorded so far, so that the one action expected next can only come from
    // the click.
    m_pActions->clear();
    click(part("unlockPermanentlyButton"));
    ASSERT_EQ(m_pActions->size(), 1u);
    EXPECT_EQ(m_pActions->front()->getType(), input::GameActionTypeOpenStoreWithServiceType);

    // A slot that is not locked offers no unlocking; nor does a view without a slot.
    receive(prey::STATE_INACTIVE);
    EXPECT_FALSE(part("unlockPermanentlyButton")->isVisible());
    // An empty variant takes the model away. The view then looks locked, but without a slot there
    // is nothing to unlock, so both buttons have to stay hidden.
    m_pView->setProperty("preyViewModel", QVariant());
    EXPECT_FALSE(part("unlockPermanentlyButton")->isVisible());
    EXPECT_FALSE(part("unlockTemporarilyButton")->isVisible());
}

// For each case the slot is brought into its state and the mouse onto one element; then that
// element's line has to show the right text while the ten others stay hidden.
TEST_F(TPreyViewTest, EachElementExplainsItselfWhileTheMouseIsOverIt)
{
    struct TCase
    {
        const char *m_Name;
        int m_State;
        const char *m_Hovered;
        const char *m_Line;
        // Only the beginning of the line's text, so a case may leave out what follows it.
        const char *m_Text;
        // What the host reports, and whether a creature of the grid is chosen first.
        bool m_ListTooExpensive = false;
        bool m_NoBonusRerolls = false;
        bool m_Choose = false;
    };
    // The number 600 is sent for both times but read in different units: 600 seconds of prey time
    // show as 00:10, 600 minutes until the free reroll as 10:00. The lines contain line breaks as
    // markup, so the creature's name has to appear with its own tags escaped.
    const TCase cases[] = {
        {"locked slot", prey::STATE_LOCKED, "currentPreyView", "descriptionCurrentPrey",
         "prey_hover_prey_view_locked %1 %2"},
        {"active slot", prey::STATE_ACTIVE, "currentPreyView", "descriptionCurrentPrey",
         "prey_hover_prey_view_active Bat &lt;i&gt;x&lt;/i&gt; 00:10<br>"},
        {"list reroll of an inactive slot", prey::STATE_INACTIVE, "listRerollButton", "descriptionListReroll",
         "prey_hover_list_reroll_reactivate %1 %2"},
        {"list reroll of an active slot", prey::STATE_ACTIVE, "listRerollButton", "descriptionListReroll",
         "prey_hover_list_reroll_switch_monster "},
        {"too expensive list reroll of an inactive slot", prey::STATE_INACTIVE, "listRerollButtonHoverArea",
         "descriptionListRerollDisabled", "prey_hover_list_reroll_reactivate_too_expensive %1 %2", true},
        {"time bar", prey::STATE_INACTIVE, "freeListRerollProgress", "descriptionFreeListReroll",
         "prey_hover_time_free_list_reroll_wait 10:00 %2<br>prey_hover_time_free_list_reroll_recharge %1 %2"},
        {"bonus reroll", prey::STATE_ACTIVE, "bonusRerollButton", "descriptionBonusReroll",
         "prey_hover_bonus_reroll %1 %2"},
        {"disabled bonus reroll of an inactive slot", prey::STATE_INACTIVE, "bonusRerollButtonHoverArea",
         "descriptionBonusRerollDisabled", "prey_hover_bonus_reroll_inactive %1 %2"},
        {"bonus reroll without bonus rerolls", prey::STATE_ACTIVE, "bonusRerollButtonHoverArea",
         "descriptionBonusRerollDisabled",
         "prey_hover_bonus_reroll_get_more_in_store #1872c3 %2<br>prey_hover_bonus_reroll_shorter %1 %2", false,
         true},
        {"disabled confirmation", prey::STATE_SELECTION, "confirmSelectionHoverArea", "descriptionConfirmDisabled",
         "prey_hover_confirm_disabled %1 %2"},
        {"confirmation of a chosen creature", prey::STATE_SELECTION, "confirmSelection", "descriptionConfirm",
         "prey_hover_confirm_reactivate Bat &lt;i&gt;x&lt;/i&gt; %2", false, false, true},
        {"gaps of the grid", prey::STATE_SELECTION, "preyMonsterGridSelectionHoverArea", "descriptionMonsterGrid",
         "prey_hover_monster_grid_reactivate %1 %2"},
        {"permanent unlock", prey::STATE_LOCKED, "unlockPermanentlyButton", "descriptionUnlockPermanently",
         "prey_hover_unlock_permanently %1 %2"},
        {"temporary unlock", prey::STATE_LOCKED, "unlockTemporarilyButton", "descriptionUnlockTemporarily",
         "prey_hover_unlock_temporarily %1 %2"},
    };
    showSlot();
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.m_Name);
        // The view is 213 by 407 and the window 260 by 440, so this point lies outside the view.
        // Parking the mouse there ends the hover of the previous case before the slot changes.
        QTest::mouseMove(&m_Window, QPoint(255, 435));
        m_pView->setProperty("listRerollTooExpensive", c.m_ListTooExpensive);
        m_pView->setProperty("bonusRerollTooExpensive", c.m_NoBonusRerolls);
        proto::GameserverMessagePreyData message = testsupport::preyDataMessage(0, c.m_State, {"bat <i>x</i>"});
        message.set_unlock_option(proto::EPreyUnlockOption_0);
        message.set_bonus_type(proto::EPreyBonusType_1);
        message.set_bonus_value(12);
        message.set_bonus_grade(3);
        message.set_time_left(600);
        message.set_time_until_free_list_reroll(600);
        m_Handler.handlePreyDataMessage(message);
        // Choosing the only creature enables the confirm button, so hovering it explains the
        // confirmation and names that creature.
        if (c.m_Choose) {
            ASSERT_TRUE(waitUntil([&] { return cells("preyMonsterGridSelection").size() == 1; }));
            waitForLayout();
            click(cells("preyMonsterGridSelection").front());
        }
        QQuickItem *pHovered = part(c.m_Hovered);
        // An element of a section that has just appeared may not have its size yet, and a position
        // taken too early would send the mouse elsewhere.
        ASSERT_TRUE(waitUntil([&] { return pHovered->isVisible() && pHovered->width() > 0; }));
        waitForLayout();
        // Inside the element, clear of a bar or button lying over it.
        QTest::mouseMove(&m_Window, pHovered->mapToScene(QPointF(4, 4)).toPoint());
        QQuickItem *pLine = part(c.m_Line);
        EXPECT_TRUE(waitUntil([&] { return pLine->isVisible(); }));
        EXPECT_TRUE(pLine->property("text").toString().startsWith(QString::fromLatin1(c.m_Text)))
            << pLine->property("text").toString().toStdString();
        // Checked after the expected line has appeared, so the hover has already taken effect when
        // the others are tested.
        for (const char *line : DescriptionLines) {
            if (QString::fromLatin1(line) != QString::fromLatin1(c.m_Line)) {
                EXPECT_FALSE(part(line)->isVisible()) << line;
            }
        }
    }
}

// Plays through a whole selection with the mouse, because the panel goes away while the mouse is
// still over its button. An element that kept its hovered state after being hidden would leave its
// line on screen.
TEST_F(TPreyViewTest, AConfirmedChoiceLeavesNoExplanationBehind)
{
    showSlot();
    receive(prey::STATE_SELECTION, {"bat", "bug"});
    ASSERT_TRUE(waitUntil([&] { return cells("preyMonsterGridSelection").size() == 2; }));
    waitForLayout();
    // The player looks at the confirm button first, then chooses, then confirms.
    QQuickItem *pConfirm = part("confirmSelection");
    QTest::mouseMove(&m_Window, pConfirm->mapToScene(QPointF(4, 4)).toPoint());
    ASSERT_TRUE(waitUntil([&] { return part("descriptionConfirmDisabled")->isVisible(); }));
    // Either creature will do here; the choice only has to enable the button that is clicked next.
    click(cells("preyMonsterGridSelection").front());
    click(pConfirm);
    ASSERT_EQ(m_pActions->size(), 1u);

    // The server makes the slot active; the selection panel goes, and with it its explanations.
    // The player moves the mouse onto the bonus reroll button and away again.
    receive(prey::STATE_ACTIVE, {"bat"}, 3, 600);
    QQuickItem *pBonusReroll = part("bonusRerollButton");
    ASSERT_TRUE(waitUntil([&] { return pBonusReroll->isVisible() && pBonusReroll->width() > 0; }));
    waitForLayout();
    QTest::mouseMove(&m_Window, pBonusReroll->mapToScene(QPointF(4, 4)).toPoint());
    ASSERT_TRUE(waitUntil([&] { return part("descriptionBonusReroll")->isVisible(); }));
    // Both lines of the confirm button were due at some point before, the disabled one and the
    // enabled one, so these are the likeliest to remain.
    for (const char *line : DescriptionLines) {
        if (QString::fromLatin1(line) != QLatin1String("descriptionBonusReroll")) {
            EXPECT_FALSE(part(line)->isVisible()) << line << " under the bonus reroll's explanation";
        }
    }
    QTest::mouseMove(&m_Window, QPoint(255, 435));
    waitForLayout();
    // With the mouse back in the free corner there is no exception left: all eleven lines have to
    // be hidden.
    for (const char *line : DescriptionLines) {
        EXPECT_FALSE(part(line)->isVisible()) << line << " with the mouse on no element";
    }
}

} // namespace
