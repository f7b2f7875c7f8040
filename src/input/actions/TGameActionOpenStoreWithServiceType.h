/*
 * Pairs one fixed action code, which the base class stores and returns from getType(), with a
 * service type that is set at construction and has no setter.
 */
#pragma once
#include <QtGlobal>
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionSimple.h"
namespace velmo::input {

/// Opens the store at a service type.
class TGameActionOpenStoreWithServiceType : public TGameActionSimple
{
public:
    explicit TGameActionOpenStoreWithServiceType(qint32 serviceType) : TGameActionSimple(GameActionTypeOpenStoreWithServiceType), m_ServiceType(serviceType) {}
    qint32 getServiceType() const { return m_ServiceType; }

private:
    qint32 m_ServiceType;
};

} // namespace velmo::input
