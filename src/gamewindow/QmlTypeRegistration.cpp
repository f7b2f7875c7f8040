#include "gamewindow/QmlTypeRegistration.h"
#include <QQmlEngine>
#include "appearances/TAppearanceInstanceSpriteInfoWrapper.h"
#include "gamewindow/base/TQmlSidebarColumnRule.h"
#include "gamewindow/sidebar/TPlayerInventoryAndStatusController.h"
#include "gamewindow/prey/TPreyRenderInfo.h"
#include "gamewindow/sidebar/TSkillsWidgetEntryData.h"
#include "minimap/items/TMinimapQuickItem.h"
#include "qmlcomponents/QmlTypeRegistration.h"
#include "qmlcomponents/TAppearanceInstanceSpriteViewerQuickItem.h"
#include "qmlcomponents/TDynamicallyLoadedImageQuickItem.h"
#include "qmlcomponents/TLenshelpQuickItem.h"
#include "qmlcomponents/TLightmapPaintedItem.h"
#include "qmlcomponents/TQmlDisplayTexts.h"
#include "qmlcomponents/TScreenPlaceWatch.h"
#include "qmlcomponents/TTargetSelectionQuickItem.h"
#include "qmlcomponents/TTextureRegionQuickItem.h"
#include "qmlcomponents/TTooltipQuickItem.h"
#include "qmlcomponents/TTutorialMarkerQuickItem.h"
#include "qmlcomponents/TWheelPassThrough.h"
#include "qmlcomponents/TWorldMapQuickItem.h"
#include "store/storedisplay/TQmlStoreOffer.h"
#include "store/storedisplay/TQmlTransactionHistoryEntry.h"
#include "worldmap/items/TNumericalEffectOverlayQuickItem.h"
#include "worldmap/items/TSpeechBubbleOvelayQuickItem.h"
namespace velmo::gamewindow {

void registerQmlTypes()
{
    // Object pictures travel from the controllers to the sprite viewers inside QVariants.
    qRegisterMetaType<std::shared_ptr<appearances::TAppearanceInstanceSpriteInfoWrapper>>(
        "std::shared_ptr<velmo::appearances::TAppearanceInstanceSpriteInfoWrapper>");
    using qmlcomponents::QmlModuleUri;
    // In the module's fixed order: every type the views name, whichever module holds it.
    qmlRegisterType<TPlayerInventoryAndStatusController>(QmlModuleUri, 1, 0, "TPlayerInventoryAndStatus");
    // Views name PreyRenderInfo only for its unlock options; a slot's render info is made by its
    // controller, never by a view, so creating one in QML is an error and not a crash.
    qmlRegisterUncreatableType<TPreyRenderInfo>(
        QmlModuleUri, 1, 0, "PreyRenderInfo", QStringLiteral("PreyRenderInfo is made by the prey controllers"));
    // Enumeration carrier: the skills widget reads its row kinds and value colours.
    qmlRegisterType<TSkillsWidgetEntryData>(QmlModuleUri, 1, 0, "SkillsWidgetEntryData");
    qmlRegisterType<minimap::TMinimapQuickItem>(QmlModuleUri, 1, 0, "Minimap");
    // The sidebar column lays out its widgets by this one rule.
    qmlRegisterSingletonType<TQmlSidebarColumnRule>(QmlModuleUri, 1, 0, "SidebarColumnRule",
                                                    [](QQmlEngine *, QJSEngine *) -> QObject * {
                                                        return new TQmlSidebarColumnRule();
                                                    });
    // The views read the shared texts they hand to Qt or compare with a controller's from here.
    qmlRegisterSingletonType<qmlcomponents::TQmlDisplayTexts>(
        QmlModuleUri, 1, 0, "DisplayTexts",
        [](QQmlEngine *, QJSEngine *) -> QObject * { return new qmlcomponents::TQmlDisplayTexts(); });
    qmlRegisterType<qmlcomponents::TAppearanceInstanceSpriteViewerQuickItem>(QmlModuleUri, 1, 0, "AppearanceInstanceSpriteViewer");
    qmlRegisterType<qmlcomponents::TDynamicallyLoadedImageQuickItem>(QmlModuleUri, 1, 0, "DynamicallyLoadedImage");
    qmlRegisterType<qmlcomponents::TLenshelpQuickItem>(QmlModuleUri, 1, 0, "Lenshelp");
    qmlRegisterType<qmlcomponents::TTargetSelectionQuickItem>(QmlModuleUri, 1, 0, "VelmoTargetSelection");
    qmlRegisterType<qmlcomponents::TTextureRegionQuickItem>(QmlModuleUri, 1, 0, "TextureRegion");
    qmlRegisterType<qmlcomponents::TTooltipQuickItem>(QmlModuleUri, 1, 0, "Tooltip");
    qmlRegisterType<qmlcomponents::TTutorialMarkerQuickItem>(QmlModuleUri, 1, 0, "VelmoTutorialMarker");
    qmlRegisterType<qmlcomponents::TWheelPassThrough>(QmlModuleUri, 1, 0, "WheelPassThrough");
    qmlRegisterType<qmlcomponents::TScreenPlaceWatch>(QmlModuleUri, 1, 0, "ScreenPlaceWatch");
    // Enumeration carriers: the store views read TOffer.STATE_NONE and THistoryEntry's types.
    qmlRegisterType<store::TQmlStoreOffer>(QmlModuleUri, 1, 0, "TOffer");
    qmlRegisterType<store::TQmlTransactionHistoryEntry>(QmlModuleUri, 1, 0, "THistoryEntry");
    qmlRegisterType<worldmap::TLightmapPaintedItem>(QmlModuleUri, 1, 0, "LightMap");
    qmlRegisterType<worldmap::TNumericalEffectOverlayQuickItem>(QmlModuleUri, 1, 0, "NumericalEffectOverlay");
    // The QML name is spelt so, and every view that names it spells it the same.
    qmlRegisterType<worldmap::TSpeechBubbleOvelayQuickItem>(QmlModuleUri, 1, 0, "SpeechBubbleOvelay");
    qmlRegisterType<worldmap::TWorldMapQuickItem>(QmlModuleUri, 1, 0, "WorldMap");
}

} // namespace velmo::gamewindow
