/*
 * Gives the report dialog tests a session that needs no server. TReportSessionDouble hands out its
 * own protocol handlers and creature storage through the session getters, and its constructor
 * listens to the two report handlers and stores each report they signal. recordPublishedActions
 * does the same for the actions of a controller. The handlers are public members, so a test can
 * also feed server messages straight into them.
 */
#pragma once
#include <memory>
#include <vector>
#include <QObject>
#include "client/TCountingSession.h"
#include "creatures/TCreature.h"
#include "creatures/TCreatureMovementSpeedCalculator.h"
#include "creatures/TCreatureStorage.h"
#include "game/TGameProtocolMessageHandler.h"
#include "input/actions/IGameAction.h"
#include "reporting/TBugReportProtocolMessageHandler.h"
#include "reporting/TRuleViolationProtocolMessageHandler.h"
namespace velmo::testsupport {

/// A session with the report handlers, the game handler (bug-report permission) and a creature
/// storage; it records every report that its handlers send.
class TReportSessionDouble : public clienttest::TCountingSession
{
public:
    // The handlers come from the member initialisers and so exist before this body runs. Each
    // connection lasts as long as its handler, but the lambdas write into this session, so the
    // session must outlive any further sending by a handler that someone else still holds.
    TReportSessionDouble()
    {
        QObject::connect(m_pRuleViolationHandler.get(), &reporting::TRuleViolationProtocolMessageHandler::sendRuleViolationReport,
                         m_pRuleViolationHandler.get(),
                         [this](const protobuf::protocol::GameclientMessageRuleViolationReport &message) {
                             // The message comes in by reference and is copied here, so it can be
                             // read after the signal has ended.
                             m_RuleViolationReports.push_back(message);
                         });
        QObject::connect(m_pBugReportHandler.get(), &reporting::TBugReportProtocolMessageHandler::sendBugReport,
                         m_pBugReportHandler.get(),
                         [this](const protobuf::protocol::GameclientMessageBugReport &message) {
                             m_BugReports.push_back(message);
                         });
    }

    // Hands out the same handler that the constructor listens to, so a report sent through it is
    // recorded.
    std::shared_ptr<reporting::TRuleViolationProtocolMessageHandler> getRuleViolationProtocolMessageHandler() const override
    {
        return m_pRuleViolationHandler;
    }
    std::shared_ptr<reporting::TBugReportProtocolMessageHandler> getBugReportProtocolMessageHandler() const override
    {
        return m_pBugReportHandler;
    }
    std::shared_ptr<game::TGameProtocolMessageHandler> getGameProtocolMessageHandler() const override
    {
        return m_pGameHandler;
    }
    std::shared_ptr<creatures::TCreatureStorage> getCreatureStorage() const override { return m_pCreatureStorage; }

    // Stores a creature with a fixed id and then names that id as the player's. The storage is
    // created empty, so a test that needs a player position must call this first.
    void placePlayerAt(const worldmap::TWorldMapCoordinate &position)
    {
        auto pPlayer = std::make_shared<creatures::TCreature>();
        pPlayer->setId(0x10000001);
        pPlayer->setPosition(position);
        m_pCreatureStorage->addCreature(pPlayer);
        m_pCreatureStorage->setPlayerCreatureId(pPlayer->getId());
    }

    std::shared_ptr<reporting::TRuleViolationProtocolMessageHandler> m_pRuleViolationHandler =
        std::make_shared<reporting::TRuleViolationProtocolMessageHandler>();
    std::shared_ptr<reporting::TBugReportProtocolMessageHandler> m_pBugReportHandler =
        std::make_shared<reporting::TBugReportProtocolMessageHandler>();
    // m_pClock comes from the base class, which is constructed before this member.
    std::shared_ptr<game::TGameProtocolMessageHandler> m_pGameHandler = std::make_shared<game::TGameProtocolMessageHandler>(
        std::make_shared<creatures::TCreatureMovementSpeedCalculator>(), nullptr, m_pClock);
    std::shared_ptr<creatures::TCreatureStorage> m_pCreatureStorage = std::make_shared<creatures::TCreatureStorage>();
    // Reports pile up in sending order until a test clears them.
    std::vector<protobuf::protocol::GameclientMessageRuleViolationReport> m_RuleViolationReports;
    std::vector<protobuf::protocol::GameclientMessageBugReport> m_BugReports;
};

/// Collects what a controller publishes.
template <typename TController>
void recordPublishedActions(TController &controller, std::vector<std::shared_ptr<input::IGameAction>> &published)
{
    // The list is captured by reference, so it must outlive the controller or at least its last
    // published action.
    QObject::connect(&controller, &TController::publishGameAction, &controller,
                     [&published](const std::shared_ptr<input::IGameAction> &action) { published.push_back(action); });
}

} // namespace velmo::testsupport
