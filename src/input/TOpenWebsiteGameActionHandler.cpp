/*
 * Opens web pages for game actions. The action's type decides the address: two types carry data
 * that is appended to a configured base address, those in FixedPages map straight to a config
 * getter, and types found in neither place are ignored. Whichever way the address is made, it ends
 * in open(), which checks it before handing it to the opener function. Standard exceptions thrown
 * on the way are logged and not passed to the caller.
 */
#include "TOpenWebsiteGameActionHandler.h"
#include <exception>
#include <QProcess>
#include <QtDebug>
#include "config/TVelmoConfig.h"
#include "input/actions/EGameActionType.h"

namespace velmo::input {
namespace {

using TUrlGetter = QUrl (config::TVelmoConfig::*)() const;

// Pairs an action type with the config member function that returns its address; the getter is
// called anew for each action, so no address is kept here.
struct TFixedPage
{
    int m_Type;
    TUrlGetter m_Getter;
};

const TFixedPage FixedPages[] = {
    {GameActionTypeOpenStoreGetCoinsUrl, &config::TVelmoConfig::getVelmoStoreGetCoinsUrl},
    {GameActionTypeOpenVelmoPageUrl, &config::TVelmoConfig::getVelmoPageUrl},
    {GameActionTypeOpenCreateAccountUrl, &config::TVelmoConfig::getCreateAccountUrl},
    {GameActionTypeOpenAccessAccountUrl, &config::TVelmoConfig::getAccessAccountUrl},
    {GameActionTypeOpenDunMarkUrl, &config::TVelmoConfig::getDunMarkUrl},
    {GameActionTypeOpenManualUrl, &config::TVelmoConfig::getManualUrl},
    {GameActionTypeOpenFaqUrl, &config::TVelmoConfig::getFaqUrl},
    {GameActionTypeOpenGeneralOptionsUrl, &config::TVelmoConfig::getGeneralOptionsUrl},
    {GameActionTypeOpenGraphicsOptionsUrl, &config::TVelmoConfig::getGraphicsOptionsUrl},
    {GameActionTypeOpenMessagesOptionsUrl, &config::TVelmoConfig::getMessagesOptionsUrl},
    {GameActionTypeOpenStatusOptionsUrl, &config::TVelmoConfig::getStatusOptionsUrl},
    {GameActionTypeOpenLostAccountUrl, &config::TVelmoConfig::getLostAccountUrl},
};

/// The configured address is written as it stands and `suffix`, already encoded, follows it.
QUrl appendEncoded(const QUrl &base, const QByteArray &suffix)
{
    // StrictMode turns a malformed result into an invalid URL, which open() then refuses, instead
    // of repairing it.
    return QUrl::fromEncoded(base.toEncoded() + suffix, QUrl::StrictMode);
}

} // namespace

TOpenWebsiteGameActionHandler::TOpenWebsiteGameActionHandler(std::shared_ptr<config::TVelmoConfig> pConfig,
                                                             TUrlOpener openUrl)
    : m_pConfig(std::move(pConfig)), m_OpenUrl(std::move(openUrl))
{
    if (!m_OpenUrl) {
        // The address is one argument of the desktop's opener, never part of a command line.
        m_OpenUrl = [](const QUrl &url) {
            // FullyEncoded keeps spaces and other special characters as percent escapes. A true
            // result means only that xdg-open was started, not that a page appeared.
            return QProcess::startDetached(QStringLiteral("xdg-open"), {url.toString(QUrl::FullyEncoded)});
        };
    }
}

// Survey 7 with token "a&b" adds "7/lang-en?token=a%26b" to the base; unencoded, the & would start
// a second parameter. A slash before the number has to come from the base, as none is added.
QUrl TOpenWebsiteGameActionHandler::makeSurveyUrl(const QUrl &surveyBaseUrl, quint32 surveyId, const QString &token)
{
    return appendEncoded(surveyBaseUrl,
                         QByteArray::number(surveyId) + "/lang-en?token=" + QUrl::toPercentEncoding(token));
}

void TOpenWebsiteGameActionHandler::handleGameAction(std::shared_ptr<IGameAction> pGameAction)
{
    if (!pGameAction) {
        return;
    }
    try {
        switch (pGameAction->getType()) {
        case GameActionTypeOpenGetPremiumUrl:
            // The cast gives null if the object's class does not fit its type number; the handler
            // then does nothing.
            return handleOpenGetPremiumUrlGameAction(
                std::dynamic_pointer_cast<TGameActionOpenGetPremiumUrl>(pGameAction));
        case GameActionTypeOpenSurveyUrl:
            return handleOpenSurveyUrlGameAction(std::dynamic_pointer_cast<TGameActionOpenSurveyUrl>(pGameAction));
        default:
            break;
        }
        for (const TFixedPage &page : FixedPages) {
            if (page.m_Type == pGameAction->getType()) {
                return open((m_pConfig.get()->*page.m_Getter)());
            }
        }
    } catch (const std::exception &error) {
        qWarning().noquote() << "Opening a web page failed:" << error.what();
    }
}

// The value directly follows the last character of the configured address: 30 after "days=" makes
// "days=30".
void TOpenWebsiteGameActionHandler::handleOpenGetPremiumUrlGameAction(
    std::shared_ptr<TGameActionOpenGetPremiumUrl> pAction)
{
    if (pAction) {
        open(appendEncoded(m_pConfig->getGetPremiumUrl(), QByteArray::number(pAction->getValue())));
    }
}

void TOpenWebsiteGameActionHandler::handleOpenSurveyUrlGameAction(std::shared_ptr<TGameActionOpenSurveyUrl> pAction)
{
    if (pAction) {
        open(makeSurveyUrl(m_pConfig->getLimesurveyUrl(), pAction->getSurveyId(), pAction->getToken()));
    }
}

void TOpenWebsiteGameActionHandler::open(const QUrl &url)
{
    // The addresses come from an editable file: only a web page may reach the browser, never a
    // local file, a program or another handler of the desktop.
    const bool isWebPage =
        (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https")) && !url.host().isEmpty();
    // The host test stops addresses such as "https:page", which have an accepted scheme but name
    // no server.
    if (!url.isValid() || !isWebPage) {
        qWarning().noquote() << "Not opening" << url.toString()
                             << "- only absolute http and https addresses are opened";
        return;
    }
    if (!m_OpenUrl(url)) {
        qWarning().noquote() << "The browser did not open" << url.toString();
    }
}

} // namespace velmo::input
