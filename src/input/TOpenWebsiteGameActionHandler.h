#pragma once
#include <functional>
#include <memory>
#include <QObject>
#include <QUrl>
#include "input/actions/IGameAction.h"
#include "input/actions/TGameActionOpenGetPremiumUrl.h"
#include "input/actions/TGameActionOpenSurveyUrl.h"
namespace velmo::config {
class TVelmoConfig;
}
namespace velmo::input {

/// Opens the web pages of the game in the desktop's browser; their addresses are configured.
/// Only absolute http and https addresses are opened; anything else is logged and ignored.
class TOpenWebsiteGameActionHandler : public QObject
{
    Q_OBJECT
public:
    /// Hands a page to the browser; false when it could not.
    using TUrlOpener = std::function<bool(const QUrl &)>;

    /// Without an opener the desktop's opener (xdg-open) gets the address as its only argument.
    explicit TOpenWebsiteGameActionHandler(std::shared_ptr<config::TVelmoConfig> pConfig, TUrlOpener openUrl = {});

    /// The survey page of one invitation. The token only ever becomes the value of the query
    /// item "token": every character of it that could end that value is percent-encoded.
    static QUrl makeSurveyUrl(const QUrl &surveyBaseUrl, quint32 surveyId, const QString &token);

public Q_SLOTS:
    /// Actions of other codes, and empty ones, are ignored.
    void handleGameAction(std::shared_ptr<velmo::input::IGameAction> pGameAction);
    void handleOpenGetPremiumUrlGameAction(std::shared_ptr<velmo::input::TGameActionOpenGetPremiumUrl> pAction);
    void handleOpenSurveyUrlGameAction(std::shared_ptr<velmo::input::TGameActionOpenSurveyUrl> pAction);

private:
    void open(const QUrl &url);

    std::shared_ptr<config::TVelmoConfig> m_pConfig;
    TUrlOpener m_OpenUrl;
};

} // namespace velmo::input
