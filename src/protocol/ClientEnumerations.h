#pragma once
#include <QtGlobal>
namespace velmo::protocol {

// The client's own enumerations of values that arrive from the server. They keep the
// protocol's numbers; the converters of ProtocolEnumConverters.h are the one place that checks
// a wire value against their range.

/// Chat message modes 0 to 43.
enum class EChatmessageMode : quint8 {};
/// What happened to a channel participant, 0 to 4 (0 entered, 1 left).
enum class EChannelEvent : quint8 {};
/// A VIP entry's state, 0 to 2 (0 offline, 1 online).
enum class EVipState : qint32 {};
/// A premium feature the server advertises, 0 to 15.
enum class EPremiumTrigger : quint8 {};
/// A market category of the appearance catalogue, 1 to 23.
enum class EMarketCategory : qint32 {};
/// The store service a deep link opens, 0 to 7 (0 the plain store).
enum class EServiceType : qint32 {};

} // namespace velmo::protocol
