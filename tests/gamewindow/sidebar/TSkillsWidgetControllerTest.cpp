/*
 * Writes player data into a session double, has the skills widget's controller refresh its rows,
 * and reads text, colour, tooltip and bar back from the entry objects of its model. The refresh is
 * asked for by invoking beforeTooltipShow on the view, so a write is normally followed by update()
 * before anything is checked. The controller is built on first use and reads options and session
 * at that point, so a test that replaces either does so beforehand. Clicks in the view and in the
 * context menu are imitated by invoking the view's signals and emitting those of the menu entries.
 * The last test shows the widget in a real window, where the QML rows have to pick the values up.
 */
#include "gamewindow/sidebar/TSkillsWidgetController.h"
#include <memory>
#include <stdexcept>
#include <utility>
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QTranslator>
#include "TSidebarTestGameWindow.h"
#include "support/VisualDescendant.h"
#include "support/QStringPrinting.h"
#include "support/SignalRecording.h"
#include "support/TEventLoop.h"
#include "support/TGameSessionDouble.h"
#include "support/TIdTextsTranslation.h"
#include "config/TClientOptions.h"
#include "creatures/TCreature.h"
#include "game/TExperienceCalculator.h"
#include "game/TPlayerData.h"
#include "game/TPremiumTimeStorage.h"
#include "input/TEventFilterManager.h"
#include "store/TStoreProtocolMessageHandler.h"
#include "store/TStoreStorage.h"
#include "velmoprotobuf/client-messages.pb.h"
#include "gamewindow/base/DialogInstances.h"
#include "gamewindow/base/TContextMenuController.h"
#include "gamewindow/base/TContextMenuEntryItem.h"
#include "gamewindow/sidebar/TSidebarController.h"
#include "gamewindow/sidebar/TSidebarManager.h"
using namespace velmo;
using namespace velmo::gamewindow;
using Entry = TSkillsWidgetEntryData;

namespace {

/// Player data whose server has not sent one skill yet.
class TPlayerDataWithoutSkill : public game::TPlayerData
{
public:
    // Missing is the one skill number that getSkill() refuses; the others are answered by the base
    // class, so a test can still fill them with setSkill().
    explicit TPlayerDataWithoutSkill(qint32 Missing) : TPlayerData(1, false), m_Missing(Missing) {}
    SkillValue getSkill(qint32 number) const override
    {
        if (number == m_Missing) {
            // std::out_of_range is also what std::map::at() throws for an absent key, so the
            // controller meets the gap as an exception and not as a skill of value 0.
            throw std::out_of_range("invalid map<K, T> key");
        }
        return TPlayerData::getSkill(number);
    }

private:
    qint32 m_Missing;
};

/// The widget with its view on a session double, in the id texts ("<id> %1 %2").
class TSkillsWidgetControllerTest : public ::testing::Test
{
protected:
    // Runs before the first widget() call, so the controller finds player data, experience
    // calculator and store handler already in the session when it connects.
    void SetUp() override
    {
        m_pSession->m_pPlayerData = std::make_shared<game::TPlayerData>(1, false);
        m_pSession->m_pExperienceCalculator = std::make_shared<game::TExperienceCalculator>();
        m_pSession->m_pStoreProtocolMessageHandler =
            std::make_shared<store::TStoreProtocolMessageHandler>(std::make_shared<store::TStoreStorage>(), nullptr);
    }
    void TearDown() override
    {
        // The widget goes first, while engine, parent item and session still live. The context
        // menu is a global and would otherwise reach the next test with an engine that no longer
        // exists. No event loop runs here, so objects released with deleteLater() have to be
        // flushed by hand before the engine member is destroyed.
        m_pWidget.reset();
        instances::ContextMenu.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Builds the controller on the first call and connects it to the session as it is then; later
    // calls return the same object. A test that needs another parent item fills m_pWidget itself.
    TSkillsWidgetController &widget()
    {
        if (!m_pWidget) {
            m_pWidget = std::make_unique<TSkillsWidgetController>(m_pOptions, &m_GameWindow, &m_Engine);
            m_pWidget->connectToGameSession(m_pSession);
        }
        return *m_pWidget;
    }
    // Looks the object up in the session on each call, so it follows a test that puts other player
    // data there.
    game::TPlayerData &data() { return *m_pSession->m_pPlayerData; }
    /// The value row of the kind (the caption rows of the special skills come first).
    Entry &row(int Kind)
    {
        // The kind alone does not settle the row, so the separator type has to be NONE as well. A
        // kind that is not in the model ends in an exception, which fails the test instead of
        // handing out a null row.
        for (QObject *pObject : widget().getSkillsModel()) {
            auto *pEntry = static_cast<Entry *>(pObject);
            if (pEntry->getKind() == Kind && pEntry->getSeparatorType() == Entry::NONE) {
                return *pEntry;
            }
        }
        throw std::logic_error("no such row");
    }
    Entry &buttonRow()
    {
        for (QObject *pObject : widget().getSkillsModel()) {
            if (static_cast<Entry *>(pObject)->getSeparatorType() == Entry::XP_BOOST_BUTTON) {
                return *static_cast<Entry *>(pObject);
            }
        }
        throw std::logic_error("no button row");
    }
    // Invokes the view's beforeTooltipShow, on which the controller recomputes its rows; pointing
    // the mouse at a row is not needed.
    void update() { QMetaObject::invokeMethod(widget().getWidgetQuickItem(), "beforeTooltipShow"); }

    // Members are destroyed in reverse order: the translation comes first, so it outlives
    // everything that may still ask for a text, and the engine outlives the widget's view.
    const testsupport::TIdTextsTranslation m_Texts;
    QQmlEngine m_Engine;
    QQuickItem m_GameWindow;
    /// Where the context menu opens; it outlives the menu, which TearDown lets go.
    QQuickWindow m_MenuWindow;
    std::shared_ptr<config::TClientOptions> m_pOptions = std::make_shared<config::TClientOptions>(nullptr);
    std::shared_ptr<testsupport::TGameSessionDouble> m_pSession = std::make_shared<testsupport::TGameSessionDouble>();
    std::unique_ptr<TSkillsWidgetController> m_pWidget;
};

TEST_F(TSkillsWidgetControllerTest, TheRowsFollowTheTableWithTheirCaptionsAndKinds)
{
    const QList<QObject *> model = widget().getSkillsModel();
    ASSERT_EQ(model.size(), 31);
    // Position and kind are different numbers. The level row stands at position 0 but has kind 2,
    // and the last row, position 30, has kind 26. Use row() for a kind and the model's index only
    // where the place itself is tested.
    const auto *pFirst = static_cast<Entry *>(model.front());
    // The placeholders stay in the expected text because a caption is shown without arguments; an
    // id text reveals in this way which arguments were filled.
    EXPECT_EQ(pFirst->getCaption(), "level %1 %2");
    EXPECT_TRUE(pFirst->isProgressBarVisible());
    // The experience caption carries its short form as a length variant.
    EXPECT_EQ(static_cast<Entry *>(model[1])->getCaption(),
              QStringLiteral("experience %1 %2") + QChar(0x9c) + QStringLiteral("experience_short %1 %2"));
    EXPECT_EQ(static_cast<Entry *>(model[3])->getSeparatorType(), Entry::XP_BOOST_BUTTON);
    EXPECT_EQ(static_cast<Entry *>(model[13])->getSeparatorType(), Entry::SEPARATOR);
    EXPECT_EQ(static_cast<Entry *>(model[22])->getSeparatorType(), Entry::CAPTION);
    EXPECT_EQ(static_cast<Entry *>(model[30])->getKind(), 26);
    EXPECT_EQ(widget().getWidgetQuickItem()->property("widgetController").value<QObject *>(), &widget());
}

TEST_F(TSkillsWidgetControllerTest, ASkillIsColouredAndExplainedByItsBase)
{
    struct TCase
    {
        quint16 m_Value;
        quint16 m_Base;
        Entry::EValueColorType m_Color;
        QString m_Tooltip;
    };
    // The first tooltip line is value = base and the difference, 8 - 10 = -2, and it is left out
    // when both are equal. The 60 is what is missing from the 40 percent passed to setSkill(), and
    // %2 remains because only one argument is given. A value of 0 has its own colour, although it
    // lies below its base too.
    const TCase cases[] = {
        {0, 10, Entry::MODIFIER_ZERO, "0 = 10 -10\nskill_progress_tooltip 60 %2"},
        {8, 10, Entry::MODIFIER_NEGATIVE, "8 = 10 -2\nskill_progress_tooltip 60 %2"},
        {12, 10, Entry::MODIFIER_POSITIVE, "12 = 10 +2\nskill_progress_tooltip 60 %2"},
        {1500, 1500, Entry::DEFAULT, "skill_progress_tooltip 60 %2"},
    };
    for (const TCase &c : cases) {
        data().setSkill(12, c.m_Value, c.m_Base, 40);
        update();
        const Entry &club = row(12);
        EXPECT_EQ(club.getValueStringColor(), c.m_Color) << c.m_Value;
        EXPECT_EQ(club.getTooltip(), c.m_Tooltip);
        EXPECT_DOUBLE_EQ(club.getProgressBarValue(), 0.4);
        EXPECT_EQ(club.getProgressBarColor(), QColor(0, 192, 0));
    }
    // The last case left 1500 in the skill, which is enough to show the thousands separator.
    EXPECT_EQ(row(12).getValueString(), "1,500");
    data().setSkill(4, 30, 30, 25);
    update();
    EXPECT_EQ(row(4).getProgressBarColor(), QColor(192, 0, 0)) << "magic level keeps the default bar";
}

TEST_F(TSkillsWidgetControllerTest, SpecialSkillsShowPercentAndTheirPairsTooltip)
{
    // Kinds 21 and 22 share one tooltip that names both values, 10 and 55, whichever of the two
    // rows is asked. Kind 21 equals its base and so has no line about a bonus; kind 22 puts 55% =
    // 50% +5% in front.
    data().setSkill(21, 10, 10, 0);
    data().setSkill(22, 55, 50, 0);
    update();
    EXPECT_EQ(row(21).getValueString(), "10%");
    EXPECT_EQ(row(21).getTooltip(), "crit_damage_tooltip 10 55");
    EXPECT_EQ(row(22).getValueStringColor(), Entry::MODIFIER_POSITIVE);
    EXPECT_EQ(row(22).getTooltip(), "55% = 50% +5%\ncrit_damage_tooltip 10 55");
    // Here 22 is a position in the model, not the kind: the caption row that belongs to the pair.
    const auto *pCaption = static_cast<Entry *>(widget().getSkillsModel()[22]);
    EXPECT_EQ(pCaption->getTooltip(), "crit_damage_tooltip 10 55") << "the caption row without bonus text";
}

TEST_F(TSkillsWidgetControllerTest, SpeedEqualToItsBaseNeedsNoTooltip)
{
    data().setSpeeds(220, 220);
    update();
    EXPECT_EQ(row(8).getTooltip(), "");
    EXPECT_EQ(row(8).getValueStringColor(), Entry::DEFAULT);
    // The player's creature is where the current speed comes from.
    m_pSession->m_pPlayerCreature = std::make_shared<creatures::TCreature>();
    // The creature is put into the session without a signal, so the update has to fetch it from
    // there. The base stays at the 220 of the player data, which makes 260 - 220 = +40.
    m_pSession->m_pPlayerCreature->setSpeed(260);
    update();
    EXPECT_EQ(row(8).getValueString(), "260");
    EXPECT_EQ(row(8).getTooltip(), "260 = 220 +40");
    EXPECT_EQ(row(8).getValueStringColor(), Entry::MODIFIER_POSITIVE);
}

TEST_F(TSkillsWidgetControllerTest, StaminaColoursItsBarByWhatIsLeft)
{
    struct TCase
    {
        quint32 m_Minutes;
        QColor m_BarColor;
        QString m_Tooltip;
    };
    // Each limit is tested on both sides: green above 2400 minutes, orange from 2400 down to 841,
    // dark red from 840, and full red only at 0. The time is a text of its own inserted as first
    // argument, so its id stands inside the tooltip: 2401 minutes are 40 * 60 + 1, shown as 40 1.
    const TCase cases[] = {
        {2520, QColor(0, 255, 0), "stamina_left_premium_tooltip time_hours_and_minutes 42 0 %2"},
        {2401, QColor(0, 255, 0), "stamina_left_premium_tooltip time_hours_and_minutes 40 1 %2"},
        {2400, QColor(192, 96, 0), "stamina_left_tooltip time_hours_and_minutes 40 0 %2"},
        {841, QColor(192, 96, 0), "stamina_left_tooltip time_hours_and_minutes 14 1 %2"},
        {840, QColor(192, 0, 0), "stamina_left_malus_tooltip time_hours_and_minutes 14 0 %2"},
        {0, QColor(255, 0, 0), "no_stamina_left_tooltip %1 %2"},
    };
    for (const TCase &c : cases) {
        data().setStamina(c.m_Minutes);
        update();
        EXPECT_EQ(row(19).getProgressBarColor(), c.m_BarColor) << c.m_Minutes;
        EXPECT_EQ(row(19).getTooltip(), c.m_Tooltip);
        // A full bar stands for 2520 minutes, which is 42 hours.
        EXPECT_DOUBLE_EQ(row(19).getProgressBarValue(), c.m_Minutes / 2520.0);
    }
    // The loop ended with 0 minutes, and the value is still shown as a time and not left empty.
    EXPECT_EQ(row(19).getValueString(), "00:00");
}

TEST_F(TSkillsWidgetControllerTest, TheFoodTooltipReadsRightInEnglishForAnyTimeLeft)
{
    QTranslator english;
    ASSERT_TRUE(english.load(testsupport::TIdTextsTranslation::englishTranslationFile()));
    // Qt asks the translator installed last first, so the English texts win over the id texts of
    // the fixture. It is installed before the first update() builds the widget.
    QCoreApplication::installTranslator(&english);
    struct TCase
    {
        quint64 m_Seconds;
        QString m_Tooltip;
    };
    // Minutes are not folded into hours: 7205 seconds are 120 * 60 + 5 and read as 120 min 5 s.
    // The seconds are named even when they are 0.
    const TCase cases[] = {
        {125, "You are fed for another 2 min 5 s."},
        {60, "You are fed for another 1 min 0 s."},
        {3599, "You are fed for another 59 min 59 s."},
        {7205, "You are fed for another 120 min 5 s."},
    };
    for (const TCase &c : cases) {
        data().setFoodTime(c.m_Seconds);
        update();
        EXPECT_EQ(row(17).getTooltip(), c.m_Tooltip) << c.m_Seconds;
    }
    QCoreApplication::removeTranslator(&english);
}

TEST_F(TSkillsWidgetControllerTest, TheExperienceStillNeededIsComputedIn64Bits)
{
    // Level 2000 needs 133,133,600,000 points for the next: far beyond 32 bits.
    data().setLevel(2000);
    // The tooltip names the difference to the next level: 133,133,600,000 - 133,000,000,000 =
    // 133,600,000. As long as no experience was gained the text without a rate is used, so %2
    // stays open.
    data().setExperience(133000000000ull);
    update();
    EXPECT_EQ(row(1).getValueString(), "133,000,000,000");
    EXPECT_EQ(row(1).getTooltip(), "exp_to_levelup_tooltip 133,600,000 %2");

    // 600 points within the window make 40 a minute: 2,400 an hour.
    m_pSession->m_pExperienceCalculator->addExperience(600, m_pSession->m_pClock->getMilliseconds().count());
    update();
    // 40 a minute out of 600 points means an average over fifteen minutes, and 40 * 60 gives the
    // hourly figure.
    EXPECT_EQ(row(1).getTooltip(), "exp_to_levelup_progress_tooltip 133,600,000 2,400");

    // This is 66,400,000 beyond the next level. A plain unsigned subtraction would wrap round to a
    // huge number, so the result has to be held at 0.
    data().setExperience(133200000000ull);
    update();
    EXPECT_EQ(row(1).getTooltip(), "exp_to_levelup_progress_tooltip 0 2,400") << "past the next level none is needed";
}

TEST_F(TSkillsWidgetControllerTest, TheGainRateBlinksOnceWhenItChangesAndNamesItsParts)
{
    // 2460 minutes are 60 above the 2400 where the bonus range ends, which is the 01:00 in the
    // tooltip below.
    data().setStamina(2460);
    auto pPremium = std::make_shared<game::TPremiumTimeStorage>(m_pSession->m_pClock);
    pPremium->updatePremiumTime(true, 0xffffffff);
    widget().setPremiumTimeStorage(pPremium);
    // The first four parts are added and the last multiplies the sum: 1.0 * 1.5 gives 150%. Parts
    // that are 0 get no tooltip line.
    data().setExperienceGainComponents({1.0, 0.0, 0.0, 0.0, 1.5});
    update();
    // The reference is kept over the updates that follow, so the controller must change its
    // entries in place; replacing them would leave it dangling.
    const Entry &gain = row(3);
    EXPECT_EQ(gain.getValueString(), "150%");
    EXPECT_EQ(gain.getValueStringColor(), Entry::MODIFIER_POSITIVE);
    EXPECT_TRUE(gain.hasChangeHighlight());
    EXPECT_EQ(gain.getTooltip(),
              "xp_gain_default_tooltip 150 100\nxp_gain_hunting_bonus_tooltip 1.5 01:00");
    update();
    EXPECT_FALSE(gain.hasChangeHighlight()) << "the same rate again does not blink";

    pPremium->updatePremiumTime(false, 0);
    // (1.0 + 0.5 + 0.25) * 0.5 = 0.875, shown rounded as 88%. The fourth part, the store boost, is
    // 0 while 90 seconds of it remain, and this combination is what the tooltip calls paused.
    data().setExperienceGainComponents({1.0, 0.5, 0.25, 0.0, 0.5});
    data().setTrainingValue(90);
    update();
    EXPECT_EQ(gain.getValueString(), "88%");
    EXPECT_EQ(gain.getValueStringColor(), Entry::MODIFIER_NEGATIVE);
    EXPECT_EQ(gain.getTooltip(), "xp_gain_default_tooltip 88 100\nxp_gain_lowlevel_tooltip 25 %2\n"
                                 "xp_gain_storeboost_paused_tooltip 0 %2\nxp_gain_voucher_tooltip 50 %2\n"
                                 "xp_gain_hunting_malus_tooltip 0.5 %2");
    // (1.0 + 0.5) * 2.0 = 3.0, so 300%. The 90 seconds set above still hold, and with a fourth
    // part other than 0 the boost now counts as running.
    data().setExperienceGainComponents({1.0, 0.0, 0.0, 0.5, 2.0});
    update();
    EXPECT_EQ(gain.getTooltip(), "xp_gain_default_tooltip 300 100\nxp_gain_storeboost_running_tooltip 50 00:02\n"
                                 "xp_gain_hunting_bonus_tooltip 2 00:00")
        << "the boost's 90 seconds round up to two minutes; without premium no bonus time is left";
}

TEST_F(TSkillsWidgetControllerTest, TheBoostButtonShowsWhileTheServerAllowsItAndNoneRuns)
{
    struct TCase
    {
        bool m_Allowed;
        quint64 m_RemainingSeconds;
        bool m_Shown;
    };
    // Only permission together with no seconds left shows the button: a boost that still runs for
    // 60 seconds hides it, and so does the missing permission.
    for (const TCase &c : {TCase{true, 0, true}, TCase{true, 60, false}, TCase{false, 0, false}}) {
        data().setPlayerFlag24(c.m_Allowed);
        data().setTrainingValue(c.m_RemainingSeconds);
        update();
        EXPECT_EQ(buttonRow().isButtonShown(), c.m_Shown) << c.m_Allowed << " " << c.m_RemainingSeconds;
    }
}

TEST_F(TSkillsWidgetControllerTest, TheBoostButtonOpensTheStoreAtTheExperienceBoost)
{
    namespace proto = protobuf::protocol;
    // Recording has to start before the click, since a signal emitted earlier could not be read
    // back.
    const auto pOpened = testsupport::recordSignal<proto::GameclientMessageOpenIngameShop>(
        m_pSession->m_pStoreProtocolMessageHandler.get(), &store::TStoreProtocolMessageHandler::sendOpenIngameShop);
    QMetaObject::invokeMethod(widget().getWidgetQuickItem(), "openStoreWithXpBoost");
    ASSERT_EQ(pOpened->size(), 1u);
    EXPECT_EQ(static_cast<int>(pOpened->front().request_type()), 6);

    // The store handler is still alive and still recorded, so an unchanged count shows that the
    // controller itself no longer reaches it.
    widget().connectToGameSession(nullptr);
    QMetaObject::invokeMethod(widget().getWidgetQuickItem(), "openStoreWithXpBoost");
    EXPECT_EQ(pOpened->size(), 1u) << "without a session nothing opens";
}

TEST_F(TSkillsWidgetControllerTest, ASkillNotYetSentReadsAsUnknownAndTheOtherRowsStillUpdate)
{
    // Replaced before widget() is first called, so the controller connects to a session that
    // already has the gap.
    m_pSession->m_pPlayerData = std::make_shared<TPlayerDataWithoutSkill>(13);
    data().setSkill(12, 50, 50, 10);
    data().setLevel(8);
    update();
    const Entry &sword = row(13);
    // Unknown is an empty text, not "0": a shown 0 would claim that the server had sent that
    // value.
    EXPECT_EQ(sword.getValueString(), "");
    EXPECT_EQ(sword.getTooltip(), "");
    EXPECT_EQ(sword.getProgressBarValue(), 0.0);
    // The exception for kind 13 must end at its own row; if it left the refresh, other rows could
    // keep their old values.
    EXPECT_EQ(row(12).getValueString(), "50");
    EXPECT_EQ(row(2).getValueString(), "8");
}

TEST_F(TSkillsWidgetControllerTest, HiddenBarsComeFromTheOptionsAndTheMenuTogglesThem)
{
    // Set before row() builds the widget, so kind 16 is hidden from the start and not by a later
    // change.
    config::TSkillsWidgetOptions options;
    options.m_InvisibleProgressBars = {16};
    m_pOptions->setSkillsWidgetOptions(options);
    EXPECT_FALSE(row(16).isProgressBarVisible());
    EXPECT_TRUE(row(15).isProgressBarVisible());
    EXPECT_FALSE(row(6).isProgressBarVisible()) << "hit points have no bar";

    // The controller fills the global menu, so it must exist before the right click arrives.
    instances::ContextMenu = TContextMenuController::createInstance(&m_Engine, m_MenuWindow.contentItem(),
                                                                    std::make_shared<input::TEventFilterManager>());
    QMetaObject::invokeMethod(widget().getWidgetQuickItem(), "rightButtonClicked");
    const QList<QObject *> entries = instances::ContextMenu->entries();
    // Reset, a line, the eleven bars, a line, all bars.
    ASSERT_EQ(entries.size(), 15);
    // The pointers are taken once and used after several toggles, so the menu must not be rebuilt
    // by them. Bars stand at positions 2 to 12 and the entry for all bars at 14. Their order is
    // not that of the kinds: fishing, kind 16, comes last although kinds 19 and 20 have bars too.
    const auto entry = [&](int Index) { return static_cast<TContextMenuEntryItem *>(entries[Index]); };
    EXPECT_EQ(entry(0)->text(), "rest_exp_counter %1 %2");
    EXPECT_EQ(entry(2)->text(), "level %1 %2");
    EXPECT_EQ(entry(12)->text(), "fishing %1 %2");
    EXPECT_FALSE(entry(12)->checked());
    EXPECT_TRUE(entry(11)->checked());
    EXPECT_FALSE(entry(14)->checked()) << "not every bar is shown";

    Q_EMIT entry(12)->toggled(true);
    EXPECT_TRUE(row(16).isProgressBarVisible());
    // Switching all off also hides kind 16, which had just been shown again. The stored set then
    // holds the eleven kinds that have a bar; hit points, kind 6, are not among them.
    Q_EMIT entry(14)->toggled(false);
    EXPECT_FALSE(row(2).isProgressBarVisible());
    EXPECT_EQ(widget().getSkillsWidgetOptions().m_InvisibleProgressBars,
              (std::set<int>{2, 4, 10, 11, 12, 13, 14, 15, 16, 19, 20}));

    // Gives the reset something to remove: at the average used above, 1500 points read as 100 a
    // minute.
    m_pSession->m_pExperienceCalculator->addExperience(1500, m_pSession->m_pClock->getMilliseconds().count());
    Q_EMIT entry(0)->triggered();
    EXPECT_EQ(m_pSession->m_pExperienceCalculator->getExperiencePerMinute(m_pSession->m_pClock->getMilliseconds().count()),
              0u);
}

TEST_F(TSkillsWidgetControllerTest, TheStoredContentHeightIsTheInitialOneAndNoneLeavesTheViewsOwn)
{
    QQuickItem *pView = widget().getWidgetQuickItem();
    ASSERT_NE(pView, nullptr);
    // What the view's smallest height has beyond its smallest content is the part around the
    // content; the controller's height must include it, while the stored height does not.
    const int captionBar = pView->property("minHeight").toInt() - pView->property("minContentHeight").toInt();
    // 0 is what fresh options hold: no height kept yet, as for every widget with a stored height.
    for (const auto &[stored, initial] : {std::pair{0, 200}, std::pair{150, 150}}) {
        // The widget exists already, so the new options have to reach the open view. The case with
        // 0 runs first, while the view still has its own 200.
        config::TSkillsWidgetOptions options;
        options.m_ContentHeight = stored;
        m_pOptions->setSkillsWidgetOptions(options);
        EXPECT_EQ(pView->property("initialContentHeight").toInt(), initial) << stored;
        EXPECT_EQ(widget().getInitialHeight(), captionBar + initial) << stored;
    }
}

TEST_F(TSkillsWidgetControllerTest, InASidebarTheRowsShowTheirValuesAndBars)
{
    QQmlComponent component(&m_Engine);
    component.setData(testsupport::SidebarTestGameWindowQml, QUrl(QStringLiteral("qrc:/qml/TestGameWindow.qml")));
    // create() hands the object over to the caller. If the QML does not compile or its root is no
    // window the pointer is null, and errorString() tells why.
    std::unique_ptr<QQuickWindow> pWindow(qobject_cast<QQuickWindow *>(component.create()));
    ASSERT_NE(pWindow, nullptr) << component.errorString().toStdString();
    pWindow->resize(900, 700);
    // Items are laid out and drawn only once the window is exposed, so the waits below depend on
    // this one.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(pWindow.get()));
    TSidebarManager sidebars(&m_Engine, pWindow->findChild<QQuickItem *>(QStringLiteral("gamewindowSidebar")),
                             pWindow->findChild<QQuickItem *>(QStringLiteral("sidebarManager")));
    data().setLevel(42);
    data().setLevelPercent(30);
    data().setSkill(15, 25, 20, 60);
    data().setStamina(2460);
    // As the player left it last time; without a stored height it would open at its smallest.
    config::TSkillsWidgetOptions stored;
    stored.m_ContentHeight = 400;
    m_pOptions->setSkillsWidgetOptions(stored);
    // Built here and not by widget(), because the view needs the real window's content as its
    // parent. There is no update() in this test: the rows must get their values without it.
    m_pWidget = std::make_unique<TSkillsWidgetController>(m_pOptions, pWindow->contentItem(), &m_Engine);
    m_pWidget->connectToGameSession(m_pSession);
    sidebars.addWidgetToSidebar(0, m_pWidget.get());
    QQuickItem *pView = m_pWidget->getWidgetQuickItem();
    ASSERT_TRUE(testsupport::waitUntil([&] { return pView->isVisible() && pView->height() > 100; }));

    // The first row: the level with its bar.
    QQuickItem *pContent = pView->findChild<QQuickItem *>(QStringLiteral("skillsContent"));
    ASSERT_NE(pContent, nullptr);
    ASSERT_TRUE(testsupport::waitUntil([&] {
        // The rows are created by QML some time after the widget is placed, so the item may still
        // be missing on the first tries.
        QQuickItem *pValue = testsupport::visualDescendant(pContent, QStringLiteral("valueString"));
        return pValue && pValue->property("text").toString() == "42";
    }));
    EXPECT_NE(testsupport::visualDescendant(pContent, QStringLiteral("skillProgressBar")), nullptr);
    EXPECT_EQ(pView->property("maxContentHeight").toInt(), qRound(pContent->height()) + 13);
    // A picture is written only when the environment names a folder; an ordinary run leaves no
    // file behind.
    if (const QString folder = qEnvironmentVariable("VELMO_SCREENSHOT_DIR"); !folder.isEmpty()) {
        pWindow->grabWindow().save(folder + QStringLiteral("/skills-widget.png"));
    }
    // The controller belongs to the fixture but its view lives in this local window, so it must go
    // before the sidebars and the window are destroyed at the end of the test.
    m_pWidget.reset();
}

} // namespace
