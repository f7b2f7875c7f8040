#pragma once
#include <QString>
#include "config/TBattleListWidgetOptions.h"
#include "config/TChatOptions.h"
#include "config/TGameWindowOptions.h"
#include "config/TGeneralOptions.h"
#include "config/TGraphicsOptions.h"
#include "config/TMessagesOptions.h"
#include "config/TNpcTradeOptions.h"
#include "config/TPlayerOptions.h"
#include "config/TSidebarPanelsManagerOptions.h"
#include "config/TSidebarWidgetsManagerOptions.h"
#include "config/TSkillsWidgetOptions.h"
#include "config/TStandAloneClientHotkeyConverter.h"
#include "config/TStatusOptions.h"
#include "config/TVipWidgetOptions.h"
#include "config/TWhiteBlacklistOptions.h"
namespace velmo::config {
class TClientOptions;
class TPreprocessedLine;

/// Imports the older client's text configuration ("key = value" lines) into the client
/// options. Every group the import knows is replaced as a whole: what the file does not
/// mention takes the option's default. Use one converter per import.
class TStandAloneClientConfigConverter
{
public:
    explicit TStandAloneClientConfigConverter(TObjectTypeFlagsLookup objectTypeFlags);

    /// Reads the file and stores the converted groups into the options. A file that cannot be
    /// opened reads as empty; malformed lines and unknown keys are skipped silently.
    void convert(const QString &filePath, TClientOptions &clientOptions);
    /// Offers one line of the file to the readers of each option group, in a fixed order.
    void readLine(const QString &line);
    /// Stores every converted group, each setter signalling where its group changed.
    void storeInto(TClientOptions &clientOptions) const;

private:
    bool handleGeneral(const TPreprocessedLine &line);
    bool handleMessages(const TPreprocessedLine &line);
    bool handleStatus(const TPreprocessedLine &line);
    bool handleGraphics(const TPreprocessedLine &line);
    bool handlePlayer(const TPreprocessedLine &line);
    bool handleNpcTrade(const TPreprocessedLine &line);
    bool handleSkillsWidget(const TPreprocessedLine &line);
    bool handleVipWidget(const TPreprocessedLine &line);
    bool handleOpenWidget(const TPreprocessedLine &line);
    bool handleOpenPanel(const TPreprocessedLine &line);
    bool handleOpenChannel(const TPreprocessedLine &line);
    bool handleWhiteBlacklist(const TPreprocessedLine &line);
    bool handleHotkeys(const TPreprocessedLine &line);
    bool handleAutomapZoom(const TPreprocessedLine &line);

    TGeneralOptions m_GeneralOptions;
    TMessagesOptions m_MessagesOptions;
    TStatusOptions m_StatusOptions;
    TGraphicsOptions m_GraphicsOptions;
    TPlayerOptions m_PlayerOptions;
    TNpcTradeOptions m_NpcTradeOptions;
    TSkillsWidgetOptions m_SkillsWidgetOptions;
    TVipWidgetOptions m_VipWidgetOptions;
    TBattleListWidgetOptions m_BattleListWidgetOptions;
    TSidebarWidgetsManagerOptions m_SidebarWidgetsManagerOptions;
    TSidebarPanelsManagerOptions m_SidebarPanelsManagerOptions;
    TChatOptions m_ChatOptions;
    TWhiteBlacklistOptions m_WhiteBlacklistOptions;
    TStandAloneClientHotkeyConverter m_HotkeyConverter;
    TGameWindowOptions m_GameWindowOptions;
};

} // namespace velmo::config
