#pragma once
#include <cstddef>
#include <memory>
#include <QObject>
#include <QString>
#include "game/EEditListType.h"
#include "velmoprotobuf/client-messages.pb.h"
#include "velmoprotobuf/server-messages.pb.h"
namespace velmo::shared {
class IClockService;
}
namespace velmo::game {
class IEditTextObjectInstance;
class IEditTextObjectInstanceFactory;

/// The server's requests to edit a text (a writable object, a server-side list, the guild
/// message) become dialog requests; the edited texts go back as their answer messages.
class TEditTextProtocolMessageHandler : public QObject
{
    Q_OBJECT
public:
    /// Without a factory the edited object has no instance, and so no picture.
    TEditTextProtocolMessageHandler(std::shared_ptr<IEditTextObjectInstanceFactory> pAppearanceInstanceFactory,
                                    std::shared_ptr<shared::IClockService> pClock);
    ~TEditTextProtocolMessageHandler() override;

    void answerEditText(TEditIdentifier EditIdentifier, const QString &Text);
    /// A list type outside 0 to 3 raises std::invalid_argument "Invalid enum value".
    void answerEditList(TEditIdentifier EditIdentifier, const QString &Text, int EditListType);
    void answerEditGuildMessage(const QString &Text);

public Q_SLOTS:
    virtual void handleEditTextMessage(const velmo::protobuf::protocol::GameserverMessageEditText &EditTextMessage);
    /// A list type outside 0 to 3 raises std::invalid_argument and requests nothing.
    virtual void handleEditListMessage(const velmo::protobuf::protocol::GameserverMessageEditList &EditListMessage);
    virtual void handleEditGuildMessageMessage(
        const velmo::protobuf::protocol::GameserverMessageEditGuildMessage &EditGuildMessageMessage);

Q_SIGNALS:
    void sendEditText(const velmo::protobuf::protocol::GameclientMessageEditText &EditTextMessage);
    void sendEditList(const velmo::protobuf::protocol::GameclientMessageEditList &EditListMessage);
    void
    sendEditGuildMessage(const velmo::protobuf::protocol::GameclientMessageEditGuildMessage &EditGuildMessageMessage);
    void requestEditTextDialog(velmo::game::TEditIdentifier EditIdentifier, QString Text, std::size_t MaximumTextLength,
                               std::shared_ptr<velmo::game::IEditTextObjectInstance> pAppearanceInstance,
                               QString TextAuthor, QString TextDate);
    void requestEditListDialog(velmo::game::TEditIdentifier EditIdentifier, QString Text,
                               velmo::game::EEditListType EditListType);
    void requestEditGuildMessageDialog(QString Text);

private:
    std::shared_ptr<IEditTextObjectInstanceFactory> m_pAppearanceInstanceFactory;
    std::shared_ptr<shared::IClockService> m_pClock;
};

} // namespace velmo::game

Q_DECLARE_METATYPE(std::shared_ptr<velmo::game::IEditTextObjectInstance>)
