#pragma once
#include <memory>
#include <QObject>
class QQmlEngine;
namespace velmo::input { class IGameAction; }
namespace velmo::gamewindow {

/// Cut and copy for the keyboard shortcuts of QML text inputs: every clipboard write goes out
/// as the game's clipboard action, so that one handler does them all. Password fields are
/// never copied from.
class TTextCopyController : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    /// Creates the window-wide instance, publishes it as "velmoTextCopyController" and keeps
    /// it in the process-wide slot (replacing an earlier one).
    static std::shared_ptr<TTextCopyController> createInstance(QQmlEngine *engine);

    Q_INVOKABLE void cutFromTextInputQmlItemIfPossible(QObject *pTextInput);
    Q_INVOKABLE void copyFromTextInputQmlItemIfPossible(QObject *pTextInput);

    /// What the text input's properties allow (shared with the context menu's edit entries).
    static bool canCopyFrom(const QObject *textInput);
    static bool canCutFrom(const QObject *textInput);
    /// Removes the input's selection: remove(selectionStart, selectionEnd), then deselect().
    static void removeSelection(QObject *textInput);

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<velmo::input::IGameAction> pGameAction);
};

} // namespace velmo::gamewindow
