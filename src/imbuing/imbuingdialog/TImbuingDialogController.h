#pragma once
#include <memory>
#include <vector>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QVariant>
#include "gamewindow/base/TDialogControllerBase.h"
#include "imbuing/TImbuementSlotInfo.h"
#include "shared/RUrConnectionManager.h"
namespace velmo::appearances {
class TAppearanceInstanceSpriteInfoWrapper;
class TAppearanceInstance;
class TAppearanceInstanceFactory;
} // namespace velmo::appearances
namespace velmo::config { class TClientOptions; }
namespace velmo::game {
class IGameSession;
class TPremiumTimeStorage;
} // namespace velmo::game
namespace velmo::input { class IGameAction; }
namespace velmo::imbuing {
class TQmlExistingImbuement;
class TQmlImbuementData;
} // namespace velmo::imbuing
namespace velmo::gamewindow {
class TMessageDialogController;

/// The imbuing dialog: opens when the server sends imbuing data, shows the item's three slots,
/// lets the player choose an imbuement for a free slot and imbue it, or clear an occupied one,
/// each after a yes/no question, and shows the server's result messages.
class TImbuingDialogController : public TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QVariant imbuedItemAppearanceInstance READ getImbuedItemAppearanceInstance NOTIFY
                   imbuedItemAppearanceChanged)
    /// Always three TQmlImbuementSlots while the dialog shows data, owned here.
    Q_PROPERTY(QList<QObject *> imbuementSlots READ getImbuementSlots NOTIFY imbuingQmlDataChanged)
    Q_PROPERTY(QStringList imbuementCategories READ getImbuementCategories NOTIFY imbuingQmlDataChanged)
    Q_PROPERTY(QStringList imbuementNamesForCategory READ getImbuementNamesForCategory NOTIFY imbuingQmlDataChanged)
    /// The TQmlImbuementData, or null.
    Q_PROPERTY(QObject *currentImbuementData READ getCurrentImbuementData NOTIFY imbuingQmlDataChanged)
    /// The TQmlExistingImbuement of an occupied slot, or null.
    Q_PROPERTY(QObject *existingImbuement READ getExistingImbuement NOTIFY imbuingQmlDataChanged)
    Q_PROPERTY(QString bankGoldBalanceString READ getBankGoldBalanceString NOTIFY goldBalanceChanged)
    Q_PROPERTY(QString inventoryGoldBalanceString READ getInventoryGoldBalanceString NOTIFY goldBalanceChanged)
    Q_PROPERTY(qulonglong totalGoldBalance READ getTotalGoldBalance NOTIFY goldBalanceChanged)
    Q_PROPERTY(QString totalGoldBalanceString READ getTotalGoldBalanceString NOTIFY goldBalanceChanged)
    Q_PROPERTY(bool isPremium READ isPremium NOTIFY premiumStatusChanged)
    Q_PROPERTY(bool clientSettingSmoothFiltering READ getClientSettingSmoothFiltering CONSTANT)
public:
    TImbuingDialogController(std::shared_ptr<config::TClientOptions> pClientOptions,
                             std::shared_ptr<appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory,
                             QQmlEngine *engine, QQuickItem *parentItem, QObject *parent = nullptr);
    ~TImbuingDialogController() override;

    void closeDialog() override;
    void createDialogItem() override;

    /// Closes the dialog of the previous session and listens to the new one's imbuing data.
    void connectToGameSession(std::shared_ptr<game::IGameSession> pSession);
    void setPremiumTimeStorage(std::shared_ptr<game::TPremiumTimeStorage> pPremiumTimeStorage);
    /// The frame step: animates the item and the astral sources.
    void updateWithTimestamp(qint64 Timestamp);

    QVariant getImbuedItemAppearanceInstance() const;
    QList<QObject *> getImbuementSlots() const { return m_ImbuementSlots; }
    QStringList getImbuementCategories() const { return m_ImbuementCategories; }
    QStringList getImbuementNamesForCategory() const;
    QObject *getCurrentImbuementData() const;
    QObject *getExistingImbuement() const;
    QString getBankGoldBalanceString() const;
    QString getInventoryGoldBalanceString() const;
    qulonglong getTotalGoldBalance() const;
    QString getTotalGoldBalanceString() const;
    bool isPremium() const;
    bool getClientSettingSmoothFiltering() const;

    /// The yes/no and result dialogs, for the tests of what they ask.
    TMessageDialogController *getImbueConfirmation() const { return m_pImbueConfirmation.get(); }
    TMessageDialogController *getClearConfirmation() const { return m_pClearConfirmation.get(); }
    TMessageDialogController *getResultDialog() const { return m_pResultDialog.get(); }

public Q_SLOTS:
    void showDialog();
    void requestImbue(bool UseProtectionCharm);
    void requestClearImbuement();
    void requestSelectImbuementSlot(uint Slot);
    void requestSelectImbuementCategory(int CategoryIndex);
    void requestSelectImbuement(int ImbuementIndex);
    void requestOpenStoreWithPremiumCategory();
    void requestClose();

Q_SIGNALS:
    void imbuingQmlDataChanged();
    void goldBalanceChanged();
    void premiumStatusChanged();
    void publishGameAction(std::shared_ptr<velmo::input::IGameAction> pGameAction);
    void imbuedItemAppearanceChanged();

private Q_SLOTS:
    void onImbuingStorageDataChanged();
    void onDisplayResultMessage(QString ResultMessage);
    void onImbueSlotConfirmed();
    void onClearSlotConfirmed();

private:
    std::shared_ptr<TMessageDialogController> makeMessageDialog();
    void updateSlots();
    void showImbuementChoices();
    void showSlotImbuement(const imbuing::TImbuementSlotInfo &Slot);
    void updateComboBoxesOnView();
    void rebuildDataObjects();
    void deleteDataObjectsLater();
    std::size_t storageSlotCount() const;

    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    std::shared_ptr<appearances::TAppearanceInstanceFactory> m_pAppearanceInstanceFactory;
    std::shared_ptr<game::IGameSession> m_pGameSession;
    /// Between the session's connected and its end: only then is there a server to tell that
    /// the dialog closed.
    bool m_SessionConnected = false;
    std::shared_ptr<game::TPremiumTimeStorage> m_pPremiumTimeStorage;
    std::shared_ptr<TMessageDialogController> m_pResultDialog;
    std::shared_ptr<TMessageDialogController> m_pImbueConfirmation;
    std::shared_ptr<TMessageDialogController> m_pClearConfirmation;
    shared::RUrConnectionManager m_SessionConnections;
    QMetaObject::Connection m_PremiumConnection;
    QList<QObject *> m_ImbuementSlots;
    QStringList m_ImbuementCategories;
    imbuing::TQmlImbuementData *m_pCurrentImbuementData = nullptr;
    imbuing::TQmlExistingImbuement *m_pExistingImbuement = nullptr;
    std::shared_ptr<appearances::TAppearanceInstance> m_pImbuedItemInstance;
    std::shared_ptr<appearances::TAppearanceInstanceSpriteInfoWrapper> m_pImbuedItemSprite;
    quint8 m_SelectedSlot = 0;
    std::vector<imbuing::TImbuementInfo> m_ImbuementsOfCategory;
    std::unique_ptr<imbuing::TImbuementInfo> m_pCurrentImbuement;
    std::unique_ptr<imbuing::TImbuementSlotInfo> m_pExistingSlot;
    bool m_UseProtectionCharm = false;
};

} // namespace velmo::gamewindow
