/*
 * Collects the older client's settings in member groups and hands them to the client options in
 * one go. convert feeds the file line by line to readLine, which parses a line and offers it to
 * the handlers until one returns true. Handlers write only to the converter's own members, so the
 * client options stay untouched until storeInto runs at the end. Plain yes/no keys are driven by
 * the tables at the top, while keys that need a calculation or a choice are coded in the handlers.
 * List-like groups, such as the open panels, grow with each matching line.
 */
#include "TStandAloneClientConfigConverter.h"
#include <cmath>
#include <QFile>
#include <QTextStream>
#include "config/TClientOptions.h"
#include "config/TPreprocessedLine.h"

namespace velmo::config {
namespace {

// One table row. The setter is a pointer to a member function, so one loop can serve records of
// different types.
template <typename TRecord> struct TYesNoSetter
{
    const char *m_Key;
    void (TRecord::*m_Setter)(bool);
};

// Passes the line's value to the setter of the first row whose key matches. Taking the table by
// array reference lets the compiler deduce Count, so a new row needs no other change. False means
// that no row matched and the line is still free for another reader.
template <typename TRecord, size_t Count>
bool applyYesNo(const TPreprocessedLine &line, TRecord &record, const TYesNoSetter<TRecord> (&setters)[Count])
{
    for (const TYesNoSetter<TRecord> &setter : setters) {
        if (line.hasKey(setter.m_Key)) {
            (record.*setter.m_Setter)(line.yesNo());
            return true;
        }
    }
    return false;
}

const TYesNoSetter<TGeneralOptions> s_GeneralSwitches[] = {
    {"CooldownBar", &TGeneralOptions::setShowCooldownBar},
    {"AskBeforeBuy", &TGeneralOptions::setAskBeforeBuyingStoreProducts},
    {"StayLoggedDefault", &TGeneralOptions::setStayLoggedInByDefault},
};

const TYesNoSetter<TMessagesOptions> s_MessagesSwitches[] = {
    {"InfoMessages", &TMessagesOptions::setShowInfoMessagesInConsole},
    {"EventMessages", &TMessagesOptions::setShowEventMessagesInConsole},
    {"StatusMessages", &TMessagesOptions::setShowStatusMessagesInConsole},
    {"StatusMsgOfOthers", &TMessagesOptions::setShowStatusMessagesOfOthersInConsole},
    {"TimeStamps", &TMessagesOptions::setShowTimestampsInConsole},
    {"Levels", &TMessagesOptions::setShowLevelsInConsole},
    {"TextualEffects", &TMessagesOptions::setShowTextualEffects},
    {"PrivateMessages", &TMessagesOptions::setShowPrivateMessagesInGameWindow},
};

// Like TYesNoSetter, but with a pointer to a data member, because handleGraphics writes the fields
// directly.
struct TGraphicsSwitch
{
    const char *m_Key;
    bool TGraphicsOptions::*m_Member;
};

const TGraphicsSwitch s_GraphicsSwitches[] = {
    {"LightEffects", &TGraphicsOptions::m_LightEffects},
    {"Antialiasing", &TGraphicsOptions::m_Antialiasing},
    {"NoStretching", &TGraphicsOptions::m_GameWindowFixedSize},
};

// Ties a key to the skill id that joins the hidden set when the value is no.
struct TProgressBarSwitch
{
    const char *m_Key;
    int m_Skill;
};

const TProgressBarSwitch s_ProgressBarSwitches[] = {
    {"ExperienceBar", 1}, {"LevelBar", 2}, {"StaminaBar", 19}, {"MagLevelBar", 4}, {"OfflineTrainingBar", 20},
};

// The older client's fighting skills in its own numbering 0 to 6.
constexpr int s_FightingSkills[] = {15, 12, 13, 14, 11, 10, 16};

constexpr quint8 MinFrameRateLimit = 10;
// Also decides whether there is a limit at all: handleGraphics switches it off for values above
// this.
constexpr quint8 MaxFrameRateLimit = 200;

// Panel kinds of the sidebar panel options.
constexpr int PanelMinimap = 0;
constexpr int PanelInventoryStatus = 1;
constexpr int PanelHitpointManabar = 2;
constexpr int PanelButtons = 3;

} // namespace

TStandAloneClientConfigConverter::TStandAloneClientConfigConverter(TObjectTypeFlagsLookup objectTypeFlags)
    : m_HotkeyConverter(std::move(objectTypeFlags))
{
    // No handler touches this setting, so an import stores false here whatever the record's own
    // default is.
    m_GeneralOptions.setDragAndDropDefaultActionIsDragAll(false);
}

void TStandAloneClientConfigConverter::convert(const QString &filePath, TClientOptions &clientOptions)
{
    QFile file(filePath);
    if (file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        QTextStream stream(&file);
        QString line;
        while (stream.readLineInto(&line)) {
            readLine(line);
        }
    }
    // Stands outside the open check, so a failed open also replaces the groups in the client
    // options.
    storeInto(clientOptions);
}

void TStandAloneClientConfigConverter::readLine(const QString &text)
{
    const std::optional<TPreprocessedLine> line = TPreprocessedLine::parse(text);
    if (!line) {
        return;
    }
    // The first reader that takes the key ends the line's handling.
    using THandler = bool (TStandAloneClientConfigConverter::*)(const TPreprocessedLine &);
    // A handler that returns false passes the line on, which lets two of them share a key:
    // OpenDialogs reaches handleOpenWidget first, and the codes it does not know go on to
    // handleOpenPanel.
    static constexpr THandler s_Handlers[] = {
        &TStandAloneClientConfigConverter::handleGeneral,      &TStandAloneClientConfigConverter::handleMessages,
        &TStandAloneClientConfigConverter::handleStatus,       &TStandAloneClientConfigConverter::handleGraphics,
        &TStandAloneClientConfigConverter::handlePlayer,       &TStandAloneClientConfigConverter::handleNpcTrade,
        &TStandAloneClientConfigConverter::handleSkillsWidget, &TStandAloneClientConfigConverter::handleVipWidget,
        &TStandAloneClientConfigConverter::handleOpenWidget,   &TStandAloneClientConfigConverter::handleOpenPanel,
        &TStandAloneClientConfigConverter::handleOpenChannel,  &TStandAloneClientConfigConverter::handleWhiteBlacklist,
        &TStandAloneClientConfigConverter::handleHotkeys,      &TStandAloneClientConfigConverter::handleAutomapZoom,
    };
    for (THandler handler : s_Handlers) {
        if ((this->*handler)(*line)) {
            return;
        }
    }
}

void TStandAloneClientConfigConverter::storeInto(TClientOptions &clientOptions) const
{
    clientOptions.setGeneralOptions(m_GeneralOptions);
    clientOptions.setMessagesOptions(m_MessagesOptions);
    clientOptions.setStatusOptions(m_StatusOptions);
    clientOptions.setGraphicsOptions(m_GraphicsOptions);
    clientOptions.setPlayerOptions(m_PlayerOptions);
    clientOptions.setNpcTradeOptions(m_NpcTradeOptions);
    clientOptions.setSkillsWidgetOptions(m_SkillsWidgetOptions);
    clientOptions.setVipWidgetOptions(m_VipWidgetOptions);
    // No handler fills this group, so the import resets the battle list options to their initial
    // values.
    clientOptions.setBattleListWidgetOptions(m_BattleListWidgetOptions);
    clientOptions.setSidebarWidgetsManagerOptions(m_SidebarWidgetsManagerOptions);
    clientOptions.setSidebarPanelsManagerOptions(m_SidebarPanelsManagerOptions);
    clientOptions.setChatOptions(m_ChatOptions);
    clientOptions.setWhiteBlacklistOptions(m_WhiteBlacklistOptions);
    clientOptions.setHotkeyOptions(m_HotkeyConverter.getHotkeyOptions());
    clientOptions.setGameWindowOptions(m_GameWindowOptions);
}

bool TStandAloneClientConfigConverter::handleGeneral(const TPreprocessedLine &line)
{
    if (line.hasKey("ClassicControl")) {
        const int scheme = line.yesNo() ? ControlSchemeClassic : ControlSchemeLegacy;
        // The general options store a position in the control scheme list, not the scheme constant
        // itself, hence the lookup.
        m_GeneralOptions.setControlSchemeIndex(TGeneralOptions::findControlSchemeListModelIndex(scheme));
        return true;
    }
    if (line.hasKey("AutoChaseOff")) {
        // The key is phrased negatively: yes means no automatic chase.
        m_GeneralOptions.setAutoChase(!line.yesNo());
        return true;
    }
    return applyYesNo(line, m_GeneralOptions, s_GeneralSwitches);
}

bool TStandAloneClientConfigConverter::handleMessages(const TPreprocessedLine &line)
{
    return applyYesNo(line, m_MessagesOptions, s_MessagesSwitches);
}

bool TStandAloneClientConfigConverter::handleStatus(const TPreprocessedLine &line)
{
    if (line.hasKey("CreatureInfo")) {
        // Level 1 shows the health and mana bars, 2 adds the names, and 0 shows none of them. Only
        // the player has a mana switch.
        const int level = line.integer(0);
        m_StatusOptions.setPlayerShowName(level == 2);
        m_StatusOptions.setCreatureShowName(level == 2);
        m_StatusOptions.setPlayerShowHealth(level > 0);
        m_StatusOptions.setPlayerShowMana(level > 0);
        m_StatusOptions.setCreatureShowHealth(level > 0);
    } else if (line.hasKey("CreatureMarks")) {
        m_StatusOptions.setPlayerShowMarks(line.yesNo());
        m_StatusOptions.setCreatureShowMarks(line.yesNo());
    } else if (line.hasKey("CreaturePvPFrames")) {
        m_StatusOptions.setShowFrames(line.yesNo());
        m_StatusOptions.setShowFramesPvp(line.yesNo());
    } else if (line.hasKey("CreatureIcons")) {
        m_StatusOptions.setNpcShowIcon(line.yesNo());
    } else {
        return false;
    }
    return true;
}

bool TStandAloneClientConfigConverter::handleGraphics(const TPreprocessedLine &line)
{
    if (line.hasKey("BasicBrightness")) {
        // 128 becomes 1.0 and 64 becomes 0.5.
        m_GraphicsOptions.m_AmbientLight = static_cast<float>(line.number() / 128.0);
        return true;
    }
    if (line.hasKey("ConfineFramerate")) {
        const auto limit = static_cast<quint8>(line.integer(60));
        // Works on the value already narrowed to eight bits: 60 enables the limit, 250 disables
        // it.
        m_GraphicsOptions.m_FrameRateLimitEnabled = limit <= MaxFrameRateLimit;
        // The stored limit stays within the bounds even while it is disabled: 5 becomes 10 and 250
        // becomes 200.
        m_GraphicsOptions.m_FrameRateLimit = qBound(MinFrameRateLimit, limit, MaxFrameRateLimit);
        return true;
    }
    for (const TGraphicsSwitch &graphicsSwitch : s_GraphicsSwitches) {
        if (line.hasKey(graphicsSwitch.m_Key)) {
            m_GraphicsOptions.*graphicsSwitch.m_Member = line.yesNo();
            return true;
        }
    }
    return false;
}

bool TStandAloneClientConfigConverter::handlePlayer(const TPreprocessedLine &line)
{
    if (line.hasKey("ChaseMode")) {
        m_PlayerOptions.m_ChaseModeEnabled = line.integer(0) != 0;
    } else if (line.hasKey("AttackMode")) {
        const int mode = line.integer(0);
        // Only 1, 2 or 3 can be stored; 0 or 7 becomes 2.
        m_PlayerOptions.m_CombatMode = (mode == 1 || mode == 3) ? mode : 2;
    } else if (!line.hasKey("SecureMode")) {
        // SecureMode does not get here: it counts as handled, with nothing stored for it.
        return false;
    }
    return true;
}

bool TStandAloneClientConfigConverter::handleNpcTrade(const TPreprocessedLine &line)
{
    if (line.hasKey("SortOrderBuy")) {
        // An unknown buying order falls back to name, so 3 is stored as 0.
        const int order = line.integer(0);
        // name 0, price 1, weight 2
        m_NpcTradeOptions.m_SortFieldWhenBuying = (order == 1 || order == 2) ? order : 0;
    } else if (line.hasKey("SortOrderSell")) {
        // For selling the catch-all is amount, so 2 as well as 3 is stored as 3.
        const int order = line.integer(0);
        // name 0, price 1, amount 3
        m_NpcTradeOptions.m_SortFieldWhenSelling = (order == 0 || order == 1) ? order : 3;
    } else if (line.hasKey("SellEquipped")) {
        m_NpcTradeOptions.m_AllowSellingEquippedItems = line.yesNo();
    } else if (line.hasKey("IgnoreCapacity")) {
        m_NpcTradeOptions.m_IgnoreCapacityWhenBuying = line.yesNo();
    } else if (line.hasKey("BuyWithBackpacks")) {
        m_NpcTradeOptions.m_PurchaseShoppingBagWhenBuying = line.yesNo();
    } else {
        return false;
    }
    return true;
}

bool TStandAloneClientConfigConverter::handleSkillsWidget(const TPreprocessedLine &line)
{
    // Handlers only add to this set, so a bar hidden by one line stays hidden whatever later lines
    // say.
    std::set<int> &hidden = m_SkillsWidgetOptions.m_InvisibleProgressBars;
    for (const TProgressBarSwitch &bar : s_ProgressBarSwitches) {
        if (line.hasKey(bar.m_Key)) {
            if (!line.yesNo()) {
                hidden.insert(bar.m_Skill);
            }
            return true;
        }
    }
    if (!line.hasKey("SkillBars")) {
        return false;
    }
    // The list names the bars to show; every other fighting skill is hidden.
    std::set<int> hiddenFightingSkills(std::begin(s_FightingSkills), std::end(s_FightingSkills));
    for (const QString &element : line.braceList()) {
        // An element that is no number becomes -1, fails the range check and is skipped.
        const int index = TPreprocessedLine::toInteger(element, -1);
        if (index >= 0 && index < static_cast<int>(std::size(s_FightingSkills))) {
            // The position in the table translates the numbering: {0,4} removes 15 and 11, which
            // leaves 12, 13, 14, 10 and 16 hidden.
            hiddenFightingSkills.erase(s_FightingSkills[index]);
        }
    }
    // Merging keeps the bars hidden through the other keys. A list without a usable number hides
    // all seven fighting skills.
    hidden.insert(hiddenFightingSkills.begin(), hiddenFightingSkills.end());
    return true;
}

bool TStandAloneClientConfigConverter::handleVipWidget(const TPreprocessedLine &line)
{
    if (line.hasKey("BuddySortmethods")) {
        std::vector<int> &order = m_VipWidgetOptions.m_VipSortOrder;
        // The list of the file replaces the default order instead of extending it; without a valid
        // entry the order stays empty.
        order.clear();
        for (const QString &element : line.parenthesisList()) {
            const int method = TPreprocessedLine::toInteger(element, -1);
            // Invalid methods are dropped and the rest keep their sequence, so (2,7,0) gives 2, 0.
            if (method >= 0 && method <= 2) {
                order.push_back(method);
            }
        }
    } else if (line.hasKey("BuddyHideOffline")) {
        m_VipWidgetOptions.m_HideOfflineVips = line.yesNo();
    } else if (!line.hasKey("buddy")) {
        return false;
    }
    return true;
}

// Takes the dialog codes that stand for widgets. Each line adds one widget, so the line order of
// the file becomes the display order.
bool TStandAloneClientConfigConverter::handleOpenWidget(const TPreprocessedLine &line)
{
    if (!line.hasKey("OpenDialogs")) {
        return false;
    }
    EWidgetType widget;
    switch (line.integer(0)) {
    case 6:
        widget = WidgetTypeSkills;
        break;
    case 7:
        widget = WidgetTypeBattleList;
        break;
    case 9:
        widget = WidgetTypeVip;
        break;
    case 13:
        widget = WidgetTypeUnjustifiedPoints;
        break;
    default:
        // Perhaps a panel.
        return false;
    }
    auto &sidebars = m_SidebarWidgetsManagerOptions.m_OpenWidgetsOrderPerSidebar;
    // front() needs an existing sidebar. The first widget creates it and later ones join the same
    // sidebar.
    if (sidebars.empty()) {
        sidebars.emplace_back();
    }
    sidebars.front().push_back(widget);
    return true;
}

// Second reader of OpenDialogs, for the codes 1 to 5, again in line order.
bool TStandAloneClientConfigConverter::handleOpenPanel(const TPreprocessedLine &line)
{
    if (!line.hasKey("OpenDialogs")) {
        return false;
    }
    int panel;
    switch (line.integer(0)) {
    case 1:
        panel = PanelInventoryStatus;
        break;
    case 2:
        panel = PanelInventoryStatus;
        // Code 2 is the inventory in its minimised form. That state belongs to the player options,
        // so this case writes to two groups.
        m_PlayerOptions.m_MinimizeInventory = true;
        break;
    case 3:
        panel = PanelMinimap;
        break;
    case 4:
        panel = PanelHitpointManabar;
        break;
    case 5:
        panel = PanelButtons;
        break;
    default:
        return false;
    }
    m_SidebarPanelsManagerOptions.m_PanelsOrder.push_back(panel);
    return true;
}

bool TStandAloneClientConfigConverter::handleOpenChannel(const TPreprocessedLine &line)
{
    if (!line.hasKey("OpenChannel")) {
        return false;
    }
    // The fallback 10 lies just outside the accepted range 0 to 9, so a line without a usable
    // number opens no channel.
    const int channel = line.integer(10);
    if (channel < 0 || channel > 9) {
        return false;
    }
    m_ChatOptions.m_OpenChannels.push_back(static_cast<quint16>(channel));
    return true;
}

bool TStandAloneClientConfigConverter::handleWhiteBlacklist(const TPreprocessedLine &line)
{
    // The pointer selects the target list so that both keys share the loop below. Names are
    // appended, so several lines with the same key add up.
    QStringList *names = nullptr;
    if (line.hasKey("White")) {
        names = &m_WhiteBlacklistOptions.m_WhitelistedNames;
    } else if (line.hasKey("Ignore")) {
        names = &m_WhiteBlacklistOptions.m_BlacklistedNames;
    } else {
        return false;
    }
    for (const QString &element : line.braceList()) {
        // An empty list "{}" still has one (empty) element; an empty name filters nobody.
        const QString name = TPreprocessedLine::unquote(element);
        if (!name.isEmpty()) {
            names->append(name);
        }
    }
    return true;
}

// False can also mean a hotkey line whose binding was rejected; it then runs on to the last
// handler and has no effect.
bool TStandAloneClientConfigConverter::handleHotkeys(const TPreprocessedLine &line)
{
    return m_HotkeyConverter.handleLine(line);
}

bool TStandAloneClientConfigConverter::handleAutomapZoom(const TPreprocessedLine &line)
{
    if (!line.hasKey("AutomapZoom")) {
        return false;
    }
    // The zoom is a scale factor; zero or less has no logarithm and is ignored.
    const int zoom = line.integer(0);
    if (zoom > 0) {
        // Each doubling of the scale factor raises the level by one: 1 gives -1, 2 gives 0 and 8
        // gives 2.
        m_GameWindowOptions.m_MinimapZoomLevel = static_cast<float>(std::log2(zoom) - 1.0);
    }
    return true;
}

} // namespace velmo::config
