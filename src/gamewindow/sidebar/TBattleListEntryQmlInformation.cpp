/*
 * Holds one battle list entry and turns its values into the colours, names and image sources a QML
 * row displays. Setters compare before storing, so repeated calls with the same data do not make
 * the view read everything again. The icon wrapper is the one derived value that is stored; the
 * others are computed on each read.
 */
#include "gamewindow/sidebar/TBattleListEntryQmlInformation.h"
#include "appearances/TOutfitAppearanceInstance.h"
#include "appearances/TAppearanceInstanceSpriteInfoWrapper.h"
#include "shared/ColorHelpers.h"
#include "velmoshared/resourceshelper/ImageSources.h"

namespace velmo::gamewindow {
namespace {

const QColor HighlightedNameColor(0xf7, 0xf7, 0xf7);
const QColor NameColor(0xc0, 0xc0, 0xc0);

/// The outfit's still front view; an outfit that shows an object has none and shows its
/// current picture instead.
std::shared_ptr<appearances::TAppearanceInstanceSpriteInfoWrapper>
iconOf(const std::shared_ptr<creatures::IOutfitAppearanceInstance> &pOutfit)
{
    // The cast gives null both for a missing outfit and for another kind of instance. Either way
    // the result is a wrapper around nothing, so m_pIcon itself is never null.
    const auto pInstance = std::dynamic_pointer_cast<appearances::TOutfitAppearanceInstance>(pOutfit);
    if (!pInstance) {
        return std::make_shared<appearances::TAppearanceInstanceSpriteInfoWrapper>(nullptr);
    }
    auto pSpriteInfo = pInstance->getFrontViewSpriteInfo();
    return std::make_shared<appearances::TAppearanceInstanceSpriteInfoWrapper>(pSpriteInfo ? std::move(pSpriteInfo)
                                                                              : pInstance->getCurrentSpriteInfo());
}

} // namespace

TBattleListEntryQmlInformation::TBattleListEntryQmlInformation()
    : m_pIcon(std::make_shared<appearances::TAppearanceInstanceSpriteInfoWrapper>(nullptr))
{
    // Registered under the fully qualified name so the type can be found by that string. Each row
    // repeats this, which just yields the same type id again.
    qRegisterMetaType<std::shared_ptr<appearances::TAppearanceInstanceSpriteInfoWrapper>>(
        "std::shared_ptr<velmo::appearances::TAppearanceInstanceSpriteInfoWrapper>");
}

TBattleListEntryQmlInformation::~TBattleListEntryQmlInformation() = default;

void TBattleListEntryQmlInformation::setEntry(const creatures::TBattleListEntry &Entry)
{
    if (Entry == m_Entry) {
        return;
    }
    // Has to come before m_Entry is overwritten, or both sides would be equal and the icon would
    // never change. An unchanged outfit keeps its wrapper.
    if (Entry.m_pIcon != m_Entry.m_pIcon) {
        m_pIcon = iconOf(Entry.m_pIcon);
    }
    m_Entry = Entry;
    Q_EMIT valuesChanged();
}

// The marker is kept apart from the entry, so one update can announce a row twice, once for each.
void TBattleListEntryQmlInformation::setTutorialMarkerId(int MarkerId)
{
    if (MarkerId != m_TutorialMarkerId) {
        m_TutorialMarkerId = MarkerId;
        Q_EMIT valuesChanged();
    }
}

QVariant TBattleListEntryQmlInformation::creatureIcon() const
{
    return QVariant::fromValue(m_pIcon);
}

QColor TBattleListEntryQmlInformation::creatureNameColor() const
{
    return m_Entry.m_Highlighted ? HighlightedNameColor : NameColor;
}

QColor TBattleListEntryQmlInformation::healthProgressbarColor() const
{
    return shared::healthBarColor(m_Entry.m_HealthFraction);
}

QStringList TBattleListEntryQmlInformation::frameColorsOuterToInner() const
{
    QStringList names;
    names.reserve(m_Entry.m_FrameColors.size());
    for (const QColor &color : m_Entry.m_FrameColors) {
        // HexArgb keeps the alpha value that the default format drops: opaque red becomes
        // #ffff0000.
        names.append(color.name(QColor::HexArgb));
    }
    return names;
}

QStringList TBattleListEntryQmlInformation::statusIcons() const
{
    // The list has five elements in every case, so the view can rely on positions. The riskiness
    // flag is reduced to set or not set: 1 and 3 give the same image.
    return {shared::imageSourceForSummonFlag(m_Entry.m_SummonFlag),
            shared::imageSourceForRiskinessFlag(m_Entry.m_RiskinessFlag != 0),
            shared::imageSourceForGuildFlag(m_Entry.m_GuildFlag),
            shared::imageSourceForPartyFlag(m_Entry.m_PartyFlag),
            shared::imageSourceForPlayerKillerFlag(m_Entry.m_PlayerKillerFlag)};
}

} // namespace velmo::gamewindow
