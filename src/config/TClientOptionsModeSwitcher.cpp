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
    const int shownWindowHeight = before.splitWindowHeight(m_pClientOptions->getGraphicsOptions().m_BorderlessWindow);
    if (targetMode == ClientOptionsModeTutorial) {
        m_pClientOptions->saveToJsonFile();
        m_pClientOptions->loadTutorialOptions();
    } else {
        m_pClientOptions->loadFromJsonFile();
        m_pClientOptions->applyDefaultControlScheme();
    }
    m_pClientOptions->setMode(targetMode);
    restoreWindowPlacement(before, shownWindowHeight);
    m_pClientOptions->emitAllChangedSignals();
    Q_EMIT configureSidebarFromClientOptions();
}

void TClientOptionsModeSwitcher::restoreWindowPlacement(const TGameWindowOptions &before, int ShownWindowHeight)
{
    // The window stays where the user had it; map height and minimap zoom follow the options.
    TGameWindowOptions options = m_pClientOptions->getGameWindowOptions();
    // The map height was stored with another window height: it takes the whole difference, so
    // that the lower pane keeps the height it had (the view holds the map at its minimum).
    const int storedWindowHeight =
        options.splitWindowHeight(m_pClientOptions->getGraphicsOptions().m_BorderlessWindow);
    if (storedWindowHeight > 0 && ShownWindowHeight > 0) {
        options.m_MapWindowHeight = static_cast<quint16>(
            qBound(0, options.m_MapWindowHeight + ShownWindowHeight - storedWindowHeight, 0xFFFF));
    }
    options.m_ClientWindowScreenName = before.m_ClientWindowScreenName;
    options.m_ClientWindowGeometry = before.m_ClientWindowGeometry;
    options.m_ClientWindowIsMaximized = before.m_ClientWindowIsMaximized;
    m_pClientOptions->setGameWindowOptions(options);
}

} // namespace velmo::config
