#include "TAboutDialogController.h"
#include "gamewindow/base/DialogSlotGuard.h"
#include "gamewindow/dialogs/TEditTextController.h"
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionSimple.h"
#include "velmoshared/TVelmoFileSystemHelper.h"
#include "velmoshared/VersionConstants.h"

namespace velmo::gamewindow {

TAboutDialogController::TAboutDialogController(std::shared_ptr<shared::TVelmoFileSystemHelper> pFileSystemHelper,
                                               QQmlEngine *engine, QQuickItem *parentItem, QObject *parent)
    : TDialogControllerBase(engine, parentItem, parent), m_pFileSystemHelper(std::move(pFileSystemHelper))
{
}

TAboutDialogController::~TAboutDialogController() = default;

void TAboutDialogController::createDialogItem()
{
    // An existing item is kept, so repeated calls do not build a second one.
    if (m_pDialogItem) {
        return;
    }
    createDialogItemFromUrl(QUrl(QStringLiteral("qrc:/qml/AboutDialog.qml")));
}

void TAboutDialogController::showDialog()
{
    runDialogSlot("Showing the about box", [this] {
        closeDialog();
        createDialogItem();
        displayDialog();
    });
}

QString TAboutDialogController::operatingSystemNameFor(shared::EOperatingSystemType Type)
{
    switch (Type) {
    case shared::EOperatingSystemType::Windows:
        return qtTrId("aboutdialog_windows");
    case shared::EOperatingSystemType::MacOs:
        return qtTrId("aboutdialog_macosx");
    case shared::EOperatingSystemType::Linux:
        return qtTrId("aboutdialog_linux");
    case shared::EOperatingSystemType::Unknown:
        // Unknown ends in the empty string below, so callers must cope with having no name.
        break;
    }
    return QString();
}

QString TAboutDialogController::getOperatingSystemName() const
{
    return operatingSystemNameFor(shared::operatingSystemType());
}

QString TAboutDialogController::getVelmoVersion() const
{
    return shared::version::versionText();
}

QString TAboutDialogController::getCopyrightPeriod() const
{
    // Each arg() fills the lowest remaining marker, so the order matters: 2001 then 2005 gives
    // "2001-2005".
    return QStringLiteral("%1-%2").arg(CopyrightFirstYear).arg(CopyrightLastYear);
}

void TAboutDialogController::requestClose()
{
    runDialogSlot("Closing the about box", [this] { closeDialog(); });
}

void TAboutDialogController::requestOpenWebsite()
{
    Q_EMIT publishGameAction(std::make_shared<input::TGameActionSimple>(input::GameActionTypeOpenVelmoPageUrl));
}

void TAboutDialogController::requestShowLicensesDialog()
{
    runDialogSlot("Showing the licences", [this] {
        // Creation and registration share this branch, so later requests do not register the
        // dialog again; the member keeps ownership, addSubDialog gets a raw pointer.
        if (!m_pLicensesDialog) {
            m_pLicensesDialog = std::make_unique<TEditTextController>(m_pQmlEngine, m_pParentItem);
            addSubDialog(m_pLicensesDialog.get());
        }
        // Read afresh on each request; without a helper the dialog still opens, with empty text.
        const QString licences = m_pFileSystemHelper ? m_pFileSystemHelper->readThirdPartyLicences() : QString();
        m_pLicensesDialog->showReadOnlyText(qtTrId("aboutdialog_licenses"), licences);
    });
}

} // namespace velmo::gamewindow
