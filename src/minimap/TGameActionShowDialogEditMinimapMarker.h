#pragma once
#include "input/actions/EGameActionType.h"
#include "minimap/TGameActionForMinimapMarkerUsingFullMarkerData.h"
namespace velmo::minimap {

/// Opens the marker dialog for an existing marker. The second marker stays empty: it is the
/// place of the edited state, which belongs to the dialog.
class TGameActionShowDialogEditMinimapMarker : public TGameActionForMinimapMarkerUsingFullMarkerData
{
public:
    explicit TGameActionShowDialogEditMinimapMarker(TMinimapMarker marker)
        : TGameActionForMinimapMarkerUsingFullMarkerData(input::GameActionTypeShowDialogEditMinimapMarker, std::move(marker))
    {
    }
    const TMinimapMarker &getEditedMarker() const { return m_EditedMarker; }

private:
    TMinimapMarker m_EditedMarker;
};

} // namespace velmo::minimap
