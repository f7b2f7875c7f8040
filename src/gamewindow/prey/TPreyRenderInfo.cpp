/*
 * Turns one TPreyData into values QML can bind to, and the view's clicks into signals. Most
 * getters compute from m_pPreyData on each read, and the constructor relays the data's change
 * signals so that views read again. Only the wrapped pictures and the list entries are stored, so
 * their changes go through handlers that rebuild them before announcing. Rerolls leave as requests
 * for the owner to confirm, while choosing a monster and unlocking are published directly as game
 * actions.
 */
#include "TPreyRenderInfo.h"
#include <stdexcept>
#include "appearances/TAppearanceInstance.h"
#include "gamewindow/prey/TListRerollEntryInfo.h"
#include "input/actions/TGameActionOpenStoreWithServiceType.h"
#include "input/actions/TGameActionSelectPreyMonsterFromList.h"
#include "prey/TPreyData.h"
#include "shared/TimeTexts.h"

namespace velmo::gamewindow {
namespace {

// Seconds, whereas the next constant counts minutes, because the prey data delivers the two times
// in different units.
constexpr qint64 FullTimeLeftSeconds = 7200;
// Being a double, it makes the division by it fractional: 300 minutes left give 0.25.
constexpr double FullFreeListRerollMinutes = 1200;
constexpr int PermanentUnlockServiceType = 7;
constexpr int PremiumUnlockServiceType = 2;

// The two text members hold translation ids, not finished texts. QT_TRID_NOOP only marks them for
// the translation tools, and the getters translate them with qtTrId.
struct TBonusTexts
{
    const char *m_ImageName;
    const char *m_TypeText;
    const char *m_Description;
};

/// By bonus type; a type the client does not know shows the texts of no bonus and no picture.
TBonusTexts bonusTexts(int BonusType)
{
    switch (BonusType) {
    case prey::BONUS_DAMAGE_BOOST:
        return {"damage-boost", QT_TRID_NOOP("prey_bonus_type_damage_boost"),
                QT_TRID_NOOP("prey_bonus_description_damage_boost")};
    case prey::BONUS_DAMAGE_REDUCTION:
        return {"damage-reduction", QT_TRID_NOOP("prey_bonus_type_damage_reduction"),
                QT_TRID_NOOP("prey_bonus_description_damage_reduction")};
    case prey::BONUS_IMPROVED_XP:
        return {"improved-xp", QT_TRID_NOOP("prey_bonus_type_bonus_xp"),
                QT_TRID_NOOP("prey_bonus_description_bonus_xp")};
    case prey::BONUS_IMPROVED_LOOT:
        return {"improved-loot", QT_TRID_NOOP("prey_bonus_type_improved_loot"),
                QT_TRID_NOOP("prey_bonus_description_improved_loot")};
    case prey::BONUS_NONE:
        return {"none", QT_TRID_NOOP("prey_bonus_type_name_none"), QT_TRID_NOOP("prey_bonus_description_name_none")};
    default:
        // The null image name makes the icon getters return an empty path, whereas BONUS_NONE has
        // a picture of its own.
        return {nullptr, QT_TRID_NOOP("prey_bonus_type_name_none"), QT_TRID_NOOP("prey_bonus_description_name_none")};
    }
}

// Captures the sprite the instance shows at the moment of the call, so callers wrap again whenever
// a picture changes. A monster without an instance gives null, which the views receive as an empty
// value.
std::shared_ptr<appearances::TAppearanceInstanceSpriteInfoWrapper>
wrapCurrentSprite(const std::shared_ptr<appearances::TAppearanceInstance> &pInstance)
{
    if (!pInstance) {
        return nullptr;
    }
    return std::make_shared<appearances::TAppearanceInstanceSpriteInfoWrapper>(pInstance->getCurrentSpriteInfo());
}

} // namespace

TPreyRenderInfo::TPreyRenderInfo(std::shared_ptr<prey::TPreyData> pPreyData) : m_pPreyData(std::move(pPreyData))
{
    // Has to precede the connects, which use the raw pointer.
    if (!m_pPreyData) {
        throw std::invalid_argument("PreyRenderInfo created without PreyData");
    }
    using Data = prey::TPreyData;
    const Data *pData = m_pPreyData.get();
    // Values read directly from the data need no handler: signal is connected to signal. The
    // monster and list signals further down go to slots, since the stored copies must be renewed
    // first.
    m_Connections.addConnection(connect(pData, &Data::stateChanged, this, &TPreyRenderInfo::stateChanged));
    m_Connections.addConnection(connect(pData, &Data::unlockOptionChanged, this, &TPreyRenderInfo::unlockOptionChanged));
    m_Connections.addConnection(connect(pData, &Data::timeLeftChanged, this, &TPreyRenderInfo::timeLeftChanged));
    m_Connections.addConnection(connect(pData, &Data::timeUntilFreeListRerollChanged, this,
                                        &TPreyRenderInfo::timeUntilFreeListRerollChanged));
    m_Connections.addConnection(connect(pData, &Data::bonusChanged, this, &TPreyRenderInfo::bonusChanged));
    m_Connections.addConnection(
        connect(pData, &Data::monsterInformationChanged, this, &TPreyRenderInfo::onMonsterInformationChanged));
    m_Connections.addConnection(connect(pData, &Data::monsterListChanged, this, &TPreyRenderInfo::onMonsterListChanged));
    m_Connections.addConnection(connect(pData, &Data::monsterIconChanged, this, &TPreyRenderInfo::onMonsterIconChanged));
    m_Connections.addConnection(
        connect(pData, &Data::monsterIconInListChanged, this, &TPreyRenderInfo::onMonsterIconInListChanged));
    // Fetches the first picture, as the data signals only a later change.
    onMonsterInformationChanged();
}

TPreyRenderInfo::~TPreyRenderInfo()
{
    // Stops the data's signals before the entries go. The entries have no parent, so they are
    // deleted here.
    m_Connections.disconnectAll();
    qDeleteAll(m_ListRerollData);
}

uint TPreyRenderInfo::preyId() const
{
    return m_pPreyData->getPreyId();
}

bool TPreyRenderInfo::isLocked() const
{
    return m_pPreyData->getState() == prey::STATE_LOCKED;
}

bool TPreyRenderInfo::isInactive() const
{
    const int state = m_pPreyData->getState();
    return state == prey::STATE_INACTIVE || state == prey::STATE_SELECTION;
}

bool TPreyRenderInfo::isActive() const
{
    return m_pPreyData->getState() == prey::STATE_ACTIVE;
}

bool TPreyRenderInfo::isSelecting() const
{
    const int state = m_pPreyData->getState();
    // STATE_SELECTION counts as both selecting and inactive. STATE_SELECTION_CHANGE_MONSTER counts
    // as selecting only, and is neither inactive nor active.
    return state == prey::STATE_SELECTION || state == prey::STATE_SELECTION_CHANGE_MONSTER;
}

TPreyRenderInfo::EQmlPreyUnlockOption TPreyRenderInfo::unlockOption() const
{
    switch (m_pPreyData->getUnlockOption()) {
    case prey::UNLOCK_OPTION_PREMIUM_OR_STORE:
        return UNLOCK_OPTION_PREMIUM_OR_STORE;
    case prey::UNLOCK_OPTION_STORE:
        return UNLOCK_OPTION_STORE;
    // Any value not listed above is shown as no option.
    default:
        return UNLOCK_OPTION_NONE;
    }
}

QString TPreyRenderInfo::timeLeft() const
{
    const qint64 seconds = m_pPreyData->getTimeLeft();
    // No time left gives an empty text, 59 seconds the less-than-a-minute text, and from 60
    // seconds on the clock form is used.
    if (seconds <= 0) {
        return QString();
    }
    if (seconds < 60) {
        return qtTrId("time_less_than_one_minute");
    }
    return shared::formatSecondsAsClockTime(seconds);
}

double TPreyRenderInfo::timeLeftProgress() const
{
    // The cast avoids an integer division, which would give 0 until the bar is full: 1800 seconds
    // give 0.25.
    return static_cast<double>(m_pPreyData->getTimeLeft()) / FullTimeLeftSeconds;
}

QString TPreyRenderInfo::bonusIcon() const
{
    const char *name = bonusTexts(m_pPreyData->getBonusType()).m_ImageName;
    return name ? QStringLiteral("/images/prey-bonus-%1.png").arg(QLatin1String(name)) : QString();
}

QString TPreyRenderInfo::bonusIconSmall() const
{
    const char *name = bonusTexts(m_pPreyData->getBonusType()).m_ImageName;
    return name ? QStringLiteral("/images/prey-bonus-%1-small.png").arg(QLatin1String(name)) : QString();
}

QString TPreyRenderInfo::bonusValueText() const
{
    if (m_pPreyData->getBonusType() == prey::BONUS_NONE) {
        return QStringLiteral("+??%");
    }
    // A value of 25 gives "+25%". The last percent sign has no digit after it, so arg leaves it
    // alone.
    return QStringLiteral("+%1%").arg(m_pPreyData->getBonusValue());
}

uint TPreyRenderInfo::bonusGrade() const
{
    return m_pPreyData->getBonusGrade();
}

QString TPreyRenderInfo::bonusGradeText() const
{
    QString stars;
    // Writes one star per possible grade, filled up to the current one: grade 3 gives three filled
    // and seven outlined stars. A grade above the maximum still gives ten.
    for (uint position = 0; position < maximumBonusGrade(); ++position) {
        stars += position < bonusGrade() ? QChar(0x2605) : QChar(0x2606);
    }
    return stars;
}

QString TPreyRenderInfo::bonusTypeText() const
{
    return qtTrId(bonusTexts(m_pPreyData->getBonusType()).m_TypeText);
}

QString TPreyRenderInfo::preyDescription() const
{
    const int bonusType = m_pPreyData->getBonusType();
    const QString description = qtTrId(bonusTexts(bonusType).m_Description);
    // Relies on the order of the enum: real bonuses lie from BONUS_DAMAGE_BOOST up to just before
    // BONUS_NONE. Only their descriptions are given the value, since arg on a text without a
    // placeholder makes Qt print a warning.
    const bool hasBonus = bonusType >= prey::BONUS_DAMAGE_BOOST && bonusType < prey::BONUS_NONE;
    return hasBonus ? description.arg(m_pPreyData->getBonusValue()) : description;
}

QString TPreyRenderInfo::monsterName() const
{
    return m_pPreyData->getMonsterInformation().m_Name;
}

QVariant TPreyRenderInfo::monsterIcon() const
{
    return m_pMonsterIcon ? QVariant::fromValue(m_pMonsterIcon) : QVariant();
}

bool TPreyRenderInfo::hasFreeListReroll() const
{
    // Zero minutes means that the free reroll is available now.
    return m_pPreyData->getTimeUntilFreeListReroll() == 0;
}

QString TPreyRenderInfo::timeToFreeListReroll() const
{
    const quint32 minutes = m_pPreyData->getTimeUntilFreeListReroll();
    if (minutes == 0) {
        return shared::joinLengthVariants({qtTrId("prey_list_reroll_is_free"), qtTrId("prey_list_reroll_is_free_short")});
    }
    // The data counts whole minutes, so a value of 1 is shown as less than a minute. A value of 90
    // becomes 5400 seconds in the clock form below.
    if (minutes == 1) {
        return shared::joinLengthVariants(
            {qtTrId("time_less_than_one_minute"), qtTrId("time_less_than_one_minute_short")});
    }
    // Widened before multiplying, so that a large count cannot wrap in 32 bits.
    return shared::formatSecondsAsClockTime(static_cast<qint64>(minutes) * 60);
}

double TPreyRenderInfo::timeToFreeListRerollProgress() const
{
    return m_pPreyData->getTimeUntilFreeListReroll() / FullFreeListRerollMinutes;
}

void TPreyRenderInfo::rerollPreyBonusClicked()
{
    // Publishes no action itself; the receiver of the request decides whether to ask the player.
    Q_EMIT requestBonusReroll(m_pPreyData->getPreyId());
}

void TPreyRenderInfo::listRerollClicked()
{
    Q_EMIT requestListReroll(m_pPreyData->getPreyId());
}

void TPreyRenderInfo::confirmListRerollClicked(int Index)
{
    // An index the list does not have would choose another monster than the one shown.
    if (Index < 0 || static_cast<std::size_t>(Index) >= m_pPreyData->monsterList().size()) {
        return;
    }
    Q_EMIT publishGameAction(std::make_shared<input::TGameActionSelectPreyMonsterFromList>(
        m_pPreyData->getPreyId(), static_cast<prey::TPreyMonsterListIndex>(Index)));
}

void TPreyRenderInfo::unlockPermanentlyClicked()
{
    Q_EMIT publishGameAction(std::make_shared<input::TGameActionOpenStoreWithServiceType>(PermanentUnlockServiceType));
}

void TPreyRenderInfo::unlockWithPermiumClicked()
{
    Q_EMIT publishGameAction(std::make_shared<input::TGameActionOpenStoreWithServiceType>(PremiumUnlockServiceType));
}

void TPreyRenderInfo::onMonsterInformationChanged()
{
    // The picture is renewed before the signal, which stands for both name and picture.
    m_pMonsterIcon = wrapCurrentSprite(m_pPreyData->getMonsterInformation().m_pAppearanceInstance);
    Q_EMIT monsterChanged();
}

void TPreyRenderInfo::onMonsterIconChanged()
{
    const auto &pInstance = m_pPreyData->getMonsterInformation().m_pAppearanceInstance;
    // Without an instance there is nothing to wrap, so the present picture stays and nothing is
    // announced.
    if (pInstance) {
        m_pMonsterIcon = wrapCurrentSprite(pInstance);
        Q_EMIT monsterChanged();
    }
}

void TPreyRenderInfo::clearListRerollData()
{
    // The copy keeps the pointers for deletion after the member is emptied.
    const QList<QObject *> oldEntries = m_ListRerollData;
    m_ListRerollData.clear();
    Q_EMIT listRerollDataChanged();
    qDeleteAll(oldEntries);
}

void TPreyRenderInfo::onMonsterListChanged()
{
    // Views are told twice: first of the empty list, before the old entries are deleted, then of
    // the filled one.
    clearListRerollData();
    for (const prey::TPreyMonsterInfo &monster : m_pPreyData->monsterList()) {
        m_ListRerollData.append(new TListRerollEntryInfo(monster.m_Name, wrapCurrentSprite(monster.m_pAppearanceInstance)));
    }
    Q_EMIT listRerollDataChanged();
}

void TPreyRenderInfo::onMonsterIconInListChanged(prey::TPreyMonsterListIndex Index)
{
    const std::vector<prey::TPreyMonsterInfo> monsters = m_pPreyData->monsterList();
    // Both lists are checked because they can differ in length: the entries here stay empty until
    // the first monsterListChanged, even if the data already has monsters.
    if (Index >= m_ListRerollData.size() || Index >= monsters.size()) {
        return;
    }
    // The cast holds because onMonsterListChanged alone fills this list. Updating the entry in
    // place keeps the list objects, so the view need not rebuild its rows for a new picture.
    static_cast<TListRerollEntryInfo *>(m_ListRerollData.at(Index))
        ->setMonsterIcon(wrapCurrentSprite(monsters[Index].m_pAppearanceInstance));
}

} // namespace velmo::gamewindow
