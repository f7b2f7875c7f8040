/*
 * Converts five option groups between JSON objects and their records. Bool members of the larger
 * records run through tables of key, getter and setter, while numbers and the HUD style are
 * handled one by one. Each reader starts from the current values and overwrites what the JSON
 * supplies. The general, messages and status records are filled in a detached copy and assigned in
 * one go; player and panel options are plain values that the reader returns.
 */
#include "TBehaviourOptionsJson.h"
#include <algorithm>
#include <QJsonValue>
#include "velmoshared/ClientOptionsKeys.h"
#include "config/TGeneralOptions.h"
#include "config/TMessagesOptions.h"
#include "config/TOptionValueReader.h"
#include "config/TStatusOptions.h"

namespace velmo::config {

using namespace shared::optionkeys;

namespace {

// A bool member bound to a record's getter and setter, so reading and writing share one list.
template <typename TRecord> struct TBoolMember
{
    // A reference, so the key string must outlive the table.
    const QString &m_Key;
    bool (TRecord::*m_Get)() const;
    void (TRecord::*m_Set)(bool);
};

// N is deduced from the array, so a new table row is read without touching any count.
template <typename TRecord, size_t N>
void readBools(const QJsonObject &object, TRecord &record, const TBoolMember<TRecord> (&members)[N])
{
    for (const TBoolMember<TRecord> &member : members) {
        // Seeded with the current value, which is then set back unchanged when keepBool does not
        // replace it.
        bool value = (record.*member.m_Get)();
        TOptionValueReader::keepBool(object, member.m_Key, value);
        (record.*member.m_Set)(value);
    }
}

// Writes each listed member whether or not it differs from its default, so the object shows the
// full state of the table.
template <typename TRecord, size_t N>
void writeBools(QJsonObject &object, const TRecord &record, const TBoolMember<TRecord> (&members)[N])
{
    for (const TBoolMember<TRecord> &member : members) {
        object.insert(member.m_Key, (record.*member.m_Get)());
    }
}

using G = TGeneralOptions;
// One row pairs a key that says MoveAll with accessors that say DragAll. A row whose getter and
// setter belong to different members would still compile, since the signatures match, and would
// mix up two settings.
const TBoolMember<G> s_GeneralBools[] = {
    {RotateWithCtrl, &G::rotateWithCtrl, &G::setRotateWithCtrl},
    {RotateWithShift, &G::rotateWithShift, &G::setRotateWithShift},
    {RotateWithAlt, &G::rotateWithAlt, &G::setRotateWithAlt},
    {DragAndDropDefaultActionIsMoveAll, &G::dragAndDropDefaultActionIsDragAll,
     &G::setDragAndDropDefaultActionIsDragAll},
    {HighlightMouseTarget, &G::highlightMouseTarget, &G::setHighlightMouseTarget},
    {AnimatedMouseCursor, &G::animatedMouseCursor, &G::setAnimatedMouseCursor},
    {SystemCursor, &G::systemCursor, &G::setSystemCursor},
    {AutoChase, &G::autoChase, &G::setAutoChase},
    {ShowCooldownBar, &G::showCooldownBar, &G::setShowCooldownBar},
    {AskBeforeBuyingStoreProducts, &G::askBeforeBuyingStoreProducts, &G::setAskBeforeBuyingStoreProducts},
    {StayLoggedInByDefault, &G::stayLoggedInByDefault, &G::setStayLoggedInByDefault},
    {DesiredIsPremiumPanelVisible, &G::desiredIsPremiumPanelVisible, &G::setDesiredIsPremiumPanelVisible},
    {AllowAllToInspectPlayer, &G::allowAllToInspectPlayer, &G::setAllowAllToInspectPlayer},
};

using M = TMessagesOptions;
const TBoolMember<M> s_MessagesBools[] = {
    {ShowInfoMessagesInConsole, &M::showInfoMessagesInConsole, &M::setShowInfoMessagesInConsole},
    {ShowEventMessagesInConsole, &M::showEventMessagesInConsole, &M::setShowEventMessagesInConsole},
    {ShowStatusMessagesInConsole, &M::showStatusMessagesInConsole, &M::setShowStatusMessagesInConsole},
    {ShowStatusMessagesOfOthersInConsole, &M::showStatusMessagesOfOthersInConsole,
     &M::setShowStatusMessagesOfOthersInConsole},
    {ShowTimestampsInConsole, &M::showTimestampsInConsole, &M::setShowTimestampsInConsole},
    {ShowLevelsInConsole, &M::showLevelsInConsole, &M::setShowLevelsInConsole},
    {ShowLinkCopyWarning, &M::showLinkCopyWarning, &M::setShowLinkCopyWarning},
    {ShowTextualEffects, &M::showTextualEffects, &M::setShowTextualEffects},
    {ShowMessagesInGameWindow, &M::showMessagesInGameWindow, &M::setShowMessagesInGameWindow},
    {ShowPrivateMessagesInGameWindow, &M::showPrivateMessagesInGameWindow, &M::setShowPrivateMessagesInGameWindow},
    {ShowOwnSpellsInGameWindow, &M::showOwnSpellsInGameWindow, &M::setShowOwnSpellsInGameWindow},
    {ShowOthersSpellsInGameWindow, &M::showOthersSpellsInGameWindow, &M::setShowOthersSpellsInGameWindow},
};

using S = TStatusOptions;
// The HUD style is not a bool and has no row here; readStatus and writeStatus deal with it.
const TBoolMember<S> s_StatusBools[] = {
    {PlayerHudEnabled, &S::playerHudEnabled, &S::setPlayerHudEnabled},
    {PlayerShowName, &S::playerShowName, &S::setPlayerShowName},
    {PlayerShowHealth, &S::playerShowHealth, &S::setPlayerShowHealth},
    {PlayerShowMana, &S::playerShowMana, &S::setPlayerShowMana},
    {PlayerShowMarks, &S::playerShowMarks, &S::setPlayerShowMarks},
    {CreatureHudEnabled, &S::creatureHudEnabled, &S::setCreatureHudEnabled},
    {CreatureShowName, &S::creatureShowName, &S::setCreatureShowName},
    {CreatureShowHealth, &S::creatureShowHealth, &S::setCreatureShowHealth},
    {CreatureShowMarks, &S::creatureShowMarks, &S::setCreatureShowMarks},
    {NpcShowIcon, &S::npcShowIcon, &S::setNpcShowIcon},
    {ShowFramesPvp, &S::showFramesPvp, &S::setShowFramesPvp},
    {ShowFrames, &S::showFrames, &S::setShowFrames},
};

} // namespace

void TBehaviourOptionsJson::readGeneral(const QJsonObject &object, TGeneralOptions &options)
{
    // Read into a detached copy so the record signals once, not once per member.
    TGeneralOptions read;
    // Starts from the current settings, so members the JSON lacks survive the assign at the end.
    read.assign(options);
    int number = 0;
    if (TOptionValueReader::keepInt(object, ControlScheme, number)) {
        // The index is held to 0..2, so 7 becomes 2 and -1 becomes 0. Clamping comes before the
        // cast because -1 as an unsigned number would be 4294967295.
        read.setControlSchemeIndex(static_cast<uint>(std::clamp(number, 0, 2)));
    }
    if (TOptionValueReader::keepInt(object, KeyboardDelay, number)) {
        // Also limited while still signed: -50 becomes 0, and 250 passes unchanged.
        read.setKeyboardDelayMillis(static_cast<uint>(std::max(0, number)));
    }
    readBools(object, read, s_GeneralBools);
    options.assign(read);
}

QJsonObject TBehaviourOptionsJson::writeGeneral(const TGeneralOptions &options)
{
    // QJsonValue has no constructor for unsigned int, so without the casts the conversion would be
    // ambiguous.
    QJsonObject object{
        {ControlScheme, static_cast<int>(options.controlSchemeIndex())},
        {KeyboardDelay, static_cast<int>(options.keyboardDelayMillis())},
    };
    writeBools(object, options, s_GeneralBools);
    return object;
}

// This group holds bools only, so the table covers all of it; a new member of the record needs a
// row in s_MessagesBools to be loaded and saved.
void TBehaviourOptionsJson::readMessages(const QJsonObject &object, TMessagesOptions &options)
{
    TMessagesOptions read;
    read.assign(options);
    readBools(object, read, s_MessagesBools);
    options.assign(read);
}

QJsonObject TBehaviourOptionsJson::writeMessages(const TMessagesOptions &options)
{
    QJsonObject object;
    writeBools(object, options, s_MessagesBools);
    return object;
}

void TBehaviourOptionsJson::readStatus(const QJsonObject &object, TStatusOptions &options)
{
    TStatusOptions read;
    read.assign(options);
    readBools(object, read, s_StatusBools);
    // A missing or non-string value turns into an empty text. A text equal to neither name leaves
    // the current style in place.
    const QString style = object.value(PlayerHudStyle).toString();
    // The unqualified HudStyleBar is the text used in the file, the qualified one is the record's
    // enumerator.
    if (style == HudStyleBar) {
        read.setPlayerHudStyle(TStatusOptions::HudStyleBar);
    } else if (style == HudStyleArc) {
        read.setPlayerHudStyle(TStatusOptions::HudStyleArc);
    }
    // Compared first, so that reading the same settings again emits nothing.
    if (read != options) {
        // The record's assign is silent on purpose; reading from the file still notifies.
        options.assign(read);
        Q_EMIT options.changed();
    }
}

QJsonObject TBehaviourOptionsJson::writeStatus(const TStatusOptions &options)
{
    QJsonObject object;
    writeBools(object, options, s_StatusBools);
    // With any other style no key is added, and a later readStatus keeps whatever style is current
    // then.
    if (options.playerHudStyle() == TStatusOptions::HudStyleBar) {
        object.insert(PlayerHudStyle, HudStyleBar);
    } else if (options.playerHudStyle() == TStatusOptions::HudStyleArc) {
        object.insert(PlayerHudStyle, HudStyleArc);
    }
    return object;
}

// The record is a plain value: the caller passes its current options and stores the returned copy,
// and no signal is emitted here.
TPlayerOptions TBehaviourOptionsJson::readPlayer(const QJsonObject &object, const TPlayerOptions &current)
{
    TPlayerOptions options = current;
    int number = 0;
    if (TOptionValueReader::keepInt(object, CombatMode, number)) {
        // A negative mode such as -3 becomes 0.
        options.m_CombatMode = std::max(0, number);
    }
    TOptionValueReader::keepBool(object, ChaseModeEnabled, options.m_ChaseModeEnabled);
    TOptionValueReader::keepBool(object, MinimizeInventory, options.m_MinimizeInventory);
    return options;
}

QJsonObject TBehaviourOptionsJson::writePlayer(const TPlayerOptions &options)
{
    return QJsonObject{
        {CombatMode, options.m_CombatMode},
        {ChaseModeEnabled, options.m_ChaseModeEnabled},
        {MinimizeInventory, options.m_MinimizeInventory},
    };
}

// Works like readPlayer: without the key, the current panel options come back unchanged.
TPanelOptions TBehaviourOptionsJson::readPanel(const QJsonObject &object, const TPanelOptions &current)
{
    TPanelOptions options = current;
    TOptionValueReader::keepBool(object, ControllButtonsVisible, options.m_ControllButtonsVisible);
    return options;
}

QJsonObject TBehaviourOptionsJson::writePanel(const TPanelOptions &options)
{
    return QJsonObject{{ControllButtonsVisible, options.m_ControllButtonsVisible}};
}

} // namespace velmo::config
