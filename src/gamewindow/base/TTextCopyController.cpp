/*
 * Copies or cuts the selected text of a QML text input, working with it only through property and
 * method names, so that native inputs and fields written in QML both fit. The clipboard is not
 * touched here: the text leaves in a game action through publishGameAction. An input that does not
 * qualify is left unchanged and nothing is published.
 */
#include "gamewindow/base/TTextCopyController.h"
#include <QDebug>
#include <QQmlContext>
#include <QQmlEngine>
#include <QVariant>
#include "gamewindow/base/DialogInstances.h"
#include "input/actions/TGameActionCopyTextToClipboard.h"
#include "velmoshared/RootContextPropertyNames.h"
namespace velmo::gamewindow {

std::shared_ptr<TTextCopyController> TTextCopyController::createInstance(QQmlEngine *engine)
{
    auto controller = std::make_shared<TTextCopyController>();
    if (engine) {
        // The context stores a plain pointer without owning the controller, so a shared owner must
        // keep it alive as long as QML uses it.
        engine->rootContext()->setContextProperty(shared::rootcontext::TextCopyController, controller.get());
    }
    instances::TextCopy = controller;
    return controller;
}

bool TTextCopyController::canCopyFrom(const QObject *textInput)
{
    // Echo mode 0 is normal; any other mode hides the text, which must then stay hidden.
    return textInput && textInput->property("hasSelection").toBool() && textInput->property("echoMode").toInt() == 0;
}

bool TTextCopyController::canCutFrom(const QObject *textInput)
{
    // canCopyFrom comes first because it also rejects null, which the readOnly lookup could not
    // take. An input without a readOnly property counts as writable.
    return canCopyFrom(textInput) && !textInput->property("readOnly").toBool();
}

void TTextCopyController::removeSelection(QObject *textInput)
{
    // Both ends are read before the removal changes them. The end is exclusive: with "bcd"
    // selected in "abcde" they are 1 and 4.
    const int start = textInput->property("selectionStart").toInt();
    const int end = textInput->property("selectionEnd").toInt();
    // A native text input takes ints; a text field written in QML declares untyped arguments.
    if (textInput->metaObject()->indexOfMethod("remove(int,int)") >= 0) {
        QMetaObject::invokeMethod(textInput, "remove", Q_ARG(int, start), Q_ARG(int, end));
    } else {
        QMetaObject::invokeMethod(textInput, "remove", Q_ARG(QVariant, start), Q_ARG(QVariant, end));
    }
    QMetaObject::invokeMethod(textInput, "deselect");
}

void TTextCopyController::cutFromTextInputQmlItemIfPossible(QObject *pTextInput)
{
    if (!canCutFrom(pTextInput)) {
        return;
    }
    // Taken before the removal, after which there is no selection left to read.
    const QString text = pTextInput->property("selectedText").toString();
    removeSelection(pTextInput);
    Q_EMIT publishGameAction(std::make_shared<input::TGameActionCopyTextToClipboard>(text));
}

void TTextCopyController::copyFromTextInputQmlItemIfPossible(QObject *pTextInput)
{
    if (!canCopyFrom(pTextInput)) {
        return;
    }
    Q_EMIT publishGameAction(
        std::make_shared<input::TGameActionCopyTextToClipboard>(pTextInput->property("selectedText").toString()));
}

} // namespace velmo::gamewindow
