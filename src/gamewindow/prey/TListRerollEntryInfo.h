#pragma once
#include <memory>
#include <QObject>
#include <QString>
#include <QVariant>
#include "appearances/TAppearanceInstanceSpriteInfoWrapper.h"
namespace velmo::gamewindow {

/// One monster of a prey slot's selection list as the prey views show it.
class TListRerollEntryInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString monsterName READ monsterName CONSTANT)
    Q_PROPERTY(QVariant monsterIcon READ monsterIcon NOTIFY monsterIconChanged)
public:
    TListRerollEntryInfo(QString MonsterName, std::shared_ptr<appearances::TAppearanceInstanceSpriteInfoWrapper> pMonsterIcon);
    ~TListRerollEntryInfo() override;

    QString monsterName() const { return m_MonsterName; }
    /// Empty for a monster without a picture.
    QVariant monsterIcon() const;
    void setMonsterIcon(std::shared_ptr<appearances::TAppearanceInstanceSpriteInfoWrapper> pMonsterIcon);

Q_SIGNALS:
    void monsterIconChanged();

private:
    QString m_MonsterName;
    std::shared_ptr<appearances::TAppearanceInstanceSpriteInfoWrapper> m_pMonsterIcon;
};

} // namespace velmo::gamewindow
