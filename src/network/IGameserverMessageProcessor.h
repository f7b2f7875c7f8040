#pragma once
#include <QtGlobal>
namespace velmo::network {

/// Reads, translates and hands on the next server message of the incoming message stream.
/// The protocol module's server-message processor implements it.
class IGameserverMessageProcessor
{
public:
    virtual ~IGameserverMessageProcessor() = default;
    /// extraValue travels with the message (the receive time on a live connection).
    virtual void processGameserverMessage(quint64 extraValue) = 0;
};

} // namespace velmo::network
