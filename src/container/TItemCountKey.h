#pragma once
#include <tuple>
#include <QtGlobal>
namespace velmo::container {

/// An object type the player owns, with the liquid for a liquid pool or container.
struct TItemCountKey
{
    quint16 m_TypeId = 0;
    /// 1 when m_Data carries a liquid, else 0.
    quint32 m_HasData = 0;
    quint8 m_Data = 0;
    /// Always 0 in this client.
    quint8 m_SecondByte = 0;

    friend bool operator<(const TItemCountKey &a, const TItemCountKey &b)
    {
        return std::tie(a.m_TypeId, a.m_SecondByte, a.m_Data, a.m_HasData) <
               std::tie(b.m_TypeId, b.m_SecondByte, b.m_Data, b.m_HasData);
    }
};

} // namespace velmo::container
