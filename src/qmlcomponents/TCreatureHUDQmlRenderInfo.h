#pragma once
#include <QColor>
#include <QObject>
#include <QStringList>
#include "renderer/TCreatureHUDRenderInfo.h"
namespace velmo::worldmap {

/// What one creature HUD item reads, from the frame's render record. Every setRenderInfo
/// signals only the values that changed.
class TCreatureHUDQmlRenderInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name NOTIFY nameChanged)
    /// Fractions 0 to 1.
    Q_PROPERTY(double healthPercent READ healthPercent NOTIFY healthPercentChanged)
    Q_PROPERTY(double manaPercent READ manaPercent NOTIFY manaPercentChanged)
    /// The final colour of name and health: health band or grey under a roof, darkened by light.
    Q_PROPERTY(QColor healthColor READ healthColor NOTIFY healthColorChanged)
    Q_PROPERTY(bool showCreatureName READ showCreatureName NOTIFY showCreatureNameChanged)
    Q_PROPERTY(bool showHealthBar READ showHealthBar NOTIFY showHealthBarChanged)
    Q_PROPERTY(bool showManaBar READ showManaBar NOTIFY showManaBarChanged)
    Q_PROPERTY(bool showAsArc READ showAsArc NOTIFY showAsArcChanged)
    /// The camera zoom.
    Q_PROPERTY(float scaleFactor READ scaleFactor NOTIFY scaleFactorChanged)
    /// Image URLs: the speech icon alone, or party, skull and summon.
    Q_PROPERTY(QStringList horizontalCreatureIcons READ horizontalCreatureIcons NOTIFY horizontalCreatureIconsChanged)
    /// Image URLs: guild, then riskiness.
    Q_PROPERTY(QStringList verticalCreatureIcons READ verticalCreatureIcons NOTIFY verticalCreatureIconsChanged)

public:
    explicit TCreatureHUDQmlRenderInfo(QObject *pParent = nullptr);
    ~TCreatureHUDQmlRenderInfo() override;

    void setRenderInfo(const TCreatureHUDRenderInfo &Info);
    const TCreatureHUDRenderInfo &getRenderInfo() const { return m_Info; }

    QString name() const { return m_Info.m_Name; }
    double healthPercent() const;
    double manaPercent() const;
    QColor healthColor() const;
    bool showCreatureName() const { return m_Info.m_ShowCreatureName; }
    bool showHealthBar() const { return m_Info.m_ShowHealthBar; }
    bool showManaBar() const { return m_Info.m_ShowManaBar; }
    bool showAsArc() const { return m_Info.m_ShowAsArc; }
    float scaleFactor() const { return m_Info.m_ScaleFactor; }
    QStringList horizontalCreatureIcons() const;
    QStringList verticalCreatureIcons() const;

Q_SIGNALS:
    void nameChanged();
    void healthPercentChanged();
    void manaPercentChanged();
    void healthColorChanged();
    void showCreatureNameChanged();
    void showHealthBarChanged();
    void showManaBarChanged();
    void horizontalCreatureIconsChanged();
    void verticalCreatureIconsChanged();
    void showAsArcChanged();
    void scaleFactorChanged();

private:
    TCreatureHUDRenderInfo m_Info;
};

} // namespace velmo::worldmap
