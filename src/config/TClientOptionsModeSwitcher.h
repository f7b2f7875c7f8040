#pragma once
#include <memory>
#include <QObject>
#include "config/EClientOptionsMode.h"
namespace velmo::config {
class TClientOptions;
struct TGameWindowOptions;

/// Switches the client options between the user's file and the tutorial's built-in options,
/// keeping the client window where it is.
class TClientOptionsModeSwitcher : public QObject
{
    Q_OBJECT
public:
    explicit TClientOptionsModeSwitcher(std::shared_ptr<TClientOptions> clientOptions, QObject *parent = nullptr);

public Q_SLOTS:
    /// Normal to tutorial saves the user's options first; tutorial to normal reloads them with
    /// the left smart-click control scheme. Any other pair does nothing.
    void switchMode(velmo::config::EClientOptionsMode targetMode);

Q_SIGNALS:
    /// The sidebars must be rebuilt from the options now in force.
    void configureSidebarFromClientOptions();

private:
    void restoreWindowPlacement(const TGameWindowOptions &before);

    std::shared_ptr<TClientOptions> m_pClientOptions;
};

} // namespace velmo::config
