/*
 * Checks which types the com.dunmark.qmlcomponents 1.0 module offers to QML, under which names and
 * in which order. The tests compile small pieces of QML text, each with an engine of its own, or
 * ask Qt for a type's id, and compare the outcome with a fixed list. None of them registers a type
 * itself, so registration has to be complete before they run.
 */
#include <gtest/gtest.h>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

namespace {

TEST(QmlTypeRegistrationTest, onlyTheModulesTypesShouldLoad)
{
    // SpeechBubbleOvelay is the name QML text has to use; the SpeechBubbleOverlay row fails as
    // soon as that second spelling is registered too.
    const struct
    {
        const char *m_Type;
        bool m_Loads;
    } cases[] = {
        // Made only by the prey controllers: a view that makes one fails to load.
        {"PreyRenderInfo", false},
        {"SkillsWidgetEntryData", true},
        {"Minimap", true},
        {"AppearanceInstanceSpriteViewer", true},
        {"DynamicallyLoadedImage", true},
        {"Lenshelp", true},
        {"VelmoTargetSelection", true},
        {"TextureRegion", true},
        {"Tooltip", true},
        {"VelmoTutorialMarker", true},
        {"WheelPassThrough", true},
        {"ScreenPlaceWatch", true},
        {"TOffer", true},
        {"THistoryEntry", true},
        {"LightMap", true},
        {"NumericalEffectOverlay", true},
        {"SpeechBubbleOvelay", true},
        {"SpeechBubbleOverlay", false},
        {"WorldMap", true},
        {"TextureAtlasViewer", false},
    };
    QQmlEngine engine;
    for (const auto &c : cases) {
        // A new component for each row keeps errorString() to that row's text.
        QQmlComponent component(&engine);
        // The type is nested in an Item because Item's default property takes visual and
        // non-visual objects alike, so one template serves every row.
        component.setData(QByteArray("import QtQuick 2.5\nimport com.dunmark.qmlcomponents 1.0\nItem { ") + c.m_Type +
                              " {} }",
                          QUrl());
        // Null when the text did not compile. Declared after the component and the engine, the
        // object is destroyed before them.
        std::unique_ptr<QObject> created(component.create());
        EXPECT_EQ(created != nullptr, c.m_Loads) << c.m_Type << ": " << component.errorString().toStdString();
    }
}

// Relies on Qt giving later registrations higher type ids, so ids that grow along the list mean
// the registrations ran in this order.
TEST(QmlTypeRegistrationTest, typesShouldBeRegisteredOnceInTheModulesOrder)
{
    const char *const order[] = {"TPlayerInventoryAndStatus",
                                 "PreyRenderInfo",
                                 "SkillsWidgetEntryData",
                                 "Minimap",
                                 "AppearanceInstanceSpriteViewer",
                                 "DynamicallyLoadedImage",
                                 "Lenshelp",
                                 "VelmoTargetSelection",
                                 "TextureRegion",
                                 "Tooltip",
                                 "VelmoTutorialMarker",
                                 "WheelPassThrough",
                                 "ScreenPlaceWatch",
                                 "TOffer",
                                 "THistoryEntry",
                                 "LightMap",
                                 "NumericalEffectOverlay",
                                 "SpeechBubbleOvelay",
                                 "WorldMap"};
    // qmlTypeId() returns -1 for an unknown name. Starting at -1 with a strict comparison makes
    // the first entry fail too when it is not registered.
    int previousId = -1;
    for (const char *type : order) {
        const int id = qmlTypeId("com.dunmark.qmlcomponents", 1, 0, type);
        EXPECT_GT(id, previousId) << type;
        previousId = id;
    }
}

// The expected list is two runs of values: NONE to XP_BOOST_BUTTON are 0 to 4, then DEFAULT starts
// again at 0 and MODIFIER_ZERO ends at 3.
TEST(QmlTypeRegistrationTest, viewsShouldReadTheSkillsRowEnumerations)
{
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQuick 2.5\nimport com.dunmark.qmlcomponents 1.0\n"
                      "QtObject { property var values: [SkillsWidgetEntryData.NONE, SkillsWidgetEntryData.BIGGER_SPACE,\n"
                      "  SkillsWidgetEntryData.SEPARATOR, SkillsWidgetEntryData.CAPTION,\n"
                      "  SkillsWidgetEntryData.XP_BOOST_BUTTON, SkillsWidgetEntryData.DEFAULT,\n"
                      "  SkillsWidgetEntryData.MODIFIER_POSITIVE, SkillsWidgetEntryData.MODIFIER_NEGATIVE,\n"
                      "  SkillsWidgetEntryData.MODIFIER_ZERO] }",
                      QUrl());
    std::unique_ptr<QObject> created(component.create());
    ASSERT_NE(created, nullptr) << component.errorString().toStdString();
    EXPECT_EQ(created->property("values").toList(), (QVariantList{0, 1, 2, 3, 4, 0, 1, 2, 3}));
}

// Values are compared by position: four TOffer states from 0 to 3, then three THistoryEntry types
// from 0 to 2. An enumerator inserted before an existing one shifts the numbers and fails here.
TEST(QmlTypeRegistrationTest, viewsShouldReadTheStoreEnumerations)
{
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQuick 2.5\nimport com.dunmark.qmlcomponents 1.0\n"
                      "QtObject { property var values: [TOffer.STATE_NONE, TOffer.STATE_NEW, TOffer.STATE_SALE,\n"
                      "  TOffer.STATE_TIMED, THistoryEntry.TRANSACTION_TYPE_POSITIVE,\n"
                      "  THistoryEntry.TRANSACTION_TYPE_NEGATIVE, THistoryEntry.TRANSACTION_TYPE_GIFT_OR_REFUND] }",
                      QUrl());
    std::unique_ptr<QObject> created(component.create());
    ASSERT_NE(created, nullptr) << component.errorString().toStdString();
    EXPECT_EQ(created->property("values").toList(), (QVariantList{0, 1, 2, 3, 0, 1, 2}));
}

// PreyRenderInfo cannot be made in QML, yet its enumerators have to be readable through the type
// name. Dropping the registration altogether would still satisfy the PreyRenderInfo row of the
// loading test, but not this one.
TEST(QmlTypeRegistrationTest, viewsShouldReadThePreyUnlockOptions)
{
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQuick 2.5\nimport com.dunmark.qmlcomponents 1.0\n"
                      "QtObject { property var values: [PreyRenderInfo.UNLOCK_OPTION_PREMIUM_OR_STORE,\n"
                      "  PreyRenderInfo.UNLOCK_OPTION_STORE, PreyRenderInfo.UNLOCK_OPTION_NONE] }",
                      QUrl());
    std::unique_ptr<QObject> created(component.create());
    ASSERT_NE(created, nullptr) << component.errorString().toStdString();
    EXPECT_EQ(created->property("values").toList(), (QVariantList{0, 1, 2}));
}

} // namespace
