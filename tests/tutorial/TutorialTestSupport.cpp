/*
 * Records what a router's internal side publishes and parses JSON written into tests, failing
 * loudly on bad text.
 */
#include "TutorialTestSupport.h"
#include <stdexcept>
#include "game/TGameActionRouter.h"

namespace velmo::tutorial::test {

TActionRecorder::TActionRecorder(const std::shared_ptr<game::TGameActionRouter> &pRouter)
{
    // With this as the context object, Qt drops the connection when the recorder is destroyed, so
    // the lambda cannot outlive m_Actions.
    connect(pRouter->getInternalRouter().get(), &game::TInternalGameActionRouter::publishGameActionInternal, this,
            [this](std::shared_ptr<input::IGameAction> pAction) { m_Actions.push_back(std::move(pAction)); });
}

std::vector<int> TActionRecorder::types() const
{
    std::vector<int> types;
    for (const auto &pAction : m_Actions) {
        types.push_back(pAction->getType());
    }
    return types;
}

QJsonDocument jsonDocument(const char *text)
{
    QJsonParseError error;
    QJsonDocument document = QJsonDocument::fromJson(QByteArray(text), &error);
    if (error.error != QJsonParseError::NoError) {
        // Throws so that a typo is not taken for an empty document.
        throw std::invalid_argument("test JSON does not parse: " + error.errorString().toStdString());
    }
    return document;
}

} // namespace velmo::tutorial::test
