/*
 * Translates between the server's edit messages and the dialogs in which a text is changed. A
 * handle method unpacks one server message and emits the matching dialog request; the matching
 * answer method later packs the edited text into a client message and emits it for sending.
 * Nothing about an open edit is remembered in between, so whoever answers has to bring back the
 * identifier, and for a list also the type, that came with the request.
 */
#include "TEditTextProtocolMessageHandler.h"
#include "shared/IClockService.h"
#include "game/IEditTextObjectInstance.h"
#include "game/IEditTextObjectInstanceFactory.h"

namespace velmo::game {
namespace {

namespace proto = protobuf::protocol;

QString fromUtf8(const std::string &Text)
{
    // fromStdString decodes UTF-8, the encoding of protobuf string fields; toStdString in the
    // answer methods is the inverse.
    return QString::fromStdString(Text);
}

} // namespace

TEditTextProtocolMessageHandler::TEditTextProtocolMessageHandler(
    std::shared_ptr<IEditTextObjectInstanceFactory> pAppearanceInstanceFactory,
    std::shared_ptr<shared::IClockService> pClock)
    : m_pAppearanceInstanceFactory(std::move(pAppearanceInstanceFactory)), m_pClock(std::move(pClock))
{
    // Queued connections store copies of the signal arguments and need their types known to the
    // meta-type system, so the types of the dialog requests are registered before this object can
    // emit one.
    qRegisterMetaType<TEditIdentifier>("velmo::game::TEditIdentifier");
    qRegisterMetaType<EEditListType>("velmo::game::EEditListType");
    qRegisterMetaType<std::size_t>("std::size_t");
    qRegisterMetaType<std::shared_ptr<IEditTextObjectInstance>>(
        "std::shared_ptr<velmo::game::IEditTextObjectInstance>");
}

TEditTextProtocolMessageHandler::~TEditTextProtocolMessageHandler() = default;

void TEditTextProtocolMessageHandler::handleEditTextMessage(const proto::GameserverMessageEditText &EditTextMessage)
{
    std::shared_ptr<IEditTextObjectInstance> pInstance;
    if (m_pAppearanceInstanceFactory) {
        // Without a clock the instance starts at time 0.
        const qint64 startTime = m_pClock ? m_pClock->getMilliseconds().count() : 0;
        pInstance = m_pAppearanceInstanceFactory->createEditTextObjectInstance(EditTextMessage.object(), startTime);
    }
    Q_EMIT requestEditTextDialog(EditTextMessage.edit_identifier(), fromUtf8(EditTextMessage.text()),
                                 EditTextMessage.maximum_text_length(), pInstance,
                                 fromUtf8(EditTextMessage.text_author()), fromUtf8(EditTextMessage.text_date()));
}

void TEditTextProtocolMessageHandler::handleEditListMessage(const proto::GameserverMessageEditList &EditListMessage)
{
    // The conversion has to stay ahead of the emit: a bad type throws here, before a dialog is
    // requested.
    const EEditListType listType = toEditListType(EditListMessage.edit_list_type());
    Q_EMIT requestEditListDialog(EditListMessage.edit_identifier(), fromUtf8(EditListMessage.text()), listType);
}

void TEditTextProtocolMessageHandler::handleEditGuildMessageMessage(
    const proto::GameserverMessageEditGuildMessage &EditGuildMessageMessage)
{
    Q_EMIT requestEditGuildMessageDialog(fromUtf8(EditGuildMessageMessage.text()));
}

void TEditTextProtocolMessageHandler::answerEditText(TEditIdentifier EditIdentifier, const QString &Text)
{
    proto::GameclientMessageEditText message;
    message.set_text_id(EditIdentifier);
    message.set_text(Text.toStdString());
    Q_EMIT sendEditText(message);
}

void TEditTextProtocolMessageHandler::answerEditList(TEditIdentifier EditIdentifier, const QString &Text,
                                                     int EditListType)
{
    proto::GameclientMessageEditList message;
    // toEditListType acts as the range check before the cast to the protobuf enum: 3 passes, 4
    // throws and no message is emitted.
    message.set_list_type(static_cast<proto::EEditListType>(toEditListType(EditListType)));
    message.set_list_id(EditIdentifier);
    message.set_text(Text.toStdString());
    Q_EMIT sendEditList(message);
}

void TEditTextProtocolMessageHandler::answerEditGuildMessage(const QString &Text)
{
    // Unlike the other two answers this one carries no identifier, just as the request for it had
    // none.
    proto::GameclientMessageEditGuildMessage message;
    message.set_text(Text.toStdString());
    Q_EMIT sendEditGuildMessage(message);
}

} // namespace velmo::game
