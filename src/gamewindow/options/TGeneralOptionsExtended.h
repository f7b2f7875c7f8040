#pragma once
#include <memory>
#include "config/TGeneralOptions.h"
namespace velmo::game {
class IGameSession;
class TPremiumTimeStorage;
} // namespace velmo::game
namespace velmo::gamewindow {

/// The options dialog's working copy of the general options, with what the general page needs
/// to know about the session and the premium panel.
class TGeneralOptionsExtended : public config::TGeneralOptions
{
    Q_OBJECT
    /// True without a session.
    Q_PROPERTY(bool canChangePvPFrameSetting READ canChangePvPFrameSetting NOTIFY settingsChanged)
    /// False without a session; with one, whether the account has or had premium (or is unknown).
    Q_PROPERTY(bool canChangeShowPremiumPanel READ canChangeShowPremiumPanel NOTIFY settingsChanged)
    /// Whether the premium panel is shown right now.
    Q_PROPERTY(bool isPremiumPanelVisible READ isPremiumPanelVisible NOTIFY settingsChanged)
    /// Takes a write only while the premium panel may be switched.
    Q_PROPERTY(bool desiredIsPremiumPanelVisible READ desiredIsPremiumPanelVisible WRITE
                   setDesiredIsPremiumPanelVisibleIfAllowed NOTIFY settingsChanged)

public:
    explicit TGeneralOptionsExtended(QObject *parent = nullptr);
    ~TGeneralOptionsExtended() override;

    bool canChangePvPFrameSetting() const;
    bool canChangeShowPremiumPanel() const;
    bool isPremiumPanelVisible() const { return m_IsPremiumPanelVisible; }
    void setDesiredIsPremiumPanelVisibleIfAllowed(bool Visible);

    void setGameSession(std::shared_ptr<game::IGameSession> pSession) { m_pGameSession = std::move(pSession); }
    void setPremiumTimeStorage(std::shared_ptr<game::TPremiumTimeStorage> pStorage)
    {
        m_pPremiumTimeStorage = std::move(pStorage);
    }
    /// Emits settingsChanged() when the value differs.
    void setIsPremiumPanelVisible(bool Visible);

Q_SIGNALS:
    void settingsChanged();

private:
    bool premiumPanelMayBeSwitched() const;

    std::shared_ptr<game::IGameSession> m_pGameSession;
    std::shared_ptr<game::TPremiumTimeStorage> m_pPremiumTimeStorage;
    bool m_IsPremiumPanelVisible = false;
};

} // namespace velmo::gamewindow
