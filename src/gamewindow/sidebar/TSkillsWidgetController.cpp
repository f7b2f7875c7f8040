/*
 * Turns the player data of a game session into the rows of the skills widget and reacts to clicks
 * made there. The constructor builds the rows once from a fixed table and hands the view a list of
 * pointers to them; updates then write new values into the same objects, whose change signals
 * refresh the view. A change of player data or premium time, or a tooltip about to open, starts a
 * full update: first the rows that carry a value, then dividers, captions and the boost button.
 * Hidden bars are kept in a local copy of the options, which the context menu edits.
 */
#include "TSkillsWidgetController.h"
#include <algorithm>
#include <limits>
#include <stdexcept>
#include <QQmlEngine>
#include <QQuickItem>
#include "config/TClientOptions.h"
#include "creatures/TCreature.h"
#include "game/IGameSession.h"
#include "game/TExperienceCalculator.h"
#include "game/TPlayerData.h"
#include "game/TPremiumTimeStorage.h"
#include "shared/GameFormulas.h"
#include "shared/IClockService.h"
#include "shared/TimeTexts.h"
#include "store/TStoreProtocolMessageHandler.h"
#include "gamewindow/base/DialogInstances.h"
#include "gamewindow/base/DialogSlotGuard.h"
#include "shared/NumberTexts.h"
#include "gamewindow/base/TContextMenuController.h"
#include "gamewindow/base/TContextMenuEntryItem.h"
#include "velmoshared/ClientColors.h"

namespace velmo::gamewindow {
namespace {

using Entry = TSkillsWidgetEntryData;

// Row kinds with a meaning of their own in the update.
constexpr int KindExperience = 1;
constexpr int KindLevel = 2;
constexpr int KindExperienceGain = 3;
constexpr int KindMagicLevel = 4;
constexpr int KindHitPoints = 6;
constexpr int KindMana = 7;
constexpr int KindSpeed = 8;
constexpr int KindCapacity = 9;
// Kinds 10 to 16, like the magic level and the special skills, are passed to getSkill unchanged.
// The numbers therefore double as skill ids of the player data and cannot be renumbered here
// alone.
constexpr int KindFirstFightingSkill = 10;
constexpr int KindLastFightingSkill = 16;
constexpr int KindFood = 17;
constexpr int KindSoulPoints = 18;
constexpr int KindStamina = 19;
constexpr int KindOfflineTraining = 20;
// Special skills form pairs that start at an odd kind: 21 with 22, 23 with 24, 25 with 26.
// pairTooltip finds the pair from the distance to this first kind, so an added kind must keep that
// alignment.
constexpr int KindFirstSpecialSkill = 21;
constexpr int KindLastSpecialSkill = 26;

/// The store's service of the experience boost.
constexpr int StoreServiceExperienceBoost = 6;

// Stamina in minutes: above the premium threshold experience gains a bonus, at or below the
// malus threshold a malus; full stamina fills the bar.
constexpr quint32 StaminaPremiumThreshold = 2400;
constexpr quint32 StaminaMalusThreshold = 840;
constexpr double StaminaFull = 2520;
// Also in minutes: 180 minutes fill a quarter of the bar.
constexpr double OfflineTrainingFull = 720;

// The bars' colours, by what they stand for here.
const QColor &DefaultBarColor = shared::colors::SkillDarkRed;
const QColor &SkillBarColor = shared::colors::SkillDarkGreen;
const QColor &StaminaPremiumBarColor = shared::colors::SkillGreen;
const QColor &StaminaNormalBarColor = shared::colors::SkillOrange;
const QColor &NoStaminaBarColor = shared::colors::SkillRed;

/// What one update shows in a row; a row whose data is not known yet keeps these defaults.
struct TRowValues
{
    QString m_Value;
    QString m_Tooltip;
    double m_BarValue = 0;
    // Stays in place for the level, the magic level, offline training and stamina in the malus
    // range, which set no colour of their own.
    QColor m_BarColor = DefaultBarColor;
    Entry::EValueColorType m_Color = Entry::DEFAULT;
};

// Goes through double, so values are exact up to 2^53. Callers cast narrower integers to qint64
// because a plain int would be ambiguous between the two overloads.
QString number(qint64 Value)
{
    return shared::formatNumberWithThousandsSeparators(static_cast<double>(Value));
}

// Keeps the full unsigned range for experience, which a detour through qint64 or double could
// distort.
QString number(quint64 Value)
{
    return shared::formatNumberWithThousandsSeparators(Value);
}

// Saturates instead of wrapping: 3000000000 becomes 2147483647, not a negative number of minutes.
int clampToInt(qint64 Value)
{
    return static_cast<int>(std::clamp<qint64>(Value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// The share of a bar to fill, cut to 0 to 1: 1260 of 2520 gives 0.5, and 2600 of 2520 gives 1.
// Full must not be zero; the callers pass constants.
double fraction(double Value, double Full)
{
    return std::clamp(Value / Full, 0.0, 1.0);
}

// Compares with the unmodified value: 12 against 10 is positive, 8 against 10 negative, and 0
// against 10 gets the colour for zero. 0 against 0 stays at the default because equality leaves
// both branches out.
Entry::EValueColorType valueColor(qint64 Value, qint64 Base)
{
    if (Value > Base) {
        return Entry::MODIFIER_POSITIVE;
    }
    if (Value < Base) {
        return Value == 0 ? Entry::MODIFIER_ZERO : Entry::MODIFIER_NEGATIVE;
    }
    return Entry::DEFAULT;
}

/// "8 = 10 -2": the value, its base and what a bonus or malus adds; empty without one.
QString bonusText(qint64 Value, qint64 Base, const QString &Suffix = QString())
{
    if (Value == Base) {
        return {};
    }
    // A malus needs just a space, since the negative difference brings its own minus sign. With
    // the suffix "%", 12 against 10 reads "12% = 10% +2%".
    return number(Value) + Suffix + QStringLiteral(" = ") + number(Base) + Suffix +
           (Value > Base ? QStringLiteral(" +") : QStringLiteral(" ")) + number(Value - Base) + Suffix;
}

QString withBonusText(const QString &Bonus, const QString &Tooltip)
{
    // Both texts are inserted by one arg call, so percent signs inside the bonus text are not
    // mistaken for placeholders of a second call.
    return Bonus.isEmpty() ? Tooltip : QStringLiteral("%1\n%2").arg(Bonus, Tooltip);
}

/// The tooltip shared by the two rows of a special skill pair and their caption.
QString pairTooltip(int Kind, const game::TPlayerData &PlayerData)
{
    // Steps back to the first kind of the pair: 24 - (24 - 21) % 2 = 23, while 23 stays 23. An
    // std::out_of_range from getSkill is left to the callers, which both catch it.
    const int first = Kind - (Kind - KindFirstSpecialSkill) % 2;
    const char *id = first == 21 ? "crit_damage_tooltip" : first == 23 ? "hit_points_leech_tooltip" : "mana_leech_tooltip";
    return qtTrId(id)
        .arg(number(qint64(PlayerData.getSkill(first).m_Value)))
        .arg(number(qint64(PlayerData.getSkill(first + 1).m_Value)));
}

// Rounds to whole percent by adding a half before the cut: 0.556 gives 56.1 and so "56". This
// holds for factors that are not negative.
QString percentOf(double Factor)
{
    return QString::number(static_cast<int>(Factor * 100 + 0.5));
}

} // namespace

// The order here is the display order. Kinds may repeat between a value row and a special row, as
// 3 and 21 do, but must be unique among rows of type NONE: buildModel keys those by kind, and a
// duplicate would release the earlier row while the model still points to it. A row with a bar
// needs at least one caption id, because the context menu uses the first as its label.
const std::vector<TSkillsWidgetController::TRowDefinition> &TSkillsWidgetController::rowTable()
{
    static const std::vector<TRowDefinition> table{
        {2, {"level"}, true, Entry::NONE},
        {1, {"experience", "experience_short"}, false, Entry::NONE},
        {3, {"experience_gain"}, false, Entry::NONE},
        {3, {}, false, Entry::XP_BOOST_BUTTON},
        {6, {"hit_points"}, false, Entry::NONE},
        {7, {"mana"}, false, Entry::NONE},
        {18, {"soul_points"}, false, Entry::NONE},
        {9, {"capacity"}, false, Entry::NONE},
        {8, {"speed"}, false, Entry::NONE},
        {17, {"food"}, false, Entry::NONE},
        {19, {"stamina"}, true, Entry::NONE},
        {20, {"offline_training"}, true, Entry::NONE},
        {4, {"magic_level"}, true, Entry::NONE},
        {0, {}, false, Entry::SEPARATOR},
        {15, {"fist_fighting"}, true, Entry::NONE},
        {12, {"club_fighting"}, true, Entry::NONE},
        {13, {"sword_fighting"}, true, Entry::NONE},
        {14, {"axe_fighting"}, true, Entry::NONE},
        {11, {"distance_fighting"}, true, Entry::NONE},
        {10, {"shielding"}, true, Entry::NONE},
        {16, {"fishing"}, true, Entry::NONE},
        {0, {}, false, Entry::SEPARATOR},
        {21, {"critical_hit_caption"}, false, Entry::CAPTION},
        {21, {"skill_chance"}, false, Entry::NONE},
        {22, {"critical_extra_damage"}, false, Entry::NONE},
        {23, {"hit_points_leech_caption"}, false, Entry::CAPTION},
        {23, {"skill_chance"}, false, Entry::NONE},
        {24, {"skill_amount"}, false, Entry::NONE},
        {25, {"mana_leech_caption"}, false, Entry::CAPTION},
        {25, {"skill_chance"}, false, Entry::NONE},
        {26, {"skill_amount"}, false, Entry::NONE},
    };
    return table;
}

TSkillsWidgetController::TSkillsWidgetController(std::shared_ptr<config::TClientOptions> pClientOptions,
                                                 QQuickItem *GameWindowItem, QQmlEngine *Engine)
    : TSidebarWidgetControllerBase(QUrl(QStringLiteral("qrc:/qml/skillswidget.qml")), GameWindowItem, Engine),
      m_pClientOptions(std::move(pClientOptions))
{
    // Read before buildModel, which looks up the hidden bars in m_Options. Without client options
    // the defaults apply.
    if (m_pClientOptions) {
        m_Options = m_pClientOptions->getSkillsWidgetOptions();
    }
    QQuickItem *pView = getWidgetQuickItem();
    pView->setProperty("widgetController", QVariant::fromValue<QObject *>(this));
    buildModel();
    // Needs the rows to exist. Called directly here because the signal is not connected yet; it
    // also applies the stored content height.
    onSkillsWidgetOptionsChanged();
    // The signals are connected by name because they are declared in QML and have no C++ member to
    // point to.
    connect(pView, SIGNAL(rightButtonClicked()), this, SLOT(onRightButtonClicked()));
    connect(pView, SIGNAL(beforeTooltipShow()), this, SLOT(onBeforeTooltipShow()));
    connect(pView, SIGNAL(openStoreWithXpBoost()), this, SLOT(onStoreXpBoostButtonClicked()));
    if (m_pClientOptions) {
        connect(m_pClientOptions.get(), &config::TClientOptions::skillsWidgetOptionsChanged, this,
                &TSkillsWidgetController::onSkillsWidgetOptionsChanged);
    }
}

TSkillsWidgetController::~TSkillsWidgetController()
{
    // The view may still read the list until it is gone.
    if (QQuickItem *pView = getWidgetQuickItem()) {
        pView->setProperty("widgetController", QVariant::fromValue<QObject *>(nullptr));
    }
    // Also fine when no storage was set: disconnecting an empty connection handle does nothing.
    disconnect(m_PremiumTimeConnection);
}

void TSkillsWidgetController::connectToGameSession(std::shared_ptr<game::IGameSession> pSession)
{
    // Drops the connection to the previous player data first, so that an old session cannot
    // trigger further updates.
    m_Connections.disconnectAll();
    m_pGameSession = std::move(pSession);
    if (m_pGameSession) {
        if (const auto pPlayerData = m_pGameSession->getPlayerData()) {
            m_Connections.addConnection(connect(pPlayerData.get(), &game::TPlayerData::playerDataChanged, this,
                                                &TSkillsWidgetController::onPlayerDataChanged));
        }
    }
    // Shows the new session's data at once rather than at its next change. With no session or no
    // player data the update returns early and the rows keep their text.
    onPlayerDataChanged();
}

void TSkillsWidgetController::setPremiumTimeStorage(std::shared_ptr<game::TPremiumTimeStorage> pStorage)
{
    // The old storage may live on elsewhere, so its connection is cut before the pointer is
    // replaced. Setting a storage does not update the rows itself; the next signal or tooltip
    // does.
    disconnect(m_PremiumTimeConnection);
    m_pPremiumTimeStorage = std::move(pStorage);
    if (m_pPremiumTimeStorage) {
        m_PremiumTimeConnection = connect(m_pPremiumTimeStorage.get(), &game::TPremiumTimeStorage::premiumTimeChanged,
                                          this, &TSkillsWidgetController::onPlayerDataChanged);
    }
}

void TSkillsWidgetController::setProgressBarVisible(int Kind, bool Visible)
{
    const auto found = m_EntriesByKind.find(Kind);
    if (found != m_EntriesByKind.end()) {
        found->second->setProgressBarShown(Visible);
    }
    // The options list the hidden kinds, so a kind that is absent counts as shown. This changes
    // the local copy and leaves m_pClientOptions alone.
    if (Visible) {
        m_Options.m_InvisibleProgressBars.erase(Kind);
    } else {
        m_Options.m_InvisibleProgressBars.insert(Kind);
    }
}

void TSkillsWidgetController::buildModel()
{
    // The model holds raw pointers, so it is emptied before the two containers that own the rows.
    m_SkillsModel.clear();
    m_EntriesByKind.clear();
    m_SpecialEntries.clear();
    for (const TRowDefinition &row : rowTable()) {
        QStringList captions;
        for (const QString &id : row.m_CaptionIds) {
            captions << qtTrId(id.toUtf8().constData());
        }
        // The translated captions are joined into one string of length variants, so the view can
        // fall back to a shorter one such as that of "experience_short".
        auto pEntry = std::make_shared<Entry>(row.m_Kind, shared::joinLengthVariants(captions), row.m_HasProgressBar,
                                              row.m_SeparatorType);
        // The view reads the rows but never owns them.
        QQmlEngine::setObjectOwnership(pEntry.get(), QQmlEngine::CppOwnership);
        m_SkillsModel.append(pEntry.get());
        // Value rows are found by kind later. The others share kinds with them or use 0, and would
        // overwrite entries in the map, so they go into a plain list.
        if (row.m_SeparatorType == Entry::NONE) {
            pEntry->setProgressBarShown(m_Options.m_InvisibleProgressBars.count(row.m_Kind) == 0);
            m_EntriesByKind[row.m_Kind] = pEntry;
        } else {
            m_SpecialEntries.push_back(pEntry);
        }
    }
    Q_EMIT skillsModelChanged();
}

void TSkillsWidgetController::onPlayerDataChanged()
{
    runDialogSlot("Updating the skills widget", [this] { updateEntries(); });
}

// Texts that depend on the current time, such as the experience per hour, would be stale if they
// were computed just at data changes, so a full update runs before a tooltip opens.
void TSkillsWidgetController::onBeforeTooltipShow()
{
    onPlayerDataChanged();
}

void TSkillsWidgetController::updateEntries()
{
    if (!m_pGameSession) {
        return;
    }
    const auto pPlayerData = m_pGameSession->getPlayerData();
    if (!pPlayerData) {
        return;
    }
    const auto pClock = m_pGameSession->getClockService();
    // Milliseconds, used for the experience rate; 0 without a clock.
    const qint64 now = pClock ? pClock->getMilliseconds().count() : 0;
    // The speed comes from the creature, not from the player data, so it is copied over before the
    // speed row reads it below. If the creature is gone, the last known speed stays.
    if (const auto pPlayer = m_pGameSession->getPlayerCreature().lock()) {
        pPlayerData->setSpeed(pPlayer->getSpeed());
    }
    for (const auto &[kind, pEntry] : m_EntriesByKind) {
        Q_UNUSED(kind)
        updateEntry(*pEntry, *pPlayerData, now);
    }
    // The remaining time of the store's experience boost, in seconds.
    const quint64 boostSeconds = pPlayerData->getTrainingValue();
    // Dividers, captions and the boost button are written here too; a plain divider simply gets an
    // empty tooltip and no button.
    for (const auto &pEntry : m_SpecialEntries) {
        QString tooltip;
        bool showButton = false;
        if (pEntry->getSeparatorType() == Entry::XP_BOOST_BUTTON) {
            // The server allows buying the boost; the store offers it only while none is running.
            showButton = pPlayerData->getPlayerFlag24() && boostSeconds == 0;
        } else if (pEntry->getSeparatorType() == Entry::CAPTION) {
            // Caught per row, so that one missing skill pair does not stop the update of the
            // remaining rows.
            try {
                tooltip = pairTooltip(pEntry->getKind(), *pPlayerData);
            } catch (const std::out_of_range &) {
                // Not yet sent by the server: no tooltip.
            }
        }
        pEntry->setTooltip(tooltip);
        pEntry->setShowButton(showButton);
    }
}

// Collects the values of one row in a local structure and writes them to the entry at the end.
// Kinds that no branch handles end up with the empty defaults.
void TSkillsWidgetController::updateEntry(TSkillsWidgetEntryData &Entry, game::TPlayerData &PlayerData, qint64 Now)
{
    // Ends the highlight of the previous update; the experience gain branch may set it again. If
    // the rate changes twice in a row, the flag drops and rises, which the view sees as two
    // changes.
    Entry.setChangeHighlight(false);
    TRowValues row;
    const int kind = Entry.getKind();
    try {
        switch (kind) {
        case KindExperience: {
            const quint64 experience = PlayerData.getExperience();
            row.m_Value = number(experience);
            // Computed in 64 bits: the experience of high levels lies far beyond 32.
            const qint64 nextLevel = shared::experienceForLevel(quint16(std::min<int>(PlayerData.getLevel() + 1, 0xffff)));
            // The subtraction is unsigned, so it is done only when the next level lies above the
            // current experience; otherwise it would wrap to a huge number. At or past the next
            // level, 0 is needed.
            const quint64 needed =
                nextLevel > 0 && quint64(nextLevel) > experience ? quint64(nextLevel) - experience : 0;
            const quint64 perMinute = m_pGameSession->getExperienceCalculator()
                                          ? m_pGameSession->getExperienceCalculator()->getExperiencePerMinute(Now)
                                          : 0;
            // With 45000 points needed and 500 per minute, the tooltip shows 30000 per hour and 90
            // minutes left. The time is rounded down, and a rate of 0 skips the division and
            // selects the tooltip without a time.
            const quint64 perHour = perMinute * 60;
            const quint64 minutesLeft = perMinute == 0 ? 0 : needed / perMinute;
            row.m_Tooltip = perHour != 0 ? qtTrId("exp_to_levelup_progress_tooltip")
                                               .arg(number(needed), number(perHour),
                                                    shared::formatHoursAndMinutes(clampToInt(qint64(
                                                        std::min<quint64>(minutesLeft, std::numeric_limits<int>::max())))))
                                         : qtTrId("exp_to_levelup_tooltip").arg(number(needed));
            break;
        }
        case KindLevel: {
            const int percent = PlayerData.getLevelPercent();
            row.m_Value = number(qint64(PlayerData.getLevel()));
            // The bar shows the progress made, the tooltip what remains: at 35 percent the bar is
            // at 0.35 and the tooltip says 65.
            row.m_BarValue = fraction(percent, 100);
            row.m_Tooltip = qtTrId("skill_progress_tooltip").arg(100 - percent);
            break;
        }
        case KindExperienceGain: {
            const auto c = PlayerData.getExperienceGainComponents();
            // The first four components add up and the fifth multiplies the sum: 1, 0, 0 and 0.5
            // with a factor of 1.5 give 2.25, shown as 225%. The added half rounds to whole
            // percent.
            const int percent = static_cast<int>((c[0] + c[1] + c[2] + c[3]) * c[4] * 100 + 0.5);
            row.m_Value = QStringLiteral("%1%").arg(percent);
            row.m_Color = valueColor(percent, 100);
            row.m_Tooltip = experienceGainTooltip(PlayerData, percent);
            // The last percentage starts at 100, so a first value of 100 is not highlighted while
            // a first value of 150 is.
            if (percent != m_LastExperienceGainPercent) {
                Entry.setChangeHighlight(true);
                m_LastExperienceGainPercent = percent;
            }
            break;
        }
        case KindHitPoints:
        case KindMana: {
            const bool hitPoints = kind == KindHitPoints;
            const qint64 current = hitPoints ? PlayerData.getHealth() : PlayerData.getMana();
            const qint64 maximum = hitPoints ? PlayerData.getMaxHealth() : PlayerData.getMaxMana();
            row.m_Value = number(current);
            row.m_Tooltip = qtTrId("x_of_y_foos_left_tooltips")
                                .arg(number(current), number(maximum), qtTrId(hitPoints ? "hit_points" : "mana"));
            break;
        }
        case KindSpeed: {
            const auto [current, base] = PlayerData.getSpeeds();
            row.m_Value = number(qint64(current));
            // Empty when current and base speed are equal, so an unmodified speed has no tooltip.
            row.m_Tooltip = bonusText(current, base);
            row.m_Color = valueColor(current, base);
            break;
        }
        case KindCapacity: {
            // Capacities come in hundredths.
            const qint64 free = PlayerData.getFreeCapacity() / 100;
            // The division drops the fraction: 12345 hundredths show as 123.
            row.m_Value = number(free);
            row.m_Tooltip = qtTrId("x_of_y_foos_left_tooltips")
                                .arg(number(free), number(qint64(PlayerData.getMaxCapacity() / 100)), qtTrId("capacity"));
            break;
        }
        case KindFood: {
            // Capped before the conversion to signed, since a larger unsigned value would turn
            // negative and read as hungry.
            const qint64 seconds = qint64(std::min<quint64>(PlayerData.getFoodTime(), std::numeric_limits<qint64>::max()));
            row.m_Value = shared::formatSecondsAsClockTime(seconds);
            row.m_Tooltip = seconds <= 0 ? qtTrId("food_hungry_tooltip")
                                         : qtTrId("food_tooltip").arg(shared::formatMinutesAndSeconds(seconds));
            break;
        }
        case KindSoulPoints:
            row.m_Value = number(qint64(PlayerData.getSoulPoints()));
            break;
        case KindStamina: {
            const quint32 minutes = PlayerData.getStamina();
            const int shown = clampToInt(minutes);
            row.m_BarValue = fraction(minutes, StaminaFull);
            row.m_Value = shared::formatMinutesAsClockTime(shown);
            // The limits belong to the lower range: 2401 minutes earn the bonus text, 2400 the
            // normal one, 840 the malus one, and 0 its own text and colour. The malus range keeps
            // the default bar colour.
            if (minutes > StaminaPremiumThreshold) {
                row.m_Tooltip = qtTrId("stamina_left_premium_tooltip").arg(shared::formatHoursAndMinutes(shown));
                row.m_BarColor = StaminaPremiumBarColor;
            } else if (minutes > StaminaMalusThreshold) {
                row.m_Tooltip = qtTrId("stamina_left_tooltip").arg(shared::formatHoursAndMinutes(shown));
                row.m_BarColor = StaminaNormalBarColor;
            } else if (minutes > 0) {
                row.m_Tooltip = qtTrId("stamina_left_malus_tooltip").arg(shared::formatHoursAndMinutes(shown));
            } else {
                row.m_Tooltip = qtTrId("no_stamina_left_tooltip");
                row.m_BarColor = NoStaminaBarColor;
            }
            break;
        }
        case KindOfflineTraining: {
            const int minutes = clampToInt(PlayerData.getOfflineTrainingTime());
            row.m_BarValue = fraction(minutes, OfflineTrainingFull);
            row.m_Value = shared::formatMinutesAsClockTime(minutes);
            row.m_Tooltip = qtTrId("offline_training_left_tooltip").arg(shared::formatHoursAndMinutes(minutes));
            break;
        }
        default:
            // Ranges of kinds are tested here because they share one treatment. getSkill may throw
            // std::out_of_range for a skill it does not have, which the handler below turns into
            // an empty row.
            if (kind == KindMagicLevel || (kind >= KindFirstFightingSkill && kind <= KindLastFightingSkill)) {
                const game::TPlayerData::SkillValue skill = PlayerData.getSkill(kind);
                row.m_Value = number(qint64(skill.m_Value));
                row.m_BarValue = fraction(skill.m_ProgressPercent, 100);
                // Without a bonus or malus the tooltip is just the remaining progress; otherwise
                // the line from bonusText stands above it.
                row.m_Tooltip = withBonusText(bonusText(skill.m_Value, skill.m_BaseValue),
                                              qtTrId("skill_progress_tooltip").arg(100 - int(skill.m_ProgressPercent)));
                if (kind != KindMagicLevel) {
                    row.m_BarColor = SkillBarColor;
                }
                row.m_Color = valueColor(skill.m_Value, skill.m_BaseValue);
            } else if (kind >= KindFirstSpecialSkill && kind <= KindLastSpecialSkill) {
                // These rows have no bar. Their tooltip covers both skills of the pair, so if the
                // partner is missing the whole row falls back to the defaults, even though its own
                // value is known.
                const game::TPlayerData::SkillValue skill = PlayerData.getSkill(kind);
                const QString percent = QStringLiteral("%");
                row.m_Tooltip =
                    withBonusText(bonusText(skill.m_Value, skill.m_BaseValue, percent), pairTooltip(kind, PlayerData));
                row.m_Value = number(qint64(skill.m_Value)) + percent;
                row.m_Color = valueColor(skill.m_Value, skill.m_BaseValue);
            }
            break;
        }
    } catch (const std::out_of_range &) {
        // A skill the server has not sent yet reads as not yet known.
        row = TRowValues();
    }
    // Written on success and failure alike, so texts of an earlier update do not linger in a row
    // whose data is missing now. The setters stay silent for unchanged values.
    Entry.setValueString(row.m_Value);
    Entry.setValueStringColor(row.m_Color);
    Entry.setProgressBarValue(row.m_BarValue);
    Entry.setTooltip(row.m_Tooltip);
    Entry.setProgressBarColor(row.m_BarColor);
}

// Builds one line per source that applies, below a first line with the total and the base rate.
// Percent is passed in so that the total matches the one shown in the row; the single parts are
// rounded on their own.
QString TSkillsWidgetController::experienceGainTooltip(const game::TPlayerData &PlayerData, int Percent) const
{
    const auto c = PlayerData.getExperienceGainComponents();
    QStringList lines{qtTrId("xp_gain_default_tooltip").arg(Percent).arg(percentOf(c[0]))};
    if (c[2] > 0) {
        lines << qtTrId("xp_gain_lowlevel_tooltip").arg(percentOf(c[2]));
    }
    // The remaining time of the store's experience boost, in seconds.
    const quint64 boostSeconds = PlayerData.getTrainingValue();
    if (boostSeconds > 0) {
        // Time left while the boost contributes nothing means that it is paused, so no remaining
        // time is given.
        if (c[3] == 0) {
            lines << qtTrId("xp_gain_storeboost_paused_tooltip").arg(percentOf(c[3]));
        } else {
            // Rounds up, so a running boost does not show zero minutes: 1 to 60 seconds give 1,
            // and 61 give 2.
            const quint64 minutes = (boostSeconds + 59) / 60;
            lines << qtTrId("xp_gain_storeboost_running_tooltip")
                         .arg(percentOf(c[3]),
                              shared::formatMinutesAsClockTime(clampToInt(qint64(std::min<quint64>(
                                  minutes, std::numeric_limits<int>::max())))));
        }
    }
    if (c[1] > 0) {
        lines << qtTrId("xp_gain_voucher_tooltip").arg(percentOf(c[1]));
    }
    // A factor of exactly 1 is neither bonus nor malus and adds no line.
    if (c[4] > 1) {
        // The bonus lasts while stamina stays above the premium threshold; only premium players
        // have it, so nobody else is shown a time (let alone a negative one).
        const bool premium = m_pPremiumTimeStorage && m_pPremiumTimeStorage->isPremium();
        // Stamina is widened to a signed type before the subtraction, so a value below the
        // threshold becomes negative and is cut to 0 instead of wrapping. 2500 minutes leave 100
        // minutes of bonus.
        const qint64 bonusMinutes =
            premium ? std::max<qint64>(qint64(PlayerData.getStamina()) - StaminaPremiumThreshold, 0) : 0;
        lines << qtTrId("xp_gain_hunting_bonus_tooltip")
                     .arg(QString::number(c[4], 'g', 2), shared::formatMinutesAsClockTime(clampToInt(bonusMinutes)));
    } else if (c[4] < 1) {
        lines << qtTrId("xp_gain_hunting_malus_tooltip").arg(QString::number(c[4], 'g', 2));
    }
    return lines.join(QLatin1Char('\n'));
}

void TSkillsWidgetController::onRightButtonClicked()
{
    runDialogSlot("Opening the skills widget's menu", [this] {
        const auto pMenu = instances::ContextMenu;
        if (!pMenu) {
            return;
        }
        // The menu instance is shared, so entries left by an earlier use are removed before it is
        // filled.
        pMenu->clearEntries();
        // The session is looked up when the entry is clicked, not when the menu opens, so a
        // session that has ended in between is handled. Passing this as context ends the
        // connection with the controller.
        connect(pMenu->addEntry(qtTrId("rest_exp_counter")), &TContextMenuEntryItem::triggered, this, [this] {
            if (m_pGameSession && m_pGameSession->getExperienceCalculator()) {
                m_pGameSession->getExperienceCalculator()->clearSamples();
            }
        });
        pMenu->addSeparator();
        std::vector<int> barKinds;
        bool allShown = true;
        for (const TRowDefinition &row : rowTable()) {
            if (row.m_SeparatorType != Entry::NONE || !row.m_HasProgressBar) {
                continue;
            }
            // at finds an entry here because buildModel created one for each row of type NONE from
            // the same table.
            const bool shown = m_EntriesByKind.at(row.m_Kind)->isProgressBarShown();
            allShown = allShown && shown;
            barKinds.push_back(row.m_Kind);
            TContextMenuEntryItem *pItem = pMenu->addEntry(qtTrId(row.m_CaptionIds.front().toUtf8().constData()));
            pItem->setCheckable(true);
            // Set before toggled is connected, so that filling the menu does not count as a choice
            // of the player.
            pItem->setChecked(shown);
            connect(pItem, &TContextMenuEntryItem::toggled, this,
                    [this, kind = row.m_Kind](bool Checked) { setProgressBarVisible(kind, Checked); });
        }
        pMenu->addSeparator();
        TContextMenuEntryItem *pAll = pMenu->addEntry(qtTrId("show_all_skill_bars"));
        pAll->setCheckable(true);
        pAll->setChecked(allShown);
        // barKinds is captured by copy because the local vector is gone by the time the player
        // clicks. The entry starts checked only if no bar is hidden.
        connect(pAll, &TContextMenuEntryItem::toggled, this, [this, barKinds](bool Checked) {
            for (int kind : barKinds) {
                setProgressBarVisible(kind, Checked);
            }
        });
        pMenu->showContextMenu();
    });
}

void TSkillsWidgetController::onStoreXpBoostButtonClicked()
{
    runDialogSlot("Opening the store at the experience boost", [this] {
        if (m_pGameSession) {
            // Without a session or a store handler the click has no effect.
            if (const auto pHandler = m_pGameSession->getStoreProtocolMessageHandler()) {
                pHandler->openStore(store::EServiceType(StoreServiceExperienceBoost));
            }
        }
    });
}

void TSkillsWidgetController::onSkillsWidgetOptionsChanged()
{
    // Replaces the whole local copy, including the hidden bars, so the rows have to be matched to
    // it again below.
    if (m_pClientOptions) {
        m_Options = m_pClientOptions->getSkillsWidgetOptions();
    }
    setStoredContentHeight(m_Options.m_ContentHeight);
    // A kind missing from the hidden set gets its bar back. Rows without a bar are skipped, as the
    // setting has no visible effect on them.
    for (const auto &[kind, pEntry] : m_EntriesByKind) {
        if (pEntry->hasProgressBar()) {
            pEntry->setProgressBarShown(m_Options.m_InvisibleProgressBars.count(kind) == 0);
        }
    }
}

} // namespace velmo::gamewindow
