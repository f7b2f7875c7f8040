#pragma once
#include <memory>
#include <QObject>
#include <QString>
#include <QVariant>
#include "appearances/IAppearanceInstanceSpriteInfo.h"
#include "appearances/TAppearanceInstanceSpriteInfoWrapper.h"
namespace velmo::gamewindow {

/// What the outfit dialog shows and edits: the names of the outfit and mount on show, which
/// addons are worn and offered, the four colour indices and the two preview pictures. The view
/// writes the addons and colours; the controller answers every write.
class TOutfitDialogDataQmlWrapper : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString outfitName READ getOutfitName NOTIFY outfitNameChanged)
    Q_PROPERTY(QString mountOutfitName READ getMountOutfitName NOTIFY mountOutfitNameChanged)
    Q_PROPERTY(bool addon1Checked READ isAddon1Checked WRITE setAddon1Checked NOTIFY addonsCheckedChanged)
    Q_PROPERTY(bool addon2Checked READ isAddon2Checked WRITE setAddon2Checked NOTIFY addonsCheckedChanged)
    Q_PROPERTY(bool addon3Checked READ isAddon3Checked WRITE setAddon3Checked NOTIFY addonsCheckedChanged)
    /// Whether the outfit on show offers the addon.
    Q_PROPERTY(bool addon1Enabled READ isAddon1Enabled NOTIFY addonsEnabledChanged)
    Q_PROPERTY(bool addon2Enabled READ isAddon2Enabled NOTIFY addonsEnabledChanged)
    Q_PROPERTY(bool addon3Enabled READ isAddon3Enabled NOTIFY addonsEnabledChanged)
    // Indices of the outfit palette; every write is announced, also of the same index.
    Q_PROPERTY(int headColorIndex READ getHeadColorIndex WRITE setHeadColorIndex NOTIFY headColorIndexChanged)
    Q_PROPERTY(int torsoColorIndex READ getTorsoColorIndex WRITE setTorsoColorIndex NOTIFY torsoColorIndexChanged)
    Q_PROPERTY(int legsColorIndex READ getLegsColorIndex WRITE setLegsColorIndex NOTIFY legsColorIndexChanged)
    Q_PROPERTY(int detailColorIndex READ getDetailColorIndex WRITE setDetailColorIndex NOTIFY detailColorIndexChanged)
    Q_PROPERTY(QVariant outfitSpriteInfoWrapper READ getOutfitSpriteInfoWrapper NOTIFY outfitSpriteInfoWrapperChanged)
    /// Empty while no mount is chosen.
    Q_PROPERTY(QVariant mountOutfitSpriteInfoWrapper READ getMountOutfitSpriteInfoWrapper NOTIFY
                   mountOutfitSpriteInfoWrapperChanged)
public:
    using TSpriteInfo = std::shared_ptr<const appearances::IAppearanceInstanceSpriteInfo>;
    /// The palette's size: indices 0 to 132.
    static constexpr int ColorCount = 133;

    explicit TOutfitDialogDataQmlWrapper(QObject *parent = nullptr);
    ~TOutfitDialogDataQmlWrapper() override;

    QString getOutfitName() const { return m_OutfitName; }
    QString getMountOutfitName() const { return m_MountOutfitName; }
    quint8 getCheckedAddons() const { return m_CheckedAddons; }
    quint8 getEnabledAddons() const { return m_EnabledAddons; }
    bool isAddon1Checked() const { return m_CheckedAddons & 1; }
    bool isAddon2Checked() const { return m_CheckedAddons & 2; }
    bool isAddon3Checked() const { return m_CheckedAddons & 4; }
    bool isAddon1Enabled() const { return m_EnabledAddons & 1; }
    bool isAddon2Enabled() const { return m_EnabledAddons & 2; }
    bool isAddon3Enabled() const { return m_EnabledAddons & 4; }
    int getHeadColorIndex() const { return m_Head; }
    int getTorsoColorIndex() const { return m_Torso; }
    int getLegsColorIndex() const { return m_Legs; }
    int getDetailColorIndex() const { return m_Detail; }
    QVariant getOutfitSpriteInfoWrapper() const { return QVariant::fromValue(m_pOutfitSprite); }
    QVariant getMountOutfitSpriteInfoWrapper() const { return QVariant::fromValue(m_pMountSprite); }
    TSpriteInfo getOutfitSpriteInfo() const;
    TSpriteInfo getMountOutfitSpriteInfo() const;

    void setOutfitName(const QString &Name);
    void setMountOutfitName(const QString &Name);
    void setCheckedAddons(quint8 Mask);
    void setEnabledAddons(quint8 Mask);
    void setAddon1Checked(bool Checked) { setCheckedAddon(1, Checked); }
    void setAddon2Checked(bool Checked) { setCheckedAddon(2, Checked); }
    void setAddon3Checked(bool Checked) { setCheckedAddon(4, Checked); }
    // An index that is no byte is refused (logged).
    void setHeadColorIndex(int Index);
    void setTorsoColorIndex(int Index);
    void setLegsColorIndex(int Index);
    void setDetailColorIndex(int Index);
    /// Announced only when the picture is another than the one shown; null shows none.
    void setOutfitSpriteInfo(TSpriteInfo pSpriteInfo);
    void setMountOutfitSpriteInfo(TSpriteInfo pSpriteInfo);

Q_SIGNALS:
    void outfitNameChanged();
    void mountOutfitNameChanged();
    void addonsCheckedChanged();
    void addonsEnabledChanged();
    void headColorIndexChanged();
    void torsoColorIndexChanged();
    void legsColorIndexChanged();
    void detailColorIndexChanged();
    void outfitSpriteInfoWrapperChanged();
    void mountOutfitSpriteInfoWrapperChanged();

private:
    void setCheckedAddon(quint8 Bit, bool Checked);
    static bool replaceSprite(std::shared_ptr<appearances::TAppearanceInstanceSpriteInfoWrapper> &pShown, TSpriteInfo pSpriteInfo);

    QString m_OutfitName;
    QString m_MountOutfitName;
    quint8 m_CheckedAddons = 0;
    quint8 m_EnabledAddons = 0;
    quint8 m_Head = 0;
    quint8 m_Torso = 0;
    quint8 m_Legs = 0;
    quint8 m_Detail = 0;
    std::shared_ptr<appearances::TAppearanceInstanceSpriteInfoWrapper> m_pOutfitSprite;
    std::shared_ptr<appearances::TAppearanceInstanceSpriteInfoWrapper> m_pMountSprite;
};

} // namespace velmo::gamewindow
