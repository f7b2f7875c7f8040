#pragma once
#include "input/actions/EGameActionType.h"
#include "input/TGameActionForMinimapMarkerUsingFullMarkerData.h"
namespace velmo::input {

/// Opens the marker dialog for an existing marker. The second marker stays empty: it is the
/// place of the edited state, which belongs to the dialog.
class TGameActionShowDialogEditMinimapMarker : public TGameActionForMinimapMarkerUsingFullMarkerData
{
public:
    explicit TGameActionShowDialogEditMinimapMarker(minimap::TMinimapMarker marker)
        : TGameActionForMinimapMarkerUsingFullMarkerData(GameActionTypeShowDialogEditMinimapMarker, std::move(marker))
    {
    }
    const minimap::TMinimapMarker &getEditedMarker() const { return m_EditedMarker; }

private:
    minimap::TMinimapMarker m_EditedMarker;
};

} // namespace velmo::input
