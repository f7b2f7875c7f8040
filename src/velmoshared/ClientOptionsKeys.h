/*
 * Gives every stored client option one definition of its name, so that the code writing a setting
 * and the code reading it cannot drift apart. The first group names the entries at the top of the
 * JSON document, the later groups the members inside a record; the last two constants are style
 * names rather than keys. Nothing here ties a key to its record or to a value type: that is up to
 * the code using it. Each constant is an inline variable, one object for the whole program however
 * many sources include the header.
 */
#pragma once
#include <QString>
// Keys of clientoptions.json, grouped by the option record that uses them.
namespace velmo::shared::optionkeys {

// top level (one key per record)
inline const QString GraphicsOptions = QStringLiteral("graphicsOptions");
// The text is the file format, the constant's name is not. Renaming the constant only touches
// source code, but with a changed text a value saved under the old one is no longer found, unless
// the reading code looks for both.
inline const QString GeneralOptions = QStringLiteral("generalOptions");
inline const QString MessagesOptions = QStringLiteral("messagesOptions");
inline const QString GameWindowOptions = QStringLiteral("gameWindowOptions");
inline const QString PlayerOptions = QStringLiteral("playerOptions");
inline const QString PanelOptions = QStringLiteral("panelOptions");
inline const QString StatusOptions = QStringLiteral("statusOptions");
inline const QString HotkeyOptions = QStringLiteral("hotkeyOptions");
inline const QString NpcTradeOptions = QStringLiteral("npcTradeOptions");
inline const QString SkillsWidgetOptions = QStringLiteral("skillsWidgetOptions");
inline const QString VipWidgetOptions = QStringLiteral("vipWidgetOptions");
inline const QString BattleListWidgetOptions = QStringLiteral("battleListWidgetOptions");
inline const QString PreyWidgetOptions = QStringLiteral("preyWidgetOptions");
inline const QString SidebarWidgetsMangerOptions = QStringLiteral("sidebarWidgetsMangerOptions");
inline const QString SidebarPanelsMangerOptions = QStringLiteral("sidebarPanelsMangerOptions");
inline const QString ChatOptions = QStringLiteral("chatOptions");
inline const QString WhiteBlacklistOptions = QStringLiteral("whiteBlacklistOptions");
inline const QString ConvertedLegacyConfiguration = QStringLiteral("convertedLegacyConfiguration");
inline const QString Survey = QStringLiteral("survey");
inline const QString NetworkOptions = QStringLiteral("networkOptions");
// Stands at the top level beside the records, so the version can be read before the content of any
// record is interpreted.
inline const QString ClientOptionsVersion = QStringLiteral("clientOptionsVersion");

// general options
inline const QString ControlScheme = QStringLiteral("controlScheme");
// The key carries no unit, unlike the Msec and Sec keys of config.ini, so writer and reader have
// to agree on one themselves.
inline const QString KeyboardDelay = QStringLiteral("keyboardDelay");
// Each of the three modifiers has its own key, so they are stored independently: as on/off values
// they give 2 x 2 x 2 = 8 combinations, including all off.
inline const QString RotateWithCtrl = QStringLiteral("rotateWithCtrl");
inline const QString RotateWithShift = QStringLiteral("rotateWithShift");
inline const QString RotateWithAlt = QStringLiteral("rotateWithAlt");
inline const QString DragAndDropDefaultActionIsMoveAll = QStringLiteral("dragAndDropDefaultActionIsMoveAll");
inline const QString HighlightMouseTarget = QStringLiteral("highlightMouseTarget");
inline const QString AnimatedMouseCursor = QStringLiteral("animatedMouseCursor");
inline const QString SystemCursor = QStringLiteral("systemCursor");
inline const QString AutoChase = QStringLiteral("autoChase");
inline const QString ShowCooldownBar = QStringLiteral("showCooldownBar");
inline const QString AskBeforeBuyingStoreProducts = QStringLiteral("askBeforeBuyingStoreProducts");
inline const QString StayLoggedInByDefault = QStringLiteral("stayLoggedInByDefault");
inline const QString DesiredIsPremiumPanelVisible = QStringLiteral("desiredIsPremiumPanelVisible");
inline const QString AllowAllToInspectPlayer = QStringLiteral("allowAllToInspectPlayer");

// messages options
inline const QString ShowInfoMessagesInConsole = QStringLiteral("showInfoMessagesInConsole");
inline const QString ShowEventMessagesInConsole = QStringLiteral("showEventMessagesInConsole");
inline const QString ShowStatusMessagesInConsole = QStringLiteral("showStatusMessagesInConsole");
// A separate key from ShowStatusMessagesInConsole, not a refinement of its value: either can be
// stored without the other.
inline const QString ShowStatusMessagesOfOthersInConsole = QStringLiteral("showStatusMessagesOfOthersInConsole");
inline const QString ShowTimestampsInConsole = QStringLiteral("showTimestampsInConsole");
inline const QString ShowLevelsInConsole = QStringLiteral("showLevelsInConsole");
inline const QString ShowLinkCopyWarning = QStringLiteral("showLinkCopyWarning");
inline const QString ShowTextualEffects = QStringLiteral("showTextualEffects");
// The keys from here to the end of the group concern the game window, the InConsole keys above the
// console. A message kind that can appear in both places therefore needs two settings, and
// changing one leaves the other as it was.
inline const QString ShowMessagesInGameWindow = QStringLiteral("showMessagesInGameWindow");
inline const QString ShowPrivateMessagesInGameWindow = QStringLiteral("showPrivateMessagesInGameWindow");
inline const QString ShowOwnSpellsInGameWindow = QStringLiteral("showOwnSpellsInGameWindow");
inline const QString ShowOthersSpellsInGameWindow = QStringLiteral("showOthersSpellsInGameWindow");

// game window and client window
inline const QString MapWindowHeight = QStringLiteral("mapWindowHeight");
inline const QString LowerPaneHeight = QStringLiteral("lowerPaneHeight");
inline const QString ClientWindowScreenName = QStringLiteral("clientWindowScreenName");
inline const QString ClientWindowPositionX = QStringLiteral("clientWindowPositionX");
inline const QString ClientWindowPositionY = QStringLiteral("clientWindowPositionY");
inline const QString ClientWindowWidth = QStringLiteral("clientWindowWidth");
inline const QString ClientWindowHeight = QStringLiteral("clientWindowHeight");
// Kept apart from position and size, so the file can hold the normal geometry of a window that is
// maximized at the moment, ready for when it is restored.
inline const QString ClientWindowIsMaximized = QStringLiteral("clientWindowIsMaximized");
inline const QString MinimapZoomLevel = QStringLiteral("minimapZoomLevel");

// player and panel state
inline const QString CombatMode = QStringLiteral("combatMode");
inline const QString ChaseModeEnabled = QStringLiteral("chaseModeEnabled");
inline const QString MinimizeInventory = QStringLiteral("minimizeInventory");
inline const QString ControllButtonsVisible = QStringLiteral("controllButtonsVisible");

// status options (HUD)
inline const QString PlayerHudEnabled = QStringLiteral("playerHudEnabled");
// The style names HudStyleBar and HudStyleArc stand at the end of this namespace.
inline const QString PlayerHudStyle = QStringLiteral("playerHudStyle");
inline const QString PlayerShowName = QStringLiteral("playerShowName");
inline const QString PlayerShowHealth = QStringLiteral("playerShowHealth");
inline const QString PlayerShowMana = QStringLiteral("playerShowMana");
inline const QString PlayerShowMarks = QStringLiteral("playerShowMarks");
// The creature keys mirror the player keys, and both sets belong to the same record. The prefix in
// the text is therefore needed: a plain "showName" would occur twice in one JSON object, and
// QJsonObject, for one, keeps a single value per name.
inline const QString CreatureHudEnabled = QStringLiteral("creatureHudEnabled");
inline const QString CreatureShowName = QStringLiteral("creatureShowName");
inline const QString CreatureShowHealth = QStringLiteral("creatureShowHealth");
inline const QString CreatureShowMarks = QStringLiteral("creatureShowMarks");
inline const QString NpcShowIcon = QStringLiteral("npcShowIcon");
inline const QString ShowFramesPvp = QStringLiteral("showFramesPvp");
// This text is also the beginning of "showFramesPvp". The two are different settings, so keys must
// be compared whole, never by prefix.
inline const QString ShowFrames = QStringLiteral("showFrames");

// graphics options
inline const QString Renderer = QStringLiteral("renderer");
inline const QString RendererChangeConfirmationRequired = QStringLiteral("rendererChangeConfirmationRequired");
inline const QString LightEffects = QStringLiteral("lightEffects");
inline const QString AmbientLight = QStringLiteral("ambientLight");
inline const QString LevelSeparator = QStringLiteral("levelSeparator");
inline const QString Antialiasing = QStringLiteral("antialiasing");
inline const QString GameWindowFixedSize = QStringLiteral("gameWindowFixedSize");
inline const QString FrameRateLimit = QStringLiteral("frameRateLimit");
// A key of its own rather than a special number in FrameRateLimit, so a chosen limit can stay in
// the file while limiting is off.
inline const QString NoFrameRateLimit = QStringLiteral("noFrameRateLimit");
// JSON member names are case-sensitive: "vSync" is found, "vsync" or "VSync" is not. The rule for
// the keys in this header is the constant's name with its first letter in lower case.
inline const QString VSync = QStringLiteral("vSync");
inline const QString BorderlessWindow = QStringLiteral("borderlessWindow");

// hotkey action setting
inline const QString ChatText = QStringLiteral("chatText");
inline const QString SendAutomatically = QStringLiteral("sendAutomatically");
inline const QString Action = QStringLiteral("action");
inline const QString UseObject = QStringLiteral("useObject");
inline const QString UseType = QStringLiteral("useType");
inline const QString LiquidType = QStringLiteral("liquidType");

// hotkey binding and set
inline const QString Keysequence = QStringLiteral("keysequence");
// Here the constant itself has a small "s", and so has the text. "actionSetting", in the camel
// case of most neighbours, would be a different member.
inline const QString Actionsetting = QStringLiteral("actionsetting");
// Belongs to the hotkey bindings and sets, together with ChatOff. The similar ChatModeOn further
// down is a member of the chat options, so the two are not interchangeable.
inline const QString ChatOn = QStringLiteral("chatOn");
inline const QString ChatOff = QStringLiteral("chatOff");

// hotkey options
inline const QString AutoSwitchHotkeyPreset = QStringLiteral("autoSwitchHotkeyPreset");
inline const QString ShowStaticHotkeysFirst = QStringLiteral("showStaticHotkeysFirst");
// Refers to a set by name, not by its place in HotkeySets. Reordering the sets leaves the
// reference intact, while renaming the current set means that this value has to change with it.
inline const QString CurrentHotkeySetName = QStringLiteral("currentHotkeySetName");
inline const QString HotkeySets = QStringLiteral("hotkeySets");

// NPC trade options
inline const QString AllowSellingEquippedItems = QStringLiteral("allowSellingEquippedItems");
inline const QString IgnoreCapacityWhenBuying = QStringLiteral("ignoreCapacityWhenBuying");
inline const QString PurchaseShoppingBagWhenBuying = QStringLiteral("purchaseShoppingBagWhenBuying");
inline const QString SortFieldWhenBuying = QStringLiteral("sortFieldWhenBuying");
// Buying and selling each have their own sort field, so a change of order on one side must be
// written under that side's key only.
inline const QString SortFieldWhenSelling = QStringLiteral("sortFieldWhenSelling");

// skills widget options
inline const QString InvisibleProgressBars = QStringLiteral("invisibleProgressBars");

// VIP widget options
inline const QString VipSortOrder = QStringLiteral("vipSortOrder");
// Worded the opposite way to the neighbouring show keys: switched on, this one takes entries away.
// Code that treats these options alike has to negate it.
inline const QString HideOfflineVips = QStringLiteral("hideOfflineVips");
inline const QString ShowGrouped = QStringLiteral("showGrouped");

// battle list widget options
inline const QString BattleListSortOrder = QStringLiteral("battleListSortOrder");
inline const QString ShowFilters = QStringLiteral("showFilters");
inline const QString ShowPlayers = QStringLiteral("showPlayers");
inline const QString ShowNPCs = QStringLiteral("showNPCs");
inline const QString ShowMonsters = QStringLiteral("showMonsters");
inline const QString ShowNonSkulledPlayers = QStringLiteral("showNonSkulledPlayers");
inline const QString ShowPartyMembers = QStringLiteral("showPartyMembers");

// sidebar widget options
inline const QString ContentHeight = QStringLiteral("contentHeight");

// sidebar managers
inline const QString OpenWidgetsOrderPerSidebar = QStringLiteral("openWidgetsOrderPerSidebar");
inline const QString PanelsOrder = QStringLiteral("panelsOrder");

// chat options
inline const QString OpenChannels = QStringLiteral("openChannels");
inline const QString ChatModeOn = QStringLiteral("chatModeOn");
// Stored apart from OpenChannels, so code that saves or restores the open channels has two keys to
// deal with.
inline const QString LootChannelOpen = QStringLiteral("lootChannelOpen");

// white and black list options
inline const QString BlacklistedNames = QStringLiteral("blacklistedNames");
// The two lists are independent members, and nothing in the file format keeps a name from standing
// in both. Which list wins is decided by the code that evaluates them.
inline const QString WhitelistedNames = QStringLiteral("whitelistedNames");

// survey and network options
inline const QString Id = QStringLiteral("id");
// Names as general as "id" and "status" work because a JSON name has to be unique only within its
// own object. Moved to the top level they would say nothing about what they belong to.
inline const QString Status = QStringLiteral("status");
inline const QString UseProtectedNetworkRoute = QStringLiteral("useProtectedNetworkRoute");

// These two break the naming rule of the keys: the text leaves out the HudStyle prefix, because it
// is a choice that gets stored, not the name of a member.
inline const QString HudStyleBar = QStringLiteral("bar");
inline const QString HudStyleArc = QStringLiteral("arc");

} // namespace velmo::shared::optionkeys
