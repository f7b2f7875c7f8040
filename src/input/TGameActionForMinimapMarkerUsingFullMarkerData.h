#pragma once
#include "minimap/TMinimapMarker.h"
#include "input/actions/IGameAction.h"
namespace velmo::input {

/// A minimap-marker action that needs the whole marker (symbol, text, time), not only its field.
class TGameActionForMinimapMarkerUsingFullMarkerData : public IGameAction
{
public:
    TGameActionForMinimapMarkerUsingFullMarkerData(int type, minimap::TMinimapMarker marker)
        : m_Type(type), m_Marker(std::move(marker))
    {
    }
    int getType() const override { return m_Type; }
    const minimap::TMinimapMarker &getMarker() const { return m_Marker; }

private:
    int m_Type;
    minimap::TMinimapMarker m_Marker;
};

} // namespace velmo::input
