<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name></name>
    <message id="abort">
        <source>abort</source>
        <translation>Abort</translation>
    </message>
    <message id="aboutdialog_allrightsreserved">
        <source>aboutdialog_allrightsreserved</source>
        <translation>All rights reserved.</translation>
    </message>
    <message id="aboutdialog_caption">
        <source>aboutdialog_caption</source>
        <translation>About</translation>
    </message>
    <message id="aboutdialog_clientversion">
        <source>aboutdialog_clientversion</source>
        <translation>Version %1</translation>
    </message>
    <message id="aboutdialog_clientype">
        <source>aboutdialog_clientype</source>
        <translation>Velmo Client</translation>
    </message>
    <message id="aboutdialog_copyright">
        <source>aboutdialog_copyright</source>
        <translation>Copyright %1</translation>
    </message>
    <message id="aboutdialog_licenses">
        <source>aboutdialog_licenses</source>
        <translation>Licences</translation>
    </message>
    <message id="aboutdialog_linux">
        <source>aboutdialog_linux</source>
        <translation>Linux</translation>
    </message>
    <message id="aboutdialog_macosx">
        <source>aboutdialog_macosx</source>
        <translation>macOS</translation>
    </message>
    <message id="aboutdialog_website">
        <source>aboutdialog_website</source>
        <translation>Website</translation>
    </message>
    <message id="aboutdialog_windows">
        <source>aboutdialog_windows</source>
        <translation>Windows</translation>
    </message>
    <message id="accept">
        <source>accept</source>
        <translation>Accept</translation>
    </message>
    <message id="access_survey_from_website_until">
        <source>access_survey_from_website_until</source>
        <translation>You can also reach the survey from our website until %1.</translation>
    </message>
    <message id="account_name">
        <source>account_name</source>
        <translation>Account Name:</translation>
    </message>
    <message id="account_theft_reason_caption">
        <source>account_theft_reason_caption</source>
        <translation>Account Theft</translation>
    </message>
    <message id="account_theft_statement_example">
        <source>account_theft_statement_example</source>
        <translation>A statement that is account theft.</translation>
    </message>
    <message id="account_trading_sharing_reason_caption">
        <source>account_trading_sharing_reason_caption</source>
        <translation>Account Trading Sharing</translation>
    </message>
    <message id="account_trading_sharing_statement_example">
        <source>account_trading_sharing_statement_example</source>
        <translation>A statement that is account trading sharing.</translation>
    </message>
    <message id="activate_blacklist_list">
        <source>activate_blacklist_list</source>
        <translation>Ignore the players on this list</translation>
    </message>
    <message id="activate_whitelist_list">
        <source>activate_whitelist_list</source>
        <translation>Never ignore the players on this list</translation>
    </message>
    <message id="add">
        <source>add</source>
        <translation>Add</translation>
    </message>
    <message id="add_details_character">
        <source>add_details_character</source>
        <translation>Add details about %1.</translation>
    </message>
    <message id="add_details_statement">
        <source>add_details_statement</source>
        <translation>Add details about the statement.</translation>
    </message>
    <message id="add_hokey_preset_caption">
        <source>add_hokey_preset_caption</source>
        <translation>Add Hotkey Preset</translation>
    </message>
    <message id="add_new_vip_caption">
        <source>add_new_vip_caption</source>
        <translation>Add to VIP List</translation>
    </message>
    <message id="add_new_vip_group_caption">
        <source>add_new_vip_group_caption</source>
        <translation>Add VIP Group (%1 left)</translation>
    </message>
    <message id="add_new_vip_group_text">
        <source>add_new_vip_group_text</source>
        <translation>Please enter a group name:</translation>
    </message>
    <message id="add_new_vip_text">
        <source>add_new_vip_text</source>
        <translation>Please enter a character name:</translation>
    </message>
    <message id="addon_number">
        <source>addon_number</source>
        <translation>Addon %1</translation>
    </message>
    <message id="advertising_brand_name_example">
        <source>advertising_brand_name_example</source>
        <translation>A name that is advertising brand.</translation>
    </message>
    <message id="advertising_brand_reason_caption">
        <source>advertising_brand_reason_caption</source>
        <translation>Advertising Brand</translation>
    </message>
    <message id="advertising_brand_statement_example">
        <source>advertising_brand_statement_example</source>
        <translation>A statement that is advertising brand.</translation>
    </message>
    <message id="advertising_money_name_example">
        <source>advertising_money_name_example</source>
        <translation>A name that is advertising money.</translation>
    </message>
    <message id="advertising_money_reason_caption">
        <source>advertising_money_reason_caption</source>
        <translation>Advertising Money</translation>
    </message>
    <message id="advertising_money_statement_example">
        <source>advertising_money_statement_example</source>
        <translation>A statement that is advertising money.</translation>
    </message>
    <message id="advertising_rl_name_example">
        <source>advertising_rl_name_example</source>
        <translation>A name that is advertising real life.</translation>
    </message>
    <message id="advertising_rl_reason_caption">
        <source>advertising_rl_reason_caption</source>
        <translation>Advertising Real Life</translation>
    </message>
    <message id="advertising_rl_statement_example">
        <source>advertising_rl_statement_example</source>
        <translation>A statement that is advertising real life.</translation>
    </message>
    <message id="allow_permanently">
        <source>allow_permanently</source>
        <translation>Allow permanently</translation>
    </message>
    <message id="allow_vip_messages">
        <source>allow_vip_messages</source>
        <translation>Allow messages of VIPs</translation>
    </message>
    <message id="applicable_law_reason_caption">
        <source>applicable_law_reason_caption</source>
        <translation>Applicable Law</translation>
    </message>
    <message id="applicable_law_statement_example">
        <source>applicable_law_statement_example</source>
        <translation>A statement that is applicable law.</translation>
    </message>
    <message id="apply">
        <source>apply</source>
        <translation>Apply</translation>
    </message>
    <message id="ask_later">
        <source>ask_later</source>
        <translation>Ask later</translation>
    </message>
    <message id="asset_file_corrupted_please_restart">
        <source>asset_file_corrupted_please_restart</source>
        <translation>A game file is damaged. Please restart the client to repair it.</translation>
    </message>
    <message id="attacking_dunmark_reason_caption">
        <source>attacking_dunmark_reason_caption</source>
        <translation>Attacking Dun Mark</translation>
    </message>
    <message id="attacking_dunmark_statement_example">
        <source>attacking_dunmark_statement_example</source>
        <translation>A statement that is attacking Dun Mark.</translation>
    </message>
    <message id="axe_fighting">
        <source>axe_fighting</source>
        <translation>Axe Fighting</translation>
    </message>
    <message id="back">
        <source>back</source>
        <translation>Back</translation>
    </message>
    <message id="badly_formatted_nonsensical_reason_caption">
        <source>badly_formatted_nonsensical_reason_caption</source>
        <translation>Badly Formatted Nonsensical</translation>
    </message>
    <message id="badly_formatted_nonsensical_statement_example">
        <source>badly_formatted_nonsensical_statement_example</source>
        <translation>A statement that is badly formatted nonsensical.</translation>
    </message>
    <message id="badly_formatted_words_name_example">
        <source>badly_formatted_words_name_example</source>
        <translation>A name that is badly formatted words.</translation>
    </message>
    <message id="badly_formatted_words_reason_caption">
        <source>badly_formatted_words_reason_caption</source>
        <translation>Badly Formatted Words</translation>
    </message>
    <message id="battlelist_caption">
        <source>battlelist_caption</source>
        <translation>Battle List</translation>
    </message>
    <message id="battlelist_configure_menuentry_monsters">
        <source>battlelist_configure_menuentry_monsters</source>
        <translation>Monsters</translation>
    </message>
    <message id="battlelist_configure_menuentry_non_skulled_players">
        <source>battlelist_configure_menuentry_non_skulled_players</source>
        <translation>Non-Skulled Players</translation>
    </message>
    <message id="battlelist_configure_menuentry_npcs">
        <source>battlelist_configure_menuentry_npcs</source>
        <translation>NPCs</translation>
    </message>
    <message id="battlelist_configure_menuentry_party_members">
        <source>battlelist_configure_menuentry_party_members</source>
        <translation>Party Members</translation>
    </message>
    <message id="battlelist_configure_menuentry_players">
        <source>battlelist_configure_menuentry_players</source>
        <translation>Players</translation>
    </message>
    <message id="battlelist_configure_menuentry_prefix_hide">
        <source>battlelist_configure_menuentry_prefix_hide</source>
        <translation>Hide %1</translation>
    </message>
    <message id="battlelist_configure_menuentry_prefix_show">
        <source>battlelist_configure_menuentry_prefix_show</source>
        <translation>Show %1</translation>
    </message>
    <message id="battlelist_configure_menuentry_sortby_age_ascending">
        <source>battlelist_configure_menuentry_sortby_age_ascending</source>
        <translation>Sort by Display Time Ascending</translation>
    </message>
    <message id="battlelist_configure_menuentry_sortby_age_descending">
        <source>battlelist_configure_menuentry_sortby_age_descending</source>
        <translation>Sort by Display Time Descending</translation>
    </message>
    <message id="battlelist_configure_menuentry_sortby_distance_ascending">
        <source>battlelist_configure_menuentry_sortby_distance_ascending</source>
        <translation>Sort by Distance Ascending</translation>
    </message>
    <message id="battlelist_configure_menuentry_sortby_distance_descending">
        <source>battlelist_configure_menuentry_sortby_distance_descending</source>
        <translation>Sort by Distance Descending</translation>
    </message>
    <message id="battlelist_configure_menuentry_sortby_hitpoints_ascending">
        <source>battlelist_configure_menuentry_sortby_hitpoints_ascending</source>
        <translation>Sort by Hit Points Ascending</translation>
    </message>
    <message id="battlelist_configure_menuentry_sortby_hitpoints_descending">
        <source>battlelist_configure_menuentry_sortby_hitpoints_descending</source>
        <translation>Sort by Hit Points Descending</translation>
    </message>
    <message id="battlelist_configure_menuentry_sortby_name_ascending">
        <source>battlelist_configure_menuentry_sortby_name_ascending</source>
        <translation>Sort by Name Ascending</translation>
    </message>
    <message id="battlelist_configure_menuentry_sortby_name_descending">
        <source>battlelist_configure_menuentry_sortby_name_descending</source>
        <translation>Sort by Name Descending</translation>
    </message>
    <message id="battlelist_configure_tooltip">
        <source>battlelist_configure_tooltip</source>
        <translation>Sort and filter the battle list</translation>
    </message>
    <message id="battlelist_lenshelp">
        <source>battlelist_lenshelp</source>
        <translation>Lists the creatures around you. Click a creature to attack it, hold Ctrl or right-click for more actions. The buttons above the list hide kinds of creatures; the menu button sorts the list.</translation>
    </message>
    <message id="benchmark_result_caption">
        <source>benchmark_result_caption</source>
        <translation>Average frame rate of the benchmark:</translation>
    </message>
    <message id="blacklist_cpation">
        <source>blacklist_cpation</source>
        <translation>Ignored players:</translation>
    </message>
    <message id="boycott_dunmark_reason_caption">
        <source>boycott_dunmark_reason_caption</source>
        <translation>Boycott Dun Mark</translation>
    </message>
    <message id="boycott_dunmark_statement_example">
        <source>boycott_dunmark_statement_example</source>
        <translation>A statement that is boycott Dun Mark.</translation>
    </message>
    <message id="bug_abuse_reason_caption">
        <source>bug_abuse_reason_caption</source>
        <translation>Bug Abuse</translation>
    </message>
    <message id="bug_abuse_statement_example">
        <source>bug_abuse_statement_example</source>
        <translation>A statement that is bug abuse.</translation>
    </message>
    <message id="bugreport_caption">
        <source>bugreport_caption</source>
        <translation>Report a Bug</translation>
    </message>
    <message id="bugreport_description">
        <source>bugreport_description</source>
        <translation>Choose the kind of bug and describe it.</translation>
    </message>
    <message id="bugreport_not_authorised">
        <source>bugreport_not_authorised</source>
        <translation>You are not authorised to report bugs.</translation>
    </message>
    <message id="bugreport_type_map">
        <source>bugreport_type_map</source>
        <translation>Map</translation>
    </message>
    <message id="bugreport_type_other">
        <source>bugreport_type_other</source>
        <translation>Other</translation>
    </message>
    <message id="bugreport_type_technical">
        <source>bugreport_type_technical</source>
        <translation>Technical</translation>
    </message>
    <message id="bugreport_type_typo">
        <source>bugreport_type_typo</source>
        <translation>Typo</translation>
    </message>
    <message id="buttonbar_battlewidget_close_tooltip">
        <source>buttonbar_battlewidget_close_tooltip</source>
        <translation>Close Battle List</translation>
    </message>
    <message id="buttonbar_battlewidget_open_tooltip">
        <source>buttonbar_battlewidget_open_tooltip</source>
        <translation>Open Battle List</translation>
    </message>
    <message id="buttonbar_control_buttons_hide_tooltip">
        <source>buttonbar_control_buttons_hide_tooltip</source>
        <translation>Hide Control Buttons</translation>
    </message>
    <message id="buttonbar_control_buttons_show_tooltip">
        <source>buttonbar_control_buttons_show_tooltip</source>
        <translation>Show Control Buttons</translation>
    </message>
    <message id="buttonbar_leave_game_tooltip">
        <source>buttonbar_leave_game_tooltip</source>
        <translation>Leave Game</translation>
    </message>
    <message id="buttonbar_lenshelp">
        <source>buttonbar_lenshelp</source>
        <translation>Open and close the skills, battle list, VIP list, unjustified points and prey widgets, open the quest log and the options, or leave the game. The menu button shows or hides these buttons.</translation>
    </message>
    <message id="buttonbar_lenshelp_caption">
        <source>buttonbar_lenshelp_caption</source>
        <translation>Control Buttons</translation>
    </message>
    <message id="buttonbar_logout_warning">
        <source>buttonbar_logout_warning</source>
        <translation>Do you really want to leave the game?</translation>
    </message>
    <message id="buttonbar_options_open_tooltip">
        <source>buttonbar_options_open_tooltip</source>
        <translation>Options</translation>
    </message>
    <message id="buttonbar_preywidget_close_tooltip">
        <source>buttonbar_preywidget_close_tooltip</source>
        <translation>Close Prey</translation>
    </message>
    <message id="buttonbar_preywidget_open_tooltip">
        <source>buttonbar_preywidget_open_tooltip</source>
        <translation>Open Prey</translation>
    </message>
    <message id="buttonbar_questdialog_open_tooltip">
        <source>buttonbar_questdialog_open_tooltip</source>
        <translation>Open Quest Log</translation>
    </message>
    <message id="buttonbar_skillswidget_close_tooltip">
        <source>buttonbar_skillswidget_close_tooltip</source>
        <translation>Close Skills</translation>
    </message>
    <message id="buttonbar_skillswidget_open_tooltip">
        <source>buttonbar_skillswidget_open_tooltip</source>
        <translation>Open Skills</translation>
    </message>
    <message id="buttonbar_unjustwidget_close_tooltip">
        <source>buttonbar_unjustwidget_close_tooltip</source>
        <translation>Close Unjustified Points</translation>
    </message>
    <message id="buttonbar_unjustwidget_open_tooltip">
        <source>buttonbar_unjustwidget_open_tooltip</source>
        <translation>Open Unjustified Points</translation>
    </message>
    <message id="buttonbar_vipwidget_close_tooltip">
        <source>buttonbar_vipwidget_close_tooltip</source>
        <translation>Close VIP List</translation>
    </message>
    <message id="buttonbar_vipwidget_open_tooltip">
        <source>buttonbar_vipwidget_open_tooltip</source>
        <translation>Open VIP List</translation>
    </message>
    <message id="buy">
        <source>buy</source>
        <translation>Buy</translation>
    </message>
    <message id="cancel">
        <source>cancel</source>
        <translation>Cancel</translation>
    </message>
    <message id="capacity">
        <source>capacity</source>
        <translation>Capacity</translation>
    </message>
    <message id="characters_left">
        <source>characters_left</source>
        <translation>%1 characters left</translation>
    </message>
    <message id="characterselection_accountstatus_caption">
        <source>characterselection_accountstatus_caption</source>
        <translation>Account Status:</translation>
    </message>
    <message id="characterselection_caption">
        <source>characterselection_caption</source>
        <translation>Select Character</translation>
    </message>
    <message id="characterselection_preview_world">
        <source>characterselection_preview_world</source>
        <translation>%1 (Preview)</translation>
    </message>
    <message id="characterselection_status_free">
        <source>characterselection_status_free</source>
        <translation>Free Account</translation>
    </message>
    <message id="characterselection_status_free_premium">
        <source>characterselection_status_free_premium</source>
        <translation>Free Premium Account</translation>
    </message>
    <message id="characterselection_status_frozen">
        <source>characterselection_status_frozen</source>
        <translation>Your account is frozen.</translation>
    </message>
    <message id="characterselection_status_premium">
        <source>characterselection_status_premium</source>
        <translation>Premium Account</translation>
    </message>
    <message id="characterselection_status_premiumtime">
        <source>characterselection_status_premiumtime</source>
        <translation>%1 day left</translation>
    </message>
    <message id="characterselection_status_premiumtime_plural">
        <source>characterselection_status_premiumtime_plural</source>
        <translation>%1 days left</translation>
    </message>
    <message id="characterselection_status_suspended">
        <source>characterselection_status_suspended</source>
        <translation>Your account is suspended.</translation>
    </message>
    <message id="characterselection_use_ddos_protection">
        <source>characterselection_use_ddos_protection</source>
        <translation>Use protected network route</translation>
    </message>
    <message id="characterselection_use_ddos_protection_disabled_tooltip">
        <source>characterselection_use_ddos_protection_disabled_tooltip</source>
        <translation>The protected network route is off: your connection to the game world is not shielded against attacks on the network. Check the box to use the protected route.</translation>
    </message>
    <message id="characterselection_use_ddos_protection_tooltip">
        <source>characterselection_use_ddos_protection_tooltip</source>
        <translation>Your connection to the game world takes a protected network route that shields it against attacks on the network.</translation>
    </message>
    <message id="chat_account_warning_caption">
        <source>chat_account_warning_caption</source>
        <translation>Warning</translation>
    </message>
    <message id="chat_account_warning_description">
        <source>chat_account_warning_description</source>
        <translation>Your message contains your password and was not sent. Never tell your password to anybody, not even to someone who claims to work for the game.</translation>
    </message>
    <message id="chat_adjust_speech_volume_tooltip">
        <source>chat_adjust_speech_volume_tooltip</source>
        <translation>Adjust the volume of your speech: say, yell or whisper</translation>
    </message>
    <message id="chat_advertising_channel_introduction">
        <source>chat_advertising_channel_introduction</source>
        <translation>Here you can offer and look for items and services. Please keep to advertising: trade talk belongs in private messages.</translation>
    </message>
    <message id="chat_append_contents">
        <source>chat_append_contents</source>
        <translation>Channel %1 appended to &apos;%2&apos;</translation>
    </message>
    <message id="chat_append_contents_failed">
        <source>chat_append_contents_failed</source>
        <translation>Channel %1 could not be saved to the log folder.</translation>
    </message>
    <message id="chat_channel_closed_message">
        <source>chat_channel_closed_message</source>
        <translation>The channel has been closed. You need to be invited again to rejoin it.</translation>
    </message>
    <message id="chat_channel_name_help">
        <source>chat_channel_name_help</source>
        <translation>Help</translation>
    </message>
    <message id="chat_channel_name_local_chat">
        <source>chat_channel_name_local_chat</source>
        <translation>Local Chat</translation>
    </message>
    <message id="chat_channel_name_loot">
        <source>chat_channel_name_loot</source>
        <translation>Loot</translation>
    </message>
    <message id="chat_channel_name_npcs">
        <source>chat_channel_name_npcs</source>
        <translation>NPCs</translation>
    </message>
    <message id="chat_channel_name_server_log">
        <source>chat_channel_name_server_log</source>
        <translation>Server Log</translation>
    </message>
    <message id="chat_channel_participants">
        <source>chat_channel_participants</source>
        <translation>Channel participants: %1</translation>
    </message>
    <message id="chat_close_channel_tooltip">
        <source>chat_close_channel_tooltip</source>
        <translation>Close this channel</translation>
    </message>
    <message id="chat_enter_character_name">
        <source>chat_enter_character_name</source>
        <translation>Enter the name of the character:</translation>
    </message>
    <message id="chat_exclude_player_caption">
        <source>chat_exclude_player_caption</source>
        <translation>Exclude Player</translation>
    </message>
    <message id="chat_help_channel_introduction">
        <source>chat_help_channel_introduction</source>
        <translation>Welcome to the help channel. Ask your questions about the game here, and experienced players will gladly answer them. Please do not trade or chat in this channel.</translation>
    </message>
    <message id="chat_hide_server_messages_tooltip">
        <source>chat_hide_server_messages_tooltip</source>
        <translation>Hide server messages in this channel</translation>
    </message>
    <message id="chat_invalid_channel">
        <source>chat_invalid_channel</source>
        <translation>This command cannot be used in this channel.</translation>
    </message>
    <message id="chat_invite_player_caption">
        <source>chat_invite_player_caption</source>
        <translation>Invite Player</translation>
    </message>
    <message id="chat_lenshelp">
        <source>chat_lenshelp</source>
        <translation>The messages of the current channel. Drag to select text, double-click to select a word, click a highlighted keyword to say it.</translation>
    </message>
    <message id="chat_lenshelp_caption">
        <source>chat_lenshelp_caption</source>
        <translation>Console</translation>
    </message>
    <message id="chat_mode_button_tooltip">
        <source>chat_mode_button_tooltip</source>
        <translation>Switch the chat mode on or off. With the chat mode off, your keys act as hotkeys.</translation>
    </message>
    <message id="chat_mode_off">
        <source>chat_mode_off</source>
        <translation>Chat off</translation>
    </message>
    <message id="chat_mode_on">
        <source>chat_mode_on</source>
        <translation>Chat on</translation>
    </message>
    <message id="chat_mode_temporary_on">
        <source>chat_mode_temporary_on</source>
        <translation>Chat on</translation>
    </message>
    <message id="chat_move_channels_left_tooltip">
        <source>chat_move_channels_left_tooltip</source>
        <translation>Show the channels further right</translation>
    </message>
    <message id="chat_move_channels_right_tooltip">
        <source>chat_move_channels_right_tooltip</source>
        <translation>Show the channels further left</translation>
    </message>
    <message id="chat_open_black_whitelist_tooltip">
        <source>chat_open_black_whitelist_tooltip</source>
        <translation>Open the ignore list</translation>
    </message>
    <message id="chat_open_channel_tooltip">
        <source>chat_open_channel_tooltip</source>
        <translation>Open a channel</translation>
    </message>
    <message id="chat_save_contents">
        <source>chat_save_contents</source>
        <translation>Channel %1 saved at %2</translation>
    </message>
    <message id="chat_show_server_messages_tooltip">
        <source>chat_show_server_messages_tooltip</source>
        <translation>Show server messages in this channel</translation>
    </message>
    <message id="chat_tab_lenshelp">
        <source>chat_tab_lenshelp</source>
        <translation>The open chat channels. Click a tab to show its channel, drag it to move it, right-click it for more.</translation>
    </message>
    <message id="chat_tab_lenshelp_caption">
        <source>chat_tab_lenshelp_caption</source>
        <translation>Channel Tabs</translation>
    </message>
    <message id="chat_user_entered_channel">
        <source>chat_user_entered_channel</source>
        <translation> has joined the channel.</translation>
    </message>
    <message id="chat_user_left_channel">
        <source>chat_user_left_channel</source>
        <translation> has left the channel.</translation>
    </message>
    <message id="clear">
        <source>clear</source>
        <translation>Clear</translation>
    </message>
    <message id="client_too_old">
        <source>client_too_old</source>
        <translation>This client is out of date. Restart it to install the latest version.</translation>
    </message>
    <message id="close">
        <source>close</source>
        <translation>Close</translation>
    </message>
    <message id="close_widget_tooltip">
        <source>close_widget_tooltip</source>
        <translation>Close</translation>
    </message>
    <message id="club_fighting">
        <source>club_fighting</source>
        <translation>Club Fighting</translation>
    </message>
    <message id="combatpanel_balanced_stance">
        <source>combatpanel_balanced_stance</source>
        <translation>Balanced stance</translation>
    </message>
    <message id="combatpanel_chase_opponent">
        <source>combatpanel_chase_opponent</source>
        <translation>Chase opponent</translation>
    </message>
    <message id="combatpanel_defensive_stance">
        <source>combatpanel_defensive_stance</source>
        <translation>Defensive stance</translation>
    </message>
    <message id="combatpanel_dove_mode">
        <source>combatpanel_dove_mode</source>
        <translation>Dove mode: attack no player who is not marked</translation>
    </message>
    <message id="combatpanel_expert_mode">
        <source>combatpanel_expert_mode</source>
        <translation>Expert mode: show the PvP modes</translation>
    </message>
    <message id="combatpanel_expert_mode_lenshelp">
        <source>combatpanel_expert_mode_lenshelp</source>
        <translation>Switches the expert mode on or off. In expert mode you choose how you fight other players with the four PvP mode buttons.</translation>
    </message>
    <message id="combatpanel_expert_mode_lenshelp_caption">
        <source>combatpanel_expert_mode_lenshelp_caption</source>
        <translation>Expert Mode</translation>
    </message>
    <message id="combatpanel_offensive_stance">
        <source>combatpanel_offensive_stance</source>
        <translation>Offensive stance</translation>
    </message>
    <message id="combatpanel_pvp_controls_lenshelp">
        <source>combatpanel_pvp_controls_lenshelp</source>
        <translation>Choose how your character treats other players: dove, white hand, yellow hand or red fist.</translation>
    </message>
    <message id="combatpanel_pvp_controls_lenshelp_caption">
        <source>combatpanel_pvp_controls_lenshelp_caption</source>
        <translation>PvP Modes</translation>
    </message>
    <message id="combatpanel_redfist_mode">
        <source>combatpanel_redfist_mode</source>
        <translation>Red fist mode: attack any player</translation>
    </message>
    <message id="combatpanel_secure_mode_lenshelp">
        <source>combatpanel_secure_mode_lenshelp</source>
        <translation>While the secure mode is on, you cannot attack unmarked players by accident.</translation>
    </message>
    <message id="combatpanel_secure_mode_lenshelp_caption">
        <source>combatpanel_secure_mode_lenshelp_caption</source>
        <translation>Secure Mode</translation>
    </message>
    <message id="combatpanel_secure_mode_off">
        <source>combatpanel_secure_mode_off</source>
        <translation>Secure mode is off: click to switch it on</translation>
    </message>
    <message id="combatpanel_secure_mode_on">
        <source>combatpanel_secure_mode_on</source>
        <translation>Secure mode is on: click to switch it off</translation>
    </message>
    <message id="combatpanel_stand_still">
        <source>combatpanel_stand_still</source>
        <translation>Stand still</translation>
    </message>
    <message id="combatpanel_tactics_lenshelp">
        <source>combatpanel_tactics_lenshelp</source>
        <translation>Choose your stance (offensive, balanced or defensive) and whether you chase your opponent or stand still.</translation>
    </message>
    <message id="combatpanel_tactics_lenshelp_caption">
        <source>combatpanel_tactics_lenshelp_caption</source>
        <translation>Tactics</translation>
    </message>
    <message id="combatpanel_whitehand_mode">
        <source>combatpanel_whitehand_mode</source>
        <translation>White hand mode: defend yourself and your party</translation>
    </message>
    <message id="combatpanel_yellowhand_mode">
        <source>combatpanel_yellowhand_mode</source>
        <translation>Yellow hand mode: also attack players who attack others</translation>
    </message>
    <message id="comment_caption">
        <source>comment_caption</source>
        <translation>Comment:</translation>
    </message>
    <message id="configuration_hotkeys_dropped">
        <source>configuration_hotkeys_dropped</source>
        <translation>Some hotkeys in the client's configuration could not be read and were dropped:
%1
Every other setting was kept.</translation>
    </message>
    <message id="configuration_invalid">
        <source>configuration_invalid</source>
        <translation>The client's configuration is invalid. Default settings are used instead.</translation>
    </message>
    <message id="configuration_invalid_caption">
        <source>configuration_invalid_caption</source>
        <translation>Invalid Configuration</translation>
    </message>
    <message id="configuration_invalid_file_kept">
        <source>configuration_invalid_file_kept</source>
        <translation>The file as it was is kept as %1.</translation>
    </message>
    <message id="connecting_caption">
        <source>connecting_caption</source>
        <translation>Connecting</translation>
    </message>
    <message id="connecting_description">
        <source>connecting_description</source>
        <translation>Connecting to the game world. Please wait.</translation>
    </message>
    <message id="connection_failed_caption">
        <source>connection_failed_caption</source>
        <translation>Connection Failed</translation>
    </message>
    <message id="connection_failed_with_reason">
        <source>connection_failed_with_reason</source>
        <translation>Could not connect to the game world.
%1</translation>
    </message>
    <message id="connection_lost_caption">
        <source>connection_lost_caption</source>
        <translation>Connection Lost</translation>
    </message>
    <message id="connection_lost_with_reason">
        <source>connection_lost_with_reason</source>
        <translation>The connection to the game world was lost.
%1</translation>
    </message>
    <message id="container_caption">
        <source>container_caption</source>
        <translation>Container</translation>
    </message>
    <message id="container_lenshelp">
        <source>container_lenshelp</source>
        <translation>Shows what this container holds. Drag objects in or out, right-click an object for what you can do with it.</translation>
    </message>
    <message id="container_lenshelp_caption">
        <source>container_lenshelp_caption</source>
        <translation>Container</translation>
    </message>
    <message id="container_page_information">
        <source>container_page_information</source>
        <translation>Page %1 of %2</translation>
    </message>
    <message id="container_up_tooltip">
        <source>container_up_tooltip</source>
        <translation>Show the container this one is in</translation>
    </message>
    <message id="context_add_player_to_vip">
        <source>context_add_player_to_vip</source>
        <translation>Add %1 to VIP List</translation>
    </message>
    <message id="context_add_vip">
        <source>context_add_vip</source>
        <translation>Add New VIP</translation>
    </message>
    <message id="context_add_vip_group">
        <source>context_add_vip_group</source>
        <translation>Add New Group</translation>
    </message>
    <message id="context_allow_inspect_player">
        <source>context_allow_inspect_player</source>
        <translation>Allow %1 to Inspect You</translation>
    </message>
    <message id="context_ask_to_inspect">
        <source>context_ask_to_inspect</source>
        <translation>Ask %1 to Be Inspected</translation>
    </message>
    <message id="context_attack">
        <source>context_attack</source>
        <translation>Attack</translation>
    </message>
    <message id="context_browsefield">
        <source>context_browsefield</source>
        <translation>Browse Field</translation>
    </message>
    <message id="context_clear_chat">
        <source>context_clear_chat</source>
        <translation>Clear Messages</translation>
    </message>
    <message id="context_close_chat">
        <source>context_close_chat</source>
        <translation>Close</translation>
    </message>
    <message id="context_copy_message">
        <source>context_copy_message</source>
        <translation>Copy Message</translation>
    </message>
    <message id="context_copy_name">
        <source>context_copy_name</source>
        <translation>Copy Name</translation>
    </message>
    <message id="context_copy_selection">
        <source>context_copy_selection</source>
        <translation>Copy</translation>
    </message>
    <message id="context_create_mark">
        <source>context_create_mark</source>
        <translation>Create Mark</translation>
    </message>
    <message id="context_delete_mark">
        <source>context_delete_mark</source>
        <translation>Delete Mark</translation>
    </message>
    <message id="context_dismount">
        <source>context_dismount</source>
        <translation>Dismount</translation>
    </message>
    <message id="context_edit_guild_message">
        <source>context_edit_guild_message</source>
        <translation>Edit Guild Message</translation>
    </message>
    <message id="context_edit_mark">
        <source>context_edit_mark</source>
        <translation>Edit Mark</translation>
    </message>
    <message id="context_edit_vip">
        <source>context_edit_vip</source>
        <translation>Edit %1</translation>
    </message>
    <message id="context_edit_vip_group">
        <source>context_edit_vip_group</source>
        <translation>Edit Group %1</translation>
    </message>
    <message id="context_exclude">
        <source>context_exclude</source>
        <translation>Exclude from Channel</translation>
    </message>
    <message id="context_follow">
        <source>context_follow</source>
        <translation>Follow</translation>
    </message>
    <message id="context_hide_offline_vips">
        <source>context_hide_offline_vips</source>
        <translation>Hide Offline VIPs</translation>
    </message>
    <message id="context_hide_server_messages">
        <source>context_hide_server_messages</source>
        <translation>Hide Server Messages</translation>
    </message>
    <message id="context_hide_vip_groups">
        <source>context_hide_vip_groups</source>
        <translation>Hide Groups</translation>
    </message>
    <message id="context_ignore">
        <source>context_ignore</source>
        <translation>Ignore %1</translation>
    </message>
    <message id="context_inspect_object">
        <source>context_inspect_object</source>
        <translation>Inspect</translation>
    </message>
    <message id="context_inspect_player">
        <source>context_inspect_player</source>
        <translation>Inspect %1</translation>
    </message>
    <message id="context_invite">
        <source>context_invite</source>
        <translation>Invite to Channel</translation>
    </message>
    <message id="context_invite_to_channel">
        <source>context_invite_to_channel</source>
        <translation>Invite to Private Chat</translation>
    </message>
    <message id="context_invite_to_inspect_player">
        <source>context_invite_to_inspect_player</source>
        <translation>Invite %1 to Inspect You</translation>
    </message>
    <message id="context_invite_to_party">
        <source>context_invite_to_party</source>
        <translation>Invite %1 to Party</translation>
    </message>
    <message id="context_join_aggression">
        <source>context_join_aggression</source>
        <translation>Join %1's Aggression</translation>
    </message>
    <message id="context_join_party">
        <source>context_join_party</source>
        <translation>Join %1's Party</translation>
    </message>
    <message id="context_keymodifier_alt">
        <source>context_keymodifier_alt</source>
        <translation>Alt</translation>
    </message>
    <message id="context_keymodifier_ctrl">
        <source>context_keymodifier_ctrl</source>
        <translation>Ctrl</translation>
    </message>
    <message id="context_keymodifier_shift">
        <source>context_keymodifier_shift</source>
        <translation>Shift</translation>
    </message>
    <message id="context_leave_party">
        <source>context_leave_party</source>
        <translation>Leave Party</translation>
    </message>
    <message id="context_look">
        <source>context_look</source>
        <translation>Look</translation>
    </message>
    <message id="context_message_to">
        <source>context_message_to</source>
        <translation>Message to %1</translation>
    </message>
    <message id="context_mount">
        <source>context_mount</source>
        <translation>Mount</translation>
    </message>
    <message id="context_move_up">
        <source>context_move_up</source>
        <translation>Move Up</translation>
    </message>
    <message id="context_open">
        <source>context_open</source>
        <translation>Open</translation>
    </message>
    <message id="context_open_new_window">
        <source>context_open_new_window</source>
        <translation>Open in New Window</translation>
    </message>
    <message id="context_open_prey_dialog">
        <source>context_open_prey_dialog</source>
        <translation>Open Prey Dialog</translation>
    </message>
    <message id="context_pass_party_leadership">
        <source>context_pass_party_leadership</source>
        <translation>Pass Leadership to %1</translation>
    </message>
    <message id="context_remove_vip">
        <source>context_remove_vip</source>
        <translation>Remove %1</translation>
    </message>
    <message id="context_remove_vip_group">
        <source>context_remove_vip_group</source>
        <translation>Remove Group %1</translation>
    </message>
    <message id="context_report_bot">
        <source>context_report_bot</source>
        <translation>Report Bot/Macro</translation>
    </message>
    <message id="context_report_coordinate">
        <source>context_report_coordinate</source>
        <translation>Report Coordinate</translation>
    </message>
    <message id="context_report_name">
        <source>context_report_name</source>
        <translation>Report Name</translation>
    </message>
    <message id="context_report_statement">
        <source>context_report_statement</source>
        <translation>Report Statement</translation>
    </message>
    <message id="context_report_typo">
        <source>context_report_typo</source>
        <translation>Report Typo</translation>
    </message>
    <message id="context_revoke_inspect_player">
        <source>context_revoke_inspect_player</source>
        <translation>Revoke %1's Permission to Inspect You</translation>
    </message>
    <message id="context_revoke_party_invitation">
        <source>context_revoke_party_invitation</source>
        <translation>Revoke %1's Invitation</translation>
    </message>
    <message id="context_rotate">
        <source>context_rotate</source>
        <translation>Rotate</translation>
    </message>
    <message id="context_save_channel">
        <source>context_save_channel</source>
        <translation>Save Window</translation>
    </message>
    <message id="context_select_all">
        <source>context_select_all</source>
        <translation>Select All</translation>
    </message>
    <message id="context_select_outfit">
        <source>context_select_outfit</source>
        <translation>Set Outfit</translation>
    </message>
    <message id="context_shared_exp_off">
        <source>context_shared_exp_off</source>
        <translation>Disable Shared Experience</translation>
    </message>
    <message id="context_shared_exp_on">
        <source>context_shared_exp_on</source>
        <translation>Enable Shared Experience</translation>
    </message>
    <message id="context_show_offline_vips">
        <source>context_show_offline_vips</source>
        <translation>Show Offline VIPs</translation>
    </message>
    <message id="context_show_server_messages">
        <source>context_show_server_messages</source>
        <translation>Show Server Messages</translation>
    </message>
    <message id="context_show_vip_groups">
        <source>context_show_vip_groups</source>
        <translation>Show Groups</translation>
    </message>
    <message id="context_sort_vip_by_icon">
        <source>context_sort_vip_by_icon</source>
        <translation>Sort by Type</translation>
    </message>
    <message id="context_sort_vip_by_name">
        <source>context_sort_vip_by_name</source>
        <translation>Sort by Name</translation>
    </message>
    <message id="context_sort_vip_by_status">
        <source>context_sort_vip_by_status</source>
        <translation>Sort by Status</translation>
    </message>
    <message id="context_stop_attack">
        <source>context_stop_attack</source>
        <translation>Stop Attack</translation>
    </message>
    <message id="context_stop_follow">
        <source>context_stop_follow</source>
        <translation>Stop Follow</translation>
    </message>
    <message id="context_thank_player">
        <source>context_thank_player</source>
        <translation>Thank You</translation>
    </message>
    <message id="context_trade">
        <source>context_trade</source>
        <translation>Trade with ...</translation>
    </message>
    <message id="context_unignore">
        <source>context_unignore</source>
        <translation>Unignore %1</translation>
    </message>
    <message id="context_unwrap">
        <source>context_unwrap</source>
        <translation>Unwrap</translation>
    </message>
    <message id="context_use">
        <source>context_use</source>
        <translation>Use</translation>
    </message>
    <message id="context_use_with">
        <source>context_use_with</source>
        <translation>Use with ...</translation>
    </message>
    <message id="context_wrap">
        <source>context_wrap</source>
        <translation>Wrap</translation>
    </message>
    <message id="copy_hokey_preset_caption">
        <source>copy_hokey_preset_caption</source>
        <translation>Copy Hotkey Preset</translation>
    </message>
    <message id="copy_text">
        <source>copy_text</source>
        <translation>Copy</translation>
    </message>
    <message id="crashreport_dialog_caption">
        <source>crashreport_dialog_caption</source>
        <translation>Crash Report</translation>
    </message>
    <message id="crashreport_dialog_description">
        <source>crashreport_dialog_description</source>
        <translation>The client closed unexpectedly last time. Would you like to send a crash report to help us fix the problem?</translation>
    </message>
    <message id="crashreport_dialog_report_contents">
        <source>crashreport_dialog_report_contents</source>
        <translation>The report contains the following information:</translation>
    </message>
    <message id="crashreport_dialog_user_comment">
        <source>crashreport_dialog_user_comment</source>
        <translation>What were you doing when the client crashed? (optional)</translation>
    </message>
    <message id="create_account">
        <source>create_account</source>
        <translation>Create a new account</translation>
    </message>
    <message id="crit_damage_tooltip">
        <source>crit_damage_tooltip</source>
        <translation>You have a %1% chance to deal %2% extra damage with a hit.</translation>
    </message>
    <message id="critical_extra_damage">
        <source>critical_extra_damage</source>
        <translation>Extra Damage</translation>
    </message>
    <message id="critical_hit_caption">
        <source>critical_hit_caption</source>
        <translation>Critical Hit:</translation>
    </message>
    <message id="currency_view_gold_tooltip">
        <source>currency_view_gold_tooltip</source>
        <translation>Gold</translation>
    </message>
    <message id="currency_view_preybonusrerolls_tooltip">
        <source>currency_view_preybonusrerolls_tooltip</source>
        <translation>Prey Bonus Rerolls</translation>
    </message>
    <message id="currency_view_zevevizoze_tooltip">
        <source>currency_view_zevevizoze_tooltip</source>
        <translation>Velmo Coins</translation>
    </message>
    <message id="current_skull_tooltip">
        <source>current_skull_tooltip</source>
        <translation>The skull you bear</translation>
    </message>
    <message id="cut_text">
        <source>cut_text</source>
        <translation>Cut</translation>
    </message>
    <message id="death_dialog_adventurers_blessing">
        <source>death_dialog_adventurers_blessing</source>
        <translation>You are dead. The Adventurer's Blessing kept you from losing anything.</translation>
    </message>
    <message id="death_dialog_caption">
        <source>death_dialog_caption</source>
        <translation>You are dead</translation>
    </message>
    <message id="death_dialog_no_penalty">
        <source>death_dialog_no_penalty</source>
        <translation>You are dead. You lose nothing this time.</translation>
    </message>
    <message id="death_dialog_regular_death">
        <source>death_dialog_regular_death</source>
        <translation>You are dead. You lost some experience and possibly items.</translation>
    </message>
    <message id="death_dialog_unfair_death">
        <source>death_dialog_unfair_death</source>
        <translation>You are dead. As the fight was unfair, your death penalty was reduced by %1%.</translation>
    </message>
    <message id="default_motd">
        <source>default_motd</source>
        <translation>Welcome to Velmo!</translation>
    </message>
    <message id="delete">
        <source>delete</source>
        <translation>Delete</translation>
    </message>
    <message id="delete_hokey_caption">
        <source>delete_hokey_caption</source>
        <translation>Delete Hotkey Preset</translation>
    </message>
    <message id="delete_hokey_text">
        <source>delete_hokey_text</source>
        <translation>Do you really want to delete the hotkey preset &quot;%1&quot;?</translation>
    </message>
    <message id="delete_text">
        <source>delete_text</source>
        <translation>Delete</translation>
    </message>
    <message id="destination_out_of_range">
        <source>destination_out_of_range</source>
        <translation>Destination is out of range.</translation>
    </message>
    <message id="disclosing_personal_data_reason_caption">
        <source>disclosing_personal_data_reason_caption</source>
        <translation>Disclosing Personal Data</translation>
    </message>
    <message id="disclosing_personal_data_statement_example">
        <source>disclosing_personal_data_statement_example</source>
        <translation>A statement that is disclosing personal data.</translation>
    </message>
    <message id="distance_fighting">
        <source>distance_fighting</source>
        <translation>Distance Fighting</translation>
    </message>
    <message id="drug_related_name_example">
        <source>drug_related_name_example</source>
        <translation>A name that is drug related.</translation>
    </message>
    <message id="drug_related_reason_caption">
        <source>drug_related_reason_caption</source>
        <translation>Drug Related</translation>
    </message>
    <message id="drug_related_statement_example">
        <source>drug_related_statement_example</source>
        <translation>A statement that is drug related.</translation>
    </message>
    <message id="dummy_unknown">
        <source>dummy_unknown</source>
        <translation>Unknown</translation>
    </message>
    <message id="duplicated_statement_reason_caption">
        <source>duplicated_statement_reason_caption</source>
        <translation>Duplicated Statement</translation>
    </message>
    <message id="duplicated_statement_statement_example">
        <source>duplicated_statement_statement_example</source>
        <translation>A statement that is duplicated statement.</translation>
    </message>
    <message id="edit_hotkey_caption">
        <source>edit_hotkey_caption</source>
        <translation>Edit Hotkey: %1</translation>
    </message>
    <message id="edit_hotkey_chatmode">
        <source>edit_hotkey_chatmode</source>
        <translation>Hotkeys for %1</translation>
    </message>
    <message id="edit_hotkey_text">
        <source>edit_hotkey_text</source>
        <translation>Press the key or key combination you want to use for &quot;%1&quot;.</translation>
    </message>
    <message id="edit_text_caption">
        <source>edit_text_caption</source>
        <translation>Edit Text</translation>
    </message>
    <message id="edit_text_edit_list">
        <source>edit_text_edit_list</source>
        <translation>Edit List</translation>
    </message>
    <message id="edit_text_enter_new_text">
        <source>edit_text_enter_new_text</source>
        <translation>Enter new text:</translation>
    </message>
    <message id="edit_text_name_only">
        <source>edit_text_name_only</source>
        <translation>Last written by %1</translation>
    </message>
    <message id="edit_text_name_plus_date">
        <source>edit_text_name_plus_date</source>
        <translation>Last written by %1 on %2</translation>
    </message>
    <message id="edit_text_no_author">
        <source>edit_text_no_author</source>
        <translation>Nobody has written here yet.</translation>
    </message>
    <message id="edit_text_one_per_line">
        <source>edit_text_one_per_line</source>
        <translation>Enter one name per line.</translation>
    </message>
    <message id="edit_text_show_text">
        <source>edit_text_show_text</source>
        <translation>Show Text</translation>
    </message>
    <message id="edit_text_unwritable">
        <source>edit_text_unwritable</source>
        <translation>You can only read this text.</translation>
    </message>
    <message id="edit_text_writable">
        <source>edit_text_writable</source>
        <translation>You can edit this text.</translation>
    </message>
    <message id="edit_vip_caption">
        <source>edit_vip_caption</source>
        <translation>Edit VIP</translation>
    </message>
    <message id="edit_vip_description">
        <source>edit_vip_description</source>
        <translation>Description:</translation>
    </message>
    <message id="edit_vip_group_caption">
        <source>edit_vip_group_caption</source>
        <translation>Edit VIP Group</translation>
    </message>
    <message id="edit_vip_group_text">
        <source>edit_vip_group_text</source>
        <translation>Please enter the new group name:</translation>
    </message>
    <message id="edit_vip_groups_caption">
        <source>edit_vip_groups_caption</source>
        <translation>Groups:</translation>
    </message>
    <message id="edit_vip_notify_on_login">
        <source>edit_vip_notify_on_login</source>
        <translation>Notify on login</translation>
    </message>
    <message id="edit_vip_select_type">
        <source>edit_vip_select_type</source>
        <translation>Select an icon:</translation>
    </message>
    <message id="editminimapmark_caption">
        <source>editminimapmark_caption</source>
        <translation>Edit Mark</translation>
    </message>
    <message id="editminimapmark_description">
        <source>editminimapmark_description</source>
        <translation>Enter a text for the mark:</translation>
    </message>
    <message id="editminimapmark_select_type">
        <source>editminimapmark_select_type</source>
        <translation>Choose the symbol of the mark:</translation>
    </message>
    <message id="enter_comment">
        <source>enter_comment</source>
        <translation>Please enter a comment.</translation>
    </message>
    <message id="enter_text_new_character_caption">
        <source>enter_text_new_character_caption</source>
        <translation>New Character Name</translation>
    </message>
    <message id="enter_text_new_character_description">
        <source>enter_text_new_character_description</source>
        <translation>Enter the new name for your character:</translation>
    </message>
    <message id="error">
        <source>error</source>
        <translation>Error</translation>
    </message>
    <message id="exp_to_levelup_progress_tooltip">
        <source>exp_to_levelup_progress_tooltip</source>
        <translation>You need %1 more experience points for the next level.
You currently gain %2 experience points per hour,
so you reach it in about %3.</translation>
    </message>
    <message id="exp_to_levelup_tooltip">
        <source>exp_to_levelup_tooltip</source>
        <translation>You need %1 more experience points for the next level.</translation>
    </message>
    <message id="experience">
        <source>experience</source>
        <translation>Experience</translation>
    </message>
    <message id="experience_gain">
        <source>experience_gain</source>
        <translation>XP Gain Rate</translation>
    </message>
    <message id="experience_short">
        <source>experience_short</source>
        <translation>Exp.</translation>
    </message>
    <message id="false_information_to_dunmark_reason_caption">
        <source>false_information_to_dunmark_reason_caption</source>
        <translation>False Information To Dun Mark</translation>
    </message>
    <message id="false_information_to_dunmark_statement_example">
        <source>false_information_to_dunmark_statement_example</source>
        <translation>A statement that is false information to Dun Mark.</translation>
    </message>
    <message id="first_go_downstairs">
        <source>first_go_downstairs</source>
        <translation>First go downstairs.</translation>
    </message>
    <message id="first_go_upstairs">
        <source>first_go_upstairs</source>
        <translation>First go upstairs.</translation>
    </message>
    <message id="fishing">
        <source>fishing</source>
        <translation>Fishing</translation>
    </message>
    <message id="fist_fighting">
        <source>fist_fighting</source>
        <translation>Fist Fighting</translation>
    </message>
    <message id="food">
        <source>food</source>
        <translation>Food</translation>
    </message>
    <message id="food_hungry_tooltip">
        <source>food_hungry_tooltip</source>
        <translation>You are hungry.</translation>
    </message>
    <message id="food_tooltip">
        <source>food_tooltip</source>
        <translation>You are fed for another %1.</translation>
    </message>
    <message id="fps_text">
        <source>fps_text</source>
        <translation>FPS: %1</translation>
    </message>
    <message id="game_server_not_responding">
        <source>game_server_not_responding</source>
        <translation>The game world is not responding.</translation>
    </message>
    <message id="game_server_not_responding_delay">
        <source>game_server_not_responding_delay</source>
        <translation>Waiting for an answer: %1 left</translation>
    </message>
    <message id="gamefiles_wait_text">
        <source>gamefiles_wait_text</source>
        <translation>The game files are being updated. Please wait.</translation>
    </message>
    <message id="gameserver_reconnection_attempt">
        <source>gameserver_reconnection_attempt</source>
        <translation>Trying to reconnect (attempt %1).</translation>
    </message>
    <message id="gameserver_rsa_key_unusable">
        <source>gameserver_rsa_key_unusable</source>
        <translation>The game server's RSA key cannot be used (%1). The setting %2 in config.ini must hold its modulus as 256 hexadecimal digits; correct it and log in again.</translation>
    </message>
    <message id="general">
        <source>general</source>
        <translation>General</translation>
    </message>
    <message id="generally_objectionable_name_example">
        <source>generally_objectionable_name_example</source>
        <translation>A name that is generally objectionable.</translation>
    </message>
    <message id="generally_objectionable_reason_caption">
        <source>generally_objectionable_reason_caption</source>
        <translation>Generally Objectionable</translation>
    </message>
    <message id="generally_objectionable_statement_example">
        <source>generally_objectionable_statement_example</source>
        <translation>A statement that is generally objectionable.</translation>
    </message>
    <message id="generaloptions_allow_all_to_inspect_player">
        <source>generaloptions_allow_all_to_inspect_player</source>
        <translation>Allow all players to inspect your character</translation>
    </message>
    <message id="generaloptions_allow_all_to_inspect_player_tooltip">
        <source>generaloptions_allow_all_to_inspect_player_tooltip</source>
        <translation>When checked, every player can inspect your character and its equipment. Otherwise only players in your party or on your VIP list can.</translation>
    </message>
    <message id="generaloptions_animated_mouse_cursor">
        <source>generaloptions_animated_mouse_cursor</source>
        <translation>Animated mouse cursor</translation>
    </message>
    <message id="generaloptions_ask_before_buying">
        <source>generaloptions_ask_before_buying</source>
        <translation>Ask before buying store products</translation>
    </message>
    <message id="generaloptions_auto_chase_off">
        <source>generaloptions_auto_chase_off</source>
        <translation>Turn off auto chase when attacking</translation>
    </message>
    <message id="generaloptions_controlscheme_classic">
        <source>generaloptions_controlscheme_classic</source>
        <translation>Classic Controls</translation>
    </message>
    <message id="generaloptions_controlscheme_leftsmartclick">
        <source>generaloptions_controlscheme_leftsmartclick</source>
        <translation>Left Smart-Click</translation>
    </message>
    <message id="generaloptions_controlscheme_legacy">
        <source>generaloptions_controlscheme_legacy</source>
        <translation>Regular Controls</translation>
    </message>
    <message id="generaloptions_drag_and_drop_default_action_is_ask_for_amount">
        <source>generaloptions_drag_and_drop_default_action_is_ask_for_amount</source>
        <translation>Ask for the amount when dragging a stack</translation>
    </message>
    <message id="generaloptions_highlight_object_mouse_target">
        <source>generaloptions_highlight_object_mouse_target</source>
        <translation>Highlight the object under the mouse</translation>
    </message>
    <message id="generaloptions_keyboarddelay">
        <source>generaloptions_keyboarddelay</source>
        <translation>Keyboard delay:</translation>
    </message>
    <message id="generaloptions_keys_for_rotation_caption">
        <source>generaloptions_keys_for_rotation_caption</source>
        <translation>Keys for rotating:</translation>
    </message>
    <message id="generaloptions_keys_for_rotation_no_key_warning">
        <source>generaloptions_keys_for_rotation_no_key_warning</source>
        <translation>No modifier key is selected for rotating your character. You will not be able to turn with the arrow keys.</translation>
    </message>
    <message id="generaloptions_keys_for_rotation_tooltip">
        <source>generaloptions_keys_for_rotation_tooltip</source>
        <translation>Hold one of the checked keys and press an arrow key to turn your character without walking.</translation>
    </message>
    <message id="generaloptions_mouse_presets_caption">
        <source>generaloptions_mouse_presets_caption</source>
        <translation>Mouse controls:</translation>
    </message>
    <message id="generaloptions_premium_panel">
        <source>generaloptions_premium_panel</source>
        <translation>Show the premium panel</translation>
    </message>
    <message id="generaloptions_rotation_key_alt">
        <source>generaloptions_rotation_key_alt</source>
        <translation>Alt</translation>
    </message>
    <message id="generaloptions_rotation_key_ctrl">
        <source>generaloptions_rotation_key_ctrl</source>
        <translation>Ctrl</translation>
    </message>
    <message id="generaloptions_rotation_key_shift">
        <source>generaloptions_rotation_key_shift</source>
        <translation>Shift</translation>
    </message>
    <message id="generaloptions_show_cooldown_bar">
        <source>generaloptions_show_cooldown_bar</source>
        <translation>Show the cooldown bar</translation>
    </message>
    <message id="generaloptions_stay_logged_in">
        <source>generaloptions_stay_logged_in</source>
        <translation>Stay logged in by default</translation>
    </message>
    <message id="generaloptions_stay_logged_in_tooltip">
        <source>generaloptions_stay_logged_in_tooltip</source>
        <translation>When checked, the login form keeps you logged in for the whole session unless you choose otherwise.</translation>
    </message>
    <message id="generaloptions_systemCursor">
        <source>generaloptions_systemCursor</source>
        <translation>Use the system's mouse cursor</translation>
    </message>
    <message id="get_premium">
        <source>get_premium</source>
        <translation>Get Premium</translation>
    </message>
    <message id="give_translation_caption">
        <source>give_translation_caption</source>
        <translation>Translation (if not in English):</translation>
    </message>
    <message id="gloabl_blacklisting_settings">
        <source>gloabl_blacklisting_settings</source>
        <translation>General ignore settings:</translation>
    </message>
    <message id="gloabl_whitelisting_settings">
        <source>gloabl_whitelisting_settings</source>
        <translation>General allow settings:</translation>
    </message>
    <message id="gold_balance_tooltip">
        <source>gold_balance_tooltip</source>
        <translation>Gold carried: %1, gold in the bank: %2</translation>
    </message>
    <message id="graphicoptions_ambient_light">
        <source>graphicoptions_ambient_light</source>
        <translation>Ambient light:</translation>
    </message>
    <message id="graphicoptions_antialiasing">
        <source>graphicoptions_antialiasing</source>
        <translation>Antialiasing</translation>
    </message>
    <message id="graphicoptions_disable_fps_limit">
        <source>graphicoptions_disable_fps_limit</source>
        <translation>No frame rate limit</translation>
    </message>
    <message id="graphicoptions_dont_stretch">
        <source>graphicoptions_dont_stretch</source>
        <translation>Do not stretch the game window</translation>
    </message>
    <message id="graphicoptions_engine">
        <source>graphicoptions_engine</source>
        <translation>Renderer:</translation>
    </message>
    <message id="graphicoptions_engine_tooltip">
        <source>graphicoptions_engine_tooltip</source>
        <translation>The renderer draws the game. A change takes effect when the client starts the next time.</translation>
    </message>
    <message id="graphicoptions_engine_tooltip_auto">
        <source>graphicoptions_engine_tooltip_auto</source>
        <translation>The client currently runs with: %1</translation>
    </message>
    <message id="graphicoptions_engine_tooltip_disabled">
        <source>graphicoptions_engine_tooltip_disabled</source>
        <translation>These renderers are not available on this computer:</translation>
    </message>
    <message id="graphicoptions_fps_display">
        <source>graphicoptions_fps_display</source>
        <translation>Current frame rate: %1</translation>
    </message>
    <message id="graphicoptions_fps_tooltip">
        <source>graphicoptions_fps_tooltip</source>
        <translation>The number of frames the client draws per second, measured while you play.</translation>
    </message>
    <message id="graphicoptions_framerate_header">
        <source>graphicoptions_framerate_header</source>
        <translation>Frame rate</translation>
    </message>
    <message id="graphicoptions_framerate_limit">
        <source>graphicoptions_framerate_limit</source>
        <translation>Frame rate limit:</translation>
    </message>
    <message id="graphicoptions_fullscreen">
        <source>graphicoptions_fullscreen</source>
        <translation>Borderless full screen window</translation>
    </message>
    <message id="graphicoptions_game_window_header">
        <source>graphicoptions_game_window_header</source>
        <translation>Game window</translation>
    </message>
    <message id="graphicoptions_level_separator">
        <source>graphicoptions_level_separator</source>
        <translation>Level separator:</translation>
    </message>
    <message id="graphicoptions_light_header">
        <source>graphicoptions_light_header</source>
        <translation>Light</translation>
    </message>
    <message id="graphicoptions_show_light">
        <source>graphicoptions_show_light</source>
        <translation>Show light effects</translation>
    </message>
    <message id="graphicoptions_style">
        <source>graphicoptions_style</source>
        <translation>Style:</translation>
    </message>
    <message id="graphicoptions_vsync">
        <source>graphicoptions_vsync</source>
        <translation>Vertical synchronisation</translation>
    </message>
    <message id="graphicoptions_vsync_tooltip">
        <source>graphicoptions_vsync_tooltip</source>
        <translation>Synchronises drawing with the monitor's refresh to avoid tearing. A change takes effect when the client starts the next time.</translation>
    </message>
    <message id="graphics">
        <source>graphics</source>
        <translation>Graphics</translation>
    </message>
    <message id="graphics_setting_requires_restart_caption">
        <source>graphics_setting_requires_restart_caption</source>
        <translation>Restart required</translation>
    </message>
    <message id="graphics_setting_requires_restart_text">
        <source>graphics_setting_requires_restart_text</source>
        <translation>The changed graphics settings take effect when you start the client the next time.</translation>
    </message>
    <message id="harassing_name_example">
        <source>harassing_name_example</source>
        <translation>A name that is harassing.</translation>
    </message>
    <message id="harassing_reason_caption">
        <source>harassing_reason_caption</source>
        <translation>Harassing</translation>
    </message>
    <message id="harassing_statement_example">
        <source>harassing_statement_example</source>
        <translation>A statement that is harassing.</translation>
    </message>
    <message id="help">
        <source>help</source>
        <translation>Help</translation>
    </message>
    <message id="help_client_help">
        <source>help_client_help</source>
        <translation>Client Help</translation>
    </message>
    <message id="help_client_help_description">
        <source>help_client_help_description</source>
        <translation>Point at any part of the client to learn what it does.</translation>
    </message>
    <message id="help_faq">
        <source>help_faq</source>
        <translation>FAQ</translation>
    </message>
    <message id="help_faq_description">
        <source>help_faq_description</source>
        <translation>Answers to frequently asked questions on the website.</translation>
    </message>
    <message id="help_info">
        <source>help_info</source>
        <translation>Info</translation>
    </message>
    <message id="help_info_description">
        <source>help_info_description</source>
        <translation>The version of your client, the copyright and the licences of the libraries it uses.</translation>
    </message>
    <message id="help_manual">
        <source>help_manual</source>
        <translation>Manual</translation>
    </message>
    <message id="help_manual_description">
        <source>help_manual_description</source>
        <translation>The game's manual on the website.</translation>
    </message>
    <message id="help_rule_violation">
        <source>help_rule_violation</source>
        <translation>Rule Violation</translation>
    </message>
    <message id="help_rule_violation_description">
        <source>help_rule_violation_description</source>
        <translation>How to report a player who breaks the rules.</translation>
    </message>
    <message id="help_tutor_help">
        <source>help_tutor_help</source>
        <translation>Help Channel</translation>
    </message>
    <message id="help_tutor_help_description">
        <source>help_tutor_help_description</source>
        <translation>Ask experienced players in the help channel.</translation>
    </message>
    <message id="hide_premium_features_tooltip">
        <source>hide_premium_features_tooltip</source>
        <translation>Hide Premium Features</translation>
    </message>
    <message id="hit_points">
        <source>hit_points</source>
        <translation>Hit Points</translation>
    </message>
    <message id="hit_points_leech_caption">
        <source>hit_points_leech_caption</source>
        <translation>Life Leech:</translation>
    </message>
    <message id="hit_points_leech_tooltip">
        <source>hit_points_leech_tooltip</source>
        <translation>You have a %1% chance to regain %2% of the damage you deal as hit points.</translation>
    </message>
    <message id="hotkey_already_in_use">
        <source>hotkey_already_in_use</source>
        <translation>Another hotkey uses this key already.</translation>
    </message>
    <message id="hotkey_already_in_use_hardcoded">
        <source>hotkey_already_in_use_hardcoded</source>
        <translation>The client keeps this key for itself.</translation>
    </message>
    <message id="hotkey_empty">
        <source>hotkey_empty</source>
        <translation>(empty)</translation>
    </message>
    <message id="hotkey_equip_object">
        <source>hotkey_equip_object</source>
        <translation>Equip object</translation>
    </message>
    <message id="hotkey_preset_switched">
        <source>hotkey_preset_switched</source>
        <translation>Hotkey preset &quot;%1&quot; is now active.</translation>
    </message>
    <message id="hotkey_use_object">
        <source>hotkey_use_object</source>
        <translation>Use object</translation>
    </message>
    <message id="hotkey_use_object_on_target">
        <source>hotkey_use_object_on_target</source>
        <translation>Use object on target</translation>
    </message>
    <message id="hotkey_use_object_on_yourself">
        <source>hotkey_use_object_on_yourself</source>
        <translation>Use object on yourself</translation>
    </message>
    <message id="hotkey_use_object_with_crosshair">
        <source>hotkey_use_object_with_crosshair</source>
        <translation>Use object with crosshair</translation>
    </message>
    <message id="hotkeys">
        <source>hotkeys</source>
        <translation>Hotkeys</translation>
    </message>
    <message id="hotkeys_add">
        <source>hotkeys_add</source>
        <translation>Add</translation>
    </message>
    <message id="hotkeys_add_tooltip">
        <source>hotkeys_add_tooltip</source>
        <translation>Add a new hotkey preset</translation>
    </message>
    <message id="hotkeys_autoswitch">
        <source>hotkeys_autoswitch</source>
        <translation>Switch the hotkey preset automatically</translation>
    </message>
    <message id="hotkeys_available_hotkeys">
        <source>hotkeys_available_hotkeys</source>
        <translation>Hotkeys for:</translation>
    </message>
    <message id="hotkeys_chatmodetoggle_tooltip">
        <source>hotkeys_chatmodetoggle_tooltip</source>
        <translation>Show the hotkeys for chat mode on or for chat mode off</translation>
    </message>
    <message id="hotkeys_clear_object">
        <source>hotkeys_clear_object</source>
        <translation>Clear Object</translation>
    </message>
    <message id="hotkeys_copy">
        <source>hotkeys_copy</source>
        <translation>Copy</translation>
    </message>
    <message id="hotkeys_copy_tooltip">
        <source>hotkeys_copy_tooltip</source>
        <translation>Copy the current hotkey preset</translation>
    </message>
    <message id="hotkeys_edit_object">
        <source>hotkeys_edit_object</source>
        <translation>Object:</translation>
    </message>
    <message id="hotkeys_edit_text">
        <source>hotkeys_edit_text</source>
        <translation>Text</translation>
    </message>
    <message id="hotkeys_equip_object">
        <source>hotkeys_equip_object</source>
        <translation>Equip</translation>
    </message>
    <message id="hotkeys_press_clear_to_edit">
        <source>hotkeys_press_clear_to_edit</source>
        <translation>This hotkey uses an object. To give it a %1, press &quot;%2&quot; first.</translation>
    </message>
    <message id="hotkeys_remove">
        <source>hotkeys_remove</source>
        <translation>Remove</translation>
    </message>
    <message id="hotkeys_remove_tooltip">
        <source>hotkeys_remove_tooltip</source>
        <translation>Remove the current hotkey preset</translation>
    </message>
    <message id="hotkeys_rename">
        <source>hotkeys_rename</source>
        <translation>Rename</translation>
    </message>
    <message id="hotkeys_rename_tooltip">
        <source>hotkeys_rename_tooltip</source>
        <translation>Rename the current hotkey preset</translation>
    </message>
    <message id="hotkeys_resetcurrentpreset">
        <source>hotkeys_resetcurrentpreset</source>
        <translation>Reset Preset</translation>
    </message>
    <message id="hotkeys_resetcurrentpreset_tooltip">
        <source>hotkeys_resetcurrentpreset_tooltip</source>
        <translation>Reset the shown hotkeys of the current preset to their defaults</translation>
    </message>
    <message id="hotkeys_resetcurrentpreset_warning">
        <source>hotkeys_resetcurrentpreset_warning</source>
        <translation>Do you really want to reset the %1 hotkeys of the preset &quot;%2&quot; to their defaults?</translation>
    </message>
    <message id="hotkeys_select_object">
        <source>hotkeys_select_object</source>
        <translation>Select Object</translation>
    </message>
    <message id="hotkeys_send_automatically">
        <source>hotkeys_send_automatically</source>
        <translation>Send automatically</translation>
    </message>
    <message id="hotkeys_show_dynamic_hotkeys_first">
        <source>hotkeys_show_dynamic_hotkeys_first</source>
        <translation>Show own hotkeys first</translation>
    </message>
    <message id="hotkeys_table_columnheader_firstkey">
        <source>hotkeys_table_columnheader_firstkey</source>
        <translation>First Key</translation>
    </message>
    <message id="hotkeys_table_columnheader_label">
        <source>hotkeys_table_columnheader_label</source>
        <translation>Action</translation>
    </message>
    <message id="hotkeys_table_columnheader_secondkey">
        <source>hotkeys_table_columnheader_secondkey</source>
        <translation>Second Key</translation>
    </message>
    <message id="hotkeys_use_on_target">
        <source>hotkeys_use_on_target</source>
        <translation>Use on target</translation>
    </message>
    <message id="hotkeys_use_on_yourself">
        <source>hotkeys_use_on_yourself</source>
        <translation>Use on yourself</translation>
    </message>
    <message id="hotkeys_with_crosshair">
        <source>hotkeys_with_crosshair</source>
        <translation>Use with crosshair</translation>
    </message>
    <message id="howtoruleviolationreport_caption">
        <source>howtoruleviolationreport_caption</source>
        <translation>How to report a rule violation</translation>
    </message>
    <message id="howtoruleviolationreport_text">
        <source>howtoruleviolationreport_text</source>
        <translation>To report a player, open the context menu on the player's name in a chat channel and choose &quot;Report Statement&quot; or &quot;Report Name&quot;, or open it on the player's character and choose &quot;Report Name&quot; or &quot;Report Bot/Macro&quot;.</translation>
    </message>
    <message id="hp_mana_lenshelp">
        <source>hp_mana_lenshelp</source>
        <translation>Your character's current hit points (red) and mana (blue). When the hit points reach zero, your character dies.</translation>
    </message>
    <message id="hp_mana_lenshelp_caption">
        <source>hp_mana_lenshelp_caption</source>
        <translation>Hit Points and Mana</translation>
    </message>
    <message id="ignore_permanently">
        <source>ignore_permanently</source>
        <translation>Ignore permanently</translation>
    </message>
    <message id="ignore_private_messages">
        <source>ignore_private_messages</source>
        <translation>Ignore private messages</translation>
    </message>
    <message id="ignore_yelling">
        <source>ignore_yelling</source>
        <translation>Ignore yelling</translation>
    </message>
    <message id="ignoring_player_log_message">
        <source>ignoring_player_log_message</source>
        <translation>You are now ignoring %1.</translation>
    </message>
    <message id="imbuing_clear_button_tooltip">
        <source>imbuing_clear_button_tooltip</source>
        <translation>Clear the imbuement from this slot. You need enough gold for the clearing fee.</translation>
    </message>
    <message id="imbuing_confirm_clearing_text">
        <source>imbuing_confirm_clearing_text</source>
        <translation>Do you want to pay %1 gold to clear "%2" from this slot?</translation>
    </message>
    <message id="imbuing_confirm_clearing_title">
        <source>imbuing_confirm_clearing_title</source>
        <translation>Confirm Clearing</translation>
    </message>
    <message id="imbuing_confirm_imbuing_text">
        <source>imbuing_confirm_imbuing_text</source>
        <translation>Do you want to apply "%1" with a success chance of %2% for %3 gold?</translation>
    </message>
    <message id="imbuing_confirm_imbuing_title">
        <source>imbuing_confirm_imbuing_title</source>
        <translation>Confirm Imbuing</translation>
    </message>
    <message id="imbuing_dialog_caption">
        <source>imbuing_dialog_caption</source>
        <translation>Imbue Item</translation>
    </message>
    <message id="imbuing_imbue_button_tooltip">
        <source>imbuing_imbue_button_tooltip</source>
        <translation>Apply the imbuement. You need enough gold and every astral source, and a premium account for premium imbuements.</translation>
    </message>
    <message id="imbuing_item_empty_slot_caption">
        <source>imbuing_item_empty_slot_caption</source>
        <translation>Imbue Empty Slot</translation>
    </message>
    <message id="imbuing_item_existing_slot_caption">
        <source>imbuing_item_existing_slot_caption</source>
        <translation>Slot Imbued with %1</translation>
    </message>
    <message id="imbuing_item_information_caption">
        <source>imbuing_item_information_caption</source>
        <translation>Item</translation>
    </message>
    <message id="imbuing_nothing_available">
        <source>imbuing_nothing_available</source>
        <translation>No imbuement can be applied to this item.</translation>
    </message>
    <message id="imbuing_premium_mark">
        <source>imbuing_premium_mark</source>
        <translation> (Premium)</translation>
    </message>
    <message id="imbuing_protection_charm_tooltip">
        <source>imbuing_protection_charm_tooltip</source>
        <translation>A protection charm raises the success chance to 100%. You need enough gold for it.</translation>
    </message>
    <message id="imbuing_remove_imbuement">
        <source>imbuing_remove_imbuement</source>
        <translation>Clear Imbuement:</translation>
    </message>
    <message id="imbuing_required_materials">
        <source>imbuing_required_materials</source>
        <translation>Required Astral Sources:</translation>
    </message>
    <message id="imbuing_resource_count">
        <source>imbuing_resource_count</source>
        <translation>%1/%2</translation>
    </message>
    <message id="imbuing_select_slot">
        <source>imbuing_select_slot</source>
        <translation>Select Slot:</translation>
    </message>
    <message id="imbuing_success_rate">
        <source>imbuing_success_rate</source>
        <translation>Success Rate:</translation>
    </message>
    <message id="imbuing_time_available_slot_tooltip">
        <source>imbuing_time_available_slot_tooltip</source>
        <translation>Click to select this imbuement slot.</translation>
    </message>
    <message id="imbuing_time_locked_slot_tooltip">
        <source>imbuing_time_locked_slot_tooltip</source>
        <translation>This item does not have this imbuement slot.</translation>
    </message>
    <message id="imbuing_time_premium_available_tooltip">
        <source>imbuing_time_premium_available_tooltip</source>
        <translation>This imbuement needs a premium account, which you have.</translation>
    </message>
    <message id="imbuing_time_premium_only_tooltip">
        <source>imbuing_time_premium_only_tooltip</source>
        <translation>This imbuement needs a premium account. Click to get premium time in the store.</translation>
    </message>
    <message id="imbuing_time_remaining">
        <source>imbuing_time_remaining</source>
        <translation>Remaining Time:</translation>
    </message>
    <message id="imbuing_time_remaining_tooltip">
        <source>imbuing_time_remaining_tooltip</source>
        <translation>How long the imbuement in this slot still lasts.</translation>
    </message>
    <message id="imbuing_time_resource_available_tooltip">
        <source>imbuing_time_resource_available_tooltip</source>
        <translation>You have enough %1.</translation>
    </message>
    <message id="imbuing_time_resource_unavailable_tooltip">
        <source>imbuing_time_resource_unavailable_tooltip</source>
        <translation>You do not have enough %1.</translation>
    </message>
    <message id="info">
        <source>info</source>
        <translation>Information</translation>
    </message>
    <message id="inspect_copy_information">
        <source>inspect_copy_information</source>
        <translation>Copy the details to the clipboard</translation>
    </message>
    <message id="inspect_equipment_details_tooltip">
        <source>inspect_equipment_details_tooltip</source>
        <translation>Show the equipment</translation>
    </message>
    <message id="inspect_inspecting">
        <source>inspect_inspecting</source>
        <translation>Inspecting: %1</translation>
    </message>
    <message id="inspect_object_caption">
        <source>inspect_object_caption</source>
        <translation>Inspect Object</translation>
    </message>
    <message id="inspect_player_caption">
        <source>inspect_player_caption</source>
        <translation>Inspect Player</translation>
    </message>
    <message id="inspect_player_details_toolitp">
        <source>inspect_player_details_toolitp</source>
        <translation>Show the character</translation>
    </message>
    <message id="insulting_name_example">
        <source>insulting_name_example</source>
        <translation>A name that is insulting.</translation>
    </message>
    <message id="insulting_reason_caption">
        <source>insulting_reason_caption</source>
        <translation>Insulting</translation>
    </message>
    <message id="insulting_statement_example">
        <source>insulting_statement_example</source>
        <translation>A statement that is insulting.</translation>
    </message>
    <message id="inventory_adventurers_blessing_lenshelp">
        <source>inventory_adventurers_blessing_lenshelp</source>
        <translation>You carry the adventurer&apos;s blessing: you lose nothing when your character dies.</translation>
    </message>
    <message id="inventory_adventurers_blessing_lenshelp_caption">
        <source>inventory_adventurers_blessing_lenshelp_caption</source>
        <translation>Adventurer&apos;s Blessing</translation>
    </message>
    <message id="inventory_adventurers_blessing_tooltip">
        <source>inventory_adventurers_blessing_tooltip</source>
        <translation>You have the adventurer&apos;s blessing</translation>
    </message>
    <message id="inventory_capacity">
        <source>inventory_capacity</source>
        <translation>Cap</translation>
    </message>
    <message id="inventory_capacity_lenshelp">
        <source>inventory_capacity_lenshelp</source>
        <translation>How much more weight your character can carry.</translation>
    </message>
    <message id="inventory_capacity_lenshelp_caption">
        <source>inventory_capacity_lenshelp_caption</source>
        <translation>Capacity</translation>
    </message>
    <message id="inventory_capacity_tooltip">
        <source>inventory_capacity_tooltip</source>
        <translation>Free capacity</translation>
    </message>
    <message id="inventory_expert_button_lenshelp">
        <source>inventory_expert_button_lenshelp</source>
        <translation>Shows or hides the PvP mode buttons.</translation>
    </message>
    <message id="inventory_expert_button_lenshelp_caption">
        <source>inventory_expert_button_lenshelp_caption</source>
        <translation>Expert Mode</translation>
    </message>
    <message id="inventory_expert_button_tooltip">
        <source>inventory_expert_button_tooltip</source>
        <translation>Expert mode: show the PvP modes</translation>
    </message>
    <message id="inventory_lenshelp">
        <source>inventory_lenshelp</source>
        <translation>Your equipment. Drag objects onto a slot to wear them, right-click a slot for what you can do with its object.</translation>
    </message>
    <message id="inventory_lenshelp_caption">
        <source>inventory_lenshelp_caption</source>
        <translation>Inventory</translation>
    </message>
    <message id="inventory_maximize_inventory_tooltip">
        <source>inventory_maximize_inventory_tooltip</source>
        <translation>Show the whole inventory</translation>
    </message>
    <message id="inventory_minimize_inventory_tooltip">
        <source>inventory_minimize_inventory_tooltip</source>
        <translation>Show the small inventory</translation>
    </message>
    <message id="inventory_minimized_lenshelp">
        <source>inventory_minimized_lenshelp</source>
        <translation> Drop an object here to put it into your inventory.</translation>
    </message>
    <message id="inventory_minimized_lenshelp_caption">
        <source>inventory_minimized_lenshelp_caption</source>
        <translation>Small Inventory</translation>
    </message>
    <message id="inventory_soulpoints">
        <source>inventory_soulpoints</source>
        <translation>Soul</translation>
    </message>
    <message id="inventory_soulpoints_lenshelp">
        <source>inventory_soulpoints_lenshelp</source>
        <translation>Your soul points, which some spells and runes use up.</translation>
    </message>
    <message id="inventory_soulpoints_lenshelp_caption">
        <source>inventory_soulpoints_lenshelp_caption</source>
        <translation>Soul Points</translation>
    </message>
    <message id="inventory_soulpoints_tooltip">
        <source>inventory_soulpoints_tooltip</source>
        <translation>Soul points</translation>
    </message>
    <message id="inventory_states_lenshelp">
        <source>inventory_states_lenshelp</source>
        <translation>The conditions your character is in right now, such as poisoned, burning or in a fight.</translation>
    </message>
    <message id="inventory_states_lenshelp_caption">
        <source>inventory_states_lenshelp_caption</source>
        <translation>Conditions</translation>
    </message>
    <message id="inventory_stop_button">
        <source>inventory_stop_button</source>
        <translation>Stop</translation>
    </message>
    <message id="inventory_stop_lenshelp">
        <source>inventory_stop_lenshelp</source>
        <translation>Stops walking, attacking and following.</translation>
    </message>
    <message id="inventory_stop_lenshelp_caption">
        <source>inventory_stop_lenshelp_caption</source>
        <translation>Stop</translation>
    </message>
    <message id="inventory_stop_tooltip">
        <source>inventory_stop_tooltip</source>
        <translation>Stop all actions</translation>
    </message>
    <message id="inventory_store_inbox_button_tooltip">
        <source>inventory_store_inbox_button_tooltip</source>
        <translation>Open your store inbox</translation>
    </message>
    <message id="inventory_store_inbox_lenshelp">
        <source>inventory_store_inbox_lenshelp</source>
        <translation>Opens your store inbox, where the things you bought in the store wait for you.</translation>
    </message>
    <message id="inventory_store_inbox_lenshelp_caption">
        <source>inventory_store_inbox_lenshelp_caption</source>
        <translation>Store Inbox</translation>
    </message>
    <message id="keep_renderer_after_restart">
        <source>keep_renderer_after_restart</source>
        <translation>The client now draws with %1. Do you want to keep this renderer?</translation>
    </message>
    <message id="label_gameactionidentifier_AttackNextTarget">
        <source>label_gameactionidentifier_AttackNextTarget</source>
        <translation>Attack: next target</translation>
    </message>
    <message id="label_gameactionidentifier_AttackPreviousTarget">
        <source>label_gameactionidentifier_AttackPreviousTarget</source>
        <translation>Attack: previous target</translation>
    </message>
    <message id="label_gameactionidentifier_Bugreport">
        <source>label_gameactionidentifier_Bugreport</source>
        <translation>Report a bug</translation>
    </message>
    <message id="label_gameactionidentifier_ChangeCharacter">
        <source>label_gameactionidentifier_ChangeCharacter</source>
        <translation>Change character</translation>
    </message>
    <message id="label_gameactionidentifier_ChatModeOff">
        <source>label_gameactionidentifier_ChatModeOff</source>
        <translation>Chat mode: off</translation>
    </message>
    <message id="label_gameactionidentifier_ChatModeOn">
        <source>label_gameactionidentifier_ChatModeOn</source>
        <translation>Chat mode: on</translation>
    </message>
    <message id="label_gameactionidentifier_ChatModeTemporaryOn">
        <source>label_gameactionidentifier_ChatModeTemporaryOn</source>
        <translation>Chat mode: on for one line</translation>
    </message>
    <message id="label_gameactionidentifier_ClearOldestMessage">
        <source>label_gameactionidentifier_ClearOldestMessage</source>
        <translation>Clear the oldest message</translation>
    </message>
    <message id="label_gameactionidentifier_CloseCurrentChannel">
        <source>label_gameactionidentifier_CloseCurrentChannel</source>
        <translation>Chat: close the channel</translation>
    </message>
    <message id="label_gameactionidentifier_Copy">
        <source>label_gameactionidentifier_Copy</source>
        <translation>Copy</translation>
    </message>
    <message id="label_gameactionidentifier_GoEast">
        <source>label_gameactionidentifier_GoEast</source>
        <translation>Walk: east</translation>
    </message>
    <message id="label_gameactionidentifier_GoNorth">
        <source>label_gameactionidentifier_GoNorth</source>
        <translation>Walk: north</translation>
    </message>
    <message id="label_gameactionidentifier_GoNorthEast">
        <source>label_gameactionidentifier_GoNorthEast</source>
        <translation>Walk: north-east</translation>
    </message>
    <message id="label_gameactionidentifier_GoNorthWest">
        <source>label_gameactionidentifier_GoNorthWest</source>
        <translation>Walk: north-west</translation>
    </message>
    <message id="label_gameactionidentifier_GoSouth">
        <source>label_gameactionidentifier_GoSouth</source>
        <translation>Walk: south</translation>
    </message>
    <message id="label_gameactionidentifier_GoSouthEast">
        <source>label_gameactionidentifier_GoSouthEast</source>
        <translation>Walk: south-east</translation>
    </message>
    <message id="label_gameactionidentifier_GoSouthWest">
        <source>label_gameactionidentifier_GoSouthWest</source>
        <translation>Walk: south-west</translation>
    </message>
    <message id="label_gameactionidentifier_GoWest">
        <source>label_gameactionidentifier_GoWest</source>
        <translation>Walk: west</translation>
    </message>
    <message id="label_gameactionidentifier_Logout">
        <source>label_gameactionidentifier_Logout</source>
        <translation>Log out</translation>
    </message>
    <message id="label_gameactionidentifier_MinimapCenter">
        <source>label_gameactionidentifier_MinimapCenter</source>
        <translation>Minimap: centre</translation>
    </message>
    <message id="label_gameactionidentifier_MinimapFloorDown">
        <source>label_gameactionidentifier_MinimapFloorDown</source>
        <translation>Minimap: floor down</translation>
    </message>
    <message id="label_gameactionidentifier_MinimapFloorUp">
        <source>label_gameactionidentifier_MinimapFloorUp</source>
        <translation>Minimap: floor up</translation>
    </message>
    <message id="label_gameactionidentifier_MinimapScrollEast">
        <source>label_gameactionidentifier_MinimapScrollEast</source>
        <translation>Minimap: scroll east</translation>
    </message>
    <message id="label_gameactionidentifier_MinimapScrollNorth">
        <source>label_gameactionidentifier_MinimapScrollNorth</source>
        <translation>Minimap: scroll north</translation>
    </message>
    <message id="label_gameactionidentifier_MinimapScrollSouth">
        <source>label_gameactionidentifier_MinimapScrollSouth</source>
        <translation>Minimap: scroll south</translation>
    </message>
    <message id="label_gameactionidentifier_MinimapScrollWest">
        <source>label_gameactionidentifier_MinimapScrollWest</source>
        <translation>Minimap: scroll west</translation>
    </message>
    <message id="label_gameactionidentifier_MinimapZoomIn">
        <source>label_gameactionidentifier_MinimapZoomIn</source>
        <translation>Minimap: zoom in</translation>
    </message>
    <message id="label_gameactionidentifier_MinimapZoomOut">
        <source>label_gameactionidentifier_MinimapZoomOut</source>
        <translation>Minimap: zoom out</translation>
    </message>
    <message id="label_gameactionidentifier_NextChannel">
        <source>label_gameactionidentifier_NextChannel</source>
        <translation>Chat: next channel</translation>
    </message>
    <message id="label_gameactionidentifier_NextHotkeyPreset">
        <source>label_gameactionidentifier_NextHotkeyPreset</source>
        <translation>Hotkeys: next preset</translation>
    </message>
    <message id="label_gameactionidentifier_OpenChannelList">
        <source>label_gameactionidentifier_OpenChannelList</source>
        <translation>Chat: open a channel</translation>
    </message>
    <message id="label_gameactionidentifier_OpenHelpChannel">
        <source>label_gameactionidentifier_OpenHelpChannel</source>
        <translation>Chat: open the help channel</translation>
    </message>
    <message id="label_gameactionidentifier_OpenLootChannel">
        <source>label_gameactionidentifier_OpenLootChannel</source>
        <translation>Chat: open the loot channel</translation>
    </message>
    <message id="label_gameactionidentifier_OpenNPCChannel">
        <source>label_gameactionidentifier_OpenNPCChannel</source>
        <translation>Chat: open the NPC channel</translation>
    </message>
    <message id="label_gameactionidentifier_OpenServerChannel">
        <source>label_gameactionidentifier_OpenServerChannel</source>
        <translation>Chat: open the server log</translation>
    </message>
    <message id="label_gameactionidentifier_PressEnterInChat">
        <source>label_gameactionidentifier_PressEnterInChat</source>
        <translation>Chat: send the line</translation>
    </message>
    <message id="label_gameactionidentifier_PreviousChannel">
        <source>label_gameactionidentifier_PreviousChannel</source>
        <translation>Chat: previous channel</translation>
    </message>
    <message id="label_gameactionidentifier_PreviousHotkeyPreset">
        <source>label_gameactionidentifier_PreviousHotkeyPreset</source>
        <translation>Hotkeys: previous preset</translation>
    </message>
    <message id="label_gameactionidentifier_RequestOutfitsFromServer">
        <source>label_gameactionidentifier_RequestOutfitsFromServer</source>
        <translation>Choose an outfit</translation>
    </message>
    <message id="label_gameactionidentifier_SelectAll">
        <source>label_gameactionidentifier_SelectAll</source>
        <translation>Select all</translation>
    </message>
    <message id="label_gameactionidentifier_SetCombatModeBalanced">
        <source>label_gameactionidentifier_SetCombatModeBalanced</source>
        <translation>Combat: balanced</translation>
    </message>
    <message id="label_gameactionidentifier_SetCombatModeDefensive">
        <source>label_gameactionidentifier_SetCombatModeDefensive</source>
        <translation>Combat: defensive</translation>
    </message>
    <message id="label_gameactionidentifier_SetCombatModeOffensive">
        <source>label_gameactionidentifier_SetCombatModeOffensive</source>
        <translation>Combat: offensive</translation>
    </message>
    <message id="label_gameactionidentifier_SetPvPModeDove">
        <source>label_gameactionidentifier_SetPvPModeDove</source>
        <translation>PvP mode: dove</translation>
    </message>
    <message id="label_gameactionidentifier_SetPvPModeRedFist">
        <source>label_gameactionidentifier_SetPvPModeRedFist</source>
        <translation>PvP mode: red fist</translation>
    </message>
    <message id="label_gameactionidentifier_SetPvPModeWhiteHand">
        <source>label_gameactionidentifier_SetPvPModeWhiteHand</source>
        <translation>PvP mode: white hand</translation>
    </message>
    <message id="label_gameactionidentifier_SetPvPModeYellowHand">
        <source>label_gameactionidentifier_SetPvPModeYellowHand</source>
        <translation>PvP mode: yellow hand</translation>
    </message>
    <message id="label_gameactionidentifier_ShowDefaultChannel">
        <source>label_gameactionidentifier_ShowDefaultChannel</source>
        <translation>Chat: local chat</translation>
    </message>
    <message id="label_gameactionidentifier_ShowIgnorelist">
        <source>label_gameactionidentifier_ShowIgnorelist</source>
        <translation>Chat: ignore list</translation>
    </message>
    <message id="label_gameactionidentifier_ShowLenshelp">
        <source>label_gameactionidentifier_ShowLenshelp</source>
        <translation>Lens help</translation>
    </message>
    <message id="label_gameactionidentifier_ShowOptionsGeneral">
        <source>label_gameactionidentifier_ShowOptionsGeneral</source>
        <translation>Options: general</translation>
    </message>
    <message id="label_gameactionidentifier_ShowOptionsGraphics">
        <source>label_gameactionidentifier_ShowOptionsGraphics</source>
        <translation>Options: graphics</translation>
    </message>
    <message id="label_gameactionidentifier_ShowOptionsHelp">
        <source>label_gameactionidentifier_ShowOptionsHelp</source>
        <translation>Options: help</translation>
    </message>
    <message id="label_gameactionidentifier_ShowOptionsHotkeys">
        <source>label_gameactionidentifier_ShowOptionsHotkeys</source>
        <translation>Options: hotkeys</translation>
    </message>
    <message id="label_gameactionidentifier_ShowOptionsMessages">
        <source>label_gameactionidentifier_ShowOptionsMessages</source>
        <translation>Options: messages</translation>
    </message>
    <message id="label_gameactionidentifier_ShowPrey">
        <source>label_gameactionidentifier_ShowPrey</source>
        <translation>Show prey</translation>
    </message>
    <message id="label_gameactionidentifier_ShowQuestlog">
        <source>label_gameactionidentifier_ShowQuestlog</source>
        <translation>Show the quest log</translation>
    </message>
    <message id="label_gameactionidentifier_StopPlayer">
        <source>label_gameactionidentifier_StopPlayer</source>
        <translation>Walk: stop</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleBattlelist">
        <source>label_gameactionidentifier_ToggleBattlelist</source>
        <translation>Show or hide: battle list</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleCreatureHudsVisible">
        <source>label_gameactionidentifier_ToggleCreatureHudsVisible</source>
        <translation>Show or hide: names and health bars</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleFPSLagIndicator">
        <source>label_gameactionidentifier_ToggleFPSLagIndicator</source>
        <translation>Show or hide: frame rate and lag</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleFullscreen">
        <source>label_gameactionidentifier_ToggleFullscreen</source>
        <translation>Full screen on or off</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleMounted">
        <source>label_gameactionidentifier_ToggleMounted</source>
        <translation>Mount or dismount</translation>
    </message>
    <message id="label_gameactionidentifier_TogglePreyWidget">
        <source>label_gameactionidentifier_TogglePreyWidget</source>
        <translation>Show or hide: prey</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleShowServermessagesInCurrentChannel">
        <source>label_gameactionidentifier_ToggleShowServermessagesInCurrentChannel</source>
        <translation>Chat: server messages in the channel</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleSkillsWidget">
        <source>label_gameactionidentifier_ToggleSkillsWidget</source>
        <translation>Show or hide: skills</translation>
    </message>
    <message id="label_gameactionidentifier_ToggleVipWidget">
        <source>label_gameactionidentifier_ToggleVipWidget</source>
        <translation>Show or hide: VIP list</translation>
    </message>
    <message id="latency_high">
        <source>latency_high</source>
        <translation>high</translation>
    </message>
    <message id="latency_low">
        <source>latency_low</source>
        <translation>low</translation>
    </message>
    <message id="latency_medium">
        <source>latency_medium</source>
        <translation>medium</translation>
    </message>
    <message id="latency_text">
        <source>latency_text</source>
        <translation>Latency: %1 (%2 ms)</translation>
    </message>
    <message id="launcher_start_failed">
        <source>launcher_start_failed</source>
        <translation>The launcher could not be started.</translation>
    </message>
    <message id="lenshelp_book_text">
        <source>lenshelp_book_text</source>
        <translation>Use a book to read it. Some books can be written in.</translation>
    </message>
    <message id="lenshelp_book_title">
        <source>lenshelp_book_title</source>
        <translation>Books</translation>
    </message>
    <message id="lenshelp_container_text">
        <source>lenshelp_container_text</source>
        <translation>Containers hold other objects. Use a container to open it and drag objects into it or out of it.</translation>
    </message>
    <message id="lenshelp_container_title">
        <source>lenshelp_container_title</source>
        <translation>Containers</translation>
    </message>
    <message id="lenshelp_creatures_text">
        <source>lenshelp_creatures_text</source>
        <translation>Creatures live in the game world. Some are peaceful, others attack you on sight. Use a creature to look at it, or attack it from the battle list.</translation>
    </message>
    <message id="lenshelp_creatures_title">
        <source>lenshelp_creatures_title</source>
        <translation>Creatures</translation>
    </message>
    <message id="lenshelp_depotbox_text">
        <source>lenshelp_depotbox_text</source>
        <translation>Store your objects safely in your depot. Use the box to open it.</translation>
    </message>
    <message id="lenshelp_depotbox_title">
        <source>lenshelp_depotbox_title</source>
        <translation>Depot Boxes</translation>
    </message>
    <message id="lenshelp_door_text">
        <source>lenshelp_door_text</source>
        <translation>Use a door to open or close it. Some doors are locked and need a key.</translation>
    </message>
    <message id="lenshelp_door_title">
        <source>lenshelp_door_title</source>
        <translation>Doors</translation>
    </message>
    <message id="lenshelp_dungeonfloor_text">
        <source>lenshelp_dungeonfloor_text</source>
        <translation>Step onto a hole to go down to the floor below.</translation>
    </message>
    <message id="lenshelp_dungeonfloor_title">
        <source>lenshelp_dungeonfloor_title</source>
        <translation>Holes</translation>
    </message>
    <message id="lenshelp_dustbin_text">
        <source>lenshelp_dustbin_text</source>
        <translation>Objects dropped into a dustbin are gone for good.</translation>
    </message>
    <message id="lenshelp_dustbin_title">
        <source>lenshelp_dustbin_title</source>
        <translation>Dustbins</translation>
    </message>
    <message id="lenshelp_ladder_text">
        <source>lenshelp_ladder_text</source>
        <translation>Use a ladder to climb up to the floor above.</translation>
    </message>
    <message id="lenshelp_ladder_title">
        <source>lenshelp_ladder_title</source>
        <translation>Ladders</translation>
    </message>
    <message id="lenshelp_lever_text">
        <source>lenshelp_lever_text</source>
        <translation>Use a lever to pull it. Levers can open passages or start mechanisms.</translation>
    </message>
    <message id="lenshelp_lever_title">
        <source>lenshelp_lever_title</source>
        <translation>Levers</translation>
    </message>
    <message id="lenshelp_mailbox_text">
        <source>lenshelp_mailbox_text</source>
        <translation>Drop letters and parcels into a mailbox to send them to other characters.</translation>
    </message>
    <message id="lenshelp_mailbox_title">
        <source>lenshelp_mailbox_title</source>
        <translation>Mailboxes</translation>
    </message>
    <message id="lenshelp_nameddoor_text">
        <source>lenshelp_nameddoor_text</source>
        <translation>Only characters who fulfil a certain condition can pass through these doors.</translation>
    </message>
    <message id="lenshelp_nameddoor_title">
        <source>lenshelp_nameddoor_title</source>
        <translation>Special Doors</translation>
    </message>
    <message id="lenshelp_player_text">
        <source>lenshelp_player_text</source>
        <translation>This is you. The bars above your character show your hit points and your mana.</translation>
    </message>
    <message id="lenshelp_player_title">
        <source>lenshelp_player_title</source>
        <translation>Your Character</translation>
    </message>
    <message id="lenshelp_sewergrate_text">
        <source>lenshelp_sewergrate_text</source>
        <translation>Use a sewer grate to climb down into the sewers below.</translation>
    </message>
    <message id="lenshelp_sewergrate_title">
        <source>lenshelp_sewergrate_title</source>
        <translation>Sewer Grates</translation>
    </message>
    <message id="lenshelp_sign_text">
        <source>lenshelp_sign_text</source>
        <translation>Look at a sign to read what is written on it.</translation>
    </message>
    <message id="lenshelp_sign_title">
        <source>lenshelp_sign_title</source>
        <translation>Signs</translation>
    </message>
    <message id="lenshelp_stairs_text">
        <source>lenshelp_stairs_text</source>
        <translation>Walk onto stairs to go up or down one floor.</translation>
    </message>
    <message id="lenshelp_stairs_title">
        <source>lenshelp_stairs_title</source>
        <translation>Stairs</translation>
    </message>
    <message id="lenshelp_stonepile_text">
        <source>lenshelp_stonepile_text</source>
        <translation>A pile of stones may hide a way down. Try to use a shovel on it.</translation>
    </message>
    <message id="lenshelp_stonepile_title">
        <source>lenshelp_stonepile_title</source>
        <translation>Stone Piles</translation>
    </message>
    <message id="level">
        <source>level</source>
        <translation>Level</translation>
    </message>
    <message id="link_copy_warning_body">
        <source>link_copy_warning_body</source>
        <translation>The link was copied to the clipboard. Only open links you trust. Show this warning again?</translation>
    </message>
    <message id="link_copy_warning_caption">
        <source>link_copy_warning_caption</source>
        <translation>Link Copied</translation>
    </message>
    <message id="login">
        <source>login</source>
        <translation>Login</translation>
    </message>
    <message id="login_advice_dialog_caption">
        <source>login_advice_dialog_caption</source>
        <translation>Login Advice</translation>
    </message>
    <message id="login_wait_delay">
        <source>login_wait_delay</source>
        <translation>Next attempt in %1</translation>
    </message>
    <message id="login_wait_please_wait">
        <source>login_wait_please_wait</source>
        <translation>Please Wait</translation>
    </message>
    <message id="loginerror_caption">
        <source>loginerror_caption</source>
        <translation>Login Error</translation>
    </message>
    <message id="loginerror_config_no_login_address">
        <source>loginerror_config_no_login_address</source>
        <translation>The configuration file %1 names no login service address, so the client does not know where to log in. Add the address of the login service to the file, or remove the file, and start the client again.</translation>
    </message>
    <message id="loginerror_config_unreadable">
        <source>loginerror_config_unreadable</source>
        <translation>The configuration file %1 could not be read, so the client does not know where to log in. Remove or repair the file and start the client again.</translation>
    </message>
    <message id="loginwait_caption">
        <source>loginwait_caption</source>
        <translation>Please Wait</translation>
    </message>
    <message id="loginwait_text">
        <source>loginwait_text</source>
        <translation>The login service is busy. Please try again in a moment.</translation>
    </message>
    <message id="magic_level">
        <source>magic_level</source>
        <translation>Magic Level</translation>
    </message>
    <message id="mana">
        <source>mana</source>
        <translation>Mana</translation>
    </message>
    <message id="mana_leech_caption">
        <source>mana_leech_caption</source>
        <translation>Mana Leech:</translation>
    </message>
    <message id="mana_leech_tooltip">
        <source>mana_leech_tooltip</source>
        <translation>You have a %1% chance to regain %2% of the damage you deal as mana.</translation>
    </message>
    <message id="manage_account">
        <source>manage_account</source>
        <translation>Manage Account</translation>
    </message>
    <message id="manage_clients">
        <source>manage_clients</source>
        <translation>Manage Clients</translation>
    </message>
    <message id="market">
        <source>market</source>
        <translation>Market</translation>
    </message>
    <message id="market_amount_header">
        <source>market_amount_header</source>
        <translation>Amount</translation>
    </message>
    <message id="market_anonymous_offer">
        <source>market_anonymous_offer</source>
        <translation>Anon.</translation>
    </message>
    <message id="market_anonymous_offer_tooltip">
        <source>market_anonymous_offer_tooltip</source>
        <translation>Create the offer without showing your character's name</translation>
    </message>
    <message id="market_bidder_name_header">
        <source>market_bidder_name_header</source>
        <translation>Character</translation>
    </message>
    <message id="market_buy_button">
        <source>market_buy_button</source>
        <translation>Buy</translation>
    </message>
    <message id="market_buy_button_tooltip">
        <source>market_buy_button_tooltip</source>
        <translation>Create an offer to buy this object</translation>
    </message>
    <message id="market_buy_offers">
        <source>market_buy_offers</source>
        <translation>Buy Offers: %1</translation>
    </message>
    <message id="market_buy_offers_nocount">
        <source>market_buy_offers_nocount</source>
        <translation>Buy Offers</translation>
    </message>
    <message id="market_categories">
        <source>market_categories</source>
        <translation>Categories</translation>
    </message>
    <message id="market_category_all_weapons">
        <source>market_category_all_weapons</source>
        <translation>All Weapons</translation>
    </message>
    <message id="market_category_ammo">
        <source>market_category_ammo</source>
        <translation>Ammo</translation>
    </message>
    <message id="market_category_amulets">
        <source>market_category_amulets</source>
        <translation>Amulets</translation>
    </message>
    <message id="market_category_armors">
        <source>market_category_armors</source>
        <translation>Armors</translation>
    </message>
    <message id="market_category_axes">
        <source>market_category_axes</source>
        <translation>Axes</translation>
    </message>
    <message id="market_category_boots">
        <source>market_category_boots</source>
        <translation>Boots</translation>
    </message>
    <message id="market_category_clubs">
        <source>market_category_clubs</source>
        <translation>Clubs</translation>
    </message>
    <message id="market_category_containers">
        <source>market_category_containers</source>
        <translation>Containers</translation>
    </message>
    <message id="market_category_decoration">
        <source>market_category_decoration</source>
        <translation>Decoration</translation>
    </message>
    <message id="market_category_distanceweapons">
        <source>market_category_distanceweapons</source>
        <translation>Distance Weapons</translation>
    </message>
    <message id="market_category_food">
        <source>market_category_food</source>
        <translation>Food</translation>
    </message>
    <message id="market_category_helmets">
        <source>market_category_helmets</source>
        <translation>Helmets</translation>
    </message>
    <message id="market_category_legs">
        <source>market_category_legs</source>
        <translation>Legs</translation>
    </message>
    <message id="market_category_others">
        <source>market_category_others</source>
        <translation>Others</translation>
    </message>
    <message id="market_category_potions">
        <source>market_category_potions</source>
        <translation>Potions</translation>
    </message>
    <message id="market_category_premiumscrolls">
        <source>market_category_premiumscrolls</source>
        <translation>Premium Scrolls</translation>
    </message>
    <message id="market_category_rings">
        <source>market_category_rings</source>
        <translation>Rings</translation>
    </message>
    <message id="market_category_runes">
        <source>market_category_runes</source>
        <translation>Runes</translation>
    </message>
    <message id="market_category_shields">
        <source>market_category_shields</source>
        <translation>Shields</translation>
    </message>
    <message id="market_category_swords">
        <source>market_category_swords</source>
        <translation>Swords</translation>
    </message>
    <message id="market_category_tools">
        <source>market_category_tools</source>
        <translation>Tools</translation>
    </message>
    <message id="market_category_unknown">
        <source>market_category_unknown</source>
        <translation>Unknown</translation>
    </message>
    <message id="market_category_valuables">
        <source>market_category_valuables</source>
        <translation>Valuables</translation>
    </message>
    <message id="market_category_wands">
        <source>market_category_wands</source>
        <translation>Wands</translation>
    </message>
    <message id="market_category_zevevizoze">
        <source>market_category_zevevizoze</source>
        <translation>Zevevizoze</translation>
    </message>
    <message id="market_coins">
        <source>market_coins</source>
        <translation>Coins: %1</translation>
    </message>
    <message id="market_coins_updating">
        <source>market_coins_updating</source>
        <translation> (updating)</translation>
    </message>
    <message id="market_create_amount">
        <source>market_create_amount</source>
        <translation>Amount: %1</translation>
    </message>
    <message id="market_create_offer">
        <source>market_create_offer</source>
        <translation>Create Offer</translation>
    </message>
    <message id="market_create_offer_button">
        <source>market_create_offer_button</source>
        <translation>Create</translation>
    </message>
    <message id="market_current_offers_button">
        <source>market_current_offers_button</source>
        <translation>Current Offers</translation>
    </message>
    <message id="market_details">
        <source>market_details</source>
        <translation>Details</translation>
    </message>
    <message id="market_details_button">
        <source>market_details_button</source>
        <translation>Details</translation>
    </message>
    <message id="market_ended_at_header">
        <source>market_ended_at_header</source>
        <translation>Ended at</translation>
    </message>
    <message id="market_ends_at_header">
        <source>market_ends_at_header</source>
        <translation>Ends at</translation>
    </message>
    <message id="market_fee">
        <source>market_fee</source>
        <translation>Fee: %1</translation>
    </message>
    <message id="market_gold">
        <source>market_gold</source>
        <translation>Gold: </translation>
    </message>
    <message id="market_item_name_header">
        <source>market_item_name_header</source>
        <translation>Object</translation>
    </message>
    <message id="market_level_filter_button">
        <source>market_level_filter_button</source>
        <translation>Lvl</translation>
    </message>
    <message id="market_level_filter_tooltip">
        <source>market_level_filter_tooltip</source>
        <translation>Only objects your level allows you to use</translation>
    </message>
    <message id="market_message_caption">
        <source>market_message_caption</source>
        <translation>Market</translation>
    </message>
    <message id="market_my_offers">
        <source>market_my_offers</source>
        <translation>My Offers</translation>
    </message>
    <message id="market_object_types">
        <source>market_object_types</source>
        <translation>Objects</translation>
    </message>
    <message id="market_offer_history">
        <source>market_offer_history</source>
        <translation>History</translation>
    </message>
    <message id="market_offers_button">
        <source>market_offers_button</source>
        <translation>Offers</translation>
    </message>
    <message id="market_onehand_filter_button">
        <source>market_onehand_filter_button</source>
        <translation>1H</translation>
    </message>
    <message id="market_onehand_filter_tooltip">
        <source>market_onehand_filter_tooltip</source>
        <translation>Only one-handed weapons</translation>
    </message>
    <message id="market_piece_price">
        <source>market_piece_price</source>
        <translation>Piece Price:</translation>
    </message>
    <message id="market_piece_price_header">
        <source>market_piece_price_header</source>
        <translation>Piece Price</translation>
    </message>
    <message id="market_search">
        <source>market_search</source>
        <translation>Search:</translation>
    </message>
    <message id="market_sell_button">
        <source>market_sell_button</source>
        <translation>Sell</translation>
    </message>
    <message id="market_sell_button_tooltip">
        <source>market_sell_button_tooltip</source>
        <translation>Create an offer to sell this object</translation>
    </message>
    <message id="market_sell_offers">
        <source>market_sell_offers</source>
        <translation>Sell Offers: %1</translation>
    </message>
    <message id="market_sell_offers_nocount">
        <source>market_sell_offers_nocount</source>
        <translation>Sell Offers</translation>
    </message>
    <message id="market_statistics">
        <source>market_statistics</source>
        <translation>Statistics</translation>
    </message>
    <message id="market_stats_armor">
        <source>market_stats_armor</source>
        <translation>Armor: %1</translation>
    </message>
    <message id="market_stats_attack">
        <source>market_stats_attack</source>
        <translation>Attack: %1</translation>
    </message>
    <message id="market_stats_average_price">
        <source>market_stats_average_price</source>
        <translation>Average price: %1</translation>
    </message>
    <message id="market_stats_capacity">
        <source>market_stats_capacity</source>
        <translation>Capacity: %1</translation>
    </message>
    <message id="market_stats_charges">
        <source>market_stats_charges</source>
        <translation>Charges: %1</translation>
    </message>
    <message id="market_stats_defence">
        <source>market_stats_defence</source>
        <translation>Defence: %1</translation>
    </message>
    <message id="market_stats_description">
        <source>market_stats_description</source>
        <translation>Description: %1</translation>
    </message>
    <message id="market_stats_expires_after">
        <source>market_stats_expires_after</source>
        <translation>Expires after: %1</translation>
    </message>
    <message id="market_stats_highest_price">
        <source>market_stats_highest_price</source>
        <translation>Highest price: %1</translation>
    </message>
    <message id="market_stats_imbuement_slots">
        <source>market_stats_imbuement_slots</source>
        <translation>Imbuement slots: %1</translation>
    </message>
    <message id="market_stats_lowest_price">
        <source>market_stats_lowest_price</source>
        <translation>Lowest price: %1</translation>
    </message>
    <message id="market_stats_minimum_level">
        <source>market_stats_minimum_level</source>
        <translation>Minimum level: %1</translation>
    </message>
    <message id="market_stats_minimum_magic_level">
        <source>market_stats_minimum_magic_level</source>
        <translation>Minimum magic level: %1</translation>
    </message>
    <message id="market_stats_number_of_transactions">
        <source>market_stats_number_of_transactions</source>
        <translation>Number of transactions: %1</translation>
    </message>
    <message id="market_stats_professions">
        <source>market_stats_professions</source>
        <translation>Professions: %1</translation>
    </message>
    <message id="market_stats_protection">
        <source>market_stats_protection</source>
        <translation>Protection: %1</translation>
    </message>
    <message id="market_stats_skill_boost">
        <source>market_stats_skill_boost</source>
        <translation>Skill boost: %1</translation>
    </message>
    <message id="market_stats_spell">
        <source>market_stats_spell</source>
        <translation>Spell: %1</translation>
    </message>
    <message id="market_stats_weapon_type">
        <source>market_stats_weapon_type</source>
        <translation>Weapon type: %1</translation>
    </message>
    <message id="market_stats_weight">
        <source>market_stats_weight</source>
        <translation>Weight: %1</translation>
    </message>
    <message id="market_status_active">
        <source>market_status_active</source>
        <translation>active</translation>
    </message>
    <message id="market_status_bought">
        <source>market_status_bought</source>
        <translation>bought</translation>
    </message>
    <message id="market_status_canceled">
        <source>market_status_canceled</source>
        <translation>cancelled</translation>
    </message>
    <message id="market_status_expired">
        <source>market_status_expired</source>
        <translation>expired</translation>
    </message>
    <message id="market_status_header">
        <source>market_status_header</source>
        <translation>Status</translation>
    </message>
    <message id="market_status_sold">
        <source>market_status_sold</source>
        <translation>sold</translation>
    </message>
    <message id="market_total_offer_gold">
        <source>market_total_offer_gold</source>
        <translation>Gold</translation>
    </message>
    <message id="market_total_offer_value">
        <source>market_total_offer_value</source>
        <translation>Total: %1</translation>
    </message>
    <message id="market_total_price_header">
        <source>market_total_price_header</source>
        <translation>Total Price</translation>
    </message>
    <message id="market_twohand_filter_button">
        <source>market_twohand_filter_button</source>
        <translation>2H</translation>
    </message>
    <message id="market_twohand_filter_tooltip">
        <source>market_twohand_filter_tooltip</source>
        <translation>Only two-handed weapons</translation>
    </message>
    <message id="market_vocation_filter_button">
        <source>market_vocation_filter_button</source>
        <translation>Voc</translation>
    </message>
    <message id="market_vocation_filter_tooltip">
        <source>market_vocation_filter_tooltip</source>
        <translation>Only objects your profession can use</translation>
    </message>
    <message id="message_of_the_day">
        <source>message_of_the_day</source>
        <translation>Message of the Day</translation>
    </message>
    <message id="messages">
        <source>messages</source>
        <translation>Messages</translation>
    </message>
    <message id="messagesoptions_console_header">
        <source>messagesoptions_console_header</source>
        <translation>Console</translation>
    </message>
    <message id="messagesoptions_gamewindow_header">
        <source>messagesoptions_gamewindow_header</source>
        <translation>Game window</translation>
    </message>
    <message id="messagesoptions_show_event_messages_in_console">
        <source>messagesoptions_show_event_messages_in_console</source>
        <translation>Show event messages in the console</translation>
    </message>
    <message id="messagesoptions_show_info_messages_in_console">
        <source>messagesoptions_show_info_messages_in_console</source>
        <translation>Show info messages in the console</translation>
    </message>
    <message id="messagesoptions_show_levels_in_console">
        <source>messagesoptions_show_levels_in_console</source>
        <translation>Show levels in the console</translation>
    </message>
    <message id="messagesoptions_show_link_copy_warning">
        <source>messagesoptions_show_link_copy_warning</source>
        <translation>Warn before copying a link</translation>
    </message>
    <message id="messagesoptions_show_messages_game_window">
        <source>messagesoptions_show_messages_game_window</source>
        <translation>Show messages in the game window</translation>
    </message>
    <message id="messagesoptions_show_other_status_messages_in_console">
        <source>messagesoptions_show_other_status_messages_in_console</source>
        <translation>Show status messages of other players in the console</translation>
    </message>
    <message id="messagesoptions_show_others_spells_in_game_window">
        <source>messagesoptions_show_others_spells_in_game_window</source>
        <translation>Show other players' spells</translation>
    </message>
    <message id="messagesoptions_show_own_spells_in_game_window">
        <source>messagesoptions_show_own_spells_in_game_window</source>
        <translation>Show your own spells</translation>
    </message>
    <message id="messagesoptions_show_private_messages_in_game_window">
        <source>messagesoptions_show_private_messages_in_game_window</source>
        <translation>Show private messages</translation>
    </message>
    <message id="messagesoptions_show_status_messages_in_console">
        <source>messagesoptions_show_status_messages_in_console</source>
        <translation>Show status messages in the console</translation>
    </message>
    <message id="messagesoptions_show_text_effects">
        <source>messagesoptions_show_text_effects</source>
        <translation>Show textual effects</translation>
    </message>
    <message id="messagesoptions_show_timestamps_in_console">
        <source>messagesoptions_show_timestamps_in_console</source>
        <translation>Show timestamps in the console</translation>
    </message>
    <message id="minimap_center_button">
        <source>minimap_center_button</source>
        <translation>Centre</translation>
    </message>
    <message id="minimap_center_tooltip">
        <source>minimap_center_tooltip</source>
        <translation>Centre the map on your character</translation>
    </message>
    <message id="minimap_higher_floor_tooltip">
        <source>minimap_higher_floor_tooltip</source>
        <translation>One floor up</translation>
    </message>
    <message id="minimap_lenshelp">
        <source>minimap_lenshelp</source>
        <translation>The map shows what your character has explored. Drag it or click the compass rose to scroll, use the wheel or the magnifier buttons to zoom and the arrow buttons to change the floor. Click to walk there; the context menu creates, edits and deletes map marks.</translation>
    </message>
    <message id="minimap_lenshelp_caption">
        <source>minimap_lenshelp_caption</source>
        <translation>Map</translation>
    </message>
    <message id="minimap_lower_floor_tooltip">
        <source>minimap_lower_floor_tooltip</source>
        <translation>One floor down</translation>
    </message>
    <message id="minimap_scroll_tooltip">
        <source>minimap_scroll_tooltip</source>
        <translation>Click a side to scroll the map, the middle to centre it on your character</translation>
    </message>
    <message id="minimap_zoom_in_tooltip">
        <source>minimap_zoom_in_tooltip</source>
        <translation>Zoom in</translation>
    </message>
    <message id="minimap_zoom_out_tooltip">
        <source>minimap_zoom_out_tooltip</source>
        <translation>Zoom out</translation>
    </message>
    <message id="more_details_caption">
        <source>more_details_caption</source>
        <translation>Comment:</translation>
    </message>
    <message id="name_caption">
        <source>name_caption</source>
        <translation>Name:</translation>
    </message>
    <message id="new_hokey_preset_name">
        <source>new_hokey_preset_name</source>
        <translation>Enter a name for the new hotkey preset:</translation>
    </message>
    <message id="new_report_too_soon_error">
        <source>new_report_too_soon_error</source>
        <translation>You cannot send another report yet. Please wait a little.</translation>
    </message>
    <message id="next">
        <source>next</source>
        <translation>Next</translation>
    </message>
    <message id="no">
        <source>no</source>
        <translation>No</translation>
    </message>
    <message id="no_more_userdefined_groups_caption">
        <source>no_more_userdefined_groups_caption</source>
        <translation>No More VIP Groups</translation>
    </message>
    <message id="no_more_userdefined_groups_text">
        <source>no_more_userdefined_groups_text</source>
        <translation>You cannot create any more VIP groups. Remove a group first.</translation>
    </message>
    <message id="no_skull_tooltip">
        <source>no_skull_tooltip</source>
        <translation>You bear no skull</translation>
    </message>
    <message id="no_stamina_left_tooltip">
        <source>no_stamina_left_tooltip</source>
        <translation>You have no stamina left: you gain no experience and no loot.</translation>
    </message>
    <message id="nonsensical_combination_of_letters_name_example">
        <source>nonsensical_combination_of_letters_name_example</source>
        <translation>A name that is nonsensical combination of letters.</translation>
    </message>
    <message id="nonsensical_combination_of_letters_reason_caption">
        <source>nonsensical_combination_of_letters_reason_caption</source>
        <translation>Nonsensical Combination Of Letters</translation>
    </message>
    <message id="not_lore_name_example">
        <source>not_lore_name_example</source>
        <translation>A name that is not lore.</translation>
    </message>
    <message id="not_lore_reason_caption">
        <source>not_lore_reason_caption</source>
        <translation>Not Lore</translation>
    </message>
    <message id="npc_trade_amount">
        <source>npc_trade_amount</source>
        <translation>Amount:</translation>
    </message>
    <message id="npc_trade_buy">
        <source>npc_trade_buy</source>
        <translation>Buy</translation>
    </message>
    <message id="npc_trade_buy_backpacks">
        <source>npc_trade_buy_backpacks</source>
        <translation>Buy in shopping bags</translation>
    </message>
    <message id="npc_trade_buy_checked_tooltip">
        <source>npc_trade_buy_checked_tooltip</source>
        <translation>You are buying from the trader</translation>
    </message>
    <message id="npc_trade_buy_tooltip">
        <source>npc_trade_buy_tooltip</source>
        <translation>Show what the trader sells</translation>
    </message>
    <message id="npc_trade_caption">
        <source>npc_trade_caption</source>
        <translation>NPC Trade</translation>
    </message>
    <message id="npc_trade_ignore_capacity">
        <source>npc_trade_ignore_capacity</source>
        <translation>Ignore capacity</translation>
    </message>
    <message id="npc_trade_item_price_and_weight">
        <source>npc_trade_item_price_and_weight</source>
        <translation>%1 gold, %2 oz</translation>
    </message>
    <message id="npc_trade_lenshelp">
        <source>npc_trade_lenshelp</source>
        <translation>Buy goods from a trader or sell yours to it. Choose Buy or Sell, select a good, set the amount with the slider and press Ok. Right-click the list to look at a good or to change the sort order and the trade options.</translation>
    </message>
    <message id="npc_trade_lenshelp_caption">
        <source>npc_trade_lenshelp_caption</source>
        <translation>NPC Trade</translation>
    </message>
    <message id="npc_trade_money">
        <source>npc_trade_money</source>
        <translation>Gold:</translation>
    </message>
    <message id="npc_trade_ok_buy_tooltip">
        <source>npc_trade_ok_buy_tooltip</source>
        <translation>Buy %1 %2 for %3 gold</translation>
    </message>
    <message id="npc_trade_ok_sell_tooltip">
        <source>npc_trade_ok_sell_tooltip</source>
        <translation>Sell %1 %2 for %3 gold</translation>
    </message>
    <message id="npc_trade_price">
        <source>npc_trade_price</source>
        <translation>Price:</translation>
    </message>
    <message id="npc_trade_select_goods_to_buy_tooltip">
        <source>npc_trade_select_goods_to_buy_tooltip</source>
        <translation>Select the goods you want to buy</translation>
    </message>
    <message id="npc_trade_select_goods_to_sell_tooltip">
        <source>npc_trade_select_goods_to_sell_tooltip</source>
        <translation>Select the goods you want to sell</translation>
    </message>
    <message id="npc_trade_sell">
        <source>npc_trade_sell</source>
        <translation>Sell</translation>
    </message>
    <message id="npc_trade_sell_checked_tooltip">
        <source>npc_trade_sell_checked_tooltip</source>
        <translation>You are selling to the trader</translation>
    </message>
    <message id="npc_trade_sell_equipped">
        <source>npc_trade_sell_equipped</source>
        <translation>Sell equipped items</translation>
    </message>
    <message id="npc_trade_sell_tooltip">
        <source>npc_trade_sell_tooltip</source>
        <translation>Show what the trader buys</translation>
    </message>
    <message id="npc_trade_sort_amount">
        <source>npc_trade_sort_amount</source>
        <translation>Sort by amount</translation>
    </message>
    <message id="npc_trade_sort_name">
        <source>npc_trade_sort_name</source>
        <translation>Sort by name</translation>
    </message>
    <message id="npc_trade_sort_price">
        <source>npc_trade_sort_price</source>
        <translation>Sort by price</translation>
    </message>
    <message id="npc_trade_sort_weight">
        <source>npc_trade_sort_weight</source>
        <translation>Sort by weight</translation>
    </message>
    <message id="off_topic_reason_caption">
        <source>off_topic_reason_caption</source>
        <translation>Off Topic</translation>
    </message>
    <message id="off_topic_statement_example">
        <source>off_topic_statement_example</source>
        <translation>A statement that is off topic.</translation>
    </message>
    <message id="offline_training">
        <source>offline_training</source>
        <translation>Offline Training</translation>
    </message>
    <message id="offline_training_left_tooltip">
        <source>offline_training_left_tooltip</source>
        <translation>You can train offline for another %1.</translation>
    </message>
    <message id="ok">
        <source>ok</source>
        <translation>Ok</translation>
    </message>
    <message id="only_single_keys_allowed">
        <source>only_single_keys_allowed</source>
        <translation>This action takes a single key without Shift, Ctrl or Alt.</translation>
    </message>
    <message id="open_pvp_situations">
        <source>open_pvp_situations</source>
        <translation>Open PvP: %1</translation>
    </message>
    <message id="open_pvp_situations_tooltip">
        <source>open_pvp_situations_tooltip</source>
        <translation>Fights with other players in which you may still defend yourself without penalty</translation>
    </message>
    <message id="openchannel_caption">
        <source>openchannel_caption</source>
        <translation>Open Channel</translation>
    </message>
    <message id="openchannel_description">
        <source>openchannel_description</source>
        <translation>Choose a channel:</translation>
    </message>
    <message id="openchannel_open_button">
        <source>openchannel_open_button</source>
        <translation>Open</translation>
    </message>
    <message id="openchannel_private_channel_name">
        <source>openchannel_private_channel_name</source>
        <translation>or open a private chat with:</translation>
    </message>
    <message id="options">
        <source>options</source>
        <translation>Options</translation>
    </message>
    <message id="options_write_error">
        <source>options_write_error</source>
        <translation>The options could not be saved: %1</translation>
    </message>
    <message id="outfit_color_detail_tab_caption">
        <source>outfit_color_detail_tab_caption</source>
        <translation>Detail</translation>
    </message>
    <message id="outfit_color_head_tab_caption">
        <source>outfit_color_head_tab_caption</source>
        <translation>Head</translation>
    </message>
    <message id="outfit_color_primary_tab_caption">
        <source>outfit_color_primary_tab_caption</source>
        <translation>Primary</translation>
    </message>
    <message id="outfit_color_secondary_tab_caption">
        <source>outfit_color_secondary_tab_caption</source>
        <translation>Secondary</translation>
    </message>
    <message id="outfit_no_mount">
        <source>outfit_no_mount</source>
        <translation>No Mount</translation>
    </message>
    <message id="parts_of_sentence_name_example">
        <source>parts_of_sentence_name_example</source>
        <translation>A name that is parts of sentence.</translation>
    </message>
    <message id="parts_of_sentence_reason_caption">
        <source>parts_of_sentence_reason_caption</source>
        <translation>Parts Of Sentence</translation>
    </message>
    <message id="password">
        <source>password</source>
        <translation>Password:</translation>
    </message>
    <message id="paste_text">
        <source>paste_text</source>
        <translation>Paste</translation>
    </message>
    <message id="player_trade_accept">
        <source>player_trade_accept</source>
        <translation>Accept</translation>
    </message>
    <message id="player_trade_accept_tooltip">
        <source>player_trade_accept_tooltip</source>
        <translation>Accept this trade</translation>
    </message>
    <message id="player_trade_cancel_tooltip">
        <source>player_trade_cancel_tooltip</source>
        <translation>Cancel the trade</translation>
    </message>
    <message id="player_trade_caption">
        <source>player_trade_caption</source>
        <translation>Trade</translation>
    </message>
    <message id="player_trade_lenshelp">
        <source>player_trade_lenshelp</source>
        <translation>Trade objects with another player: your offer is on the left, your partner&apos;s on the right. Left-click an object to look at it, right-click it for more. Accept when both offers are complete, or reject the trade.</translation>
    </message>
    <message id="player_trade_lenshelp_caption">
        <source>player_trade_lenshelp_caption</source>
        <translation>Trade</translation>
    </message>
    <message id="player_trade_reject">
        <source>player_trade_reject</source>
        <translation>Reject</translation>
    </message>
    <message id="player_trade_reject_tooltip">
        <source>player_trade_reject_tooltip</source>
        <translation>Reject this trade</translation>
    </message>
    <message id="player_trade_select_player_to_trade">
        <source>player_trade_select_player_to_trade</source>
        <translation>Select a player to trade with.</translation>
    </message>
    <message id="player_trade_wait_for_offer">
        <source>player_trade_wait_for_offer</source>
        <translation>Waiting for an offer</translation>
    </message>
    <message id="player_trade_wait_for_partner">
        <source>player_trade_wait_for_partner</source>
        <translation>Waiting for your partner</translation>
    </message>
    <message id="playerstatus_bleeding">
        <source>playerstatus_bleeding</source>
        <translation>You are bleeding</translation>
    </message>
    <message id="playerstatus_burning">
        <source>playerstatus_burning</source>
        <translation>You are burning</translation>
    </message>
    <message id="playerstatus_cursed">
        <source>playerstatus_cursed</source>
        <translation>You are cursed</translation>
    </message>
    <message id="playerstatus_dazzled">
        <source>playerstatus_dazzled</source>
        <translation>You are dazzled</translation>
    </message>
    <message id="playerstatus_drowning">
        <source>playerstatus_drowning</source>
        <translation>You are drowning</translation>
    </message>
    <message id="playerstatus_drunk">
        <source>playerstatus_drunk</source>
        <translation>You are drunk</translation>
    </message>
    <message id="playerstatus_electrified">
        <source>playerstatus_electrified</source>
        <translation>You are electrified</translation>
    </message>
    <message id="playerstatus_fighting">
        <source>playerstatus_fighting</source>
        <translation>You are in a fight</translation>
    </message>
    <message id="playerstatus_freezing">
        <source>playerstatus_freezing</source>
        <translation>You are freezing</translation>
    </message>
    <message id="playerstatus_guildwar">
        <source>playerstatus_guildwar</source>
        <translation>Your guild is at war</translation>
    </message>
    <message id="playerstatus_hasted">
        <source>playerstatus_hasted</source>
        <translation>You are hasted</translation>
    </message>
    <message id="playerstatus_hungry">
        <source>playerstatus_hungry</source>
        <translation>You are hungry</translation>
    </message>
    <message id="playerstatus_manashield">
        <source>playerstatus_manashield</source>
        <translation>You are protected by a magic shield</translation>
    </message>
    <message id="playerstatus_paralysed">
        <source>playerstatus_paralysed</source>
        <translation>You are paralysed</translation>
    </message>
    <message id="playerstatus_pkflag_aggressor">
        <source>playerstatus_pkflag_aggressor</source>
        <translation>You attacked a player who was not marked</translation>
    </message>
    <message id="playerstatus_pkflag_attacker">
        <source>playerstatus_pkflag_attacker</source>
        <translation>You attacked another player</translation>
    </message>
    <message id="playerstatus_pkflag_excessive_playerkiller">
        <source>playerstatus_pkflag_excessive_playerkiller</source>
        <translation>You killed far too many unmarked players</translation>
    </message>
    <message id="playerstatus_pkflag_partymode">
        <source>playerstatus_pkflag_partymode</source>
        <translation>You are in a party with an attacker</translation>
    </message>
    <message id="playerstatus_pkflag_playerkiller">
        <source>playerstatus_pkflag_playerkiller</source>
        <translation>You killed unmarked players</translation>
    </message>
    <message id="playerstatus_pkflag_revenge">
        <source>playerstatus_pkflag_revenge</source>
        <translation>You may take revenge on a player who attacked you</translation>
    </message>
    <message id="playerstatus_poisoned">
        <source>playerstatus_poisoned</source>
        <translation>You are poisoned</translation>
    </message>
    <message id="playerstatus_pz">
        <source>playerstatus_pz</source>
        <translation>You are within a protection zone</translation>
    </message>
    <message id="playerstatus_pzblock">
        <source>playerstatus_pzblock</source>
        <translation>You may not enter a protection zone</translation>
    </message>
    <message id="playerstatus_strengthened">
        <source>playerstatus_strengthened</source>
        <translation>You are strengthened</translation>
    </message>
    <message id="please_wait">
        <source>please_wait</source>
        <translation>Please wait.</translation>
    </message>
    <message id="premium_feature_areas">
        <source>premium_feature_areas</source>
        <translation>Explore premium areas of the world.</translation>
    </message>
    <message id="premium_feature_arena">
        <source>premium_feature_arena</source>
        <translation>Fight in the arena.</translation>
    </message>
    <message id="premium_feature_death_penalty">
        <source>premium_feature_death_penalty</source>
        <translation>Lose less when your character dies.</translation>
    </message>
    <message id="premium_feature_depot">
        <source>premium_feature_depot</source>
        <translation>Store more items in your depot.</translation>
    </message>
    <message id="premium_feature_house">
        <source>premium_feature_house</source>
        <translation>Rent a house of your own.</translation>
    </message>
    <message id="premium_feature_large_vip_list">
        <source>premium_feature_large_vip_list</source>
        <translation>Keep more friends in your VIP list.</translation>
    </message>
    <message id="premium_feature_market">
        <source>premium_feature_market</source>
        <translation>Trade on the market from any depot.</translation>
    </message>
    <message id="premium_feature_mounts">
        <source>premium_feature_mounts</source>
        <translation>Ride mounts.</translation>
    </message>
    <message id="premium_feature_offlinetraining">
        <source>premium_feature_offlinetraining</source>
        <translation>Train your skills while you are offline.</translation>
    </message>
    <message id="premium_feature_outfits">
        <source>premium_feature_outfits</source>
        <translation>Wear premium outfits.</translation>
    </message>
    <message id="premium_feature_private_chat">
        <source>premium_feature_private_chat</source>
        <translation>Open private chat channels.</translation>
    </message>
    <message id="premium_feature_promotion">
        <source>premium_feature_promotion</source>
        <translation>Get promoted and grow stronger.</translation>
    </message>
    <message id="premium_feature_spells">
        <source>premium_feature_spells</source>
        <translation>Learn premium spells.</translation>
    </message>
    <message id="premium_feature_travel_by_boat">
        <source>premium_feature_travel_by_boat</source>
        <translation>Travel quickly by boat.</translation>
    </message>
    <message id="premium_feature_xp_boost">
        <source>premium_feature_xp_boost</source>
        <translation>Gain more experience.</translation>
    </message>
    <message id="premium_features_caption">
        <source>premium_features_caption</source>
        <translation>Premium Features</translation>
    </message>
    <message id="premium_time_expires">
        <source>premium_time_expires</source>
        <translation>Your premium time expires in %1 day. Renew it now!</translation>
    </message>
    <message id="premium_time_expires_plural">
        <source>premium_time_expires_plural</source>
        <translation>Your premium time expires in %1 days. Renew it now!</translation>
    </message>
    <message id="pretending_to_be_dunmark_reason_caption">
        <source>pretending_to_be_dunmark_reason_caption</source>
        <translation>Pretending To Be Dun Mark</translation>
    </message>
    <message id="pretending_to_be_dunmark_statement_example">
        <source>pretending_to_be_dunmark_statement_example</source>
        <translation>A statement that is pretending to be Dun Mark.</translation>
    </message>
    <message id="previous">
        <source>previous</source>
        <translation>Previous</translation>
    </message>
    <message id="prey_bonus_description_bonus_xp">
        <source>prey_bonus_description_bonus_xp</source>
        <translation>Killing your prey creature gives %1% more experience.</translation>
    </message>
    <message id="prey_bonus_description_damage_boost">
        <source>prey_bonus_description_damage_boost</source>
        <translation>You deal %1% more damage to your prey creature.</translation>
    </message>
    <message id="prey_bonus_description_damage_reduction">
        <source>prey_bonus_description_damage_reduction</source>
        <translation>You take %1% less damage from your prey creature.</translation>
    </message>
    <message id="prey_bonus_description_improved_loot">
        <source>prey_bonus_description_improved_loot</source>
        <translation>Your prey creature has a %1% higher chance to leave loot.</translation>
    </message>
    <message id="prey_bonus_description_name_none">
        <source>prey_bonus_description_name_none</source>
        <translation>This slot has no bonus yet.</translation>
    </message>
    <message id="prey_bonus_type_bonus_xp">
        <source>prey_bonus_type_bonus_xp</source>
        <translation>Bonus Experience</translation>
    </message>
    <message id="prey_bonus_type_damage_boost">
        <source>prey_bonus_type_damage_boost</source>
        <translation>Damage Boost</translation>
    </message>
    <message id="prey_bonus_type_damage_reduction">
        <source>prey_bonus_type_damage_reduction</source>
        <translation>Damage Reduction</translation>
    </message>
    <message id="prey_bonus_type_improved_loot">
        <source>prey_bonus_type_improved_loot</source>
        <translation>Improved Loot</translation>
    </message>
    <message id="prey_bonus_type_name_none">
        <source>prey_bonus_type_name_none</source>
        <translation>No Bonus</translation>
    </message>
    <message id="prey_caption">
        <source>prey_caption</source>
        <translation>Prey</translation>
    </message>
    <message id="prey_confirm_bonus_reroll_caption">
        <source>prey_confirm_bonus_reroll_caption</source>
        <translation>Bonus Reroll</translation>
    </message>
    <message id="prey_confirm_bonus_reroll_last">
        <source>prey_confirm_bonus_reroll_last</source>
        <translation>Do you want to use your last bonus reroll to get a new random bonus for this prey creature?</translation>
    </message>
    <message id="prey_confirm_bonus_reroll_not_possible">
        <source>prey_confirm_bonus_reroll_not_possible</source>
        <translation>You have no bonus rerolls left. Get more in the store.</translation>
    </message>
    <message id="prey_confirm_bonus_reroll_plural">
        <source>prey_confirm_bonus_reroll_plural</source>
        <translation>Do you want to use one of your %1 bonus rerolls to get a new random bonus for this prey creature?</translation>
    </message>
    <message id="prey_confirm_list_reroll_caption">
        <source>prey_confirm_list_reroll_caption</source>
        <translation>List Reroll</translation>
    </message>
    <message id="prey_confirm_list_reroll_free">
        <source>prey_confirm_list_reroll_free</source>
        <translation>Do you want to use your free list reroll to get a new list of creatures?</translation>
    </message>
    <message id="prey_confirm_list_reroll_normal">
        <source>prey_confirm_list_reroll_normal</source>
        <translation>Do you want to pay %1 gold for a new list of creatures? You have %2 gold.</translation>
    </message>
    <message id="prey_confirm_list_reroll_not_possible">
        <source>prey_confirm_list_reroll_not_possible</source>
        <translation>You have %1 gold, but a new list of creatures costs %2 gold.</translation>
    </message>
    <message id="prey_get_more_bonus_rerolls_tooltip">
        <source>prey_get_more_bonus_rerolls_tooltip</source>
        <translation>Get more bonus rerolls in the store</translation>
    </message>
    <message id="prey_hover_bonus_reroll">
        <source>prey_hover_bonus_reroll</source>
        <translation>Use a bonus reroll to get a new random bonus of a higher or the same grade for this prey creature.</translation>
    </message>
    <message id="prey_hover_bonus_reroll_get_more_in_store">
        <source>prey_hover_bonus_reroll_get_more_in_store</source>
        <translation>&lt;font color="%1"&gt;You have no bonus rerolls. Get more in the store.&lt;/font&gt;</translation>
    </message>
    <message id="prey_hover_bonus_reroll_inactive">
        <source>prey_hover_bonus_reroll_inactive</source>
        <translation>Choose a prey creature first; then you can reroll its bonus.</translation>
    </message>
    <message id="prey_hover_bonus_reroll_shorter">
        <source>prey_hover_bonus_reroll_shorter</source>
        <translation>A bonus reroll keeps the creature and the time left.</translation>
    </message>
    <message id="prey_hover_confirm_disabled">
        <source>prey_hover_confirm_disabled</source>
        <translation>Select a creature from the list first.</translation>
    </message>
    <message id="prey_hover_confirm_reactivate">
        <source>prey_hover_confirm_reactivate</source>
        <translation>Choose %1 as your prey creature.</translation>
    </message>
    <message id="prey_hover_confirm_switch_monster">
        <source>prey_hover_confirm_switch_monster</source>
        <translation>Choose %1 as your prey creature; it keeps the bonus %2 %3.</translation>
    </message>
    <message id="prey_hover_list_reroll_reactivate">
        <source>prey_hover_list_reroll_reactivate</source>
        <translation>Get a list of creatures to choose your prey from.</translation>
    </message>
    <message id="prey_hover_list_reroll_reactivate_too_expensive">
        <source>prey_hover_list_reroll_reactivate_too_expensive</source>
        <translation>You do not have enough gold for a list of creatures. Wait for the free list reroll.</translation>
    </message>
    <message id="prey_hover_list_reroll_switch_monster">
        <source>prey_hover_list_reroll_switch_monster</source>
        <translation>Get a new list of creatures to choose from; the new prey keeps the bonus %1 %2.</translation>
    </message>
    <message id="prey_hover_monster_grid_reactivate">
        <source>prey_hover_monster_grid_reactivate</source>
        <translation>Click a creature to select it as your prey.</translation>
    </message>
    <message id="prey_hover_monster_grid_switch_monster">
        <source>prey_hover_monster_grid_switch_monster</source>
        <translation>Click a creature to select it as your prey; it keeps the bonus %1 %2.</translation>
    </message>
    <message id="prey_hover_prey_view_active">
        <source>prey_hover_prey_view_active</source>
        <translation>Your prey creature: %1&lt;br&gt;Time left: %2&lt;br&gt;Bonus grade: %3&lt;br&gt;Bonus: %4</translation>
    </message>
    <message id="prey_hover_prey_view_inactive">
        <source>prey_hover_prey_view_inactive</source>
        <translation>This prey slot is inactive. Get a list of creatures to choose a prey from.</translation>
    </message>
    <message id="prey_hover_prey_view_locked">
        <source>prey_hover_prey_view_locked</source>
        <translation>This prey slot is locked. Unlock it in the store.</translation>
    </message>
    <message id="prey_hover_time_free_list_reroll_available">
        <source>prey_hover_time_free_list_reroll_available</source>
        <translation>Your free list reroll is available.</translation>
    </message>
    <message id="prey_hover_time_free_list_reroll_recharge">
        <source>prey_hover_time_free_list_reroll_recharge</source>
        <translation>A free list reroll becomes available every 20 hours.</translation>
    </message>
    <message id="prey_hover_time_free_list_reroll_wait">
        <source>prey_hover_time_free_list_reroll_wait</source>
        <translation>Your next free list reroll is available in %1.</translation>
    </message>
    <message id="prey_hover_unlock_permanently">
        <source>prey_hover_unlock_permanently</source>
        <translation>Unlock this prey slot permanently in the store.</translation>
    </message>
    <message id="prey_hover_unlock_temporarily">
        <source>prey_hover_unlock_temporarily</source>
        <translation>Unlock this prey slot for as long as you have a premium account.</translation>
    </message>
    <message id="prey_inactive">
        <source>prey_inactive</source>
        <translation>Inactive</translation>
    </message>
    <message id="prey_information_not_available">
        <source>prey_information_not_available</source>
        <translation>The prey information is not available yet.</translation>
    </message>
    <message id="prey_list_reroll_is_free">
        <source>prey_list_reroll_is_free</source>
        <translation>Free list reroll</translation>
    </message>
    <message id="prey_list_reroll_is_free_short">
        <source>prey_list_reroll_is_free_short</source>
        <translation>Free</translation>
    </message>
    <message id="prey_locked">
        <source>prey_locked</source>
        <translation>Locked</translation>
    </message>
    <message id="prey_need_to_reach_main_caption">
        <source>prey_need_to_reach_main_caption</source>
        <translation>Prey System</translation>
    </message>
    <message id="prey_need_to_reach_main_text">
        <source>prey_need_to_reach_main_text</source>
        <translation>You can use the prey system once you have reached the main land.</translation>
    </message>
    <message id="prey_select_your_prey">
        <source>prey_select_your_prey</source>
        <translation>Select your prey creature</translation>
    </message>
    <message id="prey_selected">
        <source>prey_selected</source>
        <translation>Selected:</translation>
    </message>
    <message id="prey_widget_tooltip_click_widget">
        <source>prey_widget_tooltip_click_widget</source>
        <translation>Click to open the prey dialog.</translation>
    </message>
    <message id="prey_widget_tooltip_inactive">
        <source>prey_widget_tooltip_inactive</source>
        <translation>This prey slot is inactive. Click to open the prey dialog and choose a prey creature.</translation>
    </message>
    <message id="preywidget_lenshelp">
        <source>preywidget_lenshelp</source>
        <translation>Shows your prey creatures with their bonuses and the time they have left. A click opens the prey dialog, where you choose prey creatures and reroll lists and bonuses.</translation>
    </message>
    <message id="preywidget_lenshelp_caption">
        <source>preywidget_lenshelp_caption</source>
        <translation>Prey</translation>
    </message>
    <message id="quest_line_caption">
        <source>quest_line_caption</source>
        <translation>Quest Line</translation>
    </message>
    <message id="quest_line_completed">
        <source>quest_line_completed</source>
        <translation>%1 (completed)</translation>
    </message>
    <message id="quest_log_caption">
        <source>quest_log_caption</source>
        <translation>Quest Log</translation>
    </message>
    <message id="quit">
        <source>quit</source>
        <translation>Exit Client</translation>
    </message>
    <message id="quit_game_end_tutorial_warning">
        <source>quit_game_end_tutorial_warning</source>
        <translation>Do you really want to leave the tutorial?</translation>
    </message>
    <message id="quit_game_exit_button">
        <source>quit_game_exit_button</source>
        <translation>Exit</translation>
    </message>
    <message id="quit_game_logout_button">
        <source>quit_game_logout_button</source>
        <translation>Logout</translation>
    </message>
    <message id="quit_game_logout_warning">
        <source>quit_game_logout_warning</source>
        <translation>Your character stays in the game for a while when you exit. Log out first to leave safely.</translation>
    </message>
    <message id="racist_name_example">
        <source>racist_name_example</source>
        <translation>A name that is racist.</translation>
    </message>
    <message id="racist_reason_caption">
        <source>racist_reason_caption</source>
        <translation>Racist</translation>
    </message>
    <message id="racist_statement_example">
        <source>racist_statement_example</source>
        <translation>A statement that is racist.</translation>
    </message>
    <message id="reason_caption">
        <source>reason_caption</source>
        <translation>Reason:</translation>
    </message>
    <message id="recover_account">
        <source>recover_account</source>
        <translation>Lost your account name or password?</translation>
    </message>
    <message id="religious_political_name_example">
        <source>religious_political_name_example</source>
        <translation>A name that is religious political.</translation>
    </message>
    <message id="religious_political_reason_caption">
        <source>religious_political_reason_caption</source>
        <translation>Religious Political</translation>
    </message>
    <message id="religious_political_statement_example">
        <source>religious_political_statement_example</source>
        <translation>A statement that is religious political.</translation>
    </message>
    <message id="rename_hokey_preset_caption">
        <source>rename_hokey_preset_caption</source>
        <translation>Rename Hotkey Preset</translation>
    </message>
    <message id="rename_hokey_preset_text">
        <source>rename_hokey_preset_text</source>
        <translation>Enter a new name for the hotkey preset:</translation>
    </message>
    <message id="renderer_anglev1">
        <source>renderer_anglev1</source>
        <translation>ANGLE (older)</translation>
    </message>
    <message id="renderer_anglev2">
        <source>renderer_anglev2</source>
        <translation>ANGLE</translation>
    </message>
    <message id="renderer_auto">
        <source>renderer_auto</source>
        <translation>Automatic</translation>
    </message>
    <message id="renderer_opengl">
        <source>renderer_opengl</source>
        <translation>OpenGL</translation>
    </message>
    <message id="renderer_opengl_emulator">
        <source>renderer_opengl_emulator</source>
        <translation>OpenGL Emulator</translation>
    </message>
    <message id="renderer_software">
        <source>renderer_software</source>
        <translation>Software</translation>
    </message>
    <message id="report_violation_caption">
        <source>report_violation_caption</source>
        <translation>Rule Violation Report: %1</translation>
    </message>
    <message id="report_violation_type_bot">
        <source>report_violation_type_bot</source>
        <translation>Bot</translation>
    </message>
    <message id="report_violation_type_name">
        <source>report_violation_type_name</source>
        <translation>Name</translation>
    </message>
    <message id="report_violation_type_statement">
        <source>report_violation_type_statement</source>
        <translation>Statement</translation>
    </message>
    <message id="request_two_factor_token_caption">
        <source>request_two_factor_token_caption</source>
        <translation>Authenticator Token</translation>
    </message>
    <message id="request_two_factor_token_text">
        <source>request_two_factor_token_text</source>
        <translation>Enter the token your authenticator app shows:</translation>
    </message>
    <message id="rest_exp_counter">
        <source>rest_exp_counter</source>
        <translation>Reset Experience Counter</translation>
    </message>
    <message id="restart">
        <source>restart</source>
        <translation>Restart</translation>
    </message>
    <message id="right_third_party_reason_caption">
        <source>right_third_party_reason_caption</source>
        <translation>Right Third Party</translation>
    </message>
    <message id="right_third_party_statement_example">
        <source>right_third_party_statement_example</source>
        <translation>A statement that is right third party.</translation>
    </message>
    <message id="select_all_text">
        <source>select_all_text</source>
        <translation>Select All</translation>
    </message>
    <message id="select_outfit_caption">
        <source>select_outfit_caption</source>
        <translation>Select Outfit</translation>
    </message>
    <message id="select_reason">
        <source>select_reason</source>
        <translation>Please select a reason.</translation>
    </message>
    <message id="select_violated_rule">
        <source>select_violated_rule</source>
        <translation>Select the rule that was violated.</translation>
    </message>
    <message id="send">
        <source>send</source>
        <translation>Send</translation>
    </message>
    <message id="set_desired_number">
        <source>set_desired_number</source>
        <translation>Set the number of objects you want to move:</translation>
    </message>
    <message id="sexually_related_name_example">
        <source>sexually_related_name_example</source>
        <translation>A name that is sexually related.</translation>
    </message>
    <message id="sexually_related_reason_caption">
        <source>sexually_related_reason_caption</source>
        <translation>Sexually Related</translation>
    </message>
    <message id="sexually_related_statement_example">
        <source>sexually_related_statement_example</source>
        <translation>A statement that is sexually related.</translation>
    </message>
    <message id="shielding">
        <source>shielding</source>
        <translation>Shielding</translation>
    </message>
    <message id="show">
        <source>show</source>
        <translation>Show</translation>
    </message>
    <message id="show_all_skill_bars">
        <source>show_all_skill_bars</source>
        <translation>Show All Skill Bars</translation>
    </message>
    <message id="show_premium_features_tooltip">
        <source>show_premium_features_tooltip</source>
        <translation>Show Premium Features</translation>
    </message>
    <message id="sidebar_manager_add_not_possible_tooltip">
        <source>sidebar_manager_add_not_possible_tooltip</source>
        <translation>There is no room for another sidebar. Make the window wider or the game window narrower.</translation>
    </message>
    <message id="sidebar_manager_add_tooltip">
        <source>sidebar_manager_add_tooltip</source>
        <translation>Open one more sidebar</translation>
    </message>
    <message id="sidebar_manager_lenshelp">
        <source>sidebar_manager_lenshelp</source>
        <translation>Open another sidebar at the left of the others, or close the leftmost one. Widgets in a closed sidebar are closed with it.</translation>
    </message>
    <message id="sidebar_manager_lenshelp_caption">
        <source>sidebar_manager_lenshelp_caption</source>
        <translation>Sidebars</translation>
    </message>
    <message id="sidebar_manager_remove_not_possible_tooltip">
        <source>sidebar_manager_remove_not_possible_tooltip</source>
        <translation>The first sidebar cannot be closed.</translation>
    </message>
    <message id="sidebar_manager_remove_tooltip">
        <source>sidebar_manager_remove_tooltip</source>
        <translation>Close the leftmost sidebar</translation>
    </message>
    <message id="skill_amount">
        <source>skill_amount</source>
        <translation>Amount</translation>
    </message>
    <message id="skill_chance">
        <source>skill_chance</source>
        <translation>Chance</translation>
    </message>
    <message id="skill_progress_tooltip">
        <source>skill_progress_tooltip</source>
        <translation>You need %1% more to advance.</translation>
    </message>
    <message id="skills_caption">
        <source>skills_caption</source>
        <translation>Skills</translation>
    </message>
    <message id="skills_lensehelp">
        <source>skills_lensehelp</source>
        <translation>Your character's level, experience, vital values and skills. Rest the mouse on a row for details; right-click to choose which progress bars are shown.</translation>
    </message>
    <message id="skull_time_left">
        <source>skull_time_left</source>
        <translation>%1 day left</translation>
    </message>
    <message id="skull_time_left_plural">
        <source>skull_time_left_plural</source>
        <translation>%1 days left</translation>
    </message>
    <message id="skull_time_left_tooltip">
        <source>skull_time_left_tooltip</source>
        <translation>How long your skull lasts</translation>
    </message>
    <message id="slider_button_tooltip">
        <source>slider_button_tooltip</source>
        <translation>Click: 1 step, Shift+Click: 10 steps, Ctrl+Click: 100 steps, Shift+Ctrl+Click: 1000 steps</translation>
    </message>
    <message id="sorry_not_possible">
        <source>sorry_not_possible</source>
        <translation>Sorry, not possible.</translation>
    </message>
    <message id="soul_points">
        <source>soul_points</source>
        <translation>Soul Points</translation>
    </message>
    <message id="speech_bubble_volume_cast">
        <source>speech_bubble_volume_cast</source>
        <translation>%1 casts:</translation>
    </message>
    <message id="speech_bubble_volume_say">
        <source>speech_bubble_volume_say</source>
        <translation>%1 says:</translation>
    </message>
    <message id="speech_bubble_volume_whisper">
        <source>speech_bubble_volume_whisper</source>
        <translation>%1 whispers:</translation>
    </message>
    <message id="speech_bubble_volume_yell">
        <source>speech_bubble_volume_yell</source>
        <translation>%1 yells:</translation>
    </message>
    <message id="speech_npc_header">
        <source>speech_npc_header</source>
        <translation>%1 says:</translation>
    </message>
    <message id="speech_volume_vip_has_logged_in">
        <source>speech_volume_vip_has_logged_in</source>
        <translation>%1 has logged in.</translation>
    </message>
    <message id="speed">
        <source>speed</source>
        <translation>Speed</translation>
    </message>
    <message id="spell_name_bound_anchor">
        <source>spell_name_bound_anchor</source>
        <translation>Bound Anchor</translation>
    </message>
    <message id="spell_name_bound_seal">
        <source>spell_name_bound_seal</source>
        <translation>Bound Seal</translation>
    </message>
    <message id="spell_name_bound_step">
        <source>spell_name_bound_step</source>
        <translation>Bound Step</translation>
    </message>
    <message id="spell_name_bound_stride">
        <source>spell_name_bound_stride</source>
        <translation>Bound Stride</translation>
    </message>
    <message id="spell_name_bramble_cleave">
        <source>spell_name_bramble_cleave</source>
        <translation>Bramble Cleave</translation>
    </message>
    <message id="spell_name_bramble_lance">
        <source>spell_name_bramble_lance</source>
        <translation>Bramble Lance</translation>
    </message>
    <message id="spell_name_bramble_lash">
        <source>spell_name_bramble_lash</source>
        <translation>Bramble Lash</translation>
    </message>
    <message id="spell_name_bramble_ring">
        <source>spell_name_bramble_ring</source>
        <translation>Bramble Ring</translation>
    </message>
    <message id="spell_name_bramble_spike">
        <source>spell_name_bramble_spike</source>
        <translation>Bramble Spike</translation>
    </message>
    <message id="spell_name_bramble_wave">
        <source>spell_name_bramble_wave</source>
        <translation>Bramble Wave</translation>
    </message>
    <message id="spell_name_bright_rain">
        <source>spell_name_bright_rain</source>
        <translation>Bright Rain</translation>
    </message>
    <message id="spell_name_calm_embrace">
        <source>spell_name_calm_embrace</source>
        <translation>Calm Embrace</translation>
    </message>
    <message id="spell_name_calm_salve">
        <source>spell_name_calm_salve</source>
        <translation>Calm Salve</translation>
    </message>
    <message id="spell_name_clear_bloom">
        <source>spell_name_clear_bloom</source>
        <translation>Clear Bloom</translation>
    </message>
    <message id="spell_name_clear_salve">
        <source>spell_name_clear_salve</source>
        <translation>Clear Salve</translation>
    </message>
    <message id="spell_name_dawn_light">
        <source>spell_name_dawn_light</source>
        <translation>Dawn Light</translation>
    </message>
    <message id="spell_name_dawn_rain">
        <source>spell_name_dawn_rain</source>
        <translation>Dawn Rain</translation>
    </message>
    <message id="spell_name_dawn_salve">
        <source>spell_name_dawn_salve</source>
        <translation>Dawn Salve</translation>
    </message>
    <message id="spell_name_dawn_touch">
        <source>spell_name_dawn_touch</source>
        <translation>Dawn Touch</translation>
    </message>
    <message id="spell_name_deep_gate">
        <source>spell_name_deep_gate</source>
        <translation>Deep Gate</translation>
    </message>
    <message id="spell_name_deep_stride">
        <source>spell_name_deep_stride</source>
        <translation>Deep Stride</translation>
    </message>
    <message id="spell_name_dusk_burst">
        <source>spell_name_dusk_burst</source>
        <translation>Dusk Burst</translation>
    </message>
    <message id="spell_name_dusk_fang">
        <source>spell_name_dusk_fang</source>
        <translation>Dusk Fang</translation>
    </message>
    <message id="spell_name_ember_flare">
        <source>spell_name_ember_flare</source>
        <translation>Ember Flare</translation>
    </message>
    <message id="spell_name_ember_lash">
        <source>spell_name_ember_lash</source>
        <translation>Ember Lash</translation>
    </message>
    <message id="spell_name_ember_ring">
        <source>spell_name_ember_ring</source>
        <translation>Ember Ring</translation>
    </message>
    <message id="spell_name_far_anchor">
        <source>spell_name_far_anchor</source>
        <translation>Far Anchor</translation>
    </message>
    <message id="spell_name_far_echo">
        <source>spell_name_far_echo</source>
        <translation>Far Echo</translation>
    </message>
    <message id="spell_name_far_seal">
        <source>spell_name_far_seal</source>
        <translation>Far Seal</translation>
    </message>
    <message id="spell_name_frost_fang">
        <source>spell_name_frost_fang</source>
        <translation>Frost Fang</translation>
    </message>
    <message id="spell_name_frost_volley">
        <source>spell_name_frost_volley</source>
        <translation>Frost Volley</translation>
    </message>
    <message id="spell_name_frost_wave">
        <source>spell_name_frost_wave</source>
        <translation>Frost Wave</translation>
    </message>
    <message id="spell_name_gale_flare">
        <source>spell_name_gale_flare</source>
        <translation>Gale Flare</translation>
    </message>
    <message id="spell_name_gale_lance">
        <source>spell_name_gale_lance</source>
        <translation>Gale Lance</translation>
    </message>
    <message id="spell_name_gentle_balm">
        <source>spell_name_gentle_balm</source>
        <translation>Gentle Balm</translation>
    </message>
    <message id="spell_name_glimmer_flare">
        <source>spell_name_glimmer_flare</source>
        <translation>Glimmer Flare</translation>
    </message>
    <message id="spell_name_glimmer_ring">
        <source>spell_name_glimmer_ring</source>
        <translation>Glimmer Ring</translation>
    </message>
    <message id="spell_name_glimmer_spike">
        <source>spell_name_glimmer_spike</source>
        <translation>Glimmer Spike</translation>
    </message>
    <message id="spell_name_glimmer_volley">
        <source>spell_name_glimmer_volley</source>
        <translation>Glimmer Volley</translation>
    </message>
    <message id="spell_name_hail_bolt">
        <source>spell_name_hail_bolt</source>
        <translation>Hail Bolt</translation>
    </message>
    <message id="spell_name_hail_lance">
        <source>spell_name_hail_lance</source>
        <translation>Hail Lance</translation>
    </message>
    <message id="spell_name_hail_shard">
        <source>spell_name_hail_shard</source>
        <translation>Hail Shard</translation>
    </message>
    <message id="spell_name_hail_wave">
        <source>spell_name_hail_wave</source>
        <translation>Hail Wave</translation>
    </message>
    <message id="spell_name_hidden_echo">
        <source>spell_name_hidden_echo</source>
        <translation>Hidden Echo</translation>
    </message>
    <message id="spell_name_hidden_path">
        <source>spell_name_hidden_path</source>
        <translation>Hidden Path</translation>
    </message>
    <message id="spell_name_hidden_step">
        <source>spell_name_hidden_step</source>
        <translation>Hidden Step</translation>
    </message>
    <message id="spell_name_hidden_stride">
        <source>spell_name_hidden_stride</source>
        <translation>Hidden Stride</translation>
    </message>
    <message id="spell_name_hidden_ward">
        <source>spell_name_hidden_ward</source>
        <translation>Hidden Ward</translation>
    </message>
    <message id="spell_name_hollow_anchor">
        <source>spell_name_hollow_anchor</source>
        <translation>Hollow Anchor</translation>
    </message>
    <message id="spell_name_hollow_echo">
        <source>spell_name_hollow_echo</source>
        <translation>Hollow Echo</translation>
    </message>
    <message id="spell_name_hollow_seal">
        <source>spell_name_hollow_seal</source>
        <translation>Hollow Seal</translation>
    </message>
    <message id="spell_name_iron_fang">
        <source>spell_name_iron_fang</source>
        <translation>Iron Fang</translation>
    </message>
    <message id="spell_name_iron_flare">
        <source>spell_name_iron_flare</source>
        <translation>Iron Flare</translation>
    </message>
    <message id="spell_name_iron_nova">
        <source>spell_name_iron_nova</source>
        <translation>Iron Nova</translation>
    </message>
    <message id="spell_name_iron_shard">
        <source>spell_name_iron_shard</source>
        <translation>Iron Shard</translation>
    </message>
    <message id="spell_name_iron_volley">
        <source>spell_name_iron_volley</source>
        <translation>Iron Volley</translation>
    </message>
    <message id="spell_name_keen_bond">
        <source>spell_name_keen_bond</source>
        <translation>Keen Bond</translation>
    </message>
    <message id="spell_name_keen_lantern">
        <source>spell_name_keen_lantern</source>
        <translation>Keen Lantern</translation>
    </message>
    <message id="spell_name_lofty_echo">
        <source>spell_name_lofty_echo</source>
        <translation>Lofty Echo</translation>
    </message>
    <message id="spell_name_lofty_gate">
        <source>spell_name_lofty_gate</source>
        <translation>Lofty Gate</translation>
    </message>
    <message id="spell_name_lofty_sight">
        <source>spell_name_lofty_sight</source>
        <translation>Lofty Sight</translation>
    </message>
    <message id="spell_name_lofty_step">
        <source>spell_name_lofty_step</source>
        <translation>Lofty Step</translation>
    </message>
    <message id="spell_name_long_renewal">
        <source>spell_name_long_renewal</source>
        <translation>Long Renewal</translation>
    </message>
    <message id="spell_name_mending_salve">
        <source>spell_name_mending_salve</source>
        <translation>Mending Salve</translation>
    </message>
    <message id="spell_name_minor_mending">
        <source>spell_name_minor_mending</source>
        <translation>Minor Mending</translation>
    </message>
    <message id="spell_name_open_echo">
        <source>spell_name_open_echo</source>
        <translation>Open Echo</translation>
    </message>
    <message id="spell_name_open_glow">
        <source>spell_name_open_glow</source>
        <translation>Open Glow</translation>
    </message>
    <message id="spell_name_open_seal">
        <source>spell_name_open_seal</source>
        <translation>Open Seal</translation>
    </message>
    <message id="spell_name_open_ward">
        <source>spell_name_open_ward</source>
        <translation>Open Ward</translation>
    </message>
    <message id="spell_name_patient_gate">
        <source>spell_name_patient_gate</source>
        <translation>Patient Gate</translation>
    </message>
    <message id="spell_name_quiet_rain">
        <source>spell_name_quiet_rain</source>
        <translation>Quiet Rain</translation>
    </message>
    <message id="spell_name_restful_bloom">
        <source>spell_name_restful_bloom</source>
        <translation>Restful Bloom</translation>
    </message>
    <message id="spell_name_restful_current">
        <source>spell_name_restful_current</source>
        <translation>Restful Current</translation>
    </message>
    <message id="spell_name_restful_light">
        <source>spell_name_restful_light</source>
        <translation>Restful Light</translation>
    </message>
    <message id="spell_name_restful_touch">
        <source>spell_name_restful_touch</source>
        <translation>Restful Touch</translation>
    </message>
    <message id="spell_name_rime_lance">
        <source>spell_name_rime_lance</source>
        <translation>Rime Lance</translation>
    </message>
    <message id="spell_name_rime_nova">
        <source>spell_name_rime_nova</source>
        <translation>Rime Nova</translation>
    </message>
    <message id="spell_name_rime_strike">
        <source>spell_name_rime_strike</source>
        <translation>Rime Strike</translation>
    </message>
    <message id="spell_name_rime_volley">
        <source>spell_name_rime_volley</source>
        <translation>Rime Volley</translation>
    </message>
    <message id="spell_name_shadow_lance">
        <source>spell_name_shadow_lance</source>
        <translation>Shadow Lance</translation>
    </message>
    <message id="spell_name_silver_echo">
        <source>spell_name_silver_echo</source>
        <translation>Silver Echo</translation>
    </message>
    <message id="spell_name_silver_lantern">
        <source>spell_name_silver_lantern</source>
        <translation>Silver Lantern</translation>
    </message>
    <message id="spell_name_silver_sight">
        <source>spell_name_silver_sight</source>
        <translation>Silver Sight</translation>
    </message>
    <message id="spell_name_silver_veil">
        <source>spell_name_silver_veil</source>
        <translation>Silver Veil</translation>
    </message>
    <message id="spell_name_soothing_balm">
        <source>spell_name_soothing_balm</source>
        <translation>Soothing Balm</translation>
    </message>
    <message id="spell_name_soothing_touch">
        <source>spell_name_soothing_touch</source>
        <translation>Soothing Touch</translation>
    </message>
    <message id="spell_name_spark_lash">
        <source>spell_name_spark_lash</source>
        <translation>Spark Lash</translation>
    </message>
    <message id="spell_name_spark_spike">
        <source>spell_name_spark_spike</source>
        <translation>Spark Spike</translation>
    </message>
    <message id="spell_name_spark_wave">
        <source>spell_name_spark_wave</source>
        <translation>Spark Wave</translation>
    </message>
    <message id="spell_name_spring_balm">
        <source>spell_name_spring_balm</source>
        <translation>Spring Balm</translation>
    </message>
    <message id="spell_name_steady_gate">
        <source>spell_name_steady_gate</source>
        <translation>Steady Gate</translation>
    </message>
    <message id="spell_name_steady_lantern">
        <source>spell_name_steady_lantern</source>
        <translation>Steady Lantern</translation>
    </message>
    <message id="spell_name_steady_veil">
        <source>spell_name_steady_veil</source>
        <translation>Steady Veil</translation>
    </message>
    <message id="spell_name_still_mantle">
        <source>spell_name_still_mantle</source>
        <translation>Still Mantle</translation>
    </message>
    <message id="spell_name_still_path">
        <source>spell_name_still_path</source>
        <translation>Still Path</translation>
    </message>
    <message id="spell_name_still_stride">
        <source>spell_name_still_stride</source>
        <translation>Still Stride</translation>
    </message>
    <message id="spell_name_still_veil">
        <source>spell_name_still_veil</source>
        <translation>Still Veil</translation>
    </message>
    <message id="spell_name_still_ward">
        <source>spell_name_still_ward</source>
        <translation>Still Ward</translation>
    </message>
    <message id="spell_name_stone_bolt">
        <source>spell_name_stone_bolt</source>
        <translation>Stone Bolt</translation>
    </message>
    <message id="spell_name_stone_fang">
        <source>spell_name_stone_fang</source>
        <translation>Stone Fang</translation>
    </message>
    <message id="spell_name_stone_ring">
        <source>spell_name_stone_ring</source>
        <translation>Stone Ring</translation>
    </message>
    <message id="spell_name_storm_bolt">
        <source>spell_name_storm_bolt</source>
        <translation>Storm Bolt</translation>
    </message>
    <message id="spell_name_storm_shard">
        <source>spell_name_storm_shard</source>
        <translation>Storm Shard</translation>
    </message>
    <message id="spell_name_sundering_crash">
        <source>spell_name_sundering_crash</source>
        <translation>Sundering Crash</translation>
    </message>
    <message id="spell_name_swift_bond">
        <source>spell_name_swift_bond</source>
        <translation>Swift Bond</translation>
    </message>
    <message id="spell_name_swift_sight">
        <source>spell_name_swift_sight</source>
        <translation>Swift Sight</translation>
    </message>
    <message id="spell_name_thorn_nova">
        <source>spell_name_thorn_nova</source>
        <translation>Thorn Nova</translation>
    </message>
    <message id="spell_name_thorn_ring">
        <source>spell_name_thorn_ring</source>
        <translation>Thorn Ring</translation>
    </message>
    <message id="spell_name_thorn_surge">
        <source>spell_name_thorn_surge</source>
        <translation>Thorn Surge</translation>
    </message>
    <message id="spell_name_thorn_volley">
        <source>spell_name_thorn_volley</source>
        <translation>Thorn Volley</translation>
    </message>
    <message id="spell_name_tide_bolt">
        <source>spell_name_tide_bolt</source>
        <translation>Tide Bolt</translation>
    </message>
    <message id="spell_name_tide_burst">
        <source>spell_name_tide_burst</source>
        <translation>Tide Burst</translation>
    </message>
    <message id="spell_name_tide_shard">
        <source>spell_name_tide_shard</source>
        <translation>Tide Shard</translation>
    </message>
    <message id="spell_name_tide_spike">
        <source>spell_name_tide_spike</source>
        <translation>Tide Spike</translation>
    </message>
    <message id="spell_name_tide_volley">
        <source>spell_name_tide_volley</source>
        <translation>Tide Volley</translation>
    </message>
    <message id="spell_name_venom_fang">
        <source>spell_name_venom_fang</source>
        <translation>Venom Fang</translation>
    </message>
    <message id="spell_name_venom_lance">
        <source>spell_name_venom_lance</source>
        <translation>Venom Lance</translation>
    </message>
    <message id="spell_name_venom_ring">
        <source>spell_name_venom_ring</source>
        <translation>Venom Ring</translation>
    </message>
    <message id="spell_name_venom_spike">
        <source>spell_name_venom_spike</source>
        <translation>Venom Spike</translation>
    </message>
    <message id="spell_name_verdant_breath">
        <source>spell_name_verdant_breath</source>
        <translation>Verdant Breath</translation>
    </message>
    <message id="spell_name_verdant_salve">
        <source>spell_name_verdant_salve</source>
        <translation>Verdant Salve</translation>
    </message>
    <message id="spell_name_void_strike">
        <source>spell_name_void_strike</source>
        <translation>Void Strike</translation>
    </message>
    <message id="spell_name_void_surge">
        <source>spell_name_void_surge</source>
        <translation>Void Surge</translation>
    </message>
    <message id="spell_name_void_volley">
        <source>spell_name_void_volley</source>
        <translation>Void Volley</translation>
    </message>
    <message id="spell_name_waking_mantle">
        <source>spell_name_waking_mantle</source>
        <translation>Waking Mantle</translation>
    </message>
    <message id="spell_name_waking_stride">
        <source>spell_name_waking_stride</source>
        <translation>Waking Stride</translation>
    </message>
    <message id="spell_name_waking_ward">
        <source>spell_name_waking_ward</source>
        <translation>Waking Ward</translation>
    </message>
    <message id="spell_name_warding_anchor">
        <source>spell_name_warding_anchor</source>
        <translation>Warding Anchor</translation>
    </message>
    <message id="spell_name_warding_echo">
        <source>spell_name_warding_echo</source>
        <translation>Warding Echo</translation>
    </message>
    <message id="spell_name_warding_gate">
        <source>spell_name_warding_gate</source>
        <translation>Warding Gate</translation>
    </message>
    <message id="spell_name_warding_lantern">
        <source>spell_name_warding_lantern</source>
        <translation>Warding Lantern</translation>
    </message>
    <message id="spell_name_warding_veil">
        <source>spell_name_warding_veil</source>
        <translation>Warding Veil</translation>
    </message>
    <message id="spell_name_warding_ward">
        <source>spell_name_warding_ward</source>
        <translation>Warding Ward</translation>
    </message>
    <message id="spell_name_warm_bloom">
        <source>spell_name_warm_bloom</source>
        <translation>Warm Bloom</translation>
    </message>
    <message id="spell_name_warm_current">
        <source>spell_name_warm_current</source>
        <translation>Warm Current</translation>
    </message>
    <message id="spell_name_warm_touch">
        <source>spell_name_warm_touch</source>
        <translation>Warm Touch</translation>
    </message>
    <message id="spellcooldown_individual_spell">
        <source>spellcooldown_individual_spell</source>
        <translation>%1 (%2 s cooldown)</translation>
    </message>
    <message id="spellcooldown_lenshelp">
        <source>spellcooldown_lenshelp</source>
        <translation>Shows how long your spell groups and the spells you have cast must rest. An icon at full brightness is still cooling down; the white bar below it shrinks until it can be used again. Darkened icons are ready.</translation>
    </message>
    <message id="spellcooldown_lenshelp_caption">
        <source>spellcooldown_lenshelp_caption</source>
        <translation>Spell Cooldowns</translation>
    </message>
    <message id="spellcooldown_spell_attack">
        <source>spellcooldown_spell_attack</source>
        <translation>Attack spells</translation>
    </message>
    <message id="spellcooldown_spell_healing">
        <source>spellcooldown_spell_healing</source>
        <translation>Healing spells</translation>
    </message>
    <message id="spellcooldown_spell_special">
        <source>spellcooldown_spell_special</source>
        <translation>Special spells</translation>
    </message>
    <message id="spellcooldown_spell_support">
        <source>spellcooldown_spell_support</source>
        <translation>Support spells</translation>
    </message>
    <message id="split_stack_caption">
        <source>split_stack_caption</source>
        <translation>Move Objects</translation>
    </message>
    <message id="stamina">
        <source>stamina</source>
        <translation>Stamina</translation>
    </message>
    <message id="stamina_left_malus_tooltip">
        <source>stamina_left_malus_tooltip</source>
        <translation>You have %1 of stamina left: you gain only half the experience.</translation>
    </message>
    <message id="stamina_left_premium_tooltip">
        <source>stamina_left_premium_tooltip</source>
        <translation>You have %1 of stamina left: premium players gain bonus experience.</translation>
    </message>
    <message id="stamina_left_tooltip">
        <source>stamina_left_tooltip</source>
        <translation>You have %1 of stamina left.</translation>
    </message>
    <message id="startscreen_please_wait_caption">
        <source>startscreen_please_wait_caption</source>
        <translation>Please wait</translation>
    </message>
    <message id="startscreen_please_wait_description">
        <source>startscreen_please_wait_description</source>
        <translation>The client is starting</translation>
    </message>
    <message id="statement_caption">
        <source>statement_caption</source>
        <translation>Statement:</translation>
    </message>
    <message id="status">
        <source>status</source>
        <translation>Status</translation>
    </message>
    <message id="statusoptions_creatures_hud_enabled">
        <source>statusoptions_creatures_hud_enabled</source>
        <translation>Show the status of other creatures</translation>
    </message>
    <message id="statusoptions_hut_style_arcs">
        <source>statusoptions_hut_style_arcs</source>
        <translation>Arcs</translation>
    </message>
    <message id="statusoptions_hut_style_bars">
        <source>statusoptions_hut_style_bars</source>
        <translation>Bars</translation>
    </message>
    <message id="statusoptions_npc_show_icon">
        <source>statusoptions_npc_show_icon</source>
        <translation>Show the icon of non-player characters</translation>
    </message>
    <message id="statusoptions_options_for_all_header">
        <source>statusoptions_options_for_all_header</source>
        <translation>For all</translation>
    </message>
    <message id="statusoptions_player_hud_enabled">
        <source>statusoptions_player_hud_enabled</source>
        <translation>Show your own status</translation>
    </message>
    <message id="statusoptions_show_frames_pvp">
        <source>statusoptions_show_frames_pvp</source>
        <translation>Show PvP frames</translation>
    </message>
    <message id="statusoptions_show_health">
        <source>statusoptions_show_health</source>
        <translation>Show health</translation>
    </message>
    <message id="statusoptions_show_mana">
        <source>statusoptions_show_mana</source>
        <translation>Show mana</translation>
    </message>
    <message id="statusoptions_show_marks">
        <source>statusoptions_show_marks</source>
        <translation>Show marks</translation>
    </message>
    <message id="statusoptions_show_name">
        <source>statusoptions_show_name</source>
        <translation>Show name</translation>
    </message>
    <message id="step_x_of_3">
        <source>step_x_of_3</source>
        <translation>Step %1 of 3: %2</translation>
    </message>
    <message id="store">
        <source>store</source>
        <translation>Store</translation>
    </message>
    <message id="store_balance">
        <source>store_balance</source>
        <translation>Balance</translation>
    </message>
    <message id="store_balance_updating">
        <source>store_balance_updating</source>
        <translation>(updating)</translation>
    </message>
    <message id="store_button_lenshelp">
        <source>store_button_lenshelp</source>
        <translation>Opens the Store, where you can buy premium time, outfits, mounts and more. A badge marks new offers or offers on sale, and the button glows when the Store has something to show you.</translation>
    </message>
    <message id="store_button_lenshelp_caption">
        <source>store_button_lenshelp_caption</source>
        <translation>Store</translation>
    </message>
    <message id="store_button_tooltip">
        <source>store_button_tooltip</source>
        <translation>Open the Store</translation>
    </message>
    <message id="store_buy_now">
        <source>store_buy_now</source>
        <translation>Buy</translation>
    </message>
    <message id="store_caption">
        <source>store_caption</source>
        <translation>Store</translation>
    </message>
    <message id="store_categories">
        <source>store_categories</source>
        <translation>Categories</translation>
    </message>
    <message id="store_coin_amount">
        <source>store_coin_amount</source>
        <translation>%1 Coin</translation>
    </message>
    <message id="store_coin_amount_plural">
        <source>store_coin_amount_plural</source>
        <translation>%1 Coins</translation>
    </message>
    <message id="store_coin_history_caption">
        <source>store_coin_history_caption</source>
        <translation>Coin History</translation>
    </message>
    <message id="store_coin_history_description">
        <source>store_coin_history_description</source>
        <translation>Every coin you gained, spent, gave or received, newest first.</translation>
    </message>
    <message id="store_coin_history_products">
        <source>store_coin_history_products</source>
        <translation>Products</translation>
    </message>
    <message id="store_details">
        <source>store_details</source>
        <translation>Details</translation>
    </message>
    <message id="store_get_coins">
        <source>store_get_coins</source>
        <translation>Get Coins</translation>
    </message>
    <message id="store_gift_amount">
        <source>store_gift_amount</source>
        <translation>Amount to gift: %1</translation>
    </message>
    <message id="store_gift_button">
        <source>store_gift_button</source>
        <translation>Gift</translation>
    </message>
    <message id="store_gift_coins_caption">
        <source>store_gift_coins_caption</source>
        <translation>Gift Coins</translation>
    </message>
    <message id="store_gift_coins_description">
        <source>store_gift_coins_description</source>
        <translation>Give some of your transferable coins to another character. Coins can only be given in whole packets.</translation>
    </message>
    <message id="store_gift_coins_recipient">
        <source>store_gift_coins_recipient</source>
        <translation>Recipient:</translation>
    </message>
    <message id="store_giftable_amount">
        <source>store_giftable_amount</source>
        <translation>Transferable coins: %1</translation>
    </message>
    <message id="store_history">
        <source>store_history</source>
        <translation>History</translation>
    </message>
    <message id="store_history_caption">
        <source>store_history_caption</source>
        <translation>Transactions</translation>
    </message>
    <message id="store_history_error">
        <source>store_history_error</source>
        <translation>Coin History Unavailable</translation>
    </message>
    <message id="store_history_next_page">
        <source>store_history_next_page</source>
        <translation>Next Page</translation>
    </message>
    <message id="store_history_prev_page">
        <source>store_history_prev_page</source>
        <translation>Previous Page</translation>
    </message>
    <message id="store_information">
        <source>store_information</source>
        <translation>Store Information</translation>
    </message>
    <message id="store_not_enough_coins_for_transfer">
        <source>store_not_enough_coins_for_transfer</source>
        <translation>You do not have enough transferable coins to give any away.</translation>
    </message>
    <message id="store_not_enough_coins_for_transfer_caption">
        <source>store_not_enough_coins_for_transfer_caption</source>
        <translation>Not Enough Coins</translation>
    </message>
    <message id="store_offer_bundle_contents">
        <source>store_offer_bundle_contents</source>
        <translation>Contents</translation>
    </message>
    <message id="store_offer_details">
        <source>store_offer_details</source>
        <translation>Details</translation>
    </message>
    <message id="store_offer_disabled_description">
        <source>store_offer_disabled_description</source>
        <translation>&lt;b&gt;Not available:&lt;/b&gt; %1&lt;br/&gt;&lt;br/&gt;%2</translation>
    </message>
    <message id="store_offer_disabled_tooltip">
        <source>store_offer_disabled_tooltip</source>
        <translation>Not available: %1&lt;br/&gt;&lt;br/&gt;%2</translation>
    </message>
    <message id="store_offer_price">
        <source>store_offer_price</source>
        <translation>Price: %1</translation>
    </message>
    <message id="store_offer_sale_description">
        <source>store_offer_sale_description</source>
        <translation>On sale until %1 (%2): now %3 instead of %5, %4% off.

%6</translation>
    </message>
    <message id="store_offer_sale_short">
        <source>store_offer_sale_short</source>
        <translation>, %1% off, %2</translation>
    </message>
    <message id="store_offer_sale_timed_day">
        <source>store_offer_sale_timed_day</source>
        <translation>%1 day left</translation>
    </message>
    <message id="store_offer_sale_timed_day_plural">
        <source>store_offer_sale_timed_day_plural</source>
        <translation>%1 days left</translation>
    </message>
    <message id="store_offer_sale_timed_hour">
        <source>store_offer_sale_timed_hour</source>
        <translation>%1 hour left</translation>
    </message>
    <message id="store_offer_sale_timed_hour_plural">
        <source>store_offer_sale_timed_hour_plural</source>
        <translation>%1 hours left</translation>
    </message>
    <message id="store_offer_sale_timed_minutes">
        <source>store_offer_sale_timed_minutes</source>
        <translation>less than an hour left</translation>
    </message>
    <message id="store_offer_state_new">
        <source>store_offer_state_new</source>
        <translation>NEW</translation>
    </message>
    <message id="store_offer_state_sale">
        <source>store_offer_state_sale</source>
        <translation>SALE</translation>
    </message>
    <message id="store_offer_state_time">
        <source>store_offer_state_time</source>
        <translation>LIMITED TIME</translation>
    </message>
    <message id="store_processing_order">
        <source>store_processing_order</source>
        <translation>Your order is being processed. Please wait.</translation>
    </message>
    <message id="store_processing_order_caption">
        <source>store_processing_order_caption</source>
        <translation>Processing</translation>
    </message>
    <message id="store_purchase_confirmation">
        <source>store_purchase_confirmation</source>
        <translation>Do you really want to buy this offer?</translation>
    </message>
    <message id="store_purchase_confirmation_caption">
        <source>store_purchase_confirmation_caption</source>
        <translation>Confirm Purchase</translation>
    </message>
    <message id="store_purchase_confirmation_do_not_show_again">
        <source>store_purchase_confirmation_do_not_show_again</source>
        <translation>Do not ask me again</translation>
    </message>
    <message id="store_purchase_failed">
        <source>store_purchase_failed</source>
        <translation>Purchase Failed</translation>
    </message>
    <message id="store_purchase_success">
        <source>store_purchase_success</source>
        <translation>Purchase Complete</translation>
    </message>
    <message id="store_subcategories">
        <source>store_subcategories</source>
        <translation>Subcategories</translation>
    </message>
    <message id="store_success_caption">
        <source>store_success_caption</source>
        <translation>Success</translation>
    </message>
    <message id="store_tansaction_page">
        <source>store_tansaction_page</source>
        <translation>Page %1 of %2</translation>
    </message>
    <message id="store_transaction_gift">
        <source>store_transaction_gift</source>
        <translation>Gift</translation>
    </message>
    <message id="store_transaction_refund">
        <source>store_transaction_refund</source>
        <translation>Refund</translation>
    </message>
    <message id="store_transfer_failed">
        <source>store_transfer_failed</source>
        <translation>Transfer Failed</translation>
    </message>
    <message id="store_transferable_balance">
        <source>store_transferable_balance</source>
        <translation>Transferable: %1</translation>
    </message>
    <message id="store_xp_boost_tooltip">
        <source>store_xp_boost_tooltip</source>
        <translation>Buy an experience boost in the store</translation>
    </message>
    <message id="supporting_rule_violation_name_example">
        <source>supporting_rule_violation_name_example</source>
        <translation>A name that is supporting rule violation.</translation>
    </message>
    <message id="supporting_rule_violation_reason_caption">
        <source>supporting_rule_violation_reason_caption</source>
        <translation>Supporting Rule Violation</translation>
    </message>
    <message id="supporting_rule_violation_statement_example">
        <source>supporting_rule_violation_statement_example</source>
        <translation>A statement that is supporting rule violation.</translation>
    </message>
    <message id="survey_invitation_caption">
        <source>survey_invitation_caption</source>
        <translation>Survey</translation>
    </message>
    <message id="sword_fighting">
        <source>sword_fighting</source>
        <translation>Sword Fighting</translation>
    </message>
    <message id="take_survey_now">
        <source>take_survey_now</source>
        <translation>Would you like to take the survey now?</translation>
    </message>
    <message id="thank_you_for_your_feedback">
        <source>thank_you_for_your_feedback</source>
        <translation>Thank you for your feedback.</translation>
    </message>
    <message id="there_is_no_way">
        <source>there_is_no_way</source>
        <translation>There is no way.</translation>
    </message>
    <message id="time_days_hours_and_minutes_short">
        <source>time_days_hours_and_minutes_short</source>
        <translation>%1d %2h %3min</translation>
    </message>
    <message id="time_hours_and_minutes">
        <source>time_hours_and_minutes</source>
        <translation>%1 hours %2 minutes</translation>
    </message>
    <message id="time_hours_and_minutes_short">
        <source>time_hours_and_minutes_short</source>
        <translation>%1h %2min</translation>
    </message>
    <message id="time_less_than_one_minute">
        <source>time_less_than_one_minute</source>
        <translation>less than a minute</translation>
    </message>
    <message id="time_less_than_one_minute_short">
        <source>time_less_than_one_minute_short</source>
        <translation>&lt; 1 min</translation>
    </message>
    <message id="time_minutes">
        <source>time_minutes</source>
        <translation>%1 minutes</translation>
    </message>
    <message id="time_minutes_and_seconds">
        <source>time_minutes_and_seconds</source>
        <translation>%1 min %2 s</translation>
    </message>
    <message id="time_minutes_short">
        <source>time_minutes_short</source>
        <translation>%1min</translation>
    </message>
    <message id="time_second">
        <source>time_second</source>
        <translation>%1 second</translation>
    </message>
    <message id="time_seconds_plural">
        <source>time_seconds_plural</source>
        <translation>%1 seconds</translation>
    </message>
    <message id="translation_caption">
        <source>translation_caption</source>
        <translation>Translation:</translation>
    </message>
    <message id="tutorial_hint_attack_rat">
        <source>tutorial_hint_attack_rat</source>
        <translation>Attack the rat: click it.</translation>
    </message>
    <message id="tutorial_hint_caption">
        <source>tutorial_hint_caption</source>
        <translation>Tutorial Hint</translation>
    </message>
    <message id="tutorial_hint_cut_rope">
        <source>tutorial_hint_cut_rope</source>
        <translation>Cut the rope: click the knife in your hand, then click the rope.</translation>
    </message>
    <message id="tutorial_hint_greet_guide">
        <source>tutorial_hint_greet_guide</source>
        <translation>Greet the guide: click him.</translation>
    </message>
    <message id="tutorial_hint_greet_in_battle_list">
        <source>tutorial_hint_greet_in_battle_list</source>
        <translation>The guide is listed in the battle list.</translation>
    </message>
    <message id="tutorial_hint_into_hand">
        <source>tutorial_hint_into_hand</source>
        <translation>Drag the knife into your hand.</translation>
    </message>
    <message id="tutorial_hint_open_chest">
        <source>tutorial_hint_open_chest</source>
        <translation>Click the chest to open it.</translation>
    </message>
    <message id="tutorial_hint_say_help">
        <source>tutorial_hint_say_help</source>
        <translation>Click &lt;b&gt;help&lt;/b&gt; to ask the guide for help.</translation>
    </message>
    <message id="tutorial_hint_take_knife">
        <source>tutorial_hint_take_knife</source>
        <translation>Take the knife out of the chest.</translation>
    </message>
    <message id="tutorial_hint_walk_to_field">
        <source>tutorial_hint_walk_to_field</source>
        <translation>Walk to the marked field.</translation>
    </message>
    <message id="tutorialhintdialog_caption_alternative_controls">
        <source>tutorialhintdialog_caption_alternative_controls</source>
        <translation>Alternative Controls</translation>
    </message>
    <message id="tutorialhintdialog_caption_vocation_change">
        <source>tutorialhintdialog_caption_vocation_change</source>
        <translation>Choose Your Vocation</translation>
    </message>
    <message id="tutorialhintdialog_caption_welcome_to_ebbmoor">
        <source>tutorialhintdialog_caption_welcome_to_ebbmoor</source>
        <translation>Welcome to Ebbmoor</translation>
    </message>
    <message id="unignoring_player_log_message">
        <source>unignoring_player_log_message</source>
        <translation>You are no longer ignoring %1.</translation>
    </message>
    <message id="unjustified_caption">
        <source>unjustified_caption</source>
        <translation>Unjustified Points</translation>
    </message>
    <message id="unjustified_lenshelp">
        <source>unjustified_lenshelp</source>
        <translation>Shows how many unjustified kills in the last 24 hours, 7 days and 30 days bring you to the next skull, your current skull and how long it lasts, and your open PvP situations.</translation>
    </message>
    <message id="unjustified_lenshelp_caption">
        <source>unjustified_lenshelp_caption</source>
        <translation>Unjustified Points</translation>
    </message>
    <message id="unjustified_point_24h_tooltip">
        <source>unjustified_point_24h_tooltip</source>
        <translation>%1 more unjustified kill in the last 24 hours gives you the next skull</translation>
    </message>
    <message id="unjustified_point_24h_tooltip_plural">
        <source>unjustified_point_24h_tooltip_plural</source>
        <translation>%1 more unjustified kills in the last 24 hours give you the next skull</translation>
    </message>
    <message id="unjustified_point_30days_tooltip">
        <source>unjustified_point_30days_tooltip</source>
        <translation>%1 more unjustified kill in the last 30 days gives you the next skull</translation>
    </message>
    <message id="unjustified_point_30days_tooltip_plural">
        <source>unjustified_point_30days_tooltip_plural</source>
        <translation>%1 more unjustified kills in the last 30 days give you the next skull</translation>
    </message>
    <message id="unjustified_point_7days_tooltip">
        <source>unjustified_point_7days_tooltip</source>
        <translation>%1 more unjustified kill in the last 7 days gives you the next skull</translation>
    </message>
    <message id="unjustified_point_7days_tooltip_plural">
        <source>unjustified_point_7days_tooltip_plural</source>
        <translation>%1 more unjustified kills in the last 7 days give you the next skull</translation>
    </message>
    <message id="using_unofficial_software_to_play_bot_example">
        <source>using_unofficial_software_to_play_bot_example</source>
        <translation>Playing with a bot: using unofficial software to play.</translation>
    </message>
    <message id="using_unofficial_software_to_play_reason_caption">
        <source>using_unofficial_software_to_play_reason_caption</source>
        <translation>Using Unofficial Software To Play</translation>
    </message>
    <message id="using_unofficial_software_to_play_statement_example">
        <source>using_unofficial_software_to_play_statement_example</source>
        <translation>A statement that is using unofficial software to play.</translation>
    </message>
    <message id="velmo_service_agreement_reason_caption">
        <source>velmo_service_agreement_reason_caption</source>
        <translation>Velmo Service Agreement</translation>
    </message>
    <message id="velmo_service_agreement_statement_example">
        <source>velmo_service_agreement_statement_example</source>
        <translation>A statement that is velmo service agreement.</translation>
    </message>
    <message id="verify_report">
        <source>verify_report</source>
        <translation>Check your report (%1) and send it.</translation>
    </message>
    <message id="violating_language_restriction_reason_caption">
        <source>violating_language_restriction_reason_caption</source>
        <translation>Violating Language Restriction</translation>
    </message>
    <message id="violating_language_restriction_statement_example">
        <source>violating_language_restriction_statement_example</source>
        <translation>A statement that is violating language restriction.</translation>
    </message>
    <message id="vip_caption">
        <source>vip_caption</source>
        <translation>VIP</translation>
    </message>
    <message id="vip_ungrouped_group_name">
        <source>vip_ungrouped_group_name</source>
        <translation>No Group</translation>
    </message>
    <message id="vip_widget_lenshelp">
        <source>vip_widget_lenshelp</source>
        <translation>Your VIP list: the characters you follow, with their icons. Names are green while the character is online, red while offline. Right-click to add, edit or remove VIPs and groups, or to sort and filter the list; double-click a name to send a private message.</translation>
    </message>
    <message id="warning">
        <source>warning</source>
        <translation>Warning</translation>
    </message>
    <message id="white_black_list_caption">
        <source>white_black_list_caption</source>
        <translation>Ignore List</translation>
    </message>
    <message id="whitelist_cpation">
        <source>whitelist_cpation</source>
        <translation>Allowed players:</translation>
    </message>
    <message id="widget_max_min_tooltip">
        <source>widget_max_min_tooltip</source>
        <translation>Minimise or maximise</translation>
    </message>
    <message id="wrong_information_about_dunmark_reason_caption">
        <source>wrong_information_about_dunmark_reason_caption</source>
        <translation>Wrong Information About Dun Mark</translation>
    </message>
    <message id="wrong_information_about_dunmark_statement_example">
        <source>wrong_information_about_dunmark_statement_example</source>
        <translation>A statement that is wrong information about Dun Mark.</translation>
    </message>
    <message id="x_of_y_foos_left_tooltips">
        <source>x_of_y_foos_left_tooltips</source>
        <translation>You have %1 of %2 %3 left.</translation>
    </message>
    <message id="xp_gain_default_tooltip">
        <source>xp_gain_default_tooltip</source>
        <translation>Your current experience gain rate is %1%.
Base rate: %2%</translation>
    </message>
    <message id="xp_gain_hunting_bonus_tooltip">
        <source>xp_gain_hunting_bonus_tooltip</source>
        <translation>Stamina bonus: x%1 (%2 h left)</translation>
    </message>
    <message id="xp_gain_hunting_malus_tooltip">
        <source>xp_gain_hunting_malus_tooltip</source>
        <translation>Stamina malus: x%1</translation>
    </message>
    <message id="xp_gain_lowlevel_tooltip">
        <source>xp_gain_lowlevel_tooltip</source>
        <translation>Low level bonus: +%1%</translation>
    </message>
    <message id="xp_gain_storeboost_paused_tooltip">
        <source>xp_gain_storeboost_paused_tooltip</source>
        <translation>XP boost: +%1% (paused)</translation>
    </message>
    <message id="xp_gain_storeboost_running_tooltip">
        <source>xp_gain_storeboost_running_tooltip</source>
        <translation>XP boost: +%1% (%2 h left)</translation>
    </message>
    <message id="xp_gain_voucher_tooltip">
        <source>xp_gain_voucher_tooltip</source>
        <translation>XP voucher: +%1%</translation>
    </message>
    <message id="yes">
        <source>yes</source>
        <translation>Yes</translation>
    </message>
    <message id="you_are_too_far_away">
        <source>you_are_too_far_away</source>
        <translation>You are too far away.</translation>
    </message>
    <message id="you_see_nothing">
        <source>you_see_nothing</source>
        <translation>You see nothing.</translation>
    </message>
</context>
</TS>
