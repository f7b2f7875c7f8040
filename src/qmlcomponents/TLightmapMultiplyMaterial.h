#pragma once
#include <memory>
#include <QSGMaterial>
class QSGTexture;
namespace velmo::worldmap {

/// Multiplies its texture over what is already drawn below it (glBlendFunc(GL_DST_COLOR,
/// GL_ZERO)): white leaves the picture as it is, darker texels darken it. The light map lies
/// over the world map with it, in the same pass as the map's sprites. OpenGL only.
class TLightmapMultiplyMaterial : public QSGMaterial
{
public:
    TLightmapMultiplyMaterial();
    ~TLightmapMultiplyMaterial() override;

    QSGMaterialType *type() const override;
    QSGMaterialShader *createShader() const override;
    int compare(const QSGMaterial *pOther) const override;

    /// Takes the texture over, sampled linearly with clamped edges; the previous one is deleted.
    void setTexture(std::unique_ptr<QSGTexture> pTexture);
    QSGTexture *texture() const { return m_pTexture.get(); }

private:
    std::unique_ptr<QSGTexture> m_pTexture;
};

} // namespace velmo::worldmap
