/*
 * Turns a hint id into a caption and a picture and opens the dialog with them. The id arrives in a
 * game action, handleGameAction unpacks it, and showHint looks it up in a fixed table, fills the
 * two texts and announces them before the view is shown. The setters let a view write the same two
 * texts through its properties.
 */
#include "gamewindow/dialogs/TTutorialHintDialogController.h"
#include <array>
#include <exception>
#include <QDebug>
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionShowTutorialHint.h"
namespace velmo::gamewindow {
namespace {

struct THintPage
{
    const char *m_CaptionId;
    const char *m_ImagePath;
};

// The position in this table is the hint id, so id 3 opens hint_04; reordering the rows changes
// what existing ids show. The last four pages share a caption and differ in the picture only.
constexpr std::array<THintPage, 6> HintPages{{
    {"tutorialhintdialog_caption_alternative_controls", "/images/tutorialhints/hint_01_alternativecontrols.png"},
    {"tutorialhintdialog_caption_welcome_to_ebbmoor", "/images/tutorialhints/hint_02_welcometoebbmoor.png"},
    {"tutorialhintdialog_caption_vocation_change", "/images/tutorialhints/hint_03_vocationknight.png"},
    {"tutorialhintdialog_caption_vocation_change", "/images/tutorialhints/hint_04_vocationpaladin.png"},
    {"tutorialhintdialog_caption_vocation_change", "/images/tutorialhints/hint_05_vocationsorcerer.png"},
    {"tutorialhintdialog_caption_vocation_change", "/images/tutorialhints/hint_06_vocationdruid.png"},
}};

} // namespace

TTutorialHintDialogController::TTutorialHintDialogController(QQmlEngine *engine, QQuickItem *parentItem,
                                                             QObject *parent)
    : TDialogControllerBase(engine, parentItem, parent)
{
}

void TTutorialHintDialogController::createDialogItem()
{
    createDialogItemFromUrl(QUrl(QStringLiteral("qrc:/qml/TutorialHintDialog.qml")));
}

void TTutorialHintDialogController::showHint(int hintId)
{
    if (hintId < 0 || hintId >= static_cast<int>(HintPages.size())) {
        // Quietly: a view that is open keeps what it shows.
        m_Caption.clear();
        m_ImagePath.clear();
        return;
    }
    const THintPage &page = HintPages[static_cast<std::size_t>(hintId)];
    // Translated at each call, so the caption follows the translation installed at that moment.
    // Without a translation qtTrId returns the id itself.
    m_Caption = qtTrId(page.m_CaptionId);
    m_ImagePath = QString::fromLatin1(page.m_ImagePath);
    Q_EMIT displayDataChanged();
    if (!m_Caption.isEmpty() && !m_ImagePath.isEmpty()) {
        createDialogItem();
        displayDialog();
    }
}

void TTutorialHintDialogController::setCaption(const QString &caption)
{
    // The comparison keeps a write of the same text from raising the signal again, which a two-way
    // binding in the view could otherwise answer without end.
    if (m_Caption != caption) {
        m_Caption = caption;
        Q_EMIT displayDataChanged();
    }
}

void TTutorialHintDialogController::setImagePath(const QString &imagePath)
{
    if (m_ImagePath != imagePath) {
        m_ImagePath = imagePath;
        Q_EMIT displayDataChanged();
    }
}

void TTutorialHintDialogController::requestClose()
{
    closeDialog();
}

void TTutorialHintDialogController::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    if (!pGameAction || pGameAction->getType() != input::GameActionTypeShowTutorialHint) {
        return;
    }
    // An exception must not travel out of a slot into Qt's event handling, so it ends here as a
    // warning and the hint is left out.
    try {
        if (const auto pHint = std::dynamic_pointer_cast<input::TGameActionShowTutorialHint>(pGameAction)) {
            showHint(pHint->getHintId());
        }
    } catch (const std::exception &error) {
        qWarning() << "tutorial hint not shown:" << error.what();
    }
}

} // namespace velmo::gamewindow
