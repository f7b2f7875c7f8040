#pragma once
#include <memory>
#include <QtGlobal>
namespace velmo::gamewindow {

/// What the inspection dialogs need of an inspected object's appearance instance beyond what
/// the session hands over: its picture as it animates. An instance that does not offer this
/// is shown without a picture.
class IInspectedAppearanceInstance
{
public:
    virtual ~IInspectedAppearanceInstance() = default;
    /// Advances the animation to Time (milliseconds).
    virtual void updateAnimation(qint64 Time) = 0;
    /// The renderer's description of the current picture; a new handle means a new picture,
    /// so callers compare handles by identity only.
    virtual std::shared_ptr<const void> getCurrentSpriteInfo() const = 0;
};

} // namespace velmo::gamewindow
