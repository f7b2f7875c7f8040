#pragma once
#include <memory>
#include "authentication/IAssetCompletion.h"
namespace velmo::assets { class TAssetManager; }
namespace velmo::client {

/// Lets the login ask the asset manager whether every asset file has been read.
class TAssetManagerCompletion : public authentication::IAssetCompletion
{
public:
    explicit TAssetManagerCompletion(std::shared_ptr<assets::TAssetManager> assetManager);
    bool areAssetsComplete() const override;

private:
    std::shared_ptr<assets::TAssetManager> m_pAssetManager;
};

} // namespace velmo::client
