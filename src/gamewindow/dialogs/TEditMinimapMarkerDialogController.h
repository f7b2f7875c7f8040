#pragma once
#include <memory>
#include <QString>
#include "gamewindow/base/TDialogControllerBase.h"
#include "worldmap/TWorldMapCoordinate.h"
namespace velmo::input { class IGameAction; }
namespace velmo::minimap { class TMinimapMarkerStorage; }
namespace velmo::gamewindow {

/// Creates a minimap marker on a field, or edits the one there: the player writes its text and
/// picks its symbol; OK stores the marker on the field, replacing any marker there.
class TEditMinimapMarkerDialogController : public TDialogControllerBase
{
    Q_OBJECT
public:
    TEditMinimapMarkerDialogController(std::shared_ptr<minimap::TMinimapMarkerStorage> pMarkerStorage,
                                       QQmlEngine *engine, QQuickItem *parentItem, QObject *parent = nullptr);

    void createDialogItem() override;
    /// Shows the dialog for the remembered field with the text and symbol preset.
    virtual void showMarkerDialog(const QString &Text, int SymbolID);

    worldmap::TWorldMapCoordinate getMarkerCoordinate() const { return m_MarkerCoordinate; }

public Q_SLOTS:
    void onCancelClicked();
    /// The symbol keeps its low 8 bits; an empty text is stored like any other.
    void onOkClicked(QString Text, int SymbolID);
    virtual void onControllerFinished();
    /// Opens on the create-marker and edit-marker actions; every other action is ignored.
    void handleGameAction(std::shared_ptr<velmo::input::IGameAction> pGameAction);

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<velmo::input::IGameAction> pGameAction);

private:
    std::shared_ptr<minimap::TMinimapMarkerStorage> m_pMarkerStorage;
    worldmap::TWorldMapCoordinate m_MarkerCoordinate{0, 0, 0};
};

} // namespace velmo::gamewindow
