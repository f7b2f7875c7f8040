/*
 * Builds the options dialog's controller for tests, over client options kept in memory that count
 * their saves. SetUp makes a controller with desktop OpenGL active; a test that needs another
 * renderer calls makeController again before it opens the dialog. That call replaces the
 * controller together with the recording that publishedTypes reads, while the options object stays
 * the same.
 */
#pragma once
#include <memory>
#include <set>
#include "TDialogTestFixture.h"
#include "support/SignalRecording.h"
#include "config/TClientOptions.h"
#include "gamewindow/options/TOptionMenuController.h"
#include "input/actions/IGameAction.h"
namespace velmo::testsupport {

/// Client options that count how often they were saved; nothing reaches the disk.
class TSaveCountingClientOptions : public config::TClientOptions
{
public:
    TSaveCountingClientOptions() : config::TClientOptions(nullptr) {}
    void saveToJsonFile() override { ++m_Saves; }
    int m_Saves = 0;
};

/// The options dialog's controller over counting client options, on a machine whose renderers
/// the test chooses, with every game action it publishes recorded.
class TOptionMenuTestFixture : public TDialogTestFixture
{
protected:
    void SetUp() override
    {
        TDialogTestFixture::SetUp();
        makeController(config::EQtRenderer::DesktopOpenGL,
                       {config::EQtRenderer::Automatic, config::EQtRenderer::DesktopOpenGL,
                        config::EQtRenderer::Software});
    }
    void TearDown() override
    {
        // The controller holds plain pointers to the engine and the root item, so it has to go
        // before the base fixture tears down.
        m_pController.reset();
        TDialogTestFixture::TearDown();
    }
    void makeController(config::EQtRenderer Active, std::set<config::EQtRenderer> Supported)
    {
        m_pController.reset();
        gamewindow::TRendererAvailability renderers;
        renderers.m_ActiveRenderer = Active;
        // Supported is captured by value because the function is kept in the controller's renderer
        // data and outlives this call.
        renderers.m_IsSupported = [Supported](config::EQtRenderer renderer) { return Supported.count(renderer) > 0; };
        m_pController = std::make_unique<gamewindow::TOptionMenuController>(
            m_pOptions, nullptr, renderers, nullptr, &m_Engine, m_pRoot.get());
        // The recording listens to this one controller, so it is renewed with it and starts empty.
        m_pPublished = recordSignal<std::shared_ptr<input::IGameAction>>(
            m_pController.get(), &gamewindow::TOptionMenuController::publishGameAction);
    }
    std::vector<int> publishedTypes() const
    {
        std::vector<int> types;
        for (const auto &action : *m_pPublished) {
            types.push_back(action->getType());
        }
        return types;
    }
    // The item is null while the dialog is closed, hence the test before isVisible.
    bool isOpen() const { return m_pController->getDialogItem() && m_pController->getDialogItem()->isVisible(); }

    std::shared_ptr<TSaveCountingClientOptions> m_pOptions = std::make_shared<TSaveCountingClientOptions>();
    std::unique_ptr<gamewindow::TOptionMenuController> m_pController;
    std::shared_ptr<std::vector<std::shared_ptr<input::IGameAction>>> m_pPublished;
};

} // namespace velmo::testsupport
