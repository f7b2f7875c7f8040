#pragma once
#include <memory>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>
#include "appearances/TAppearanceInstanceSpriteInfoWrapper.h"
#include "input/actions/IGameAction.h"
#include "prey/PreyTypes.h"
#include "shared/RUrConnectionManager.h"
namespace velmo::prey { class TPreyData; }
namespace velmo::gamewindow {

/// One prey slot as the prey views show it: the slot's values as texts, picture paths, progress
/// fractions and flags, and the view's clicks as requests and game actions. The dialog and the
/// sidebar widget each keep their own three.
class TPreyRenderInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(uint preyId READ preyId CONSTANT)
    Q_PROPERTY(bool isLocked READ isLocked NOTIFY stateChanged)
    Q_PROPERTY(bool isInactive READ isInactive NOTIFY stateChanged)
    Q_PROPERTY(bool isActive READ isActive NOTIFY stateChanged)
    Q_PROPERTY(bool isSelecting READ isSelecting NOTIFY stateChanged)
    // The option changes also while the slot stays locked; every such change is announced.
    Q_PROPERTY(EQmlPreyUnlockOption unlockOption READ unlockOption NOTIFY unlockOptionChanged)
    Q_PROPERTY(QString timeLeft READ timeLeft NOTIFY timeLeftChanged)
    Q_PROPERTY(double timeLeftProgress READ timeLeftProgress NOTIFY timeLeftChanged)
    Q_PROPERTY(QString bonusIcon READ bonusIcon NOTIFY bonusChanged)
    Q_PROPERTY(QString bonusIconSmall READ bonusIconSmall NOTIFY bonusChanged)
    Q_PROPERTY(QString bonusValueText READ bonusValueText NOTIFY bonusChanged)
    Q_PROPERTY(uint bonusGrade READ bonusGrade NOTIFY bonusChanged)
    Q_PROPERTY(uint maximumBonusGrade READ maximumBonusGrade NOTIFY bonusChanged)
    Q_PROPERTY(QString bonusGradeText READ bonusGradeText NOTIFY bonusChanged)
    Q_PROPERTY(QString bonusTypeText READ bonusTypeText NOTIFY bonusChanged)
    Q_PROPERTY(QString preyDescription READ preyDescription NOTIFY bonusChanged)
    Q_PROPERTY(QString monsterName READ monsterName NOTIFY monsterChanged)
    Q_PROPERTY(QVariant monsterIcon READ monsterIcon NOTIFY monsterChanged)
    Q_PROPERTY(bool hasFreeListReroll READ hasFreeListReroll NOTIFY timeUntilFreeListRerollChanged)
    Q_PROPERTY(QString timeToFreeListReroll READ timeToFreeListReroll NOTIFY timeUntilFreeListRerollChanged)
    Q_PROPERTY(double timeToFreeListRerollProgress READ timeToFreeListRerollProgress
                   NOTIFY timeUntilFreeListRerollChanged)
    Q_PROPERTY(QList<QObject *> listRerollData READ listRerollData NOTIFY listRerollDataChanged)
public:
    enum EQmlPreyUnlockOption
    {
        UNLOCK_OPTION_PREMIUM_OR_STORE = prey::UNLOCK_OPTION_PREMIUM_OR_STORE,
        UNLOCK_OPTION_STORE = prey::UNLOCK_OPTION_STORE,
        UNLOCK_OPTION_NONE = prey::UNLOCK_OPTION_NONE,
    };
    Q_ENUM(EQmlPreyUnlockOption)

    /// Throws std::invalid_argument without prey data. The selection list stays empty until the
    /// slot's list next changes.
    explicit TPreyRenderInfo(std::shared_ptr<prey::TPreyData> pPreyData);
    ~TPreyRenderInfo() override;

    uint preyId() const;
    bool isLocked() const;
    /// Also while a slot without bonus offers its list.
    bool isInactive() const;
    bool isActive() const;
    bool isSelecting() const;
    EQmlPreyUnlockOption unlockOption() const;
    QString timeLeft() const;
    /// A full bar is two hours.
    double timeLeftProgress() const;
    QString bonusIcon() const;
    QString bonusIconSmall() const;
    QString bonusValueText() const;
    uint bonusGrade() const;
    uint maximumBonusGrade() const { return 10; }
    QString bonusGradeText() const;
    QString bonusTypeText() const;
    QString preyDescription() const;
    QString monsterName() const;
    QVariant monsterIcon() const;
    bool hasFreeListReroll() const;
    QString timeToFreeListReroll() const;
    /// A full bar is twenty hours.
    double timeToFreeListRerollProgress() const;
    QList<QObject *> listRerollData() const { return m_ListRerollData; }

public Q_SLOTS:
    void rerollPreyBonusClicked();
    void listRerollClicked();
    /// An index outside the offered list is ignored.
    void confirmListRerollClicked(int Index);
    void unlockPermanentlyClicked();
    void unlockWithPermiumClicked();

Q_SIGNALS:
    void stateChanged();
    void unlockOptionChanged();
    void timeLeftChanged();
    void timeUntilFreeListRerollChanged();
    void bonusChanged();
    void monsterChanged();
    void listRerollDataChanged();
    void publishGameAction(std::shared_ptr<velmo::input::IGameAction> pGameAction);
    void requestBonusReroll(velmo::prey::TPreyId PreyId);
    void requestListReroll(velmo::prey::TPreyId PreyId);

private Q_SLOTS:
    void onMonsterInformationChanged();
    void onMonsterListChanged();
    void onMonsterIconChanged();
    void onMonsterIconInListChanged(velmo::prey::TPreyMonsterListIndex Index);

private:
    /// Empties the list and announces it before the entries go, so no view reads a deleted one.
    void clearListRerollData();

    shared::RUrConnectionManager m_Connections;
    std::shared_ptr<prey::TPreyData> m_pPreyData;
    std::shared_ptr<appearances::TAppearanceInstanceSpriteInfoWrapper> m_pMonsterIcon;
    QList<QObject *> m_ListRerollData;
};

} // namespace velmo::gamewindow
