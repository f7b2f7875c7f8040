#pragma once
#include <QtGlobal>
namespace velmo::game {

/// What the session's handlers need of an appearance instance that a dialog shows (an
/// inspected object or outfit, an object in a purchase dialog).
class IDialogAppearanceInstance
{
public:
    virtual ~IDialogAppearanceInstance() = default;
    /// The count of a stackable object; 0 for any other instance.
    virtual quint32 getCumulativeCount() const = 0;
    /// True for a creature's outfit (an inspected character), false for an object.
    virtual bool isOutfit() const = 0;
};

} // namespace velmo::game
