#pragma once
#include <memory>
#include <QObject>
#include "input/actions/IGameAction.h"
#include "input/actions/TGameActionCopyTextToClipboard.h"
namespace velmo::config {
class TClientOptions;
}
namespace velmo::shared {
class TVelmoClipboardHelper;
class TVelmoUrlTools;
} // namespace velmo::shared
namespace velmo::input {

/// Copies texts to the clipboard. A text that holds a link is only copied once the player
/// agreed, unless the player switched that question off in the message options.
class TClipboardGameActionHandler : public QObject
{
    Q_OBJECT
public:
    TClipboardGameActionHandler(std::shared_ptr<shared::TVelmoClipboardHelper> pClipboardHelper,
                                std::shared_ptr<config::TClientOptions> pClientOptions,
                                std::shared_ptr<shared::TVelmoUrlTools> pUrlTools);

public Q_SLOTS:
    /// Actions of other codes, and empty ones, are ignored.
    void handleGameAction(std::shared_ptr<velmo::input::IGameAction> pGameAction);
    void handleCopyTextToClipboardGameAction(std::shared_ptr<velmo::input::TGameActionCopyTextToClipboard> pAction);
    void
    handleCopyTrustedTextToClipboardGameAction(std::shared_ptr<velmo::input::TGameActionCopyTextToClipboard> pAction);

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<velmo::input::IGameAction> pGameAction);

private:
    std::shared_ptr<shared::TVelmoClipboardHelper> m_pClipboardHelper;
    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    std::shared_ptr<shared::TVelmoUrlTools> m_pUrlTools;
};

} // namespace velmo::input
