#pragma once
#include <cstddef>
#include <memory>
#include <QString>
#include "game/EEditListType.h"
#include "gamewindow/base/TDialogControllerBase.h"
#include "shared/RUrConnectionManager.h"
namespace velmo::game {
class IEditTextObjectInstance;
class IGameSession;
} // namespace velmo::game
namespace velmo::gamewindow {
class TEditTextUIData;

/// Shows a text to read or edit: the text of a writable object, a server-side list, the guild
/// message, or a read-only text of the client's own. An edited text goes back to the session
/// that asked for it; a read-only text is never sent anywhere.
class TEditTextController : public TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QObject *modelData READ getModelData CONSTANT)
public:
    enum EEditMode
    {
        EditModeObjectText = 0,
        EditModeList = 1,
        EditModeGuildMessage = 2,
    };
    static constexpr int GuildMessageMaximumLength = 255;
    static constexpr int ListMaximumLength = 1999;

    TEditTextController(QQmlEngine *engine, QQuickItem *parentItem, QObject *parent = nullptr);
    ~TEditTextController() override;

    void connectToGameSession(std::shared_ptr<game::IGameSession> session);
    void createDialogItem() override;
    /// The frame step: the shown object's animation.
    void updateWithTimestamp(qint64 Timestamp);

    QObject *getModelData() const;
    TEditTextUIData *getUIData() const { return m_pUIData.get(); }
    int getEditMode() const { return m_EditMode; }

    /// The text is cut to the allowed length; nothing is sent for a read-only text.
    Q_INVOKABLE void submitNewText(QString NewText);
    Q_INVOKABLE void abortEditing();

public Q_SLOTS:
    void showEditGuildMessageDialog(QString Text);
    void showEditTextDialog(velmo::game::TEditIdentifier EditIdentifier, QString Text, std::size_t MaximumTextLength,
                            std::shared_ptr<velmo::game::IEditTextObjectInstance> pAppearanceInstance,
                            QString TextAuthor, QString TextDate);
    void showEditListDialog(velmo::game::TEditIdentifier EditIdentifier, QString Text,
                            velmo::game::EEditListType EditListType);
    void showReadOnlyText(QString DialogCaption, QString Text);

private:
    void showFilledDialog();
    void sendNewText(const QString &NewText);

    std::shared_ptr<game::IGameSession> m_pGameSession;
    shared::RUrConnectionManager m_SessionConnections;
    int m_EditMode = EditModeObjectText;
    game::TEditIdentifier m_EditIdentifier = 0;
    game::EEditListType m_ListType = game::EditListType0;
    std::unique_ptr<TEditTextUIData> m_pUIData;
};

} // namespace velmo::gamewindow
