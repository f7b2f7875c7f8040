/*
 * Answers the login from the asset manager's state at the moment of the call; the manager must not
 * be null.
 */
#include "TAssetManagerCompletion.h"
#include "assets/TAssetManager.h"

namespace velmo::client {

TAssetManagerCompletion::TAssetManagerCompletion(std::shared_ptr<assets::TAssetManager> assetManager)
    : m_pAssetManager(std::move(assetManager))
{
}

bool TAssetManagerCompletion::areAssetsComplete() const
{
    return m_pAssetManager->getState() == assets::TAssetManager::COMPLETE;
}

} // namespace velmo::client
