/*
 * Describes creature marks as a picture of fixed size, 32 by 32, in which only the list of colours
 * varies.
 */
#pragma once
#include <vector>
#include <QColor>
#include "appearances/IAppearanceInstanceSpriteInfo.h"
namespace velmo::appearances {

/// The coloured frames around a marked creature, one per colour.
class TCreatureMarkAppearanceInstanceSpriteInfo : public IAppearanceInstanceSpriteInfo
{
public:
    explicit TCreatureMarkAppearanceInstanceSpriteInfo(std::vector<QColor> colors);
    virtual ~TCreatureMarkAppearanceInstanceSpriteInfo() = default;

    int getType() const override { return 3; }
    bool isEqual(const IAppearanceInstanceSpriteInfo &other) const override;
    QRect getSourceRect() const override { return QRect(0, 0, 32, 32); }
    QSize getSize() const override { return QSize(32, 32); }
    quint32 hash() const override;
    // Returns a copy, so a caller can't alter the colours that hash and isEqual work on.
    virtual std::vector<QColor> getColors() const { return m_Colors; }

private:
    // The order counts: isEqual compares the vectors element by element.
    std::vector<QColor> m_Colors;
};

} // namespace velmo::appearances
