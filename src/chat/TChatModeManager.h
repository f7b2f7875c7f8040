#pragma once
#include <memory>
#include <QObject>
namespace velmo::input { class IGameAction; }
namespace velmo::chat {

/// The chat mode: whether typed keys go to the chat input (on), to the hotkeys (off), or to the
/// chat until the next line is sent (temporarily on). The hotkeys pick their table by it.
class TChatModeManager : public QObject
{
    Q_OBJECT
public:
    enum EChatMode : int
    {
        ChatModeOff = 0,
        ChatModeOn = 1,
        ChatModeTemporarilyOn = 2,
    };

    explicit TChatModeManager(QObject *parent = nullptr);

    /// An EChatMode.
    virtual int chatMode() const { return m_ChatMode; }
    virtual void setChatMode(int mode);
    /// Off becomes on; on and temporarily on become off.
    virtual void toggleChatMode();
    virtual void endTemporaryChatMode();
    virtual void switchChatModeOnIfOff();
    /// The switch request of the chat-mode hotkeys; temporarily on only from off.
    virtual void applySwitchChatModeAction(const std::shared_ptr<input::IGameAction> &pAction);

Q_SIGNALS:
    void chatModeChanged();

public Q_SLOTS:
    void handleGameAction(std::shared_ptr<velmo::input::IGameAction> pGameAction);
    /// A temporary chat mode does not outlive its session.
    void onCurrentGamesessionDisconnected();

private:
    int m_ChatMode = ChatModeOff;
};

} // namespace velmo::chat
