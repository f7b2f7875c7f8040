#pragma once
#include <vector>
#include <QString>
#include <QtGlobal>
#include "authentication/TCharacterListEntry.h"
#include "authentication/TCharacterLoginData.h"
#include "authentication/TWorldListEntry.h"
namespace velmo::authentication {

/// The character list dialog as the login process drives it. Its user's choice comes back
/// through TAuthenticationProcessController::onCharacterLoginRequested, its cancel through
/// onCharacterSelectionAborted.
class ICharacterSelection
{
public:
    virtual ~ICharacterSelection() = default;

    virtual void showDialog() = 0;
    virtual void closeCharacterSelection() = 0;
    virtual void setCharacterList(const TCharacterList &characters, const TWorldList &worlds) = 0;
    /// Status type: 0 free, 1 premium, 2 premium time ended.
    virtual void setAccountPremiumStatus(int statusType, quint16 premiumDays) = 0;
    /// 1 frozen, 2 suspended, anything else normal.
    virtual void setAccountState(int state) = 0;
    virtual void setLastSelectedCharacterName(const QString &characterName) = 0;
    /// As if the user had chosen and confirmed that character; an unknown name does nothing.
    virtual void loginCharacterByName(const QString &characterName) = 0;
    virtual void clearTutorialFlagOfCharacter(const QString &characterName) = 0;
    virtual std::vector<TCharacterLoginData> getSelectedCharacters() const = 0;
};

} // namespace velmo::authentication
