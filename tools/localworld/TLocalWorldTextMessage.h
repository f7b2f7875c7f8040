#pragma once
#include <string>
#include <QByteArray>
#include "support/TWire.h"
namespace velmo::tools {

/// The text messages the world's parts send, in the modes the client shows them in.
struct TLocalWorldTextMessage
{
    static constexpr int Type = 180;
    static constexpr quint8 StatusLineEvent = 17;
    /// A short notice in the status line, as a server refuses a request.
    static constexpr quint8 StatusSmall = 21;
    static constexpr quint8 InfoDescription = 22;

    static QByteArray message(quint8 mode, const std::string &text)
    {
        return testsupport::TWire{Type}.u8(mode).str(text);
    }
};

} // namespace velmo::tools
