/*
 * Prepares an inspection dialog for each test: it builds the controller on the base fixture's
 * engine and root item, records what the dialog publishes and connects it to a replay session.
 * Tests then emit requests on that session's handler with data made by the helpers here, and
 * compare the resulting items or the recorded actions.
 */
#pragma once
#include <memory>
#include <vector>
#include "TDialogTestFixture.h"
#include "TPlaceholderTranslator.h"
#include "support/TReplayTestSession.h"
#include "config/TClientOptions.h"
#include "game/TGameProtocolMessageHandler.h"
#include "game/TInspectObjectData.h"
#include "input/actions/IGameAction.h"
#include "input/actions/TGameActionCopyTextToClipboard.h"
#include "gamewindow/dialogs/TInspectObjectQMLData.h"
namespace velmo::testsupport {

/// An inspection dialog of type TDialog over a replay session whose game handler plays the
/// server, with the dialog's published actions recorded.
template <typename TDialog> class TInspectDialogTestFixture : public TDialogTestFixture
{
protected:
    void SetUp() override
    {
        TDialogTestFixture::SetUp();
        m_pDialog = std::make_unique<TDialog>(m_pOptions, &m_Engine, m_pRoot.get());
        // The dialog is also the context object, so the connection ends with it and the captured
        // fixture is not called afterwards.
        QObject::connect(m_pDialog.get(), &TDialog::publishGameAction, m_pDialog.get(),
                         [this](const std::shared_ptr<input::IGameAction> &pAction) { m_Published.push_back(pAction); });
        m_pSession = m_Sessions.makeSession();
        m_pDialog->connectToGameSession(m_pSession);
    }
    void TearDown() override
    {
        // The dialog goes first, because it was built on the engine and root item that belong to
        // the base fixture.
        m_pDialog.reset();
        TDialogTestFixture::TearDown();
    }

    // The single detail row is derived from the name, so copied text shows which object it came
    // from: "a ring" gives "Weight: A RING". Without an instance the entry has no picture.
    static game::TInspectObjectData entry(const QString &Name, int Slot,
                                          std::shared_ptr<game::IDialogAppearanceInstance> pInstance = nullptr)
    {
        game::TInspectObjectData data;
        data.m_Name = Name;
        data.m_InventorySlot = Slot;
        data.m_pAppearanceInstance = std::move(pInstance);
        data.m_Details = {{QStringLiteral("Weight"), Name.toUpper()}};
        return data;
    }
    game::TGameProtocolMessageHandler &handlerOf(const std::shared_ptr<TReplayTestSession> &pSession) const
    {
        return *pSession->getGameProtocolMessageHandler();
    }
    // Index must lie within the current list. The reference ends with the item, which closing the
    // dialog or another request deletes.
    gamewindow::TInspectObjectQMLData &item(int Index) const
    {
        return *static_cast<gamewindow::TInspectObjectQMLData *>(m_pDialog->getInspectObjectList().at(Index));
    }
    /// The texts of the recorded clipboard actions, with their type codes.
    std::vector<std::pair<int, QString>> copiedTexts() const
    {
        std::vector<std::pair<int, QString>> texts;
        for (const auto &pAction : m_Published) {
            const auto pCopy = std::dynamic_pointer_cast<input::TGameActionCopyTextToClipboard>(pAction);
            // An action of another kind is kept with an empty text, so an unexpected one makes a
            // comparison fail instead of going unnoticed.
            texts.emplace_back(pAction->getType(), pCopy ? pCopy->getText() : QString());
        }
        return texts;
    }

    TPlaceholderTranslator m_Texts{{{"inspect_inspecting", "Inspecting %1"}}};
    std::shared_ptr<config::TClientOptions> m_pOptions = std::make_shared<config::TClientOptions>(nullptr);
    TReplayTestSessionMaker m_Sessions;
    std::shared_ptr<TReplayTestSession> m_pSession;
    std::unique_ptr<TDialog> m_pDialog;
    std::vector<std::shared_ptr<input::IGameAction>> m_Published;
};

} // namespace velmo::testsupport
