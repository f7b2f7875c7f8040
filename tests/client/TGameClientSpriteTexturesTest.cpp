/*
 * Checks that QML running in the client's engine reaches the provider of sprite textures, and that
 * the provider delivers a texture of the right size for a generated sprite. The assets must be
 * complete first, because the sprite's sheet and its rectangle are looked up in the content
 * catalogue. A window that keeps drawing then asks in each frame until the sheet has been decoded
 * in the background.
 */
#include <memory>
#include <gtest/gtest.h>
#include "TClientInWindowTest.h"
#include <QQmlComponent>
#include <QQmlContext>
#include <QSGTexture>
#include "appearances/TSpritesheetAppearanceInstanceSpriteInfo.h"
#include "assets/TContentCatalog.h"
#include "renderer/TAppearanceInstanceSpriteInfoTextureProvider.h"
#include "sprites/TSpritesheetsMetadataManager.h"
#include "support/LoopbackConfig.h"
#include "support/TEventLoop.h"

using namespace velmo;
using renderer::TAppearanceInstanceSpriteInfoTextureProvider;

namespace {

// As the application sets it from its configuration: the scene graph on the GUI thread.
const bool s_BasicRenderLoop = [] {
    // Set while the program's globals are initialised, because Qt reads the variable when it sets
    // up its first render loop; a later change would have no effect.
    qputenv("QSG_RENDER_LOOP", "basic");
    return true;
}();

class TGameClientSpriteTexturesTest : public clienttest::TClientInWindowTest {};

TEST_F(TGameClientSpriteTexturesTest, qmlShouldFindTheClientsTextureProviderAndGetTexturesOfGeneratedSprites)
{
    startClient(testsupport::loopbackConfigIni());
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return m_pClient->getAssetManager()->getState() == assets::TAssetManager::COMPLETE; }, 15000));

    QQmlComponent component(&m_Engine);
    // The type name stands as a value, which QML accepts only for a singleton. The object read
    // back must therefore be the one that C++ finds through the root context.
    component.setData("import QtQuick 2.5\nQtObject { property QtObject provider: AppearanceInstanceSpriteInfoTextureProvider }",
                      QUrl());
    const std::unique_ptr<QObject> pReader(component.create());
    ASSERT_NE(pReader, nullptr) << component.errorString().toStdString();
    auto *pProvider =
        qobject_cast<TAppearanceInstanceSpriteInfoTextureProvider *>(pReader->property("provider").value<QObject *>());
    ASSERT_NE(pProvider, nullptr);
    EXPECT_EQ(TAppearanceInstanceSpriteInfoTextureProvider::fromQmlContext(m_Engine.rootContext()), pProvider);

    const auto pSheets = m_pClient->getAssetManager()->contentCatalog()->spritesheetsMetadataManager();
    const sprites::TSpritesheetMetadata sheet = pSheets->getSpritesheetMetadataForSpriteId(0);
    ASSERT_FALSE(sheet.m_File.isEmpty());
    const quint32 spriteId = sheet.m_FirstSpriteId;
    const QRect rect = sprites::spriteRectInSpritesheet(sheet, spriteId);
    const auto pInfo = std::make_shared<appearances::TSpritesheetAppearanceInstanceSpriteInfo>(
        std::make_shared<sprites::TSpriteFromSpritesheetInfo>(spriteId, sheet.m_File, rect), QRect(QPoint(), rect.size()));

    // Asked for every frame, as a scene-graph item asks, until the sheet is decoded.
    std::shared_ptr<QSGTexture> pTexture;
    QObject::connect(&m_Window, &QQuickWindow::beforeRendering, &m_Window,
                     [&] {
                         if (!pTexture)
                             pTexture = pProvider->textureForSpriteInfo(pInfo);
                     },
                     Qt::DirectConnection);
    m_Window.show();
    EXPECT_TRUE(testsupport::waitUntil(
        [&] {
            // Requests the next frame on every poll. A window whose content does not change stops
            // drawing, and the provider would not be asked again.
            m_Window.update();
            return pTexture != nullptr;
        },
        15000));
    ASSERT_NE(pTexture, nullptr);
    // The size of the single sprite, not that of the whole sheet.
    EXPECT_EQ(pTexture->textureSize(), rect.size());
}

} // namespace
