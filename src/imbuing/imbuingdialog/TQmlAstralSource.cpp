/*
 * Backs one cell of the source row: name and counts are fixed at construction, while the picture
 * advances with the frame step and is the one value that signals changes.
 */
#include "TQmlAstralSource.h"
#include "appearances/TAppearanceInstance.h"
#include "appearances/TAppearanceInstanceSpriteInfoWrapper.h"

namespace velmo::imbuing {

TQmlAstralSource::TQmlAstralSource(QString Name, std::shared_ptr<appearances::TAppearanceInstance> pAppearanceInstance,
                                   int RequiredCount, int OwnedCount, QObject *parent)
    : QObject(parent), m_Name(std::move(Name)), m_pAppearanceInstance(std::move(pAppearanceInstance)),
      m_RequiredCount(RequiredCount), m_OwnedCount(OwnedCount)
{
    if (m_pAppearanceInstance) {
        m_pDisplaySprite = std::make_shared<appearances::TAppearanceInstanceSpriteInfoWrapper>(
            m_pAppearanceInstance->getCurrentSpriteInfo());
    }
}

TQmlAstralSource::~TQmlAstralSource() = default;

QVariant TQmlAstralSource::getAppearanceInstance() const
{
    // Without an appearance instance this is a valid variant holding a null pointer.
    return QVariant::fromValue(m_pDisplaySprite);
}

QString TQmlAstralSource::getResourceString() const
{
    if (m_RequiredCount == 0) {
        return QString();
    }
    // The first arg fills the lowest-numbered placeholder, so 3 owned of 25 needed passes 3, then
    // 25.
    return qtTrId("imbuing_resource_count").arg(m_OwnedCount).arg(m_RequiredCount);
}

void TQmlAstralSource::updateWithTimestamp(qint64 Timestamp)
{
    if (!m_pAppearanceInstance) {
        return;
    }
    if (appearances::advanceDisplaySprite(*m_pAppearanceInstance, Timestamp, m_pDisplaySprite)) {
        // Emitted only when the sprite advanced, so bindings are not reread every frame.
        Q_EMIT appearanceChanged();
    }
}

} // namespace velmo::imbuing
