#pragma once
#include <optional>
#include <QObject>
#include "shared/TimeUnits.h"
#include "input/TKeyWithKeypadFlag.h"
namespace velmo::input {

/// The keys held down, most recently pressed last. Of the exclusive group (the movement keys)
/// only one counts as held at a time: pressing one releases the others.
class TKeyboardStatusStorage : public QObject
{
    Q_OBJECT
public:
    explicit TKeyboardStatusStorage(QObject *parent = nullptr);

    virtual bool isKeyPressed(const TKeyWithKeypadFlag &key) const;
    virtual void keyPressed(const TKeyWithKeypadFlag &key);
    virtual void keyReleased(const TKeyWithKeypadFlag &key);
    /// The held key of the list that was pressed last, if any.
    virtual std::optional<TKeyWithKeypadFlag> mostRecentlyPressedOf(const TKeyWithKeypadFlagList &keys) const;
    virtual void clear();
    virtual void setExclusiveGroup(const TKeyWithKeypadFlagList &keys);
    /// Whether the key is one of the exclusive group (a movement key).
    bool isExclusive(const TKeyWithKeypadFlag &key) const;

Q_SIGNALS:
    void changed();
    /// Asks the owner to look at the keys again after the delay.
    void checkForChangeAfterDelay(velmo::shared::TMilliseconds Delay);

public Q_SLOTS:
    /// Keys are let go when the window loses the focus: their releases would go elsewhere.
    void onApplicationStateChanged(Qt::ApplicationState NewState);

private:
    void setPressedKeys(TKeyWithKeypadFlagList keys);

    TKeyWithKeypadFlagList m_PressedKeys;
    TKeyWithKeypadFlagList m_ExclusiveGroup;
};

} // namespace velmo::input
