#pragma once
#include <memory>
#include <QObject>
#include <QString>
#include "shared/TimeUnits.h"
namespace velmo::shared { class IClockService; }
namespace velmo::game {

/// One game connection or replay: the composition root of its protocol queue, world state,
/// handlers and providers. Owned through std::shared_ptr; the client ticks it once a frame.
///
/// Components of later modules (storages, handlers, render and game-action providers) get
/// their getters here as those modules are built.
class IGameSession : public QObject, public std::enable_shared_from_this<IGameSession>
{
    Q_OBJECT
public:
    explicit IGameSession(QObject *parent = nullptr) : QObject(parent) {}
    ~IGameSession() override = default;

    virtual void connectSession() = 0;
    virtual void disconnectSession() = 0;
    virtual bool canChangePvPFrameSetting() const = 0;
    virtual shared::TMilliseconds getLatency() const = 0;
    /// Every 50 ms, frames or not; live sessions ignore it.
    virtual void advanceSessiondumpPlayback() = 0;
    virtual int getPreparedFrameCount() const = 0;
    virtual void processPlayerMovementIntents() = 0;
    virtual std::shared_ptr<shared::IClockService> getClockService() const = 0;

public Q_SLOTS:
    /// The frame step.
    virtual void onPrepareNextFrameToRender(const velmo::shared::TMicroseconds &CurrentAverageFramePrepareTime) = 0;

Q_SIGNALS:
    void connected();
    void disconnected();
    void connectionError(QString ErrorDescription);
    void gameLoginSuccessful();
    void gameLoginChallengeMessage();
    void gameLoginErrorMessage(QString ErrorMessage);
    void gameLoginAdviceMessage(QString AdviceMessage);
    void gameLoginWaitMessage(QString WaitMessage, velmo::shared::TSeconds WaitSeconds);
    void pingTimeout();
    void pingTimeoutRecovered();
    void expectDisconnect(bool DisconnectWasExpected);
    void showCharacterSelectionDialog();
    void startTargetSelection();
};

} // namespace velmo::game
