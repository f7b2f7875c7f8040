#pragma once
#include <memory>
#include <QtGlobal>
#include "appearances/IAppearanceInstanceSpriteInfo.h"
namespace velmo::game {

/// What the inspection dialogs need of an inspected object's appearance instance beyond what
/// the session hands over: its picture as it animates. An instance that does not offer this
/// is shown without a picture.
class IInspectedAppearanceInstance
{
public:
    virtual ~IInspectedAppearanceInstance() = default;
    /// Advances the animation to Time (milliseconds).
    virtual void updateAnimation(qint64 Time) = 0;
    /// The current picture, null for none; a new info means a new picture, so callers compare
    /// them by identity only.
    virtual std::shared_ptr<const appearances::IAppearanceInstanceSpriteInfo> getCurrentSpriteInfo() const = 0;
};

} // namespace velmo::game
