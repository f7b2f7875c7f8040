#include <gtest/gtest.h>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

namespace {

TEST(QmlTypeRegistrationTest, onlyTheModulesTypesShouldLoad)
{
    const struct
    {
        const char *m_Type;
        bool m_Loads;
    } cases[] = {
        {"AppearanceInstanceSpriteViewer", true},
        {"DynamicallyLoadedImage", true},
        {"Lenshelp", true},
        {"VelmoTargetSelection", true},
        {"Tooltip", true},
        {"VelmoTutorialMarker", true},
        {"LightMap", true},
        {"NumericalEffectOverlay", true},
        {"SpeechBubbleOvelay", true},
        {"SpeechBubbleOverlay", false},
        {"WorldMap", true},
        {"TextureAtlasViewer", false},
    };
    QQmlEngine engine;
    for (const auto &c : cases) {
        QQmlComponent component(&engine);
        component.setData(QByteArray("import QtQuick 2.5\nimport com.dunmark.qmlcomponents 1.0\nItem { ") + c.m_Type +
                              " {} }",
                          QUrl());
        std::unique_ptr<QObject> created(component.create());
        EXPECT_EQ(created != nullptr, c.m_Loads) << c.m_Type << ": " << component.errorString().toStdString();
    }
}

} // namespace
