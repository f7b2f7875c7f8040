#pragma once
#include <QColor>
#include <QtQuick/qsgsimplematerial.h>
class QSGTexture;
namespace velmo::worldmap {

/// What the highlight material draws with: the pulsing colour and the sprite's texture.
struct TWorldMapHighlightShaderState
{
    QColor m_Colour;
    QSGTexture *m_pTexture = nullptr; ///< Not owned: the item's node cache keeps it alive.
};

QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
/// Draws a sprite tinted by "highlightColor"; its two shader files come from the graphics pack.
class TWorldMapHighlightShader : public QSGSimpleMaterialShader<TWorldMapHighlightShaderState>
{
    QSG_DECLARE_SIMPLE_SHADER(TWorldMapHighlightShader, TWorldMapHighlightShaderState)

public:
    TWorldMapHighlightShader();

    QList<QByteArray> attributes() const override;
    void updateState(const TWorldMapHighlightShaderState *pNewState,
                     const TWorldMapHighlightShaderState *pOldState) override;
};

using TWorldMapHighlightMaterial = QSGSimpleMaterial<TWorldMapHighlightShaderState>;
QT_WARNING_POP

/// A new blending highlight material for the texture.
TWorldMapHighlightMaterial *createWorldMapHighlightMaterial(const QColor &Colour, QSGTexture *pTexture);

} // namespace velmo::worldmap
