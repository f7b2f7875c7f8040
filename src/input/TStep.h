#pragma once
#include <QtGlobal>
namespace velmo::input {

/// One step of the player on its floor: the change of x and of y, each -1, 0 or 1.
struct TStep
{
    qint32 m_Dx;
    qint32 m_Dy;
};

} // namespace velmo::input
