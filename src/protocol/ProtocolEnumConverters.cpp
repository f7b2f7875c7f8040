/*
 * Checks enumerated numbers before they are cast between protobuf and client types. Each converter
 * passes its bounds to one of three helpers, which return the value unchanged or throw; the
 * helpers differ only in exception type and text, so choosing one fixes what callers must catch.
 */
#include "ProtocolEnumConverters.h"
#include <stdexcept>
#include <string>

namespace velmo::protocol {
namespace proto = velmo::protobuf::protocol;
namespace {

bool inRange(int value, int first, int last)
{
    // Both ends belong to the range, so first is the lowest accepted value and last the highest.
    return value >= first && value <= last;
}

int requireNamedRange(int value, int first, int last, const char *enumerationName)
{
    if (!inRange(value, first, last)) {
        throw std::runtime_error(std::string(enumerationName) + " " + std::to_string(value) + " couldn't be converted");
    }
    return value;
}

int requireHandledRange(int value, int first, int last)
{
    if (!inRange(value, first, last)) {
        throw std::runtime_error("unhandled enum value");
    }
    return value;
}

int requireValidRange(int value, int first, int last)
{
    if (!inRange(value, first, last)) {
        throw std::invalid_argument("Invalid enum value");
    }
    return value;
}

constexpr int LastChatmessageMode = 43;

} // namespace

EChatmessageMode convertChatmessageModeFromProtobuf(int mode)
{
    return static_cast<EChatmessageMode>(requireNamedRange(mode, 0, LastChatmessageMode, "EChatmessageMode"));
}

proto::EMessageMode convertChatmessageModeToProtobuf(EChatmessageMode mode)
{
    // Through quint8 the value lies between 0 and 255, so only the upper bound can fail here.
    const int value = static_cast<quint8>(mode);
    return static_cast<proto::EMessageMode>(requireNamedRange(value, 0, LastChatmessageMode, "EChatmessageMode"));
}

EChannelEvent convertChannelEventFromProtobuf(int event)
{
    return static_cast<EChannelEvent>(requireNamedRange(event, 0, 4, "EChannelEvent"));
}

EVipState convertBuddyStatusFromProtobuf(int status)
{
    // The error text says EBuddyStatus, not the name of the returned type.
    return static_cast<EVipState>(requireNamedRange(status, 0, 2, "EBuddyStatus"));
}

EPremiumTrigger convertPremiumTriggerFromProtobuf(int trigger)
{
    return static_cast<EPremiumTrigger>(requireNamedRange(trigger, 0, 15, "EPremiumTrigger"));
}

int convertInventorySlotFromProtobuf(int slot)
{
    // Counting starts at 1, so a slot of 0, as in an unset field, throws.
    return requireHandledRange(slot, 1, 13);
}

EMarketCategory convertItemCategoryFromProtobuf(int category)
{
    return static_cast<EMarketCategory>(requireHandledRange(category, 1, 23));
}

proto::ETradeSide convertTradeSideToProtobuf(int side)
{
    return static_cast<proto::ETradeSide>(requireHandledRange(side, 0, 1));
}

quint32 convertReportReasonToProtobuf(int reason)
{
    return static_cast<quint32>(requireValidRange(reason, 0, 20));
}

EServiceType convertStoreDeeplinkFromProtobuf(int target)
{
    return static_cast<EServiceType>(requireValidRange(target, 0, 7));
}

int convertStoreCategoryStateFromProtobuf(int state)
{
    return requireValidRange(state, 0, 3);
}

int convertTutorialHintFromProtobuf(int hint)
{
    // The check runs on the protobuf number, before the shift: 1 gives 0, 6 gives 5, and 0 throws
    // instead of becoming -1.
    return requireValidRange(hint, 1, 6) - 1;
}

int convertPreyUnlockOptionFromProtobuf(int option)
{
    return requireValidRange(option, 0, 1);
}

} // namespace velmo::protocol
