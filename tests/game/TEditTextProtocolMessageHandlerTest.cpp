/*
 * Checks both directions of a handler that stands between protobuf messages and the edit dialogs:
 * server messages go in through its handle methods and come out as request signals, and answers go
 * in through its answer methods and come out as messages to send. The fixture gives it a fake
 * object factory and a manual clock, so a test can read back from the signalled object which type
 * id and start time the handler passed on. Signals are recorded by spies or by lambdas that copy
 * the message, and are read right after the call, without an event loop.
 */
#include <stdexcept>
#include <gtest/gtest.h>
#include <QSignalSpy>
#include "support/TManualClock.h"
#include "game/IEditTextObjectInstance.h"
#include "game/IEditTextObjectInstanceFactory.h"
#include "game/TEditTextProtocolMessageHandler.h"

namespace velmo::game {
namespace {

namespace proto = protobuf::protocol;

// Keeps the two values the factory was given as public fields, so that a test can read them from
// the object inside the signal. The overrides return fixed values because the interface demands
// them; these tests look at the fields.
class TFakeObject : public IEditTextObjectInstance
{
public:
    TFakeObject(quint32 TypeId, qint64 StartTime) : m_TypeId(TypeId), m_StartTime(StartTime) {}
    bool hasWriteFlag() const override { return false; }
    bool hasWriteOnceFlag() const override { return false; }
    void updateAnimation(qint64) override {}
    std::shared_ptr<const appearances::IAppearanceInstanceSpriteInfo> getCurrentSpriteInfo() const override
    {
        return nullptr;
    }
    quint32 m_TypeId;
    qint64 m_StartTime;
};

class TFakeFactory : public IEditTextObjectInstanceFactory
{
public:
    std::shared_ptr<IEditTextObjectInstance> createEditTextObjectInstance(const proto::AppearanceInstance &Instance,
                                                                          qint64 StartTime) override
    {
        // A message without a type id gives 0 here, the protobuf default, and the case without an
        // object relies on that.
        return std::make_shared<TFakeObject>(Instance.type_id(), StartTime);
    }
};

class TEditTextProtocolMessageHandlerTest : public ::testing::Test
{
protected:
    // This body runs after m_Handler has been built, so 777 reaches an object only if the handler
    // reads the clock while it handles a message and not at construction.
    TEditTextProtocolMessageHandlerTest() { m_pClock->setMilliseconds(777); }

    // Must stay declared before m_Handler: members are initialised in the order of declaration,
    // and the handler's initialiser passes this pointer on.
    std::shared_ptr<testsupport::TManualClock> m_pClock = std::make_shared<testsupport::TManualClock>();
    TEditTextProtocolMessageHandler m_Handler{std::make_shared<TFakeFactory>(), m_pClock};
};

TEST_F(TEditTextProtocolMessageHandlerTest, editTextShouldRequestTheDialogWithTheObjectMadeAtTheClocksTime)
{
    QSignalSpy requested(&m_Handler, &TEditTextProtocolMessageHandler::requestEditTextDialog);
    proto::GameserverMessageEditText message;
    // Four different bytes, so a swapped or shortened identifier would not compare equal.
    message.set_edit_identifier(0x01020304);
    message.mutable_object()->set_type_id(3505);
    message.set_maximum_text_length(1024);
    message.set_text(u8"Dear Gr\u00fcnhild,");
    message.set_text_author("Olaf");
    message.set_text_date("12.3.");
    m_Handler.handleEditTextMessage(message);

    // Without an object in the message the object is still made, from the default object.
    message.clear_object();
    m_Handler.handleEditTextMessage(message);

    // Stops the test on a wrong count, because at(0) and at(1) below need both entries.
    ASSERT_EQ(requested.count(), 2);
    const QList<QVariant> &first = requested.at(0);
    // The arguments are read by position: identifier, text, maximum length, object, author, date.
    EXPECT_EQ(first.at(0).value<TEditIdentifier>(), 0x01020304u);
    EXPECT_EQ(first.at(1).toString(), QString::fromUtf8(u8"Dear Gr\u00fcnhild,"));
    EXPECT_EQ(first.at(2).value<std::size_t>(), 1024u);
    // The cast is unchecked, which holds here because the fake factory makes nothing but
    // TFakeObject.
    const auto pObject =
        std::static_pointer_cast<TFakeObject>(first.at(3).value<std::shared_ptr<IEditTextObjectInstance>>());
    ASSERT_NE(pObject, nullptr);
    EXPECT_EQ(pObject->m_TypeId, 3505u);
    EXPECT_EQ(pObject->m_StartTime, 777);
    EXPECT_EQ(first.at(4).toString(), QStringLiteral("Olaf"));
    EXPECT_EQ(first.at(5).toString(), QStringLiteral("12.3."));
    const auto pDefault =
        std::static_pointer_cast<TFakeObject>(requested.at(1).at(3).value<std::shared_ptr<IEditTextObjectInstance>>());
    ASSERT_NE(pDefault, nullptr);
    // clear_object() removed the 3505 set before, so the type id falls back to 0.
    EXPECT_EQ(pDefault->m_TypeId, 0u);
}

TEST_F(TEditTextProtocolMessageHandlerTest, withoutAFactoryTheTextStillOpensWithoutAnObject)
{
    // The factory is fixed at construction, so this case needs a handler of its own beside the
    // fixture's.
    TEditTextProtocolMessageHandler handler(nullptr, m_pClock);
    QSignalSpy requested(&handler, &TEditTextProtocolMessageHandler::requestEditTextDialog);
    proto::GameserverMessageEditText message;
    message.set_edit_identifier(5);
    message.set_text("text");
    handler.handleEditTextMessage(message);
    ASSERT_EQ(requested.count(), 1);
    // The object argument keeps its place in the signal and holds an empty pointer.
    EXPECT_EQ(requested.at(0).at(3).value<std::shared_ptr<IEditTextObjectInstance>>(), nullptr);
    EXPECT_EQ(requested.at(0).at(1).toString(), QStringLiteral("text"));
}

TEST_F(TEditTextProtocolMessageHandlerTest, listTypesShouldBeZeroToThreeBothWays)
{
    QSignalSpy requested(&m_Handler, &TEditTextProtocolMessageHandler::requestEditListDialog);
    std::vector<proto::GameclientMessageEditList> sent;
    QObject::connect(&m_Handler, &TEditTextProtocolMessageHandler::sendEditList, &m_Handler,
                     [&sent](const proto::GameclientMessageEditList &list) { sent.push_back(list); });
    // Types 0 to 3 are accepted; 4 is the first value past the end and must be refused in both
    // directions.
    for (int type = 0; type <= 4; ++type) {
        proto::GameserverMessageEditList message;
        message.set_edit_list_type(static_cast<proto::EEditListType>(type));
        message.set_edit_identifier(100 + type);
        message.set_text("Anna\nBert");
        const int before = requested.count();
        if (type == 4) {
            // EXPECT_THROW checks just the exception's type, so the inner catch compares the text
            // and then rethrows to let the macro see the exception.
            EXPECT_THROW(
                {
                    try {
                        m_Handler.handleEditListMessage(message);
                    } catch (const std::invalid_argument &error) {
                        EXPECT_STREQ(error.what(), "Invalid enum value");
                        throw;
                    }
                },
                std::invalid_argument);
            EXPECT_THROW(m_Handler.answerEditList(104, "x", type), std::invalid_argument);
            EXPECT_EQ(requested.count(), before) << "nothing requested for an unknown list";
            continue;
        }
        m_Handler.handleEditListMessage(message);
        ASSERT_EQ(requested.count(), before + 1) << "type " << type;
        EXPECT_EQ(requested.last().at(0).value<TEditIdentifier>(), static_cast<quint32>(100 + type));
        EXPECT_EQ(requested.last().at(1).toString(), QStringLiteral("Anna\nBert"));
        EXPECT_EQ(static_cast<int>(requested.last().at(2).value<EEditListType>()), type);
        // Types 0 to 3 get here and answer with identifiers 100 to 103, which is why sent[3] below
        // carries 103.
        m_Handler.answerEditList(100 + type, "Carl", type);
    }
    ASSERT_EQ(sent.size(), 4u) << "the refused answer sent nothing";
    EXPECT_EQ(static_cast<int>(sent[3].list_type()), 3);
    EXPECT_EQ(sent[3].list_id(), 103u);
    EXPECT_EQ(sent[3].text(), "Carl");
}

TEST_F(TEditTextProtocolMessageHandlerTest, answersShouldCarryTheEditIdAndTheTextAsUtf8)
{
    std::vector<proto::GameclientMessageEditText> texts;
    std::vector<proto::GameclientMessageEditGuildMessage> guildMessages;
    QObject::connect(&m_Handler, &TEditTextProtocolMessageHandler::sendEditText, &m_Handler,
                     [&texts](const proto::GameclientMessageEditText &text) { texts.push_back(text); });
    QObject::connect(
        &m_Handler, &TEditTextProtocolMessageHandler::sendEditGuildMessage, &m_Handler,
        [&guildMessages](const proto::GameclientMessageEditGuildMessage &text) { guildMessages.push_back(text); });
    const QString umlauts = QString::fromUtf8(u8"F\u00e4hre \u00fcber den Fluss");
    // The identifier has its top bit set and would turn negative if it passed through a signed
    // 32-bit integer on the way.
    m_Handler.answerEditText(0xA0B0C0D0, umlauts);
    m_Handler.answerEditGuildMessage(umlauts);

    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text_id(), 0xA0B0C0D0u);
    // toStdString() yields UTF-8, in which each umlaut takes two bytes, so a Latin-1 conversion in
    // the handler would fail here.
    EXPECT_EQ(texts[0].text(), umlauts.toStdString());
    ASSERT_EQ(guildMessages.size(), 1u);
    EXPECT_EQ(guildMessages[0].text(), umlauts.toStdString());

    QSignalSpy guildRequested(&m_Handler, &TEditTextProtocolMessageHandler::requestEditGuildMessageDialog);
    proto::GameserverMessageEditGuildMessage guild;
    // The same text now travels the other way, from UTF-8 bytes back to a QString.
    guild.set_text(umlauts.toStdString());
    m_Handler.handleEditGuildMessageMessage(guild);
    ASSERT_EQ(guildRequested.count(), 1);
    EXPECT_EQ(guildRequested.at(0).at(0).toString(), umlauts);
}

} // namespace
} // namespace velmo::game
