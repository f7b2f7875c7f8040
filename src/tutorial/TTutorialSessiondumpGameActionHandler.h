#pragma once
#include <memory>
#include <QObject>
#include <QString>
#include "input/actions/IGameAction.h"
namespace velmo::tutorial {
class TTutorialProgressUploader;

/// Turns the tutorial's own actions into others: a progress report is uploaded, and its last
/// one, "TutorialEnd", announces that the character has finished the tutorial; switching the
/// tutorial mode switches the client options and the context menu.
class TTutorialSessiondumpGameActionHandler : public QObject
{
    Q_OBJECT
public:
    /// The end text of the last progress report, compared exactly.
    static constexpr const char *TutorialEndProgress = "TutorialEnd";

    TTutorialSessiondumpGameActionHandler(std::shared_ptr<TTutorialProgressUploader> pUploader,
                                          const QString &characterName);

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<velmo::input::IGameAction> pGameAction);

public Q_SLOTS:
    void handleGameAction(std::shared_ptr<velmo::input::IGameAction> pGameAction);

private:
    void reportProgress(const QString &progress);
    void switchTutorialMode(bool enabled);

    std::shared_ptr<TTutorialProgressUploader> m_pUploader;
    QString m_CharacterName;
};

} // namespace velmo::tutorial
