#pragma once
#include <memory>
#include <QObject>
#include "input/actions/IGameAction.h"
namespace velmo::minimap {
class TMinimapMarkerStorage;

/// Deletes the marker that a delete-marker action names.
class TMinimapMarkerGameActionHandler : public QObject
{
    Q_OBJECT
public:
    explicit TMinimapMarkerGameActionHandler(std::shared_ptr<TMinimapMarkerStorage> pMarkerStorage);

public Q_SLOTS:
    /// Every other action, and an empty one, is ignored.
    void handleGameAction(std::shared_ptr<velmo::input::IGameAction> pGameAction);

private:
    std::shared_ptr<TMinimapMarkerStorage> m_pMarkerStorage;
};

} // namespace velmo::minimap
