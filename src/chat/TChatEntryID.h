#pragma once
#include <QtGlobal>
namespace velmo::chat {

/// The running number of an entry within its channel; never reused in that channel.
using TChatEntryID = qint32;

} // namespace velmo::chat
