#pragma once
#include <memory>
#include <vector>
namespace velmo::authentication { struct TCharacterLoginData; struct TLoginCredentials; }
namespace velmo::config { class TVelmoConfig; }
namespace velmo::game { class TGameSessionMetaInfo; }
namespace velmo::client {

/// Turns a login — credentials and the chosen character — into the sessions to play: the
/// tutorial replay first when the character has not done it, then the live session.
class TGameSessionMetaInfoBuilder
{
public:
    explicit TGameSessionMetaInfoBuilder(std::shared_ptr<config::TVelmoConfig> config);

    std::vector<std::shared_ptr<game::TGameSessionMetaInfo>>
    build(const authentication::TLoginCredentials &credentials, const authentication::TCharacterLoginData &character,
          int contentCatalogVersion) const;

private:
    std::shared_ptr<config::TVelmoConfig> m_pConfig;
};

} // namespace velmo::client
