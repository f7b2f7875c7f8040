#pragma once
#include <QtGlobal>
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionSimple.h"
namespace velmo::input {

/// Asks the server for the balance of a resource.
class TGameActionRequestResourceBalance : public TGameActionSimple
{
public:
    explicit TGameActionRequestResourceBalance(qint32 resourceType) : TGameActionSimple(GameActionTypeRequestResourceBalance), m_ResourceType(resourceType) {}
    qint32 getResourceType() const { return m_ResourceType; }

private:
    qint32 m_ResourceType;
};

} // namespace velmo::input
