#pragma once
#include "authentication/IAssetCompletion.h"
namespace velmo::client {

// HACK: stands in for the asset manager until the asset module exists. Nothing is downloaded
// yet, so there is nothing a login could wait for.
class TAssetsAlwaysComplete : public authentication::IAssetCompletion
{
public:
    bool areAssetsComplete() const override { return true; }
};

} // namespace velmo::client
