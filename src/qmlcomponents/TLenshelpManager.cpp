/*
 * Switches the lens-help mode on and off and turns game actions into help bubbles. enableLenshelp
 * sets the cursor, creates the bubble view, enables the hover items and installs an
 * application-wide event filter, whose signal calls disableLenshelp to undo all of it. While the
 * mode is on, bubbles come from two sides: hover items call the controller directly through
 * currentManager, and map topics arrive as actions and pass through showTopic. Whether the mode is
 * on is kept in TLenshelpQuickItem alone, for the whole process.
 */
#include "qmlcomponents/TLenshelpManager.h"
#include <QCoreApplication>
#include <QDebug>
#include "input/actions/EGameActionType.h"
#include "input/actions/IGameAction.h"
#include "input/actions/TGameActionShowLenshelp.h"
#include "qmlcomponents/IMouseCursor.h"
#include "qmlcomponents/TLenshelpQuickItem.h"
#include "qmlcomponents/TNotMouseMoveEventFilter.h"

namespace velmo::qmlcomponents {

namespace {
// Not owned. The manager constructed last is the current one.
TLenshelpManager *s_pCurrentManager = nullptr;

void setCursorLenshelpActive(bool Active)
{
    // There may be no mouse cursor instance, in which case the mode runs without a cursor change.
    if (const auto &cursor = instances::MouseCursor) {
        cursor->setLenshelpActive(Active);
        cursor->updateCursor();
    }
}
} // namespace

// The event filter is a child of this object and is deleted with it.
TLenshelpManager::TLenshelpManager(QQmlEngine *pEngine, QQuickItem *pParentItem)
    : m_pEventFilter(new TNotMouseMoveEventFilter(this)), m_Controller(pEngine, pParentItem)
{
    s_pCurrentManager = this;
}

TLenshelpManager::~TLenshelpManager()
{
    // Runs while the controller still exists, and takes the filter off the application before it
    // is destroyed.
    disableLenshelp();
    // A newer manager may have taken over already; destroying the older one must not clear it.
    if (s_pCurrentManager == this) {
        s_pCurrentManager = nullptr;
    }
}

TLenshelpManager *TLenshelpManager::currentManager()
{
    return s_pCurrentManager;
}

const QMap<int, QPair<const char *, const char *>> &TLenshelpManager::lenshelpTopicIds()
{
    // QT_TRID_NOOP only marks an id for the translation tools and leaves the string as it is;
    // lenshelpTopics does the translating. A new topic needs just a row here, under the number
    // that the show action carries.
    static const QMap<int, QPair<const char *, const char *>> ids{
        {1000, {QT_TRID_NOOP("lenshelp_creatures_title"), QT_TRID_NOOP("lenshelp_creatures_text")}},
        {1001, {QT_TRID_NOOP("lenshelp_player_title"), QT_TRID_NOOP("lenshelp_player_text")}},
        {1002, {QT_TRID_NOOP("lenshelp_container_title"), QT_TRID_NOOP("lenshelp_container_text")}},
        {1100, {QT_TRID_NOOP("lenshelp_ladder_title"), QT_TRID_NOOP("lenshelp_ladder_text")}},
        {1101, {QT_TRID_NOOP("lenshelp_sewergrate_title"), QT_TRID_NOOP("lenshelp_sewergrate_text")}},
        {1102, {QT_TRID_NOOP("lenshelp_dungeonfloor_title"), QT_TRID_NOOP("lenshelp_dungeonfloor_text")}},
        {1103, {QT_TRID_NOOP("lenshelp_lever_title"), QT_TRID_NOOP("lenshelp_lever_text")}},
        {1104, {QT_TRID_NOOP("lenshelp_door_title"), QT_TRID_NOOP("lenshelp_door_text")}},
        {1105, {QT_TRID_NOOP("lenshelp_nameddoor_title"), QT_TRID_NOOP("lenshelp_nameddoor_text")}},
        {1106, {QT_TRID_NOOP("lenshelp_stairs_title"), QT_TRID_NOOP("lenshelp_stairs_text")}},
        {1107, {QT_TRID_NOOP("lenshelp_mailbox_title"), QT_TRID_NOOP("lenshelp_mailbox_text")}},
        {1108, {QT_TRID_NOOP("lenshelp_depotbox_title"), QT_TRID_NOOP("lenshelp_depotbox_text")}},
        {1109, {QT_TRID_NOOP("lenshelp_dustbin_title"), QT_TRID_NOOP("lenshelp_dustbin_text")}},
        {1110, {QT_TRID_NOOP("lenshelp_stonepile_title"), QT_TRID_NOOP("lenshelp_stonepile_text")}},
        {1111, {QT_TRID_NOOP("lenshelp_sign_title"), QT_TRID_NOOP("lenshelp_sign_text")}},
        {1112, {QT_TRID_NOOP("lenshelp_book_title"), QT_TRID_NOOP("lenshelp_book_text")}},
    };
    return ids;
}

const QMap<int, QPair<QString, QString>> &TLenshelpManager::lenshelpTopics()
{
    // Built on the first call and then kept, so translators must be installed before that; a later
    // change of language does not reach these texts. For an id without a translation, qtTrId
    // returns the id itself.
    static const QMap<int, QPair<QString, QString>> topics = [] {
        const auto &ids = lenshelpTopicIds();
        QMap<int, QPair<QString, QString>> translated;
        for (auto it = ids.cbegin(); it != ids.cend(); ++it) {
            translated.insert(it.key(), {qtTrId(it.value().first), qtTrId(it.value().second)});
        }
        return translated;
    }();
    return topics;
}

void TLenshelpManager::enableLenshelp()
{
    // A second call would otherwise connect the filter's signal twice and overwrite the only
    // stored connection.
    if (TLenshelpQuickItem::isLenshelpEnabled()) {
        return;
    }
    setCursorLenshelpActive(true);
    try {
        m_Controller.createView();
    } catch (const std::exception &error) {
        qCritical() << "Lens help cannot show its bubble:" << error.what();
        // Only the cursor has been changed so far, so resetting it is enough to leave the mode
        // fully off.
        setCursorLenshelpActive(false);
        return;
    }
    // Comes after the view exists, because hover items can ask for a bubble as soon as they are
    // enabled.
    TLenshelpQuickItem::setLenshelpEnabled(true);
    qApp->installEventFilter(m_pEventFilter);
    m_FilterConnection = connect(m_pEventFilter, &TNotMouseMoveEventFilter::notMouseMoveEventHappend, this,
                                 &TLenshelpManager::disableLenshelp);
}

void TLenshelpManager::disableLenshelp()
{
    // The destructor and the event filter can both get here, so a call with the mode off does
    // nothing.
    if (!TLenshelpQuickItem::isLenshelpEnabled()) {
        return;
    }
    setCursorLenshelpActive(false);
    m_Controller.hideLenshelp();
    m_Controller.releaseView();
    TLenshelpQuickItem::setLenshelpEnabled(false);
    qApp->removeEventFilter(m_pEventFilter);
    disconnect(m_FilterConnection);
}

void TLenshelpManager::handleGameAction(std::shared_ptr<velmo::input::IGameAction> pGameAction)
{
    if (!pGameAction) {
        return;
    }
    switch (pGameAction->getType()) {
    case input::GameActionTypeEnterLenshelpMode:
        enableLenshelp();
        break;
    case input::GameActionTypeShowLenshelp: {
        // The cast is unchecked and relies on this type value being reported by
        // TGameActionShowLenshelp objects alone.
        const auto &action = static_cast<const input::TGameActionShowLenshelp &>(*pGameAction);
        showTopic(static_cast<int>(action.getLenshelpId()), action.getHighlightRect());
        break;
    }
    case input::GameActionTypeLenshelpModeClick:
        // This takes away just the bubble; the mode itself ends in disableLenshelp.
        m_Controller.hideLenshelp();
        break;
    default:
        break;
    }
}

void TLenshelpManager::showTopic(int TopicId, const QRectF &TriggerRect)
{
    // Topic 0 means no help and leaves a bubble that is already showing untouched.
    if (TopicId == 0) {
        return;
    }
    const auto &topics = lenshelpTopics();
    const auto entry = topics.constFind(TopicId);
    // An appearance may name a topic this client has no text for: nothing to show.
    if (entry == topics.cend()) {
        return;
    }
    // A pointer resting on one object must not re-place the bubble every frame.
    if (m_Controller.getCaption() == entry->first && m_Controller.getContent() == entry->second &&
        m_Controller.getTriggerRect() == TriggerRect) {
        return;
    }
    m_Controller.showLenshelp(entry->first, entry->second, TriggerRect);
}

} // namespace velmo::qmlcomponents
