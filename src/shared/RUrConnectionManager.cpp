#include "shared/RUrConnectionManager.h"
#include <QObject>
namespace velmo::shared {

RUrConnectionManager::~RUrConnectionManager()
{
    disconnectAll();
}

void RUrConnectionManager::addConnection(const QMetaObject::Connection &connection)
{
    m_Connections.push_back(connection);
}

void RUrConnectionManager::disconnectAll()
{
    // Swapped out first: a disconnect may destroy a functor whose owner adds new connections.
    std::vector<QMetaObject::Connection> connections;
    connections.swap(m_Connections);
    for (const QMetaObject::Connection &connection : connections) {
        QObject::disconnect(connection);
    }
}

} // namespace velmo::shared
