/*
 * Gives QML the name and picture of one offered monster. The name is fixed at construction; a new
 * picture replaces the old one and is announced.
 */
#include "TListRerollEntryInfo.h"

namespace velmo::gamewindow {

TListRerollEntryInfo::TListRerollEntryInfo(QString MonsterName,
                                           std::shared_ptr<appearances::TAppearanceInstanceSpriteInfoWrapper> pMonsterIcon)
    : m_MonsterName(std::move(MonsterName)), m_pMonsterIcon(std::move(pMonsterIcon))
{
}

TListRerollEntryInfo::~TListRerollEntryInfo() = default;

QVariant TListRerollEntryInfo::monsterIcon() const
{
    // A missing picture becomes an invalid QVariant rather than a wrapped null pointer.
    return m_pMonsterIcon ? QVariant::fromValue(m_pMonsterIcon) : QVariant();
}

void TListRerollEntryInfo::setMonsterIcon(std::shared_ptr<appearances::TAppearanceInstanceSpriteInfoWrapper> pMonsterIcon)
{
    m_pMonsterIcon = std::move(pMonsterIcon);
    Q_EMIT monsterIconChanged();
}

} // namespace velmo::gamewindow
