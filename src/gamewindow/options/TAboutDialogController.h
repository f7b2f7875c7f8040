#pragma once
#include <memory>
#include <QString>
#include "gamewindow/base/TDialogControllerBase.h"
#include "input/actions/IGameAction.h"
#include "velmoshared/HardwareIdentity.h"
namespace velmo::shared {
class TVelmoFileSystemHelper;
}
namespace velmo::gamewindow {
class TEditTextController;

/// The about box: the client's version and copyright, the product's web site and the licence
/// texts of the libraries the client is built with (shown in a read-only text dialog of its own).
class TAboutDialogController : public TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QString operatingSystemName READ getOperatingSystemName CONSTANT)
    Q_PROPERTY(QString velmoVersion READ getVelmoVersion CONSTANT)
    Q_PROPERTY(QString copyrightPeriod READ getCopyrightPeriod CONSTANT)
public:
    static constexpr int CopyrightFirstYear = 2024;
    static constexpr int CopyrightLastYear = 2026;

    TAboutDialogController(std::shared_ptr<shared::TVelmoFileSystemHelper> pFileSystemHelper, QQmlEngine *engine,
                           QQuickItem *parentItem, QObject *parent = nullptr);
    ~TAboutDialogController() override;

    void createDialogItem() override;

    QString getOperatingSystemName() const;
    QString getVelmoVersion() const;
    QString getCopyrightPeriod() const;
    /// The translated name of a system, empty for one the client does not know.
    static QString operatingSystemNameFor(shared::EOperatingSystemType Type);
    /// The licence texts' dialog; null until they were first shown.
    TEditTextController *getLicensesDialog() const { return m_pLicensesDialog.get(); }

    Q_INVOKABLE void requestClose();
    Q_INVOKABLE void requestOpenWebsite();
    Q_INVOKABLE void requestShowLicensesDialog();

public Q_SLOTS:
    void showDialog();

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<velmo::input::IGameAction> pGameAction);

private:
    std::shared_ptr<shared::TVelmoFileSystemHelper> m_pFileSystemHelper;
    std::unique_ptr<TEditTextController> m_pLicensesDialog;
};

} // namespace velmo::gamewindow
