#pragma once
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include "assetgenerator/TSyntheticAppearanceCatalogue.h"
#include "config/TBattleListWidgetOptions.h"
#include "config/TClientOptions.h"
#include "config/TSidebarWidgetsManagerOptions.h"
#include "config/TSkillsWidgetOptions.h"
#include "config/TVipWidgetOptions.h"
#include "support/TWire.h"
namespace velmo::clienttest {

/// What a player's last session left in the options: the VIP list, the battle list and the
/// skills open in the first sidebar, in this order, each ContentHeight high as he made them.
inline void storeTheListsOpen(config::TClientOptions &Options, int ContentHeight)
{
    config::TSidebarWidgetsManagerOptions layout;
    layout.m_OpenWidgetsOrderPerSidebar = {{config::WidgetTypeVip, config::WidgetTypeBattleList, config::WidgetTypeSkills}};
    Options.setSidebarWidgetsManagerOptions(layout);
    config::TVipWidgetOptions vip = Options.getVipWidgetOptions();
    vip.m_ContentHeight = ContentHeight;
    Options.setVipWidgetOptions(vip);
    config::TBattleListWidgetOptions battleList = Options.getBattleListWidgetOptions();
    battleList.m_ContentHeight = ContentHeight;
    Options.setBattleListWidgetOptions(battleList);
    config::TSkillsWidgetOptions skills = Options.getSkillsWidgetOptions();
    skills.m_ContentHeight = ContentHeight;
    Options.setSkillsWidgetOptions(skills);
}

/// A trader with three goods at 2 gold, 10 oz each.
inline QByteArray traderOffer()
{
    testsupport::TWire offer{122};
    offer.str("Trader").u16(3);
    for (const char *name : {"coin", "stone", "feather"}) {
        offer.u16(tools::TSyntheticAppearanceCatalogue::StackableObject).u8(1).str(name).u32(10).u32(2).u32(1);
    }
    return offer;
}

/// The player drags Widget's resize grip by Distance px (a multiple of 5), down when positive.
inline void dragTheGrip(QQuickWindow &Window, const QQuickItem *pWidget, int Distance)
{
    const auto *pGrip = pWidget->findChild<QQuickItem *>(QStringLiteral("resizeGrip"));
    QPoint at = pGrip->mapRectToScene(QRectF(0, 0, pGrip->width(), pGrip->height())).center().toPoint();
    QTest::mousePress(&Window, Qt::LeftButton, Qt::NoModifier, at);
    const int step = Distance > 0 ? 5 : -5;
    for (int moved = 0; moved != Distance; moved += step) {
        at.ry() += step;
        QTest::mouseMove(&Window, at);
    }
    QTest::mouseRelease(&Window, Qt::LeftButton, Qt::NoModifier, at);
}

} // namespace velmo::clienttest
