#pragma once
#include <QtGlobal>
#include "input/EGameActionType.h"
#include "input/TGameActionSimple.h"
namespace velmo::input {

/// Opens the premium offer in the browser; the value is appended to the page's address.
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
