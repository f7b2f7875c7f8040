#pragma once
#include <memory>
#include <QObject>
#include <QString>
#include "prey/PreyTypes.h"
#include "velmoprotobuf/client-messages.pb.h"
#include "velmoprotobuf/server-messages.pb.h"
namespace velmo::appearances { class TAppearanceInstanceFactory; }
namespace velmo::prey {
class TPreyStorage;

/// Reads the server's prey messages into the prey storage and builds the player's prey
/// requests, which only a live session passes on to the server.
class TPreyProtocolMessageHandler : public QObject
{
    Q_OBJECT
public:
    TPreyProtocolMessageHandler(std::shared_ptr<TPreyStorage> pPreyStorage,
                                std::shared_ptr<appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory);
    ~TPreyProtocolMessageHandler() override;

    virtual void requestBonusReroll(TPreyId PreyId);
    virtual void requestListReroll(TPreyId PreyId);
    virtual void selectMonsterFromList(TPreyId PreyId, TPreyMonsterListIndex Index);
    /// The name with every word capitalised, and the monster's outfit facing south.
    virtual TPreyMonsterInfo createMonsterInfo(const protobuf::protocol::PreyMonster &Monster);

public Q_SLOTS:
    void handlePreyFreeListRerollAvailabilityMessage(
        velmo::protobuf::protocol::GameserverMessagePreyFreeListRerollAvailability Message);
    void handlePreyTimeLeftMessage(velmo::protobuf::protocol::GameserverMessagePreyTimeLeft Message);
    /// A state, unlock option or bonus type out of range raises std::invalid_argument
    /// "Invalid enum value" before anything changes.
    void handlePreyDataMessage(velmo::protobuf::protocol::GameserverMessagePreyData Message);
    void handlePreyListRerollPriceMessage(velmo::protobuf::protocol::GameserverMessagePreyListRerollPrice Message);
    /// Only the bonus rerolls concern prey; the gold balances belong to the player's data.
    void handleResourceBalanceMessage(velmo::protobuf::protocol::GameserverMessageResourceBalance Message);
    /// Only the prey dialog types 20 and 21 are shown; the others belong to other dialogs.
    void handleShowMessageDialogMessage(velmo::protobuf::protocol::GameserverMessageShowMessageDialog Message);

Q_SIGNALS:
    void sendPreyAction(const velmo::protobuf::protocol::GameclientMessagePreyAction &PreyActionMessage);
    void requestShowMessageDialog(QString Message);

private:
    void sendAction(TPreyId PreyId, protobuf::protocol::EPreyActionType Action, int MonsterIndex = -1);

    std::shared_ptr<TPreyStorage> m_pPreyStorage;
    std::shared_ptr<appearances::TAppearanceInstanceFactory> m_pAppearanceInstanceFactory;
};

} // namespace velmo::prey
