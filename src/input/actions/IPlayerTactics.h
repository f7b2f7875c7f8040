#pragma once
#include <QtGlobal>
namespace velmo::input {

/// The tactics the player has set apart from those the options keep: walking away from a chased
/// target tells the server the player's tactics again with the chase off, and must not change them.
class IPlayerTactics
{
public:
    virtual ~IPlayerTactics() = default;
    virtual bool isSecureModeEnabled() const = 0;
    /// 0 dove to 3 red fist.
    virtual qint32 getPvPMode() const = 0;
};

} // namespace velmo::input
