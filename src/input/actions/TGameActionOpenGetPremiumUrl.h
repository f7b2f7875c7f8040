#pragma once
#include <QtGlobal>
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionSimple.h"
namespace velmo::input {

/// Opens the premium page; the value tells the page where in the client the player came from.
class TGameActionOpenGetPremiumUrl : public TGameActionSimple
{
public:
    explicit TGameActionOpenGetPremiumUrl(quint32 value)
        : TGameActionSimple(GameActionTypeOpenGetPremiumUrl), m_Value(value)
    {
    }
    quint32 getValue() const { return m_Value; }

private:
    quint32 m_Value;
};

} // namespace velmo::input
