/*
 * Compiles the map's highlight shaders from the application resources in an offscreen OpenGL
 * context and links them, then looks up the attributes and uniforms by name. Without a usable
 * context the test is skipped, not failed.
 */
#include <gtest/gtest.h>
#include <QFile>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLShaderProgram>

namespace {

// The map's highlight shaders come from the graphics pack: they must compile and link with the
// names the map's shader binds.
TEST(GraphicsPackShadersTest, highlightShadersShouldLinkWithTheNamesTheMapUses)
{
    QOpenGLContext context;
    QOffscreenSurface surface;
    surface.create();
    if (!context.create() || !context.makeCurrent(&surface)) {
        GTEST_SKIP() << "no OpenGL here";
    }
    QOpenGLShaderProgram program;
    ASSERT_TRUE(
        program.addShaderFromSourceFile(QOpenGLShader::Vertex, QStringLiteral(":/shaders/worldmap-highlight.vsh")))
        << program.log().toStdString();
    ASSERT_TRUE(
        program.addShaderFromSourceFile(QOpenGLShader::Fragment, QStringLiteral(":/shaders/worldmap-highlight.fsh")))
        << program.log().toStdString();
    // Attribute bindings take effect only at link time, so both must precede link().
    program.bindAttributeLocation("aVertex", 0);
    program.bindAttributeLocation("aTexCoord", 1);
    ASSERT_TRUE(program.link()) << program.log().toStdString();
    EXPECT_EQ(program.attributeLocation("aVertex"), 0);
    EXPECT_EQ(program.attributeLocation("aTexCoord"), 1);
    // A location of -1 means the linked program has no active uniform of that name, which includes
    // one declared but unused.
    for (const char *uniform : {"qt_Matrix", "qt_Opacity", "highlightColor"}) {
        EXPECT_GE(program.uniformLocation(uniform), 0) << uniform;
    }
    context.doneCurrent();
}

} // namespace
