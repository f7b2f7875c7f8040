/*
 * Runs the character list from the login answer to the login request. The setters store
 * characters, worlds and account data and signal the view. Rows are built in the order of
 * m_Characters, so a row index from the view is also an index into that list, and a confirmed
 * index is resolved there to login data. showDialog() starts the auto-close timer and an
 * application-wide event filter that restarts it on input; closeCharacterSelection() ends both. A
 * timeout and a cancel share one path, closeAndAbort().
 */
#include "TCharacterSelectionController.h"
#include <QCoreApplication>
#include <QDebug>
#include <QTimer>
#include <utility>
#include "config/TClientOptions.h"
#include "gamewindow/base/DialogSlotGuard.h"
#include "gamewindow/characterselection/TCharacterInformationModelData.h"
#include "gamewindow/characterselection/TPreventAutoCloseEventFilter.h"
#include "input/actions/TGameActionOpenGetPremiumUrl.h"
#include "velmoshared/ClientColors.h"
#include "velmoshared/DisplayTexts.h"

namespace velmo::gamewindow {
namespace {

// Just these two account types get a text of their own; any other value is treated as premium
// counted in days.
constexpr int AccountTypeFree = 0;
constexpr int AccountTypeFreePremium = 2;
constexpr int AccountStateFrozen = 1;
constexpr int AccountStateSuspended = 2;
/// From this many remaining days on, premium is no longer running out.
constexpr int PremiumDaysWithoutWarning = 14;

} // namespace

// The timer and the filter are children of this object, so QObject deletes them. Neither does
// anything before showDialog() starts the one and installs the other.
TCharacterSelectionController::TCharacterSelectionController(std::shared_ptr<config::TClientOptions> clientOptions,
                                                             QQmlEngine *engine, QQuickItem *parentItem,
                                                             QObject *parent)
    : TDialogControllerBase(engine, parentItem, parent), m_pClientOptions(std::move(clientOptions)),
      m_pAutoCloseTimer(new QTimer(this)), m_pPreventAutoCloseFilter(new TPreventAutoCloseEventFilter(this))
{
    m_pAutoCloseTimer->setObjectName(QStringLiteral("autoCloseTimer"));
    m_pAutoCloseTimer->setInterval(AutoCloseIntervalMs);
    // One timeout ends the dialog; input pushes that timeout back by starting the timer again.
    m_pAutoCloseTimer->setSingleShot(true);
    connect(m_pAutoCloseTimer, &QTimer::timeout, this, &TCharacterSelectionController::onAutocloseTimer);
    connect(m_pPreventAutoCloseFilter, &TPreventAutoCloseEventFilter::preventAutoClose, this,
            &TCharacterSelectionController::onPreventAutoclose);
    // The options may be null; getUseDosProtection() then reports true and a change of the option
    // is ignored.
    if (m_pClientOptions) {
        // The network options change with this one and signal only the general change.
        connect(m_pClientOptions.get(), &config::TClientOptions::clientOptionsChanged, this,
                &TCharacterSelectionController::useDosProtectionChanged);
    }
}

TCharacterSelectionController::~TCharacterSelectionController()
{
    // The view reads this controller and its rows while it is hidden on the way out, so it goes
    // before them; the base class would take it down only once this part is gone.
    destroyDialogItem();
    // The application object may already be gone when this runs during shutdown.
    if (QCoreApplication::instance()) {
        QCoreApplication::instance()->removeEventFilter(m_pPreventAutoCloseFilter);
    }
    // The rows are created without a parent, so this list is their only owner.
    qDeleteAll(m_CharacterModels);
}

void TCharacterSelectionController::createDialogItem()
{
    // Keeps an existing view, which lets showDialog() call this each time.
    if (m_pDialogItem) {
        return;
    }
    createDialogItemFromUrl(QUrl(QStringLiteral("qrc:/qml/CharacterSelection.qml")));
}

void TCharacterSelectionController::showDialog()
{
    createDialogItem();
    displayDialog();
    m_pAutoCloseTimer->start();
    if (QCoreApplication::instance()) {
        // Installing a filter that is already installed only moves it to the front in Qt, so a
        // second showDialog() still needs just one removal.
        QCoreApplication::instance()->installEventFilter(m_pPreventAutoCloseFilter);
    }
}

void TCharacterSelectionController::closeCharacterSelection()
{
    if (QCoreApplication::instance()) {
        QCoreApplication::instance()->removeEventFilter(m_pPreventAutoCloseFilter);
    }
    closeDialog();
    m_pAutoCloseTimer->stop();
}

void TCharacterSelectionController::closeAndAbort()
{
    // The dialog is closed and the timer stopped before abort() goes out, so a receiver may show
    // the list again without having it closed behind its back.
    closeCharacterSelection();
    Q_EMIT abort();
}

void TCharacterSelectionController::onAutocloseTimer()
{
    runDialogSlot("Closing the idle character list", [this] { closeAndAbort(); });
}

void TCharacterSelectionController::onPreventAutoclose()
{
    // Input counts only while the countdown runs; without this check a late event could start the
    // timer for a closed list. Calling start() on a running timer begins the full interval anew.
    if (m_pAutoCloseTimer->isActive()) {
        m_pAutoCloseTimer->start();
    }
}

void TCharacterSelectionController::onCancelClicked()
{
    runDialogSlot("Cancelling the character list", [this] { closeAndAbort(); });
}

void TCharacterSelectionController::onControllerFinished()
{
    destroyDialogItem();
}

// The first match wins: frozen, suspended, free, free premium, and only then the remaining days. A
// frozen account with 20 days left therefore shows the frozen text and no days.
QString TCharacterSelectionController::getAccountPremiumStatus() const
{
    if (m_AccountState == AccountStateFrozen) {
        return qtTrId("characterselection_status_frozen");
    }
    if (m_AccountState == AccountStateSuspended) {
        return qtTrId("characterselection_status_suspended");
    }
    if (m_AccountStatusType == AccountTypeFree) {
        return qtTrId("characterselection_status_free");
    }
    if (m_AccountStatusType == AccountTypeFreePremium) {
        return qtTrId("characterselection_status_free_premium");
    }
    QString warningStart;
    QString warningEnd;
    // With 13 days left the days are wrapped in the error colour; with 14 both parts stay empty
    // and %2 and %3 vanish from the result.
    if (m_PremiumDays < PremiumDaysWithoutWarning) {
        warningStart = shared::texts::FontColorStart.arg(shared::colors::ErrorText.name());
        warningEnd = shared::texts::FontColorEnd;
    }
    // Only exactly 1 takes the singular text; 0 goes to the plural one.
    const QString days = m_PremiumDays == 1 ? qtTrId("characterselection_status_premiumtime").arg(1)
                                            : qtTrId("characterselection_status_premiumtime_plural").arg(m_PremiumDays);
    // One pass, so that a "%" in a translated part is never taken for a placeholder.
    return QStringLiteral("%1 (%2%4%3)")
        .arg(qtTrId("characterselection_status_premium"), warningStart, warningEnd, days);
}

bool TCharacterSelectionController::getShowGetPremiumButton() const
{
    // A free account gets the button whatever its days, a free premium account does not get it at
    // all, and any other type gets it below the warning limit: yes at 13 days, no at 14. The
    // account state plays no part.
    if (m_AccountStatusType == AccountTypeFree) {
        return true;
    }
    return m_AccountStatusType != AccountTypeFreePremium && m_PremiumDays < PremiumDaysWithoutWarning;
}

void TCharacterSelectionController::setAccountPremiumStatus(int statusType, quint16 premiumDays)
{
    // Equal values raise no signal, so the view is not refreshed for nothing. The signal below
    // covers both the status text and the premium button, since both depend on these two values.
    if (statusType == m_AccountStatusType && premiumDays == m_PremiumDays) {
        return;
    }
    m_AccountStatusType = statusType;
    m_PremiumDays = premiumDays;
    Q_EMIT accountPremiumStatusChanged();
}

void TCharacterSelectionController::setAccountState(int state)
{
    // The status text shows a frozen or suspended account first, so a changed state changes it.
    if (state == m_AccountState) {
        return;
    }
    m_AccountState = state;
    Q_EMIT accountPremiumStatusChanged();
}

void TCharacterSelectionController::setCharacterList(const authentication::TCharacterList &characters,
                                                     const authentication::TWorldList &worlds)
{
    // The view keeps its selection as long as the rows stay the same objects.
    if (characters == m_Characters && worlds == m_Worlds) {
        return;
    }
    // Both lists must be in place before the rebuild, which looks up each character's world.
    m_Characters = characters;
    m_Worlds = worlds;
    rebuildCharacterModels();
}

void TCharacterSelectionController::deleteCharacterModels()
{
    // The view must let go of the old rows before they are deleted.
    const QList<QObject *> oldModels = std::exchange(m_CharacterModels, {});
    // m_CharacterModels is already empty here, so a view that reads the list again on this signal
    // gets no pointer to a row that is about to be deleted.
    Q_EMIT characterListChanged();
    qDeleteAll(oldModels);
}

void TCharacterSelectionController::rebuildCharacterModels()
{
    // The view is signalled twice per rebuild: here with an empty list and at the end with the
    // complete new one.
    deleteCharacterModels();
    for (const authentication::TCharacterListEntry &character : m_Characters) {
        QString worldText;
        bool dosProtection = false;
        const auto world = m_Worlds.constFind(character.m_WorldId);
        // A character whose world is unknown still gets a row, with an empty world text and the
        // protection flag off. Skipping it would shift the later rows against m_Characters, and a
        // click would pick the wrong character.
        if (world != m_Worlds.constEnd()) {
            worldText = world->m_PreviewState != 0 ? qtTrId("characterselection_preview_world").arg(world->m_Name)
                                                   : world->m_Name;
            dosProtection = world->m_Location == authentication::TWorldListEntry::LocationBrazil;
        }
        // A negative level is raised to 0 first, because the cast would turn -1 into 4294967295.
        m_CharacterModels.append(
            new TCharacterInformationModelData(character.m_Text, static_cast<uint>(qMax(0, character.m_Level)),
                                               character.m_CharacterName, worldText, dosProtection));
    }
    Q_EMIT characterListChanged();
}

void TCharacterSelectionController::setLastSelectedCharacterName(const QString &characterName)
{
    if (characterName == m_LastSelectedCharacterName) {
        return;
    }
    m_LastSelectedCharacterName = characterName;
    // The rows stay as they are; the signal is sent because lastSelectedIndex shares it with the
    // list.
    Q_EMIT characterListChanged();
}

int TCharacterSelectionController::getLastSelectedIndex() const
{
    // With equal names the first row is taken. An empty list or an unknown name gives 0, so the
    // result does not prove that the name was found.
    for (std::size_t index = 0; index < m_Characters.size(); ++index) {
        if (m_Characters[index].m_CharacterName == m_LastSelectedCharacterName) {
            return static_cast<int>(index);
        }
    }
    return 0;
}

void TCharacterSelectionController::clearTutorialFlagOfCharacter(const QString &characterName)
{
    // No signal is needed, as the rows do not carry the tutorial flag.
    for (authentication::TCharacterListEntry &character : m_Characters) {
        if (character.m_CharacterName == characterName) {
            character.m_Tutorial = false;
        }
    }
    // The chosen characters too: a login that fails after the tutorial is tried again with them,
    // and the ended tutorial must not come first once more.
    authentication::clearTutorialFlag(m_SelectedCharacters, characterName);
}

void TCharacterSelectionController::loginCharacterByName(const QString &characterName)
{
    // Takes the same path as a choice in the view, with a list of one index. An unknown name does
    // nothing and leaves the earlier selection in place.
    for (std::size_t index = 0; index < m_Characters.size(); ++index) {
        if (m_Characters[index].m_CharacterName == characterName) {
            onCharacterSelectionConfirmed({static_cast<int>(index)});
            return;
        }
    }
}

QString TCharacterSelectionController::gameserverAddressOf(const authentication::TWorldListEntry &world) const
{
    // The option matters only for worlds in Brazil; a world anywhere else gets its protected
    // address even with the option switched off.
    if (world.m_Location == authentication::TWorldListEntry::LocationBrazil && !getUseDosProtection()) {
        return world.m_UnprotectedAddress;
    }
    return world.m_ProtectedAddress;
}

void TCharacterSelectionController::onCharacterSelectionConfirmed(QList<int> SelectedCharacters)
{
    runDialogSlot("Confirming the character choice", [&] {
        // Each confirmation replaces the earlier choice, even when none of the new indices turns
        // out to be usable.
        m_SelectedCharacters.clear();
        for (int index : SelectedCharacters) {
            // The indices come from the view and may be out of range, such as -1 for no selection;
            // these are skipped and the others still count.
            if (index < 0 || index >= static_cast<int>(m_Characters.size())) {
                continue;
            }
            const authentication::TCharacterListEntry &character = m_Characters[static_cast<std::size_t>(index)];
            const auto world = m_Worlds.constFind(character.m_WorldId);
            if (world == m_Worlds.constEnd()) {
                // Without its world there is no game server to connect to.
                qWarning().noquote() << "Character list: no world" << character.m_WorldId << "for the chosen character";
                continue;
            }
            // The address is fixed at this moment: a later change of the route option takes effect
            // only with the next confirmation.
            m_SelectedCharacters.push_back({character.m_CharacterName, gameserverAddressOf(*world), world->m_Port,
                                            world->m_Name, character.m_Tutorial, character.m_IsMale});
        }
        // Sent for an empty result too, while a login is requested only if something is left, and
        // then for the first entry alone. With three rows, {2, 0} stores both characters and logs
        // in row 2; {7} stores none and requests nothing.
        Q_EMIT selectedCharactersChanged();
        if (!m_SelectedCharacters.empty()) {
            Q_EMIT requestCharacterLogin(m_SelectedCharacters.front());
        }
    });
}

bool TCharacterSelectionController::getUseDosProtection() const
{
    // Without options the protected route is the default.
    return m_pClientOptions ? m_pClientOptions->getNetworkOptions().m_UseProtectedNetworkRoute : true;
}

void TCharacterSelectionController::onUseDosProtectionChanged(bool UseDosProtection)
{
    runDialogSlot("Changing the protected route", [&] {
        if (!m_pClientOptions) {
            return;
        }
        // The whole set is read, changed in one field and written back, so the other network
        // options keep their values.
        config::TNetworkOptions options = m_pClientOptions->getNetworkOptions();
        options.m_UseProtectedNetworkRoute = UseDosProtection;
        m_pClientOptions->setNetworkOptions(options);
    });
}

void TCharacterSelectionController::onGetPremiumClicked()
{
    runDialogSlot("Opening the premium offer",
                  [this] { Q_EMIT publishGameAction(std::make_shared<input::TGameActionOpenGetPremiumUrl>(0)); });
}

} // namespace velmo::gamewindow
