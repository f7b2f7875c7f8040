#pragma once
#include <gtest/gtest.h>
#include <QByteArray>
#include "support/TEventLoop.h"
#include "support/TTestGameServer.h"
namespace velmo::testsupport {

/// Walks through what the test game server read from the client: each call waits for the next
/// message of one type after the last one it returned.
class TClientMessageCursor
{
public:
    explicit TClientMessageCursor(const TTestGameServer &server) : m_Server(server) {}

    /// Empty, and a test failure, when none comes.
    QByteArray next(quint8 type)
    {
        const auto find = [&] {
            const QList<QByteArray> &messages = m_Server.clientMessages();
            for (int index = m_Read; index < messages.size(); ++index) {
                if (static_cast<quint8>(messages[index].at(0)) == type) {
                    return index;
                }
            }
            return -1;
        };
        EXPECT_TRUE(waitUntil([&] { return find() >= 0; })) << "no message " << int(type);
        const int index = find();
        if (index < 0) {
            return {};
        }
        m_Read = index + 1;
        return m_Server.clientMessages().at(index);
    }

private:
    const TTestGameServer &m_Server;
    int m_Read = 0;
};

} // namespace velmo::testsupport
