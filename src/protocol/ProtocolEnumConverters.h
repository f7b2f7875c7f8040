#pragma once
#include <QtGlobal>
#include "protocol/ClientEnumerations.h"
#include "velmoprotobuf/client-messages.pb.h"
namespace velmo::protocol {

// Translators store enumerated wire values unchecked; these conversions, called where a
// feature module consumes a message, reject what lies outside the client's range.
// Server-to-client enumerations with a name of their own throw std::runtime_error
// "<name> <value> couldn't be converted"; inventory slots, market categories and trade sides
// std::runtime_error "unhandled enum value"; the others std::invalid_argument
// "Invalid enum value".

EChatmessageMode convertChatmessageModeFromProtobuf(int mode);
protobuf::protocol::EMessageMode convertChatmessageModeToProtobuf(EChatmessageMode mode);
EChannelEvent convertChannelEventFromProtobuf(int event);
EVipState convertBuddyStatusFromProtobuf(int status);
EPremiumTrigger convertPremiumTriggerFromProtobuf(int trigger);
/// Slots 1 to 13 keep their numbers.
int convertInventorySlotFromProtobuf(int slot);
EMarketCategory convertItemCategoryFromProtobuf(int category);
/// 0 the own offer, 1 the partner's.
protobuf::protocol::ETradeSide convertTradeSideToProtobuf(int side);
/// Reasons 0 to 20 keep their numbers.
quint32 convertReportReasonToProtobuf(int reason);
EServiceType convertStoreDeeplinkFromProtobuf(int target);
/// Highlight states 0 to 3 keep their numbers.
int convertStoreCategoryStateFromProtobuf(int state);
/// Hints 1 to 6 become 0 to 5.
int convertTutorialHintFromProtobuf(int hint);
/// Options 0 and 1 keep their numbers.
int convertPreyUnlockOptionFromProtobuf(int option);

} // namespace velmo::protocol
