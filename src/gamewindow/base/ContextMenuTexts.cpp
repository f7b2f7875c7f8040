/*
 * Turns a game action into the text of its context-menu entry. The action's numeric type picks a
 * translation id from a fixed table, and a second step by the same type fetches the name to fill
 * in, if that type shows one. A null string means "no name" between the two steps, while an empty
 * one still counts as a name. Shared experience is settled before the table, because its text
 * depends on the action's state and not on its type alone.
 */
#include "gamewindow/base/ContextMenuTexts.h"
#include <stdexcept>
#include <unordered_map>
#include <QtGlobal>
#include "chat/TChatChannelIdentifierBase.h"
#include "input/actions/EGameActionType.h"
#include "input/actions/IGameAction.h"
#include "input/actions/TGameActionChatChannel.h"
#include "input/actions/TGameActionCreatureWithName.h"
#include "input/actions/TGameActionIgnoreName.h"
#include "input/actions/TGameActionSetSharedExperience.h"
#include "input/actions/TGameActionUnignoreName.h"
#include "input/actions/TGameActionVip.h"
#include "input/actions/TGameActionVipGroup.h"
namespace velmo::gamewindow {
namespace {

/// Entry texts by action type; the ids with "%1" receive the name the action carries.
const std::unordered_map<int, const char *> &entryTextIds()
{
    // Built on the first call and shared by later ones. The macro just marks the ids for the
    // translation tools; the text is looked up anew for each entry, so the table holds no
    // translated strings. Two types may share an id, as 31 and 46 do. A type whose text contains
    // "%1" also needs a branch in carriedName, or the placeholder stays in the menu.
    static const std::unordered_map<int, const char *> ids{
        {3, QT_TRID_NOOP("context_use")},
        {4, QT_TRID_NOOP("context_use_with")},
        {9, QT_TRID_NOOP("context_look")},
        {11, QT_TRID_NOOP("context_inspect_object")},
        {12, QT_TRID_NOOP("context_invite_to_inspect_player")},
        {13, QT_TRID_NOOP("context_ask_to_inspect")},
        {14, QT_TRID_NOOP("context_allow_inspect_player")},
        {15, QT_TRID_NOOP("context_inspect_player")},
        {16, QT_TRID_NOOP("context_revoke_inspect_player")},
        {19, QT_TRID_NOOP("context_wrap")},
        {20, QT_TRID_NOOP("context_unwrap")},
        {21, QT_TRID_NOOP("context_rotate")},
        {22, QT_TRID_NOOP("context_browsefield")},
        {23, QT_TRID_NOOP("context_open")},
        {24, QT_TRID_NOOP("context_open_new_window")},
        {25, QT_TRID_NOOP("context_move_up")},
        {26, QT_TRID_NOOP("context_attack")},
        {27, QT_TRID_NOOP("context_stop_attack")},
        {28, QT_TRID_NOOP("context_follow")},
        {29, QT_TRID_NOOP("context_stop_follow")},
        {31, QT_TRID_NOOP("context_copy_name")},
        {36, QT_TRID_NOOP("context_message_to")},
        {37, QT_TRID_NOOP("context_close_chat")},
        {39, QT_TRID_NOOP("context_clear_chat")},
        {40, QT_TRID_NOOP("context_show_server_messages")},
        {41, QT_TRID_NOOP("context_hide_server_messages")},
        {43, QT_TRID_NOOP("context_save_channel")},
        {44, QT_TRID_NOOP("context_select_all")},
        {45, QT_TRID_NOOP("context_copy_message")},
        {46, QT_TRID_NOOP("context_copy_name")},
        {47, QT_TRID_NOOP("context_copy_selection")},
        {49, QT_TRID_NOOP("context_invite_to_channel")},
        {52, QT_TRID_NOOP("context_mount")},
        {53, QT_TRID_NOOP("context_dismount")},
        {67, QT_TRID_NOOP("context_open_prey_dialog")},
        {68, QT_TRID_NOOP("context_invite")},
        {69, QT_TRID_NOOP("context_exclude")},
        {70, QT_TRID_NOOP("context_create_mark")},
        {71, QT_TRID_NOOP("context_edit_mark")},
        {73, QT_TRID_NOOP("context_delete_mark")},
        {86, QT_TRID_NOOP("context_select_outfit")},
        {90, QT_TRID_NOOP("context_join_aggression")},
        {91, QT_TRID_NOOP("context_invite_to_party")},
        {92, QT_TRID_NOOP("context_join_party")},
        {93, QT_TRID_NOOP("context_revoke_party_invitation")},
        {94, QT_TRID_NOOP("context_pass_party_leadership")},
        {95, QT_TRID_NOOP("context_leave_party")},
        {101, QT_TRID_NOOP("context_add_vip")},
        {102, QT_TRID_NOOP("context_add_player_to_vip")},
        {103, QT_TRID_NOOP("context_remove_vip")},
        {104, QT_TRID_NOOP("context_edit_vip")},
        {106, QT_TRID_NOOP("context_add_vip_group")},
        {108, QT_TRID_NOOP("context_remove_vip_group")},
        {109, QT_TRID_NOOP("context_edit_vip_group")},
        {111, QT_TRID_NOOP("context_sort_vip_by_name")},
        {112, QT_TRID_NOOP("context_sort_vip_by_icon")},
        {113, QT_TRID_NOOP("context_sort_vip_by_status")},
        {114, QT_TRID_NOOP("context_hide_offline_vips")},
        {115, QT_TRID_NOOP("context_show_offline_vips")},
        {116, QT_TRID_NOOP("context_show_vip_groups")},
        {117, QT_TRID_NOOP("context_hide_vip_groups")},
        {123, QT_TRID_NOOP("context_trade")},
        {127, QT_TRID_NOOP("context_report_statement")},
        {128, QT_TRID_NOOP("context_report_name")},
        {129, QT_TRID_NOOP("context_report_bot")},
        {131, QT_TRID_NOOP("context_thank_player")},
        {136, QT_TRID_NOOP("context_ignore")},
        {137, QT_TRID_NOOP("context_unignore")},
        {140, QT_TRID_NOOP("context_edit_guild_message")},
        {142, QT_TRID_NOOP("context_report_coordinate")},
        {143, QT_TRID_NOOP("context_report_typo")},
    };
    return ids;
}

// Ties the numeric type to the class that holds the data: callers choose TAction by getType(), and
// this checks that the object really is one. The reference points into the action passed in and is
// valid as long as that action lives.
template <typename TAction> const TAction &actionOfClass(const input::IGameAction &gameAction)
{
    // Casting the pointer gives null on a mismatch, where casting the reference would raise
    // std::bad_cast; that way the caller gets the std::runtime_error below.
    const auto *action = dynamic_cast<const TAction *>(&gameAction);
    if (!action) {
        throw std::runtime_error("should never have reached this");
    }
    return *action;
}

/// The name an entry of that type shows, or a null string for types that show none.
QString carriedName(const input::IGameAction &gameAction)
{
    const int type = gameAction.getType();
    // The inspect entries (12 to 16) and the party and aggression entries (90 to 94) all carry a
    // creature name in the same class. The bounds are inclusive: 94, passing the leadership, takes
    // this branch, while 95, leaving the party, does not and needs no creature. A new type
    // numbered inside either range must be of this class too, or building its text raises the
    // exception.
    if ((type >= 12 && type <= 16) || (type >= 90 && type <= 94)) {
        return actionOfClass<input::TGameActionCreatureWithName>(gameAction).getCreatureName();
    }
    switch (type) {
    case input::GameActionTypeOpenMessageToChatChannel: {
        const auto identifier = actionOfClass<input::TGameActionChatChannel>(gameAction).getChannelIdentifier();
        // Without an identifier the name is empty but not null, so the placeholder is still
        // replaced, by nothing, and no raw "%1" appears in the menu.
        return identifier ? identifier->getName() : QString(QLatin1String(""));
    }
    // These types share one action class, so one cast serves them all; the group types below have
    // a class of their own.
    case input::GameActionTypeAddNewVip:
    case input::GameActionTypeRemoveVip:
    case input::GameActionTypeOpenEditVipDialog:
        return actionOfClass<input::TGameActionVip>(gameAction).getCharacterName();
    case input::GameActionTypeRemoveVipGroup:
    case input::GameActionTypeOpenEditVipGroupDialog:
        return actionOfClass<input::TGameActionVipGroup>(gameAction).getGroupName();
    case input::GameActionTypeIgnoreName:
        return actionOfClass<input::TGameActionIgnoreName>(gameAction).getName();
    case input::GameActionTypeUnignoreName:
        return actionOfClass<input::TGameActionUnignoreName>(gameAction).getName();
    default:
        // Null, not empty: the caller takes it as the sign to leave the text as it is.
        return QString();
    }
}

} // namespace

QString contextMenuTextForGameAction(const input::IGameAction &gameAction)
{
    const int type = gameAction.getType();
    // One type with two texts does not fit a table that holds a single id per type, so it has to
    // return before the lookup.
    if (type == input::GameActionTypeSetSharedExperience) {
        return actionOfClass<input::TGameActionSetSharedExperience>(gameAction).isEnabled()
                   ? qtTrId("context_shared_exp_on")
                   : qtTrId("context_shared_exp_off");
    }
    const auto found = entryTextIds().find(type);
    // A type without an entry ends here, before carriedName runs, so its class is not checked and
    // it cannot raise the exception. The fallback text is not translated and shows the numeric
    // type.
    if (found == entryTextIds().end()) {
        return QStringLiteral("Unknown Game Action (%1)").arg(type);
    }
    const QString text = qtTrId(found->second);
    const QString name = carriedName(gameAction);
    // The test is for null and not for empty, since a carried name may be empty and must still
    // replace the placeholder. The name goes in with a single replacement, so percent signs within
    // it are not expanded again.
    return name.isNull() ? text : text.arg(name);
}

} // namespace velmo::gamewindow
