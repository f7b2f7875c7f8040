#include "TLightmapMultiplyMaterial.h"
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QOpenGLShaderProgram>
#include <QSGTexture>

namespace velmo::worldmap {
namespace {

// GLSL that compiles on desktop GL and GLES alike: no version line, precision only on GLES.
const char *const s_LightmapVertexShader = R"(attribute highp vec4 aVertex;
attribute highp vec2 aTexCoord;
uniform highp mat4 qt_Matrix;
varying highp vec2 vTexCoord;
void main()
{
    vTexCoord = aTexCoord;
    gl_Position = qt_Matrix * aVertex;
}
)";
const char *const s_LightmapFragmentShader = R"(#ifdef GL_ES
precision mediump float;
#endif
uniform sampler2D lightmap;
uniform lowp float qt_Opacity;
varying highp vec2 vTexCoord;
void main()
{
    // The blend function multiplies this colour with the map below; a fading light map fades
    // towards white, which leaves the map unchanged.
    vec3 light = texture2D(lightmap, vTexCoord).rgb;
    gl_FragColor = vec4(mix(vec3(1.0), light, qt_Opacity), 1.0);
}
)";

class TLightmapMultiplyShader : public QSGMaterialShader
{
public:
    const char *vertexShader() const override { return s_LightmapVertexShader; }
    const char *fragmentShader() const override { return s_LightmapFragmentShader; }
    char const *const *attributeNames() const override
    {
        static const char *const s_Names[] = {"aVertex", "aTexCoord", nullptr};
        return s_Names;
    }
    // The scene graph draws every blended node with premultiplied alpha blending and knows no
    // other function; this shader's nodes switch to multiplying while it is the active one, as
    // Qt's own text shaders switch to theirs.
    void activate() override
    {
        QOpenGLContext::currentContext()->functions()->glBlendFunc(GL_DST_COLOR, GL_ZERO);
    }
    void deactivate() override
    {
        QOpenGLContext::currentContext()->functions()->glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
    void updateState(const RenderState &State, QSGMaterial *pNewMaterial, QSGMaterial *) override
    {
        if (State.isMatrixDirty())
            program()->setUniformValue(m_MatrixId, State.combinedMatrix());
        if (State.isOpacityDirty())
            program()->setUniformValue(m_OpacityId, State.opacity());
        if (QSGTexture *pTexture = static_cast<TLightmapMultiplyMaterial *>(pNewMaterial)->texture())
            pTexture->bind();
    }

protected:
    void initialize() override
    {
        m_MatrixId = program()->uniformLocation("qt_Matrix");
        m_OpacityId = program()->uniformLocation("qt_Opacity");
    }

private:
    int m_MatrixId = -1;
    int m_OpacityId = -1;
};

} // namespace

TLightmapMultiplyMaterial::TLightmapMultiplyMaterial()
{
    // Blended nodes are drawn after the opaque ones, in their order: over the map's sprites.
    setFlag(Blending);
}

TLightmapMultiplyMaterial::~TLightmapMultiplyMaterial() = default;

QSGMaterialType *TLightmapMultiplyMaterial::type() const
{
    static QSGMaterialType s_Type;
    return &s_Type;
}

QSGMaterialShader *TLightmapMultiplyMaterial::createShader() const
{
    return new TLightmapMultiplyShader;
}

int TLightmapMultiplyMaterial::compare(const QSGMaterial *pOther) const
{
    const QSGTexture *pOtherTexture = static_cast<const TLightmapMultiplyMaterial *>(pOther)->texture();
    const int own = m_pTexture ? m_pTexture->textureId() : 0;
    const int other = pOtherTexture ? pOtherTexture->textureId() : 0;
    return own - other;
}

void TLightmapMultiplyMaterial::setTexture(std::unique_ptr<QSGTexture> pTexture)
{
    m_pTexture = std::move(pTexture);
    if (m_pTexture) {
        m_pTexture->setFiltering(QSGTexture::Linear);
        m_pTexture->setHorizontalWrapMode(QSGTexture::ClampToEdge);
        m_pTexture->setVerticalWrapMode(QSGTexture::ClampToEdge);
    }
}

} // namespace velmo::worldmap
