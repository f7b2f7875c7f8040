#include "gamewindow/QmlTypeRegistration.h"
#include <QQmlEngine>
#include "gamewindow/prey/TPreyRenderInfo.h"
#include "gamewindow/sidebar/TPlayerInventoryAndStatusController.h"
#include "gamewindow/sidebar/TSkillsWidgetEntryData.h"
#include "minimap/items/TMinimapQuickItem.h"
#include "qmlcomponents/QmlTypeRegistration.h"
#include "store/storedisplay/TQmlStoreOffer.h"
#include "store/storedisplay/TQmlTransactionHistoryEntry.h"
#include "worldmap/items/TNumericalEffectOverlayQuickItem.h"
#include "worldmap/items/TSpeechBubbleOvelayQuickItem.h"
namespace velmo::gamewindow {

void registerQmlTypes()
{
    qmlcomponents::registerQmlTypes();
    using qmlcomponents::QmlModuleUri;
    qmlRegisterType<TPlayerInventoryAndStatusController>(QmlModuleUri, 1, 0, "TPlayerInventoryAndStatus");
    // Views name PreyRenderInfo only for its unlock options; a slot's render info is made by its
    // controller, never by a view, so creating one in QML is an error and not a crash.
    qmlRegisterUncreatableType<TPreyRenderInfo>(
        QmlModuleUri, 1, 0, "PreyRenderInfo", QStringLiteral("PreyRenderInfo is made by the prey controllers"));
    // Enumeration carrier: the skills widget reads its row kinds and value colours.
    qmlRegisterType<TSkillsWidgetEntryData>(QmlModuleUri, 1, 0, "SkillsWidgetEntryData");
    qmlRegisterType<minimap::TMinimapQuickItem>(QmlModuleUri, 1, 0, "Minimap");
    // Enumeration carriers: the store views read TOffer.STATE_NONE and THistoryEntry's types.
    qmlRegisterType<store::TQmlStoreOffer>(QmlModuleUri, 1, 0, "TOffer");
    qmlRegisterType<store::TQmlTransactionHistoryEntry>(QmlModuleUri, 1, 0, "THistoryEntry");
    qmlRegisterType<worldmap::TNumericalEffectOverlayQuickItem>(QmlModuleUri, 1, 0, "NumericalEffectOverlay");
    // The QML name is spelt so, and every view that names it spells it the same.
    qmlRegisterType<worldmap::TSpeechBubbleOvelayQuickItem>(QmlModuleUri, 1, 0, "SpeechBubbleOvelay");
}

} // namespace velmo::gamewindow
