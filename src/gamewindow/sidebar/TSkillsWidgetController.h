#pragma once
#include <map>
#include <memory>
#include <vector>
#include <QList>
#include <QStringList>
#include "config/TSkillsWidgetOptions.h"
#include "gamewindow/base/TSidebarWidgetControllerBase.h"
#include "gamewindow/sidebar/TSkillsWidgetEntryData.h"
#include "shared/RUrConnectionManager.h"
namespace velmo::config {
class TClientOptions;
}
namespace velmo::game {
class IGameSession;
class TPlayerData;
class TPremiumTimeStorage;
} // namespace velmo::game
namespace velmo::gamewindow {

/// The sidebar widget of the character sheet: level, experience and its rate, the vital values,
/// the skills and the special skills, each with a coloured value, an optional bar and a tooltip
/// computed from the player's data. A right click offers to hide bars and to reset the
/// experience rate; a button opens the store at the experience boost.
class TSkillsWidgetController : public TSidebarWidgetControllerBase
{
    Q_OBJECT
    /// The rows in display order; the list is made once and its rows change in place.
    Q_PROPERTY(QList<QObject *> skillsModel READ getSkillsModel NOTIFY skillsModelChanged)
public:
    /// One row of the fixed table.
    struct TRowDefinition
    {
        int m_Kind;
        QStringList m_CaptionIds;
        bool m_HasProgressBar;
        TSkillsWidgetEntryData::ESeparatorType m_SeparatorType;
    };

    TSkillsWidgetController(std::shared_ptr<config::TClientOptions> pClientOptions, QQuickItem *GameWindowItem,
                            QQmlEngine *Engine);
    ~TSkillsWidgetController() override;

    /// Follows the player data of the session (none: the rows keep what they show).
    void connectToGameSession(std::shared_ptr<game::IGameSession> pSession);
    /// Whether the player is premium decides the hunting bonus time in the rate's tooltip.
    void setPremiumTimeStorage(std::shared_ptr<game::TPremiumTimeStorage> pStorage);
    /// Shows or hides the bar of a row and remembers the choice in the widget's options.
    void setProgressBarVisible(int Kind, bool Visible);
    /// The options as the player has changed them, to be written back when the widget closes.
    const config::TSkillsWidgetOptions &getSkillsWidgetOptions() const { return m_Options; }
    QList<QObject *> getSkillsModel() const { return m_SkillsModel; }
    static const std::vector<TRowDefinition> &rowTable();

Q_SIGNALS:
    void skillsModelChanged();

private Q_SLOTS:
    void onPlayerDataChanged();
    void onBeforeTooltipShow();
    void onRightButtonClicked();
    void onStoreXpBoostButtonClicked();
    void onSkillsWidgetOptionsChanged();

private:
    void buildModel();
    void updateEntries();
    void updateEntry(TSkillsWidgetEntryData &Entry, game::TPlayerData &PlayerData, qint64 Now);
    QString experienceGainTooltip(const game::TPlayerData &PlayerData, int Percent) const;

    std::shared_ptr<game::IGameSession> m_pGameSession;
    shared::RUrConnectionManager m_Connections;
    QList<QObject *> m_SkillsModel;
    std::map<int, std::shared_ptr<TSkillsWidgetEntryData>> m_EntriesByKind;
    std::vector<std::shared_ptr<TSkillsWidgetEntryData>> m_SpecialEntries;
    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    config::TSkillsWidgetOptions m_Options;
    std::shared_ptr<game::TPremiumTimeStorage> m_pPremiumTimeStorage;
    QMetaObject::Connection m_PremiumTimeConnection;
    int m_LastExperienceGainPercent = 100;
};

} // namespace velmo::gamewindow
