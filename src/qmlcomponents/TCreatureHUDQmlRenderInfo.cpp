/*
 * Turns a creature's render record into the values its HUD item in QML binds to. setRenderInfo
 * stores the new record and signals the differences from the old one; QML then calls the getters,
 * which compute fractions, colour and icon lists afresh from the stored record. Nothing derived is
 * cached, so each signal has to cover every record field its getter reads.
 */
#include "TCreatureHUDQmlRenderInfo.h"
#include <algorithm>
#include "shared/ColorHelpers.h"
#include "velmoshared/ClientColors.h"
#include "velmoshared/resourceshelper/ImageSources.h"

namespace velmo::worldmap {
namespace {

/// The server's percentages are not trusted to stay within 0 to 100.
double fractionOf(quint8 Percent)
{
    // A quint8 can hold up to 255, so 45 gives 0.45 while 150 would give 1.5 and is cut to 1.0.
    return std::clamp(Percent / 100.0, 0.0, 1.0);
}

} // namespace

TCreatureHUDQmlRenderInfo::TCreatureHUDQmlRenderInfo(QObject *pParent) : QObject(pParent) {}

TCreatureHUDQmlRenderInfo::~TCreatureHUDQmlRenderInfo() = default;

double TCreatureHUDQmlRenderInfo::healthPercent() const
{
    return fractionOf(m_Info.m_HealthPercent);
}

double TCreatureHUDQmlRenderInfo::manaPercent() const
{
    return fractionOf(m_Info.m_ManaPercent);
}

QColor TCreatureHUDQmlRenderInfo::healthColor() const
{
    QColor base = shared::colors::CreatureHud;
    if (!m_Info.m_Covered) {
        // With the health bar off the band is asked for at full health, so the colour stops
        // following the creature's real health.
        base = shared::healthBarColor(m_Info.m_ShowHealthBar ? float(healthPercent()) : 1.0F);
    }
    const int light = m_Info.m_LightLevel;
    // Multiplying before dividing matters in integer arithmetic: red 200 at light 128 gives 25600
    // / 255 = 100, whereas 128 / 255 first would give 0. Alpha stays at 255, so darkness never
    // makes the HUD transparent.
    return QColor::fromRgb(base.red() * light / 255, base.green() * light / 255, base.blue() * light / 255, 255);
}

QStringList TCreatureHUDQmlRenderInfo::horizontalCreatureIcons() const
{
    const auto &icons = m_Info.m_Icons;
    // A speech icon replaces the whole row, so party, skull and summon are not even looked up.
    if (icons[TCreatureHUDRenderInfo::Speech] != 0) {
        return {shared::imageSourceForSpeechFlag(icons[TCreatureHUDRenderInfo::Speech])};
    }
    QStringList result;
    for (const QString &source : {shared::imageSourceForPartyFlag(icons[TCreatureHUDRenderInfo::PartyFlag]),
                                  shared::imageSourceForPlayerKillerFlag(icons[TCreatureHUDRenderInfo::Skull]),
                                  shared::imageSourceForSummonFlag(icons[TCreatureHUDRenderInfo::Summon])}) {
        // A flag without a picture yields an empty source and is left out, so the row has no gaps.
        if (!source.isEmpty()) {
            result.append(source);
        }
    }
    return result;
}

QStringList TCreatureHUDQmlRenderInfo::verticalCreatureIcons() const
{
    const auto &icons = m_Info.m_Icons;
    QStringList result;
    // Here the flag value itself decides: zero adds no entry.
    if (icons[TCreatureHUDRenderInfo::GuildFlag] != 0) {
        result.append(shared::imageSourceForGuildFlag(icons[TCreatureHUDRenderInfo::GuildFlag]));
    }
    if (icons[TCreatureHUDRenderInfo::Riskiness] != 0) {
        result.append(shared::imageSourceForRiskinessFlag(true));
    }
    return result;
}

void TCreatureHUDQmlRenderInfo::setRenderInfo(const TCreatureHUDRenderInfo &Info)
{
    // The old record is kept for the comparisons and the new one stored before the first signal,
    // because a binding reads its getter again while the signal is being emitted and must find the
    // new value.
    const TCreatureHUDRenderInfo old = m_Info;
    m_Info = Info;
    if (old.m_Name != Info.m_Name) {
        Q_EMIT nameChanged();
    }
    if (old.m_HealthPercent != Info.m_HealthPercent) {
        Q_EMIT healthPercentChanged();
    }
    if (old.m_ManaPercent != Info.m_ManaPercent) {
        Q_EMIT manaPercentChanged();
    }
    // The colour also follows the health bar switch, which picks the band of full health.
    if (old.m_HealthPercent != Info.m_HealthPercent || old.m_Covered != Info.m_Covered
        || old.m_LightLevel != Info.m_LightLevel || old.m_ShowHealthBar != Info.m_ShowHealthBar) {
        Q_EMIT healthColorChanged();
    }
    if (old.m_ShowCreatureName != Info.m_ShowCreatureName) {
        Q_EMIT showCreatureNameChanged();
    }
    if (old.m_ShowHealthBar != Info.m_ShowHealthBar) {
        Q_EMIT showHealthBarChanged();
    }
    if (old.m_ShowManaBar != Info.m_ShowManaBar) {
        Q_EMIT showManaBarChanged();
    }
    if (old.m_ShowAsArc != Info.m_ShowAsArc) {
        Q_EMIT showAsArcChanged();
    }
    if (old.m_ScaleFactor != Info.m_ScaleFactor) {
        Q_EMIT scaleFactorChanged();
    }
    // The icons are compared as a whole, so a change to one of them refreshes both lists.
    if (old.m_Icons != Info.m_Icons) {
        Q_EMIT horizontalCreatureIconsChanged();
        Q_EMIT verticalCreatureIconsChanged();
    }
}

} // namespace velmo::worldmap
