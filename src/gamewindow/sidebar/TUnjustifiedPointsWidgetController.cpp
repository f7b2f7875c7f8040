/*
 * Feeds a QML sidebar view from two sources: the session's points storage and the player creature.
 * The getters read those sources afresh on each call and cache nothing, so the one signal
 * displayDataChanged is enough to make the view read its properties again. connectToGameSession
 * swaps the sources and forwards their change signals to that signal; if the player does not exist
 * yet, it waits for the session to announce one.
 */
#include "gamewindow/sidebar/TUnjustifiedPointsWidgetController.h"
#include <QQuickItem>
#include "creatures/TCreature.h"
#include "creatures/TUnjustifiedPointsStorage.h"
#include "game/IGameSession.h"
#include "velmoshared/resourceshelper/ImageSources.h"

namespace velmo::gamewindow {
namespace {

const QUrl UnjustifiedPointsView(QStringLiteral("qrc:/qml/unjustifiedpointswidget.qml"));
/// The skulls a player gets for unjustified kills: the red one, then the black one.
constexpr quint8 RedSkull = 4;
constexpr quint8 BlackSkull = 5;

// Turns a percentage into a share of 1, so 25 becomes 0.25. Nothing is clamped: a value above 100
// gives a share above 1.
float shareOf(quint8 Percent)
{
    return Percent * 0.01f;
}

} // namespace

TUnjustifiedPointsWidgetController::TUnjustifiedPointsWidgetController(QQuickItem *GameWindowItem, QQmlEngine *Engine)
    : TSidebarWidgetControllerBase(UnjustifiedPointsView, GameWindowItem, Engine)
{
    getWidgetQuickItem()->setProperty("widgetController", QVariant::fromValue<QObject *>(this));
}

TUnjustifiedPointsWidgetController::~TUnjustifiedPointsWidgetController() = default;

void TUnjustifiedPointsWidgetController::connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession)
{
    // The old connections go first, so that signals from the previous session, storage or player
    // no longer refresh a view that shows the new one.
    m_ConnectionManager.disconnectAll();
    m_pGameSession = std::move(pGameSession);
    m_pStorage.reset();
    if (!m_pGameSession) {
        return;
    }
    m_pStorage = m_pGameSession->getUnjustifiedPointsStorage();
    if (m_pStorage) {
        m_ConnectionManager.addConnection(connect(m_pStorage.get(),
                                                  &creatures::TUnjustifiedPointsStorage::unjustifiedPointsDataChanged,
                                                  this, &TUnjustifiedPointsWidgetController::displayDataChanged));
    }
    // The mark signal needs a live creature to connect to. Without one, the session's signal is
    // awaited and the same connection is made in onPlayerCreatureAddedToCreatureStorage.
    if (!m_pGameSession->getPlayerCreature().expired()) {
        connectPlayerKillerModeChangedToDisplayDataChanged();
    } else {
        m_ConnectionManager.addConnection(
            connect(m_pGameSession.get(), &game::IGameSession::playerCreatureAddedToCreatureStorage, this,
                    &TUnjustifiedPointsWidgetController::onPlayerCreatureAddedToCreatureStorage));
    }
    // Swapping the sources raises no signal of its own, so the view is told once here.
    Q_EMIT displayDataChanged();
}

void TUnjustifiedPointsWidgetController::connectPlayerKillerModeChangedToDisplayDataChanged()
{
    // The lock keeps the creature alive while it is being connected; without a session or a player
    // nothing is connected.
    const auto pPlayer = m_pGameSession ? m_pGameSession->getPlayerCreature().lock() : nullptr;
    if (pPlayer) {
        m_ConnectionManager.addConnection(connect(pPlayer.get(), &creatures::TCreature::playerKillerMarkChanged, this,
                                                  &TUnjustifiedPointsWidgetController::displayDataChanged));
    }
}

void TUnjustifiedPointsWidgetController::onPlayerCreatureAddedToCreatureStorage()
{
    connectPlayerKillerModeChangedToDisplayDataChanged();
    // Both skull sources were empty until now because there was no creature to ask, so the view
    // has to read them again.
    Q_EMIT displayDataChanged();
}

float TUnjustifiedPointsWidgetController::progressDay() const
{
    return m_pStorage ? shareOf(m_pStorage->getDayProgress()) : 0.0f;
}

uint TUnjustifiedPointsWidgetController::fullKillsToNextSkullDay() const
{
    // Zero also stands for a missing storage, here and in the other counts.
    return m_pStorage ? m_pStorage->getDayKillsToNextSkull() : 0;
}

float TUnjustifiedPointsWidgetController::progressWeek() const
{
    return m_pStorage ? shareOf(m_pStorage->getWeekProgress()) : 0.0f;
}

uint TUnjustifiedPointsWidgetController::fullKillsToNextSkullWeek() const
{
    return m_pStorage ? m_pStorage->getWeekKillsToNextSkull() : 0;
}

float TUnjustifiedPointsWidgetController::progressMonth() const
{
    return m_pStorage ? shareOf(m_pStorage->getMonthProgress()) : 0.0f;
}

uint TUnjustifiedPointsWidgetController::fullKillsToNextSkullMonth() const
{
    return m_pStorage ? m_pStorage->getMonthKillsToNextSkull() : 0;
}

uint TUnjustifiedPointsWidgetController::skullDuration() const
{
    return m_pStorage ? m_pStorage->getSkullDuration() : 0;
}

uint TUnjustifiedPointsWidgetController::openPvpSituationCount() const
{
    return m_pStorage ? m_pStorage->getOpenPvpSituations() : 0;
}

// Skull is written only when the result is true, which is why callers start it at 0.
bool TUnjustifiedPointsWidgetController::playerSkull(quint8 &Skull) const
{
    const auto pPlayer = m_pGameSession ? m_pGameSession->getPlayerCreature().lock() : nullptr;
    if (!pPlayer) {
        return false;
    }
    Skull = pPlayer->getSkull();
    return true;
}

QString TUnjustifiedPointsWidgetController::currentSkullSource() const
{
    quint8 skull = 0;
    // A mark other than 4 or 5 counts as no skull, so a player with mark 3 gets an empty source.
    if (playerSkull(skull) && (skull == RedSkull || skull == BlackSkull)) {
        return shared::imageSourceForPlayerKillerFlag(skull);
    }
    return {};
}

QString TUnjustifiedPointsWidgetController::nextSkullSource() const
{
    quint8 skull = 0;
    if (!playerSkull(skull)) {
        return {};
    }
    // Marks 4 and 5 both lead to 5, so a black skull stays the next one; any other mark, 0
    // included, leads to 4.
    return shared::imageSourceForPlayerKillerFlag(skull == RedSkull || skull == BlackSkull ? BlackSkull : RedSkull);
}

} // namespace velmo::gamewindow
