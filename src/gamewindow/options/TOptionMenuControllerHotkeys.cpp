/*
 * Connects the hotkeys tab of the options view to the hotkey editor, which holds the working copy
 * of presets and rows. Signals of the view arrive in slots that change the editor and then write
 * presets, switches and rows back as properties of the tab. Changes to the order or the chat mode
 * store the rows and rebuild them; preset changes only publish what the editor then holds. Names,
 * confirmations and new keys are asked for in a sub dialog whose answer calls back into the
 * controller. The selected row is shared by publishing, object picking and clearing, and picking
 * or clearing does nothing without one.
 */
#include "gamewindow/options/TOptionMenuController.h"
#include <QDebug>
#include "appearances/TAppearanceInstanceFactory.h"
#include "chat/TChatModeManager.h"
#include "config/TClientOptions.h"
#include "gamewindow/base/DialogSlotGuard.h"
#include "gamewindow/base/TGenericEnterTextDialogController.h"
#include "gamewindow/options/TRecordKeyboardShortcutDialogController.h"
#include "gamewindow/options/TVelmoHotkeyActionSettingQmlWrapper.h"
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionSimple.h"
#include "input/actions/TGameActionStartTargetSelection.h"
#include "input/actions/TGameActionTargetSelected.h"
#include "input/actions/TLiquidObjectApperanceTypeGameActionContext.h"

// The options dialog's hotkeys page: presets, rows, recorded keys and the objects picked for rows.
namespace velmo::gamewindow {
namespace {

constexpr char s_HotkeyTabName[] = "optionsHotkey";
// Passed to the name box as its length limit, so the add, copy and rename questions share the same
// one.
constexpr int s_MaxHotkeyPresetNameLength = 29;

} // namespace

// Sets the chat mode first, then fills the page, and connects the signals last. Property writes
// made here therefore do not come back through the slots as if the player had changed something.
void TOptionMenuController::onHotkeyOptionsCreated()
{
    m_pHotkeyTab = findTab(s_HotkeyTabName);
    if (!m_pHotkeyTab) {
        qWarning() << "The options view reported its hotkey page but has none";
        return;
    }
    // Without a chat mode manager the page opens on the table for chat off.
    const bool chatModeOn =
        m_pChatModeManager && m_pChatModeManager->chatMode() != chat::TChatModeManager::ChatModeOff;
    m_HotkeyEditor.setChatModeOn(chatModeOn);
    m_pHotkeyTab->setProperty("currentChatModeIsOn", chatModeOn);
    refreshHotkeyTab();
    QQuickItem *tab = m_pHotkeyTab;
    // The signals are declared in the view, so there is no C++ member to point to and the
    // connections go by text. A name or parameter list that does not match shows up only at run
    // time, as a Qt warning and a control that does nothing. Several of these signals start with
    // "on" and share their name with the slot.
    connect(tab, SIGNAL(hotkeyActionSelected(int)), this, SLOT(onHotkeyActionSelected(int)));
    connect(tab, SIGNAL(startTargetSelection()), this, SLOT(onStartTargetSelection()));
    connect(tab, SIGNAL(clearObject()), this, SLOT(onClearObjectClicked()));
    connect(tab, SIGNAL(onAutoSwitchHotkeyPresetChanged(bool)), this, SLOT(onAutoSwitchHotkeyPresetChanged(bool)));
    connect(tab, SIGNAL(onShowDynamicHotkeysFirstChanged(bool)), this,
            SLOT(onShowDynamicHotkeysFirstChanged(bool)));
    connect(tab, SIGNAL(onHotkeysChatModeChanged(bool)), this, SLOT(onHotkeysChatModeChanged(bool)));
    connect(tab, SIGNAL(onAddHotkeyPreset()), this, SLOT(onAddHotkeyPreset()));
    connect(tab, SIGNAL(onCloneCurrentHotkeyPreset()), this, SLOT(onCloneCurrentHotkeyPreset()));
    connect(tab, SIGNAL(onRenameCurrentHotkeyPreset()), this, SLOT(onRenameCurrentHotkeyPreset()));
    connect(tab, SIGNAL(onRemoveCurrentHotkeyPreset()), this, SLOT(onRemoveCurrentHotkeyPreset()));
    connect(tab, SIGNAL(onSelectHotkeyPreset(QString)), this, SLOT(onSelectHotkeyPreset(QString)));
    connect(tab, SIGNAL(onEnterNewHotkeyForAction(int, int)), this, SLOT(onEnterNewHotkeyForAction(int, int)));
    connect(tab, SIGNAL(onResetCurrentHotkeyPreset()), this, SLOT(onResetCurrentHotkeyPreset()));
}

void TOptionMenuController::setHotkeyServices(std::shared_ptr<chat::TChatModeManager> pChatModeManager,
                                              QStringList StaticActionNames,
                                              std::shared_ptr<input::TEventFilterManager> pEventFilterManager,
                                              std::shared_ptr<appearances::TAppearanceInstanceFactory> pAppearanceFactory)
{
    m_pChatModeManager = std::move(pChatModeManager);
    m_pEventFilterManager = std::move(pEventFilterManager);
    m_HotkeyEditor.setStaticActionNames(std::move(StaticActionNames));
    // Copied here because the next line moves the pointer away; in the other order this member
    // would end up null.
    m_pAppearanceFactory = pAppearanceFactory;
    m_HotkeyObjectPictures.setFactory(std::move(pAppearanceFactory));
}

void TOptionMenuController::onHotkeyOptionsChanged()
{
    runDialogSlot("Refreshing the hotkeys", [this] { refreshHotkeyTab(); });
}

// Makes new row objects, so edits still held only by the rows have to go through storeRows before
// this is called. Does nothing until the page exists.
void TOptionMenuController::refreshHotkeyTab()
{
    if (!m_pHotkeyTab) {
        return;
    }
    m_HotkeyEditor.rebuildRows();
    publishHotkeyTab();
}

// Writes the editor's state to the page without rebuilding rows. It may run after any change,
// whether or not the row objects were replaced.
void TOptionMenuController::publishHotkeyTab()
{
    if (!m_pHotkeyTab) {
        return;
    }
    const config::THotkeyOptions &options = m_HotkeyEditor.getOptions();
    m_pHotkeyTab->setProperty("autoSwitchHotkeyPreset", options.getAutoSwitchHotkeyPreset());
    // The options store "static first" while the page shows "dynamic first", so the value is
    // inverted here and again when it is read back.
    m_pHotkeyTab->setProperty("showDynamicHotkeysFirst", !options.getShowStaticHotkeysFirst());
    m_pHotkeyTab->setProperty("hotkeySetNamesModel", options.getSortedHotkeySetNames());
    m_pHotkeyTab->setProperty("currentHotkeySetIndex", options.getCurrentHotkeySetIndex());
    // The view gets an empty list first and the real rows only at the end, so it shows none of
    // them while their pictures and the selection are still being brought in line.
    m_pHotkeyTab->setProperty("hotkeyActionsModel", QVariant::fromValue(QList<QObject *>()));
    m_HotkeyObjectPictures.updateRows(m_HotkeyEditor.getRows());
    // The rows the selection pointed at are gone (deleted later): it follows the row that does
    // the same, or ends until the view selects again.
    const QList<QObject *> &rows = m_HotkeyEditor.getRows();
    if (m_pSelectedHotkeyAction && !rows.contains(m_pSelectedHotkeyAction.data())) {
        // The old row is still alive at this point because its deletion is deferred, so its
        // setting can be copied for the comparison.
        const config::THotkeyActionSetting selected = m_pSelectedHotkeyAction->getSetting();
        m_pSelectedHotkeyAction = nullptr;
        for (QObject *object : rows) {
            auto *row = static_cast<TVelmoHotkeyActionSettingQmlWrapper *>(object);
            // Rows are matched by their whole setting, and the first match wins: if the second and
            // fifth rows are equal, the selection lands on the second.
            if (row->getSetting() == selected) {
                m_pSelectedHotkeyAction = row;
                break;
            }
        }
        // Also written when nothing matched; the page then gets a null object instead of a row
        // that is about to be deleted.
        m_pHotkeyTab->setProperty("currentHotkeyAction",
                                  QVariant::fromValue<QObject *>(m_pSelectedHotkeyAction.data()));
    }
    m_pHotkeyTab->setProperty("hotkeyActionsModel", QVariant::fromValue(rows));
}

// A negative index means no selection: picked or cleared objects then apply to no row until the
// view selects one again. An index for which the editor has no row leaves the selection as it was.
void TOptionMenuController::onHotkeyActionSelected(int Index)
{
    if (!m_pHotkeyTab) {
        return;
    }
    if (Index < 0) {
        m_pSelectedHotkeyAction = nullptr; // the editor keeps showing the row it had
        return;
    }
    if (TVelmoHotkeyActionSettingQmlWrapper *row = m_HotkeyEditor.rowAt(Index)) {
        m_pSelectedHotkeyAction = row;
        m_pHotkeyTab->setProperty("currentHotkeyAction", QVariant::fromValue<QObject *>(row));
    }
}

// The view's signal carries a value, but the overload without parameters reads the page's
// property, which is the one source for the setting.
void TOptionMenuController::onAutoSwitchHotkeyPresetChanged(bool Ignored)
{
    Q_UNUSED(Ignored)
    onAutoSwitchHotkeyPresetChanged();
}

void TOptionMenuController::onAutoSwitchHotkeyPresetChanged()
{
    if (m_pHotkeyTab) {
        m_HotkeyEditor.getOptions().setAutoSwitchHotkeyPreset(m_pHotkeyTab->property("autoSwitchHotkeyPreset").toBool());
    }
}

void TOptionMenuController::onShowDynamicHotkeysFirstChanged(bool Ignored)
{
    Q_UNUSED(Ignored)
    onShowDynamicHotkeysFirstChanged();
}

void TOptionMenuController::onShowDynamicHotkeysFirstChanged()
{
    if (!m_pHotkeyTab) {
        return;
    }
    const bool staticFirst = !m_pHotkeyTab->property("showDynamicHotkeysFirst").toBool();
    // Publishing writes this same property, so the slot may be raised again by its own refresh;
    // the comparison ends that second pass. Example: the page says dynamic first (true),
    // staticFirst becomes false, and only a stored true leads to a rebuild.
    if (staticFirst != m_HotkeyEditor.getOptions().getShowStaticHotkeysFirst()) {
        m_HotkeyEditor.getOptions().setShowStaticHotkeysFirst(staticFirst);
        runDialogSlot("Reordering the hotkeys", [this] {
            // The rebuild replaces the rows, so their edits must be stored first or they would be
            // lost.
            m_HotkeyEditor.storeRows();
            refreshHotkeyTab();
        });
    }
}

void TOptionMenuController::onHotkeysChatModeChanged(bool Ignored)
{
    Q_UNUSED(Ignored)
    onHotkeysChatModeChanged();
}

void TOptionMenuController::onHotkeysChatModeChanged()
{
    if (!m_pHotkeyTab) {
        return;
    }
    const bool chatModeOn = m_pHotkeyTab->property("currentChatModeIsOn").toBool();
    if (chatModeOn != m_HotkeyEditor.isChatModeOn()) {
        runDialogSlot("Switching the hotkey table", [this, chatModeOn] {
            // Stored while the editor is still on the old chat mode, so that the edits go to the
            // table they were made in. Only then is the mode switched and the other table's rows
            // built.
            m_HotkeyEditor.storeRows();
            m_HotkeyEditor.setChatModeOn(chatModeOn);
            refreshHotkeyTab();
        });
    }
}

void TOptionMenuController::onAddHotkeyPreset()
{
    showHotkeyPresetNameDialog(qtTrId("add_hokey_preset_caption"), qtTrId("new_hokey_preset_name"),
                               &TOptionMenuController::addHotkeyPreset);
}

void TOptionMenuController::addHotkeyPreset(QString NewName)
{
    runDialogSlot("Adding a hotkey preset", [this, &NewName] {
        m_HotkeyEditor.addPreset(NewName);
        // Publishing is enough here: the page takes presets and rows as the editor left them.
        publishHotkeyTab();
    });
}

void TOptionMenuController::onCloneCurrentHotkeyPreset()
{
    showHotkeyPresetNameDialog(qtTrId("copy_hokey_preset_caption"), qtTrId("new_hokey_preset_name"),
                               &TOptionMenuController::cloneCurrentHotkeyPreset);
}

void TOptionMenuController::cloneCurrentHotkeyPreset(QString NewName)
{
    runDialogSlot("Copying a hotkey preset", [this, &NewName] {
        m_HotkeyEditor.clonePreset(NewName);
        publishHotkeyTab();
    });
}

void TOptionMenuController::onRenameCurrentHotkeyPreset()
{
    showHotkeyPresetNameDialog(qtTrId("rename_hokey_preset_caption"), qtTrId("rename_hokey_preset_text"),
                               &TOptionMenuController::renameCurrentHotkeyPreset);
}

// The page is left untouched when the editor reports that it did not rename. Removing and
// selecting a preset follow the same pattern.
void TOptionMenuController::renameCurrentHotkeyPreset(QString NewName)
{
    runDialogSlot("Renaming a hotkey preset", [this, &NewName] {
        if (m_HotkeyEditor.renamePreset(NewName)) {
            publishHotkeyTab();
        }
    });
}

void TOptionMenuController::onRemoveCurrentHotkeyPreset()
{
    // The last preset cannot be removed: with one preset no question is asked, with two the box
    // opens.
    if (m_HotkeyEditor.getOptions().getHotkeySets().size() < 2) {
        return;
    }
    showHotkeyConfirmation(qtTrId("delete_hokey_caption"),
                           qtTrId("delete_hokey_text").arg(m_HotkeyEditor.getOptions().getCurrentHotkeySetName()),
                           &TOptionMenuController::removeCurrentHotkeyPreset);
}

void TOptionMenuController::removeCurrentHotkeyPreset()
{
    runDialogSlot("Removing a hotkey preset", [this] {
        if (m_HotkeyEditor.removeCurrentPreset()) {
            publishHotkeyTab();
        }
    });
}

void TOptionMenuController::onResetCurrentHotkeyPreset()
{
    // The chat mode names are the page's own labels, which are not translated either.
    const QString chatMode = m_HotkeyEditor.isChatModeOn() ? QStringLiteral("Chat On") : QStringLiteral("Chat Off");
    // The question names both the chat mode and the preset, in that order of the text's
    // placeholders.
    showHotkeyConfirmation(
        qtTrId("warning"),
        qtTrId("hotkeys_resetcurrentpreset_warning").arg(chatMode, m_HotkeyEditor.getOptions().getCurrentHotkeySetName()),
        &TOptionMenuController::resetCurrentHotkeyPreset);
}

void TOptionMenuController::resetCurrentHotkeyPreset()
{
    runDialogSlot("Resetting a hotkey preset", [this] {
        m_HotkeyEditor.resetCurrentPreset();
        publishHotkeyTab();
    });
}

void TOptionMenuController::onSelectHotkeyPreset(QString NewHotkeyPreset)
{
    runDialogSlot("Selecting a hotkey preset", [this, &NewHotkeyPreset] {
        if (m_HotkeyEditor.selectPreset(NewHotkeyPreset)) {
            publishHotkeyTab();
        }
    });
}

// Index 0 stands for the row's first key and 1 for its second. Any other value opens no popup, but
// the row still becomes the table's current one.
void TOptionMenuController::onEnterNewHotkeyForAction(int HotkeyActionSettingIndex, int KeySequenceIndex)
{
    TVelmoHotkeyActionSettingQmlWrapper *row = m_HotkeyEditor.rowAt(HotkeyActionSettingIndex);
    if (!row) {
        return;
    }
    if (KeySequenceIndex == 0) {
        showPopupEnterNewHotkeyForAction(row->getFirstKeySequence(), row);
    } else if (KeySequenceIndex == 1) {
        showPopupEnterNewHotkeyForAction(row->getSecondKeySequence(), row);
    }
    if (m_pHotkeyTab) {
        m_pHotkeyTab->setProperty("hotkeyTableViewCurrentRow", HotkeyActionSettingIndex);
    }
}

void TOptionMenuController::showPopupEnterNewHotkeyForAction(QKeySequence OldKeySequence,
                                                             TVelmoHotkeyActionSettingQmlWrapper *pHotkeyQmlInfo)
{
    if (!pHotkeyQmlInfo) {
        return;
    }
    runDialogSlot("Recording a hotkey", [&] {
        // The popup outlives this method and the row may be deleted meanwhile. The guarded pointer
        // then turns null, which a plain pointer would not, and the handler below copies it
        // together with the old key.
        QPointer<TVelmoHotkeyActionSettingQmlWrapper> row(pHotkeyQmlInfo);
        auto *dialog = new TRecordKeyboardShortcutDialogController(
            m_HotkeyEditor.isChatModeOn(), row->getSetting().isMovementAction(), OldKeySequence,
            row->descriptionText(), m_HotkeyEditor.occupiedKeySequences(OldKeySequence), m_pEventFilterManager,
            m_pQmlEngine, m_pParentItem, this);
        openSubDialog(dialog);
        // Queued: the key goes in once the popup is gone and the page is shown again. A table
        // rebuilt while hidden under the popup lays its rows out only when shown, and loses its
        // scroll position then.
        connect(dialog, &TRecordKeyboardShortcutDialogController::keySequenceSelected, this,
                [this, row, OldKeySequence](QKeySequence NewKeySequence) {
                    runDialogSlot("Assigning a hotkey", [&] {
                        // A row replaced while the key was recorded takes nothing.
                        m_HotkeyEditor.assignKey(OldKeySequence, row.data(), NewKeySequence);
                        publishHotkeyTab();
                    });
                }, Qt::QueuedConnection);
        // Shown only after the answer is connected, so that no recorded key can be missed.
        dialog->showDialog();
    });
}

void TOptionMenuController::onStartTargetSelection()
{
    runDialogSlot("Choosing a hotkey object", [this] {
        // Set before the dialog is hidden, so that whatever reacts to the hiding or to the
        // published action already sees the selection as active.
        m_TargetSelectionActive = true;
        hideDialog();
        Q_EMIT publishGameAction(std::make_shared<input::TGameActionStartTargetSelection>());
    });
}

// Puts the picked object into the selected row. The setting is edited as a copy and handed back
// once at the end, so the row never holds a new object with the old use type. Other actions, or no
// selected row, change nothing.
void TOptionMenuController::assignTargetToSelectedHotkey(const input::IGameAction &TargetSelected)
{
    const auto *selected = dynamic_cast<const input::TGameActionTargetSelected *>(&TargetSelected);
    if (!selected || !m_pSelectedHotkeyAction) {
        return;
    }
    const auto pObject =
        std::dynamic_pointer_cast<const input::TObjectApperanceTypeGameActionContext>(selected->getObjectContext());
    if (!pObject || pObject->getType() != input::GameActionContextObjectAppearanceType) {
        return; // a creature or a place is no object a hotkey can use
    }
    config::THotkeyActionSetting setting = m_pSelectedHotkeyAction->getSetting();
    const quint16 typeId = pObject->getAppearanceTypeId();
    setting.setUseObject(typeId);
    if (const auto *pLiquid = dynamic_cast<const input::TLiquidObjectApperanceTypeGameActionContext *>(pObject.get())) {
        setting.setLiquidType(pLiquid->getLiquidData());
    } else {
        // Without this a row that held a liquid container would keep that liquid for the next
        // object picked, such as a sword.
        setting.clearLiquidType();
    }
    // A row does either an object or a chat text, so a real object drops the text; id 0 leaves it
    // alone.
    if (typeId != 0) {
        setting.setChatText(QString());
    }
    // The catalogue is read after the options exist, so its types are asked only now.
    const appearances::TAppearanceType *pType =
        m_pAppearanceFactory ? m_pAppearanceFactory->getAppearanceType(appearances::EAppearanceCategory::Object, typeId)
                             : nullptr;
    // A clothes slot decides first, even for an object that is also multi-use. Unknown types and
    // those that are not multi-use get plain use. A multi-use object keeps the row's way of
    // choosing a target if it has one, so a row set to UseTypeSelectUseTarget stays so, and
    // otherwise starts with UseTypeUseOnYourself. The range check relies on the target use types
    // lying next to each other in the enum.
    if (pType && pType->hasClothesSlot()) {
        setting.setUseType(config::UseTypeEquip);
    } else if (!pType || !pType->isMultiUse()) {
        setting.setUseType(config::UseTypeUse);
    } else if (setting.getUseType() < config::UseTypeUseOnYourself ||
               setting.getUseType() > config::UseTypeSelectUseTarget) {
        setting.setUseType(config::UseTypeUseOnYourself);
    }
    m_pSelectedHotkeyAction->setSetting(setting);
    // The row objects are the same as before, so only their pictures need refreshing and the list
    // is not published again.
    m_HotkeyObjectPictures.updateRows(m_HotkeyEditor.getRows());
}

void TOptionMenuController::onTargetSelectionFinished()
{
    m_TargetSelectionActive = false;
    // The hotkey rows stay as they were, with the object just picked: so must the presets they
    // belong to, or Apply would write them into the stored current preset.
    const bool keepHotkeys = m_pDialogItem != nullptr;
    // Has to be a copy, not a reference: showDialog replaces the working options with fresh ones.
    // If the dialog item was gone, there are no old rows to match and the fresh options stay.
    const config::THotkeyOptions hotkeys = m_HotkeyEditor.getOptions();
    showDialog(TabHotkeys);
    if (keepHotkeys) {
        m_HotkeyEditor.getOptions() = hotkeys;
    }
}

// Takes away the object together with its use type and liquid, which mean nothing without it. The
// row's keys and chat text are not touched.
void TOptionMenuController::onClearObjectClicked()
{
    runDialogSlot("Clearing a hotkey object", [this] {
        if (!m_pSelectedHotkeyAction) {
            return;
        }
        config::THotkeyActionSetting setting = m_pSelectedHotkeyAction->getSetting();
        setting.setUseObject(0);
        setting.setUseType(config::UseTypeUse);
        setting.clearLiquidType();
        m_pSelectedHotkeyAction->setSetting(setting);
        m_HotkeyObjectPictures.updateRows(m_HotkeyEditor.getRows());
    });
}

// Operation is the member function that receives the entered name. It is captured by value because
// the answer comes after this method has returned.
void TOptionMenuController::showHotkeyPresetNameDialog(const QString &Caption, const QString &Description,
                                                       void (TOptionMenuController::*Operation)(QString))
{
    runDialogSlot("Asking for a hotkey preset's name", [&] {
        auto *dialog = new TGenericEnterTextDialogController(Caption, Description, s_MaxHotkeyPresetNameLength,
                                                             m_pQmlEngine, m_pParentItem, this);
        openSubDialog(dialog);
        // The box has closed itself when it tells its answer.
        connect(dialog, &TGenericEnterTextDialogController::textEntered, this,
                [this, Operation](QString Name) { (this->*Operation)(Name); });
        dialog->showDialog(QString());
    });
}

void TOptionMenuController::showHotkeyConfirmation(const QString &Caption, const QString &Text,
                                                   void (TOptionMenuController::*Operation)())
{
    runDialogSlot("Asking to confirm a hotkey preset change", [&] {
        auto *dialog = new TMessageDialogController(m_pQmlEngine, m_pParentItem, this);
        openSubDialog(dialog);
        // The box is the sender, so it still exists while its button is handled. The operation
        // runs first and the box closes afterwards, whichever button was pressed; Cancel only
        // closes it.
        connect(dialog, &TMessageDialogController::buttonClicked, this, [this, dialog, Operation](EMessageDialogButtonIdentifier Identifier) {
            if (Identifier == MessageDialogButtonOk) {
                (this->*Operation)();
            }
            dialog->closeDialog();
        });
        // Return or Enter confirms and Escape cancels, so the question can be answered from the
        // keyboard.
        dialog->showMessage(Caption, Text,
                            {TMessageDialogButton(MessageDialogButtonOk, qtTrId("ok"), TMessageDialogButton::KeysReturnEnter),
                             TMessageDialogButton(MessageDialogButtonCancel, qtTrId("cancel"),
                                                  TMessageDialogButton::KeysEscape)});
    });
}

} // namespace velmo::gamewindow
