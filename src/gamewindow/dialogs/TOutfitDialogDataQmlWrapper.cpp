/*
 * Keeps the state of the outfit dialog and tells the view about changes through property signals.
 * The setters store first and emit afterwards, so a handler that reads the property back gets the
 * new value. Names and addon masks are announced on every write, colours whenever the index is
 * accepted, and pictures only when replaceSprite reports a real change.
 */
#include "TOutfitDialogDataQmlWrapper.h"
#include <QDebug>

namespace velmo::gamewindow {
namespace {

/// Stores the index and announces it. The protocol carries a byte: a value outside it would
/// reach the server as another colour, so it is refused.
template <typename TSignal>
void writeColorIndex(TOutfitDialogDataQmlWrapper *pWrapper, quint8 &Field, int Index, TSignal Changed)
{
    // Without this check the cast below would wrap: 256 would become 0 and -1 would become 255.
    if (Index < 0 || Index > 0xff) {
        qWarning() << "Outfit colour index" << Index << "is no colour; the colour stays";
        return;
    }
    Field = static_cast<quint8>(Index);
    Q_EMIT(pWrapper->*Changed)();
}

} // namespace

TOutfitDialogDataQmlWrapper::TOutfitDialogDataQmlWrapper(QObject *parent) : QObject(parent)
{
    // The alias is registered under its fully qualified name, because lookups by name compare the
    // text and the code here uses a shortened one.
    qRegisterMetaType<std::shared_ptr<appearances::TAppearanceInstanceSpriteInfoWrapper>>(
        "std::shared_ptr<velmo::appearances::TAppearanceInstanceSpriteInfoWrapper>");
}

TOutfitDialogDataQmlWrapper::~TOutfitDialogDataQmlWrapper() = default;

TOutfitDialogDataQmlWrapper::TSpriteInfo TOutfitDialogDataQmlWrapper::getOutfitSpriteInfo() const
{
    return m_pOutfitSprite ? m_pOutfitSprite->getSpriteInfo() : nullptr;
}

TOutfitDialogDataQmlWrapper::TSpriteInfo TOutfitDialogDataQmlWrapper::getMountOutfitSpriteInfo() const
{
    return m_pMountSprite ? m_pMountSprite->getSpriteInfo() : nullptr;
}

void TOutfitDialogDataQmlWrapper::setOutfitName(const QString &Name)
{
    m_OutfitName = Name;
    Q_EMIT outfitNameChanged();
}

void TOutfitDialogDataQmlWrapper::setMountOutfitName(const QString &Name)
{
    m_MountOutfitName = Name;
    Q_EMIT mountOutfitNameChanged();
}

void TOutfitDialogDataQmlWrapper::setCheckedAddons(quint8 Mask)
{
    // One signal serves all three addon properties, so the view rereads all of them even if a
    // single bit changed.
    m_CheckedAddons = Mask;
    Q_EMIT addonsCheckedChanged();
}

void TOutfitDialogDataQmlWrapper::setEnabledAddons(quint8 Mask)
{
    m_EnabledAddons = Mask;
    Q_EMIT addonsEnabledChanged();
}

void TOutfitDialogDataQmlWrapper::setCheckedAddon(quint8 Bit, bool Checked)
{
    // Changes one bit and keeps the others: mask 5 with bit 2 checked becomes 7, and unchecking
    // bit 1 then gives 6.
    setCheckedAddons(Checked ? (m_CheckedAddons | Bit) : (m_CheckedAddons & ~Bit));
}

void TOutfitDialogDataQmlWrapper::setHeadColorIndex(int Index)
{
    writeColorIndex(this, m_Head, Index, &TOutfitDialogDataQmlWrapper::headColorIndexChanged);
}

void TOutfitDialogDataQmlWrapper::setTorsoColorIndex(int Index)
{
    writeColorIndex(this, m_Torso, Index, &TOutfitDialogDataQmlWrapper::torsoColorIndexChanged);
}

void TOutfitDialogDataQmlWrapper::setLegsColorIndex(int Index)
{
    writeColorIndex(this, m_Legs, Index, &TOutfitDialogDataQmlWrapper::legsColorIndexChanged);
}

void TOutfitDialogDataQmlWrapper::setDetailColorIndex(int Index)
{
    writeColorIndex(this, m_Detail, Index, &TOutfitDialogDataQmlWrapper::detailColorIndexChanged);
}

bool TOutfitDialogDataQmlWrapper::replaceSprite(std::shared_ptr<appearances::TAppearanceInstanceSpriteInfoWrapper> &pShown,
                                                TSpriteInfo pSpriteInfo)
{
    // Compares pointers, not contents: another object with an identical picture still counts as a
    // change.
    const TSpriteInfo shown = pShown ? pShown->getSpriteInfo() : nullptr;
    if (shown == pSpriteInfo) {
        return false;
    }
    // A new wrapper is made instead of changing the old one, so a QVariant handed out earlier
    // keeps the picture it had.
    pShown = pSpriteInfo ? std::make_shared<appearances::TAppearanceInstanceSpriteInfoWrapper>(std::move(pSpriteInfo)) : nullptr;
    return true;
}

void TOutfitDialogDataQmlWrapper::setOutfitSpriteInfo(TSpriteInfo pSpriteInfo)
{
    if (replaceSprite(m_pOutfitSprite, std::move(pSpriteInfo))) {
        Q_EMIT outfitSpriteInfoWrapperChanged();
    }
}

void TOutfitDialogDataQmlWrapper::setMountOutfitSpriteInfo(TSpriteInfo pSpriteInfo)
{
    if (replaceSprite(m_pMountSprite, std::move(pSpriteInfo))) {
        Q_EMIT mountOutfitSpriteInfoWrapperChanged();
    }
}

} // namespace velmo::gamewindow
