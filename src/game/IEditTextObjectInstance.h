#pragma once
#include <memory>
#include <QtGlobal>
#include "appearances/IAppearanceInstanceSpriteInfo.h"
namespace velmo::game {

/// What the edit-text dialog needs of the object whose text it shows: whether its type may be
/// written, and its picture as it animates.
class IEditTextObjectInstance
{
public:
    virtual ~IEditTextObjectInstance() = default;
    /// The type is always writable (a blank letter, a book with empty pages).
    virtual bool hasWriteFlag() const = 0;
    /// The type can be written only while it holds no text.
    virtual bool hasWriteOnceFlag() const = 0;
    /// Advances the animation to Time (milliseconds on the session clock).
    virtual void updateAnimation(qint64 Time) = 0;
    /// The current picture, null for none; a new info means a new picture, so callers compare
    /// them by identity only.
    virtual std::shared_ptr<const appearances::IAppearanceInstanceSpriteInfo> getCurrentSpriteInfo() const = 0;
};

} // namespace velmo::game
