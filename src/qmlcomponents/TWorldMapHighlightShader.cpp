/*
 * Supplies the OpenGL shader and material that tint a texture with a highlight colour: the factory
 * fills the material's state, and updateState passes that state to the shader program when the
 * material is drawn.
 */
#include "TWorldMapHighlightShader.h"
#include <QOpenGLShaderProgram>
#include <QSGTexture>

QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
namespace velmo::worldmap {

TWorldMapHighlightShader::TWorldMapHighlightShader()
{
    setShaderSourceFile(QOpenGLShader::Vertex, QStringLiteral(":/shaders/worldmap-highlight.vsh"));
    setShaderSourceFile(QOpenGLShader::Fragment, QStringLiteral(":/shaders/worldmap-highlight.fsh"));
}

QList<QByteArray> TWorldMapHighlightShader::attributes() const
{
    // The order sets the attribute locations, so the position has to come first and the texture
    // coordinate second, as in a textured node's vertices.
    return {QByteArrayLiteral("aVertex"), QByteArrayLiteral("aTexCoord")};
}

void TWorldMapHighlightShader::updateState(const TWorldMapHighlightShaderState *pNewState,
                                           const TWorldMapHighlightShaderState *pOldState)
{
    // The colour pulses every frame, the texture differs per sprite; only the colour is cached.
    if (!pOldState || pOldState->m_Colour != pNewState->m_Colour)
        program()->setUniformValue("highlightColor", pNewState->m_Colour);
    if (pNewState->m_pTexture)
        pNewState->m_pTexture->bind();
}

TWorldMapHighlightMaterial *createWorldMapHighlightMaterial(const QColor &Colour, QSGTexture *pTexture)
{
    auto *pMaterial = TWorldMapHighlightShader::createMaterial();
    // Blending must be on for the colour's pulsing alpha to let the map below show through.
    pMaterial->setFlag(QSGMaterial::Blending);
    pMaterial->state()->m_Colour = Colour;
    pMaterial->state()->m_pTexture = pTexture;
    return pMaterial;
}

} // namespace velmo::worldmap
QT_WARNING_POP
