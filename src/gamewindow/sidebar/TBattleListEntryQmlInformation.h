#pragma once
#include <memory>
#include <QColor>
#include <QObject>
#include <QStringList>
#include <QVariant>
#include "creatures/TBattleListEntry.h"
namespace velmo::appearances { class TAppearanceInstanceSpriteInfoWrapper; }
namespace velmo::gamewindow {

/// One row of the battle list as its view reads it. The controller keeps the object for as
/// long as the row exists and refills it every frame; only a real change is announced.
class TBattleListEntryQmlInformation : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString creatureName READ creatureName NOTIFY valuesChanged)
    Q_PROPERTY(uint creatureID READ creatureID NOTIFY valuesChanged)
    Q_PROPERTY(QVariant creatureIcon READ creatureIcon NOTIFY valuesChanged)
    Q_PROPERTY(QColor creatureNameColor READ creatureNameColor NOTIFY valuesChanged)
    Q_PROPERTY(double healthProgressbarPercent READ healthProgressbarPercent NOTIFY valuesChanged)
    Q_PROPERTY(QColor healthProgressbarColor READ healthProgressbarColor NOTIFY valuesChanged)
    Q_PROPERTY(QStringList frameColorsOuterToInner READ frameColorsOuterToInner NOTIFY valuesChanged)
    Q_PROPERTY(QStringList statusIcons READ statusIcons NOTIFY valuesChanged)
    Q_PROPERTY(int tutorialMarkerID READ tutorialMarkerID NOTIFY valuesChanged)
public:
    TBattleListEntryQmlInformation();
    ~TBattleListEntryQmlInformation() override;

    /// Takes the entry and announces it when it differs from the one held.
    void setEntry(const creatures::TBattleListEntry &Entry);
    /// 0 is no marker; announced when it differs.
    void setTutorialMarkerId(int MarkerId);
    const creatures::TBattleListEntry &getEntry() const { return m_Entry; }

    QString creatureName() const { return m_Entry.m_Name; }
    uint creatureID() const { return m_Entry.m_CreatureId; }
    QVariant creatureIcon() const;
    QColor creatureNameColor() const;
    double healthProgressbarPercent() const { return m_Entry.m_HealthFraction; }
    QColor healthProgressbarColor() const;
    QStringList frameColorsOuterToInner() const;
    /// Summon, riskiness, guild, party and skull, in this order; empty where there is no flag.
    QStringList statusIcons() const;
    int tutorialMarkerID() const { return m_TutorialMarkerId; }

Q_SIGNALS:
    void valuesChanged();

private:
    creatures::TBattleListEntry m_Entry;
    std::shared_ptr<appearances::TAppearanceInstanceSpriteInfoWrapper> m_pIcon;
    int m_TutorialMarkerId = 0;
};

} // namespace velmo::gamewindow
