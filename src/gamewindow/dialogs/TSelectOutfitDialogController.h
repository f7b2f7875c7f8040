#pragma once
#include <memory>
#include <QVariantList>
#include "gamewindow/base/TDialogControllerBase.h"
#include "shared/RUrConnectionManager.h"
namespace velmo::appearances {
class TAppearanceInstanceFactory;
class TOutfitAppearanceInstance;
} // namespace velmo::appearances
namespace velmo::config {
class TClientOptions;
}
namespace velmo::game {
class IGameSession;
struct TSelectOutfitDialogData;
} // namespace velmo::game
namespace velmo::input {
class IGameAction;
}
namespace velmo::gamewindow {
class TOutfitDialogDataQmlWrapper;

/// The outfit dialog: opens when the server offers the player's outfits and mounts, pages
/// through them, takes the addons and the four colours the view writes, previews the result
/// animated, and publishes the chosen outfit and mount.
class TSelectOutfitDialogController : public TDialogControllerBase
{
    Q_OBJECT
public:
    TSelectOutfitDialogController(std::shared_ptr<appearances::TAppearanceInstanceFactory> pAppearanceFactory,
                                  std::shared_ptr<config::TClientOptions> pClientOptions, QQmlEngine *engine,
                                  QQuickItem *parentItem, QObject *parent = nullptr);
    ~TSelectOutfitDialogController() override;

    void createDialogItem() override;
    /// Listens to the outfit offers of the new session (none: no dialog opens).
    virtual void connectToGameSession(std::shared_ptr<game::IGameSession> pSession);
    /// The frame step: animates both previews.
    virtual void updateWithTimestamp(qint64 Timestamp);

    TOutfitDialogDataQmlWrapper *getDialogData() const { return m_pDialogDataWrapper.get(); }
    int getCurrentOutfitIndex() const { return m_CurrentOutfitIndex; }
    int getCurrentMountIndex() const { return m_CurrentMountIndex; }
    /// The 133 colours of the outfit palette in index order, as the colour grid takes them.
    static QVariantList outfitColorList();

public Q_SLOTS:
    /// Opens the dialog on the offer; an offer without outfits is refused (logged).
    virtual void showDialog(std::shared_ptr<velmo::game::TSelectOutfitDialogData> pData);
    void onCancelClicked();
    void onOkClicked();
    void onClickedPreviousOutfit();
    void onClickedNextOutfit();
    void onClickedPreviousMountOutfit();
    void onClickedNextMountOutfit();
    void onClickedOpenStoreOutfits();
    void onClickedOpenStoreMounts();
    virtual void onControllerFinished();

Q_SIGNALS:
    void outfitSelected();
    void publishGameAction(std::shared_ptr<velmo::input::IGameAction> pGameAction);

private:
    void onAddonsChecked();
    void stepOutfit(int Step);
    void stepMount(int Step);
    void rebuildOutfitPreview();
    void rebuildMountPreview();
    void openStore(int ServiceType);

    std::shared_ptr<appearances::TAppearanceInstanceFactory> m_pAppearanceFactory;
    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    std::shared_ptr<game::IGameSession> m_pGameSession;
    shared::RUrConnectionManager m_Connections;
    int m_CurrentOutfitIndex = 0;
    int m_CurrentMountIndex = 0;
    std::shared_ptr<game::TSelectOutfitDialogData> m_pDialogData;
    std::shared_ptr<TOutfitDialogDataQmlWrapper> m_pDialogDataWrapper;
    std::shared_ptr<appearances::TOutfitAppearanceInstance> m_pOutfitInstance;
    std::shared_ptr<appearances::TOutfitAppearanceInstance> m_pMountInstance;
    /// The last frame's time: new previews start their animation there.
    qint64 m_Timestamp = 0;
};

} // namespace velmo::gamewindow
