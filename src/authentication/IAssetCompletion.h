#pragma once
namespace velmo::authentication {

/// Whether the game assets are ready for a game session. When they become ready, the owner
/// calls TAuthenticationProcessController::onAssetsComplete.
class IAssetCompletion
{
public:
    virtual ~IAssetCompletion() = default;
    virtual bool areAssetsComplete() const = 0;
};

} // namespace velmo::authentication
