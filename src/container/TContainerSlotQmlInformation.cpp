/*
 * Holds the render info of one slot for QML and signals just the properties that differ when new
 * info arrives. The owner pushes a whole struct in, and bindings read it back through the getters
 * after each signal.
 */
#include "TContainerSlotQmlInformation.h"
#include "appearances/TAppearanceInstanceSpriteInfoWrapper.h"

namespace velmo::container {
namespace {

bool sameSprite(const std::shared_ptr<const appearances::IAppearanceInstanceSpriteInfo> &a,
                const std::shared_ptr<const appearances::IAppearanceInstanceSpriteInfo> &b)
{
    // The casts only fit the parameter types of the comparison; both pointers keep sharing
    // ownership of their sprite info.
    return appearances::spriteInfosEqual(std::const_pointer_cast<appearances::IAppearanceInstanceSpriteInfo>(a),
                                         std::const_pointer_cast<appearances::IAppearanceInstanceSpriteInfo>(b));
}

} // namespace

TContainerSlotQmlInformation::TContainerSlotQmlInformation(QObject *parent) : QObject(parent) {}

TContainerSlotQmlInformation::~TContainerSlotQmlInformation() = default;

void TContainerSlotQmlInformation::setSlotRenderInfo(const TContainerSlotRenderInfo &Info)
{
    const TContainerSlotRenderInfo previous = m_Info;
    // The new info is stored before the first signal, so a handler that reads another property
    // already sees its new value and not a mix of old and new.
    m_Info = Info;
    if (previous.m_Text != m_Info.m_Text) {
        Q_EMIT textChanged();
    }
    if (previous.m_SlotID != m_Info.m_SlotID) {
        Q_EMIT slotIDChanged();
    }
    if (!sameSprite(previous.m_pSpriteInfo, m_Info.m_pSpriteInfo)) {
        Q_EMIT appearanceInstanceSpriteInfoWrapperChanged();
    }
    if (previous.m_AcceptsDrop != m_Info.m_AcceptsDrop) {
        Q_EMIT acceptsDropChanged();
    }
    if (previous.m_IsUpdatable != m_Info.m_IsUpdatable) {
        Q_EMIT isUpdatableChanged();
    }
    if (previous.m_TutorialMarkerID != m_Info.m_TutorialMarkerID) {
        Q_EMIT tutorialMarkerIDChanged();
    }
}

void TContainerSlotQmlInformation::setBackgroundImage(const QString &Image)
{
    // QString's comparison treats a null and an empty string as equal. The extra test makes a
    // change from null to "" count as a change.
    if (m_BackgroundImage != Image || m_BackgroundImage.isNull() != Image.isNull()) {
        m_BackgroundImage = Image;
        Q_EMIT backgroundImageChanged();
    }
}

QVariant TContainerSlotQmlInformation::getAppearanceInstanceSpriteInfo() const
{
    if (!m_Info.m_pSpriteInfo) {
        return QVariant();
    }
    // Each read makes a new wrapper, so two reads return different objects even for the same
    // sprite info.
    return QVariant::fromValue(std::make_shared<appearances::TAppearanceInstanceSpriteInfoWrapper>(m_Info.m_pSpriteInfo));
}

} // namespace velmo::container
