#pragma once
// The one list of the queue's typed server signals and client send slots. The queue's
// declarations, its dispatch, its send slots and the meta-type declarations are all expanded
// from these tables, so a payload is added or reordered here and nowhere else.
//
// Every name X stands for the payload type velmo::protobuf::protocol::Gameserver/GameclientMessage<X>;
// its extension number comes from the payload's own extension identifier.
// The last column says whether the payload is registered with Qt's meta-type system.

// Server payloads in declaration order: X(DispatchOrder, Payload, ParameterName, Registration).
// DispatchOrder is the rank in which delivery tests the payload extensions: the first present
// one decides. Declaration and dispatch order differ in two places (the shop balances and the
// imbuing dialog), which is why the rank is a column of its own.
#define VELMO_GAMESERVER_PAYLOADS(X) \
    X(  1, Ping,                           PingMessage,                            Registered) \
    X(  2, PingBack,                       PingBackMessage,                        Registered) \
    X(  3, PendingStateEntered,            PendingStateEnteredMessage,             Registered) \
    X(  4, WorldEntered,                   WorldEnteredMessage,                    Registered) \
    X(  5, FullMap,                        FullMapMessage,                         Registered) \
    X(  6, LeftColumn,                     LeftColumnMessage,                      Registered) \
    X(  7, RightColumn,                    RightColumnMessage,                     Registered) \
    X(  8, TopRow,                         TopRowMessage,                          Registered) \
    X(  9, BottomRow,                      BottomRowMessage,                       Registered) \
    X( 10, FieldData,                      FieldDataMessage,                       Registered) \
    X( 11, AmbientLight,                   AmbientLightMessage,                    Registered) \
    X( 12, GraphicalEffect,                GraphicalEffectMessage,                 Registered) \
    X( 13, MissileEffect,                  MissileEffectMessage,                   Registered) \
    X( 14, TopFloor,                       TopFloorMessage,                        Registered) \
    X( 15, BottomFloor,                    BottomFloorMessage,                     Registered) \
    X( 16, ChangeOnMap,                    ChangeOnMapMessage,                     Registered) \
    X( 17, DeleteOnMap,                    DeleteOnMapMessage,                     Registered) \
    X( 18, CreateOnMap,                    CreateOnMapMessage,                     Registered) \
    X( 19, Talk,                           TalkMessage,                            Registered) \
    X( 20, MoveCreature,                   MoveCreatureMessage,                    Registered) \
    X( 21, Message,                        MessageMessage,                         Registered) \
    X( 22, LoginSuccess,                   LoginSuccessMessage,                    Registered) \
    X( 23, CreatureHealth,                 CreatureHealthMessage,                  Registered) \
    X( 24, CreatureOutfit,                 CreatureOutfitMessage,                  Registered) \
    X( 25, CreatureSpeed,                  CreatureSpeedMessage,                   Registered) \
    X( 26, CreatureSkull,                  CreatureSkullMessage,                   Registered) \
    X( 27, CreatureParty,                  CreaturePartyMessage,                   Registered) \
    X( 28, CreatureUnpass,                 CreatureUnpassMessage,                  Registered) \
    X( 29, CreatureMarks,                  CreatureMarksMessage,                   Registered) \
    X( 30, PlayerDataCurrent,              PlayerDataCurrentMessage,               Registered) \
    X( 31, CreatureData,                   CreatureDataMessage,                    Registered) \
    X( 32, LoginChallenge,                 LoginChallengeMessage,                  Registered) \
    X( 33, LoginError,                     LoginErrorMessage,                      Registered) \
    X( 34, SetInventory,                   SetInventoryMessage,                    Registered) \
    X( 35, InspectionList,                 InspectionListMessage,                  Registered) \
    X( 36, InspectionState,                InspectionStatetMessage,                Unregistered) \
    X( 37, PlayerDataBasic,                PlayerDataBasicMessage,                 Registered) \
    X( 38, CreatureLight,                  CreatureLightMessage,                   Registered) \
    X( 39, Blessings,                      BlessingsMessage,                       Registered) \
    X( 40, PremiumTrigger,                 PremiumTriggerMessage,                  Registered) \
    X( 41, PlayerState,                    PlayerStateMessage,                     Registered) \
    X( 42, PlayerSkills,                   PlayerSkillsMessage,                    Registered) \
    X( 43, PvpSituations,                  PvpSituationsMessage,                   Registered) \
    X( 44, OpenChannel,                    OpenChannelMessage,                     Registered) \
    X( 45, SnapBack,                       SnapBackMessage,                        Registered) \
    X( 46, LoginAdvice,                    LoginAdviceMessage,                     Registered) \
    X( 47, LoginWait,                      LoginWaitMessage,                       Registered) \
    X( 48, StoreButtonIndicators,          StoreButtonIndicatorsMessage,           Registered) \
    X( 49, Dead,                           DeadMessage,                            Registered) \
    X( 50, Container,                      ContainerMessage,                       Registered) \
    X( 51, CloseContainer,                 CloseContainerMessage,                  Registered) \
    X( 52, CreateInContainer,              CreateInContainerMessage,               Registered) \
    X( 53, ChangeInContainer,              ChangeInContainerMessage,               Registered) \
    X( 54, DeleteInContainer,              DeleteInContainerMessage,               Registered) \
    X( 55, DeleteInventory,                DeleteInventoryMessage,                 Registered) \
    X( 56, NPCOffer,                       NPCOfferMessage,                        Registered) \
    X( 57, PlayerGoods,                    PlayerGoodsMessage,                     Registered) \
    X( 58, CloseNPCTrade,                  CloseNPCTradeMessage,                   Registered) \
    X( 59, OwnOffer,                       OwnOfferMessage,                        Registered) \
    X( 60, CounterOffer,                   CounterOfferMessage,                    Registered) \
    X( 61, CloseTrade,                     CloseTradeMessage,                      Registered) \
    X( 62, CreaturePvPHelpers,             CreaturePvPHelpersMessage,              Registered) \
    X( 63, CreatureType,                   CreatureTypeMessage,                    Registered) \
    X( 64, EditText,                       EditTextMessage,                        Registered) \
    X( 65, EditList,                       EditListMessage,                        Registered) \
    X( 66, SwitchPreset,                   SwitchPresetMessage,                    Registered) \
    X( 67, ClearTarget,                    ClearTargetMessage,                     Registered) \
    X( 68, SpellDelay,                     SpellDelayMessage,                      Registered) \
    X( 69, SpellGroupDelay,                SpellGroupDelayMessage,                 Registered) \
    X( 70, MultiUseDelay,                  MultiUseDelayMessage,                   Registered) \
    X( 71, SetTactics,                     SetTacticsMessage,                      Registered) \
    X( 72, SetStoreDeeplink,               SetStoreDeeplinkMessage,                Registered) \
    X( 73, Channels,                       ChannelsMessage,                        Registered) \
    X( 74, PrivateChannel,                 PrivateChannelMessage,                  Registered) \
    X( 75, EditGuildMessage,               EditGuildMessageMessage,                Registered) \
    X( 76, OpenOwnChannel,                 OpenOwnChannelMessage,                  Registered) \
    X( 77, CloseChannel,                   CloseChannelMessage,                    Registered) \
    X( 78, Wait,                           WaitMessage,                            Registered) \
    X( 79, UnjustifiedPoints,              UnjustifiedPointsMessage,               Registered) \
    X( 80, Outfit,                         OutfitMessage,                          Registered) \
    X( 81, BuddyData,                      BuddyDataMessage,                       Registered) \
    X( 82, BuddyStatusChange,              BuddyStatusChangeMessage,               Registered) \
    X( 83, BuddyGroupData,                 BuddyGroupDataMessage,                  Unregistered) \
    X( 84, TutorialHint,                   TutorialHintMessage,                    Registered) \
    X( 85, AutomapFlag,                    AutomapFlagMessage,                     Registered) \
    X( 86, QuestLog,                       QuestLogMessage,                        Registered) \
    X( 87, QuestLine,                      QuestLineMessage,                       Registered) \
    X( 88, ChannelEvent,                   ChannelEventMessage,                    Registered) \
    X( 89, ObjectInfo,                     ObjectInfoMessage,                      Registered) \
    X( 90, PlayerInventory,                PlayerInventoryMessage,                 Registered) \
    X( 91, MarketEnter,                    MarketEnterMessage,                     Registered) \
    X( 92, MarketLeave,                    MarketLeaveMessage,                     Registered) \
    X( 93, MarketDetail,                   MarketDetailMessage,                    Registered) \
    X( 94, MarketBrowse,                   MarketBrowseMessage,                    Registered) \
    X( 95, ShowModalDialog,                ShowModalDialogMessage,                 Registered) \
    X( 96, IngameShop,                     IngameShopMessage,                      Registered) \
    X( 97, IngameShopOffers,               IngameShopOffersMessage,                Registered) \
    X(100, RequestPurchaseData,            RequestPurchaseDataMessage,             Registered) \
    X( 98, CreditBalance,                  CreditBalanceMessage,                   Registered) \
    X( 99, UpdatingShopBalance,            UpdatingShopBalanceMessage,             Registered) \
    X(101, TransactionHistory,             TransactionHistoryMessage,              Registered) \
    X(102, IngameShopSuccess,              IngameShopSuccessMessage,               Registered) \
    X(103, IngameShopError,                IngameShopErrorMessage,                 Registered) \
    X(104, PreyFreeListRerollAvailability, PreyFreeListRerollAvailabilityMessage,  Registered) \
    X(105, PreyTimeLeft,                   PreyTimeLeftMessage,                    Registered) \
    X(106, PreyData,                       PreyDatatMessage,                       Registered) \
    X(107, PreyListRerollPrice,            PreyListRerollPriceMessage,             Registered) \
    X(108, ImbuingDialogRefresh,           ImbuingDialogRefreshMessage,            Registered) \
    X(109, ShowMessageDialog,              ShowMessageDialogMessage,               Registered) \
    X(111, CloseImbuingDialog,             CloseImbuingDialogMessage,              Registered) \
    X(110, ResourceBalance,                ResourceBalanceMessage,                 Registered)

// Client payloads that have a send slot, in declaration order:
// X(SlotSuffix, Payload, ParameterName, Registration); the slot is send<SlotSuffix>.
#define VELMO_GAMECLIENT_PAYLOADS(X) \
    X(Login,                  Login,                  LoginMessage,                  Registered) \
    X(QuitGame,               QuitGame,               QuitGameMessage,               Registered) \
    X(EnterWorld,             EnterWorld,             EnterWorldMessage,             Registered) \
    X(PingBack,               PingBack,               PingBackMessage,               Registered) \
    X(GoNorth,                GoNorth,                GoNorthMessage,                Registered) \
    X(GoEast,                 GoEast,                 GoEastMessage,                 Registered) \
    X(GoSouth,                GoSouth,                GoSouthMessage,                Registered) \
    X(GoWest,                 GoWest,                 GoWestMessage,                 Registered) \
    X(Stop,                   Stop,                   StopMessage,                   Registered) \
    X(Cancel,                 Cancel,                 CancelMessage,                 Registered) \
    X(GoNorthEast,            GoNorthEast,            GoNorthEastMessage,            Registered) \
    X(GoSouthEast,            GoSouthEast,            GoSouthEastMessage,            Registered) \
    X(GoSouthWest,            GoSouthWest,            GoSouthWestMessage,            Registered) \
    X(GoNorthWest,            GoNorthWest,            GoNorthWestMessage,            Registered) \
    X(GoPath,                 GoPath,                 GoPathMessage,                 Registered) \
    X(RotateNorth,            RotateNorth,            RotateNorthMessage,            Registered) \
    X(RotateEast,             RotateEast,             RotateEastMessage,             Registered) \
    X(RotateSouth,            RotateSouth,            RotateSouthMessage,            Registered) \
    X(RotateWest,             RotateWest,             RotateWestMessage,             Registered) \
    X(MoveObject,             MoveObject,             MoveObjectMessage,             Registered) \
    X(EquipObject,            EquipObject,            EquipObjectMessage,            Registered) \
    X(ToggleWrapState,        ToggleWrapState,        ToggleWrapStateMessage,        Unregistered) \
    X(TurnObject,             TurnObject,             TurnObjectMessage,             Registered) \
    X(UseObject,              UseObject,              UseObjectMessage,              Registered) \
    X(UseTwoObjects,          UseTwoObjects,          UseTwoObjectsMessage,          Registered) \
    X(UseOnCreature,          UseOnCreature,          UseOnCreatureMessage,          Registered) \
    X(Look,                   Look,                   LookMessage,                   Registered) \
    X(LookAtCreature,         LookAtCreature,         LookAtCreatureMessage,         Registered) \
    X(InspectPlayer,          InspectPlayer,          InspectPlayerMessage,          Unregistered) \
    X(InspectObject,          InspectObject,          InspectObjectMessage,          Unregistered) \
    X(CloseContainer,         CloseContainer,         CloseContainerMessage,         Registered) \
    X(UpContainer,            UpContainer,            UpContainerMessage,            Registered) \
    X(SetTactics,             SetTactics,             SetTacticsMessage,             Registered) \
    X(BrowseField,            BrowseField,            BrowseFieldMessage,            Registered) \
    X(SeekInContainer,        SeekInContainer,        SeekInContainerMessage,        Registered) \
    X(TalkMessage,            Talk,                   TalkMessage,                   Registered) \
    X(MarketLeave,            MarketLeave,            MarketLeaveMessage,            Registered) \
    X(MarketBrowse,           MarketBrowse,           MarketBrowseMessage,           Registered) \
    X(MarketCancel,           MarketCancel,           MarketCancelMessage,           Registered) \
    X(MarketAccept,           MarketAccept,           MarketAcceptMessage,           Registered) \
    X(MarketCreate,           MarketCreate,           MarketCreateMessage,           Registered) \
    X(CloseNPCTrade,          CloseNPCTrade,          CloseNPCTradeMessage,          Registered) \
    X(LookNPCTrade,           LookNPCTrade,           LookNPCTradeMessage,           Registered) \
    X(BuyObject,              BuyObject,              BuyObjectMessage,              Registered) \
    X(SellObject,             SellObject,             SellObjectMessage,             Registered) \
    X(Attack,                 Attack,                 AttackMessage,                 Registered) \
    X(Follow,                 Follow,                 FollowMessage,                 Registered) \
    X(GetChanneList,          GetChannels,            GetChannelsMessage,            Registered) \
    X(GuildMessage,           GuildMessage,           GuildMessageMessage,           Registered) \
    X(JoinChannel,            JoinChannel,            JoinChannelMessage,            Registered) \
    X(OpenChannel,            OpenChannel,            OpenChannelMessage,            Registered) \
    X(PrivateChannel,         PrivateChannel,         PrivateChannelMessage,         Registered) \
    X(CloseNPCChannel,        CloseNPCChannel,        CloseNPCChannelMessage,        Registered) \
    X(LeaveChannel,           LeaveChannel,           LeaveChannelMessage,           Registered) \
    X(InviteToChannel,        InviteToChannel,        InviteToChannelMessage,        Registered) \
    X(ExcludeFromChannel,     ExcludeFromChannel,     ExcludeFromChannelMessage,     Registered) \
    X(Mount,                  Mount,                  MountMessage,                  Registered) \
    X(ApplyImbuement,         ApplyImbuement,         ApplyImbuementMessage,         Registered) \
    X(ApplyClearingCharm,     ApplyClearingCharm,     ApplyClearingCharmMessage,     Registered) \
    X(CloseImbuingDialog,     CloseImbuingDialog,     CloseImbuementDialogMessage,   Registered) \
    X(GetOutfit,              GetOutfit,              GetOutfitMessage,              Registered) \
    X(SetOutfit,              SetOutfit,              SetOutfitMessage,              Registered) \
    X(InviteToParty,          InviteToParty,          InviteToPartyMessage,          Registered) \
    X(JoinParty,              JoinParty,              JoinPartyMessage,              Registered) \
    X(RevokeInvitation,       RevokeInvitation,       RevokeInvitationMessage,       Registered) \
    X(PassLeadership,         PassLeadership,         PassLeadershipMessage,         Registered) \
    X(LeaveParty,             LeaveParty,             LeavePartyMessage,             Registered) \
    X(ShareExperience,        ShareExperience,        ShareExperienceMessage,        Registered) \
    X(JoinAggression,         JoinAggression,         JoinAggressionMessage,         Registered) \
    X(AddBuddy,               AddBuddy,               AddBuddyMessage,               Registered) \
    X(RemoveBuddy,            RemoveBuddy,            RemoveBuddyMessage,            Registered) \
    X(EditBuddy,              EditBuddy,              EditBuddyMessage,              Registered) \
    X(BuddyGroup,             BuddyGroup,             BuddyGroupMessage,             Unregistered) \
    X(TradeObject,            TradeObject,            TradeObjectMessage,            Registered) \
    X(LookTrade,              LookTrade,              LookTradeMessage,              Registered) \
    X(AcceptTrade,            AcceptTrade,            AcceptTradeMessage,            Registered) \
    X(RejectTrade,            RejectTrade,            RejectTradeMessage,            Registered) \
    X(GetQuestLog,            GetQuestLog,            GetQuestLogMessage,            Registered) \
    X(GetQuestLine,           GetQuestLine,           GetQuestLineMessage,           Registered) \
    X(AnswerModalDialog,      AnswerModalDialog,      AnswerModalDialogLineMessage,  Registered) \
    X(RuleViolationReport,    RuleViolationReport,    RuleViolationReportMessage,    Registered) \
    X(ThankYou,               ThankYou,               ThankYouMessage,               Registered) \
    X(Ping,                   Ping,                   PingMessage,                   Registered) \
    X(EditText,               EditText,               EditTextMessage,               Registered) \
    X(EditList,               EditList,               EditListMessage,               Registered) \
    X(EditGuildMessage,       EditGuildMessage,       EditGuildMessageMessage,       Registered) \
    X(OpenIngameShop,         OpenIngameShop,         OpenIngameShopMessage,         Registered) \
    X(RequestShopOffers,      RequestShopOffers,      RequestShopOffersMessage,      Registered) \
    X(BuyIngameShopOffer,     BuyIngameShopOffer,     BuyIngameShopOfferMessage,     Registered) \
    X(OpenTransactionHistory, OpenTransactionHistory, OpenTransactionHistoryMessage, Registered) \
    X(GetTransactionHistory,  GetTransactionHistory,  GetTransactionHistoryMessage,  Registered) \
    X(TransferCurrency,       TransferCurrency,       TransferCurrencyMessage,       Registered) \
    X(BugReport,              BugReport,              BugReportMessage,              Registered) \
    X(StoreEvent,             StoreEvent,             StoreEventMessage,             Unregistered) \
    X(PreyAction,             PreyAction,             PreyActionMessage,             Unregistered) \
    X(RequestResourceBalance, RequestResourceBalance, RequestResourceBalanceMessage, Unregistered)

// Client payloads that the program never sends but whose meta types are registered all the same.
#define VELMO_UNSENT_GAMECLIENT_PAYLOADS(X) \
    X(PerformanceMetrics) \
    X(DisbandParty) \
    X(ErrorFileEntry) \
    X(GetObjectInfo)
