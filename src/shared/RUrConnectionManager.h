#pragma once
#include <vector>
#include <QMetaObject>
namespace velmo::shared {

/// Keeps the connections an owner must be able to cut in one go, above all those to the
/// current game session's objects. Held by value as a member, never as a base.
class RUrConnectionManager
{
public:
    RUrConnectionManager() = default;
    RUrConnectionManager(const RUrConnectionManager &) = delete;
    RUrConnectionManager &operator=(const RUrConnectionManager &) = delete;
    virtual ~RUrConnectionManager();

    void addConnection(const QMetaObject::Connection &connection);
    /// Cuts every kept connection, first to last, and forgets them.
    void disconnectAll();
    std::size_t size() const { return m_Connections.size(); }

private:
    std::vector<QMetaObject::Connection> m_Connections;
};

} // namespace velmo::shared
