#pragma once
#include "minimap/TMinimapMarker.h"
#include "input/actions/IGameAction.h"
namespace velmo::minimap {

/// A minimap-marker action that needs the whole marker (symbol, text, time), not only its field.
class TGameActionForMinimapMarkerUsingFullMarkerData : public input::IGameAction
{
public:
    TGameActionForMinimapMarkerUsingFullMarkerData(int type, TMinimapMarker marker)
        : m_Type(type), m_Marker(std::move(marker))
    {
    }
    int getType() const override { return m_Type; }
    const TMinimapMarker &getMarker() const { return m_Marker; }

private:
    int m_Type;
    TMinimapMarker m_Marker;
};

} // namespace velmo::minimap
