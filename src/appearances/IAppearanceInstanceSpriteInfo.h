#pragma once
#include <memory>
#include <QRect>
#include <QSize>
#include <QtGlobal>
namespace velmo::appearances {

/// One picture the renderer draws for an appearance instance. Infos are immutable values that
/// compare and hash by content, since the texture cache keys its textures by them.
class IAppearanceInstanceSpriteInfo
{
public:
    /// 0 sheet sprite, 1 masked, 2 layered, 3 creature mark, 4 highlight, 5 highlight base plate.
    virtual int getType() const = 0;
    virtual bool isEqual(const IAppearanceInstanceSpriteInfo &other) const = 0;
    bool isNotEqual(const IAppearanceInstanceSpriteInfo &other) const { return !isEqual(other); }
    virtual QRect getSourceRect() const = 0;
    virtual QSize getSize() const = 0;
    virtual quint32 hash() const = 0;

protected:
    // Infos are only ever owned by a shared pointer made for their concrete class.
    ~IAppearanceInstanceSpriteInfo() = default;
};

using TSpriteInfoPointer = std::shared_ptr<IAppearanceInstanceSpriteInfo>;

/// seed ^ (v + 0x9E3779B9 + (seed << 6) + (seed >> 2)) in 32 bits.
inline quint32 combineHash(quint32 seed, quint32 value)
{
    return seed ^ (value + 0x9E3779B9u + (seed << 6) + (seed >> 2));
}

/// Both null, or both set and equal by content.
bool spriteInfosEqual(const TSpriteInfoPointer &a, const TSpriteInfoPointer &b);

} // namespace velmo::appearances
