#include "TClientOptionsModeSwitcher.h"
#include "config/TClientOptions.h"

namespace velmo::config {

TClientOptionsModeSwitcher::TClientOptionsModeSwitcher(std::shared_ptr<TClientOptions> clientOptions, QObject *parent)
    : QObject(parent), m_pClientOptions(std::move(clientOptions))
{
}

void TClientOptionsModeSwitcher::switchMode(EClientOptionsMode targetMode)
{
    const EClientOptionsMode currentMode = m_pClientOptions->getMode();
    if (currentMode == targetMode ||
        (targetMode != ClientOptionsModeNormal && targetMode != ClientOptionsModeTutorial)) {
        return;
    }
    const TGameWindowOptions before = m_pClientOptions->getGameWindowOptions();
    if (targetMode == ClientOptionsModeTutorial) {
        m_pClientOptions->saveToJsonFile();
        m_pClientOptions->loadTutorialOptions();
    } else {
        m_pClientOptions->loadFromJsonFile();
        m_pClientOptions->applyDefaultControlScheme();
    }
    m_pClientOptions->setMode(targetMode);
    restoreWindowPlacement(before);
    m_pClientOptions->emitAllChangedSignals();
    Q_EMIT configureSidebarFromClientOptions();
}

void TClientOptionsModeSwitcher::restoreWindowPlacement(const TGameWindowOptions &before)
{
    // The window stays where the user had it; the split and the minimap zoom follow the options:
    // the lower pane the player chose is the same in every window.
    TGameWindowOptions options = m_pClientOptions->getGameWindowOptions();
    options.m_ClientWindowScreenName = before.m_ClientWindowScreenName;
    options.m_ClientWindowGeometry = before.m_ClientWindowGeometry;
    options.m_ClientWindowIsMaximized = before.m_ClientWindowIsMaximized;
    m_pClientOptions->setGameWindowOptions(options);
}

} // namespace velmo::config
