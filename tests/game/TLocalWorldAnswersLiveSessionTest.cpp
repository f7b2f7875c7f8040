#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <vector>
#include <QFile>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include "TLocalWorldLiveSessionTest.h"
#include "support/THttpResponder.h"
#include "assetgenerator/TSyntheticAppearanceCatalogue.h"
#include "localworld/TLocalWorldContainers.h"
#include "localworld/TLocalWorldStore.h"
#include "appearances/TAppearanceInstance.h"
#include "chat/TChannelIDChatChannelIdentifier.h"
#include "chat/TChatChannel.h"
#include "chat/TChatChannelStorage.h"
#include "chat/TChatProtocolMessageHandler.h"
#include "chat/TGameActionOpenMessageToChatChannel.h"
#include "chat/TLocalChatChannelIdentifier.h"
#include "chat/TMessageToChatChannelIdentifier.h"
#include "chat/TTextStorage.h"
#include "container/TContainer.h"
#include "container/TContainerProtocolMessageHandler.h"
#include "container/TContainerStorage.h"
#include "creatures/TCreatureStorage.h"
#include "creatures/TGameActionRequestVipDataUpdate.h"
#include "creatures/TVipStorage.h"
#include "game/TPlayerData.h"
#include "input/actions/TGameActionAddNewVip.h"
#include "input/actions/EGameActionType.h"
#include "input/actions/GameActionSelection.h"
#include "input/actions/TGameActionBrowseField.h"
#include "input/actions/TGameActionChatChannel.h"
#include "input/actions/TGameActionCreature.h"
#include "input/actions/TGameActionGetChatChannelList.h"
#include "input/actions/TGameActionLook.h"
#include "input/actions/TGameActionMoveObject.h"
#include "input/actions/TGameActionOpenStoreWithServiceType.h"
#include "input/actions/TGameActionOpen.h"
#include "input/actions/TGameActionOpenInNewWindow.h"
#include "input/actions/TGameActionPlayerMovementIntent.h"
#include "input/actions/TGameActionRemoveVip.h"
#include "input/actions/TGameActionSimple.h"
#include "input/actions/TGameActionSendChatMessageWithRecipient.h"
#include "input/actions/TGameActionSendChatMessageWithSpeechVolume.h"
#include "input/actions/TLocationContainerWithSlotGameActionContext.h"
#include "input/actions/TLocationInventoryGameActionContext.h"
#include "input/actions/TLocationWorldMapCoordinateContext.h"
#include "input/actions/TLocationWorldMapCoordinateWithStackPositionContext.h"
#include "input/actions/TMovementIntentDirection.h"
#include "input/actions/TMovementIntentRotate.h"
#include "input/actions/TMovementIntentStop.h"
#include "input/actions/TMovementIntentTargetCoordinate.h"
#include "input/actions/TObjectApperanceTypeGameActionContext.h"
#include "container/TInventoryContainer.h"
#include "renderer/TWorldMapGameActionProvider.h"
#include "store/TDynamicallyLoadedImageManager.h"
#include "store/TImageRequest.h"
#include "store/TStoreStorage.h"
#include "worldmap/IWorldMapAppearanceInstance.h"
#include "worldmap/TWorldMapField.h"

namespace velmo::game {
namespace {

using Catalogue = tools::TSyntheticAppearanceCatalogue;
using tools::TLocalWorld;
using worldmap::TWorldMapCoordinate;

const TWorldMapCoordinate PotField(97, 103, 7);
const TWorldMapCoordinate EastOfStart(101, 100, 7);
constexpr qint32 SayVolume = 1;
/// The private-message form of an open conversation (not the one typed into local chat).
constexpr qint32 ConversationForm = 0;

/// What a newcomer tries in the local world in the first hour, each answered as a server does.
class TLocalWorldAnswersLiveSessionTest : public TLocalWorldLiveSessionTest
{
protected:
    /// The object of the type on the client's map field, as a click names it: the field, its
    /// place in the field's stack, its type.
    std::shared_ptr<input::IGameActionContext> onMap(const TWorldMapCoordinate &field, quint16 typeId) const
    {
        const auto pField = map()->getField(field);
        const auto &stack = pField->getAppearanceInstances();
        for (std::size_t position = 0; position < stack.size(); ++position) {
            if (typeIdOf(*stack[position]) == typeId) {
                return std::make_shared<input::TLocationWorldMapCoordinateWithStackPositionContext>(
                    field, static_cast<quint8>(position));
            }
        }
        return nullptr;
    }
    static quint16 typeIdOf(const worldmap::IWorldMapAppearanceInstance &instance)
    {
        const auto *pObject = dynamic_cast<const appearances::TAppearanceInstance *>(&instance);
        return pObject != nullptr && pObject->getAppearanceType() != nullptr ? pObject->getAppearanceType()->getId() : 0;
    }
    /// The Look that the map window offers for the middle of the field, as a click there builds it.
    std::shared_ptr<input::IGameAction> lookOnMap(const TWorldMapCoordinate &field) const
    {
        const int floor = field.getZ();
        for (const auto &pAction : m_pSession->getWorldMapGameActionProvider()->collectGameActions(
                 (field.getX() + floor) * 32 + 16, (field.getY() + floor) * 32 + 16)) {
            if (pAction->getType() == input::GameActionTypeLook) {
                return pAction;
            }
        }
        ADD_FAILURE() << "no Look on " << field.getX() << "," << field.getY();
        return nullptr;
    }
    static std::shared_ptr<input::IGameActionContext> ofType(quint16 typeId)
    {
        return std::make_shared<input::TObjectApperanceTypeGameActionContext>(typeId);
    }
    /// The object types on the client's map field, bottom first.
    std::vector<quint16> typesOnMap(const TWorldMapCoordinate &field) const
    {
        std::vector<quint16> types;
        for (const auto &pInstance : map()->getField(field)->getAppearanceInstances()) {
            types.push_back(typeIdOf(*pInstance));
        }
        return types;
    }
    /// The object types of an open container window, empty for a closed one.
    std::optional<std::vector<quint16>> window(quint8 id) const
    {
        const auto pContainer = m_pSession->getContainerStorage()->getContainer(id);
        if (!pContainer) {
            return std::nullopt;
        }
        std::vector<quint16> types;
        for (const auto &pObject : pContainer->getObjects()) {
            types.push_back(static_cast<quint16>(pObject->getAppearanceType()->getId()));
        }
        return types;
    }
    std::shared_ptr<chat::TChatChannel> channel(std::shared_ptr<chat::TChatChannelIdentifierBase> pIdentifier) const
    {
        return m_pSession->getChatChannelStorage()->findChannel(pIdentifier);
    }
    static QString lastText(const chat::TChatChannel &channel)
    {
        return channel.entryCount() == 0 ? QString() : channel.entryAt(channel.afterLastEntryId() - 1).getText();
    }
};

std::vector<quint16> types(const QVector<quint16> &vector)
{
    return {vector.begin(), vector.end()};
}

// Ctrl and an arrow key turn the player on the spot; the world's answer turns the figure.
TEST_F(TLocalWorldAnswersLiveSessionTest, aTurnShouldFaceThePlayerTheWayTheKeySays)
{
    for (const quint8 direction : {0, 1, 3, 2}) { // the player starts facing south
        publish(std::make_shared<input::TGameActionPlayerMovementIntent>(
            std::make_shared<input::TMovementIntentRotate>(direction)));
        publish(std::make_shared<input::TGameActionPlayerMovementIntent>(std::make_shared<input::TMovementIntentStop>()));
        ASSERT_TRUE(framesUntil([&] { return player()->getDirection() == direction; })) << int(direction);
        EXPECT_EQ(m_World.player().m_Direction, direction);
        EXPECT_EQ(player()->getPosition(), TWorldMapCoordinate(100, 100, 7)) << "a turn takes no step";
    }
}

// A look at a thing of the map or at a creature is answered with the text the server log and
// the map's info line show. The map names a creature by its field, the battle list by its id.
TEST_F(TLocalWorldAnswersLiveSessionTest, aLookShouldBeAnsweredWithWhatThePlayerSees)
{
    using input::TGameActionCreature;
    const struct
    {
        std::shared_ptr<input::IGameAction> m_pLook;
        QString m_Text;
    } cases[] = {
        {lookOnMap(PotField), "You see a clay pot. Something rattles inside."},
        {lookOnMap({97, 96, 7}), "You see a stone wall. It is all that is left of an old house."},
        {lookOnMap({102, 96, 7}), "You see Mirela (Level 12)."},
        {lookOnMap(TWorldMapCoordinate(100, 100, 7)), "You see yourself."},
        {std::make_shared<TGameActionCreature>(input::GameActionTypeLookAtCreature, TLocalWorld::NeighbourId),
         "You see Mirela (Level 12)."},
        {std::make_shared<TGameActionCreature>(input::GameActionTypeLookAtCreature, TLocalWorld::NpcId),
         "You see Gorm. He sells nothing, but knows a lot about torches."},
        {std::make_shared<TGameActionCreature>(input::GameActionTypeLookAtCreature, TLocalWorld::PlayerId),
         "You see yourself."},
    };
    const auto pServerLog = m_pSession->getChatChannelStorage()->getServerLogChannel();
    for (const auto &look : cases) {
        publish(look.m_pLook);
        EXPECT_TRUE(framesUntil([&] { return lastText(*pServerLog) == look.m_Text; }))
            << look.m_Text.toStdString() << " / last: " << lastText(*pServerLog).toStdString();
        EXPECT_EQ(m_pSession->getTextStorage()->infoText(), look.m_Text);
    }
}

// The clay pot opens in the window the client names (the first for Open, a free one for Open in
// New Window) with its knife, book and flask; Browse Field lists the pot; a second Open from the
// map closes the window; and the knife goes out onto the map and back into the pot, each window
// and the map field following.
TEST_F(TLocalWorldAnswersLiveSessionTest, theClayPotShouldOpenAndTakeObjectsInAndOut)
{
    const std::vector<quint16> contents = types(tools::TLocalWorldContainers::startingPotContents());
    publish(std::make_shared<input::TGameActionOpen>(onMap(PotField, Catalogue::ContainerObject),
                                                     ofType(Catalogue::ContainerObject)));
    ASSERT_TRUE(framesUntil([&] { return window(0).has_value(); }));
    EXPECT_EQ(window(0), contents);
    EXPECT_EQ(m_pSession->getContainerStorage()->getContainer(0)->getName(), "clay pot");
    publish(std::make_shared<input::TGameActionOpenInNewWindow>(onMap(PotField, Catalogue::ContainerObject),
                                                                ofType(Catalogue::ContainerObject)));
    ASSERT_TRUE(framesUntil([&] { return window(1).has_value(); }));
    EXPECT_EQ(window(1), contents);
    publish(std::make_shared<input::TGameActionBrowseField>(
        std::make_shared<input::TLocationWorldMapCoordinateContext>(PotField)));
    ASSERT_TRUE(framesUntil([&] { return window(2).has_value(); }));
    EXPECT_EQ(window(2), std::vector<quint16>{Catalogue::ContainerObject});

    // Out of the pot's first window onto the field east of the player.
    const quint16 knife = Catalogue::TutorialKnifeObject;
    auto pOut = std::make_shared<input::TGameActionMoveObject>(
        std::make_shared<input::TLocationContainerWithSlotGameActionContext>(0, 0), ofType(knife), 1);
    pOut->setDestinationContext(std::make_shared<input::TLocationWorldMapCoordinateContext>(EastOfStart));
    publish(pOut);
    ASSERT_TRUE(framesUntil([&] { return typesOnMap(EastOfStart).back() == knife; }));
    const std::vector<quint16> rest(contents.begin() + 1, contents.end());
    EXPECT_TRUE(framesUntil([&] { return window(0) == rest && window(1) == rest; }));
    EXPECT_EQ(types(m_World.containers().potContents()), rest);

    // From the map into the pot's second window: in front, as a container takes it.
    auto pIn = std::make_shared<input::TGameActionMoveObject>(onMap(EastOfStart, knife), ofType(knife), 1);
    pIn->setDestinationContext(std::make_shared<input::TLocationContainerWithSlotGameActionContext>(1, 2));
    publish(pIn);
    ASSERT_TRUE(framesUntil([&] { return window(0) == contents && window(1) == contents; }));
    EXPECT_NE(typesOnMap(EastOfStart).back(), knife);

    publish(std::make_shared<input::TGameActionOpen>(onMap(PotField, Catalogue::ContainerObject),
                                                     ofType(Catalogue::ContainerObject)));
    EXPECT_TRUE(framesUntil([&] { return !window(0).has_value(); })) << "a second Open closes the window";
    m_pSession->getContainerProtocolMessageHandler()->requestCloseContainer(1);
    EXPECT_TRUE(framesUntil([&] { return !window(1).has_value(); })) << "the close button's request";
}

// With the default mouse controls a left click does what the map offers as its smart click there.
// From the road, three fields east of the clay pot and three north of the Mimic, a monster that
// looks like a pot: a click on the pot opens it, as the tutorial's chest opens, and the character
// stays; a click on the Mimic attacks it, pot or not.
TEST_F(TLocalWorldAnswersLiveSessionTest, aPlainClickShouldOpenThePotAndAttackTheMimicThatLooksLikeOne)
{
    const TWorldMapCoordinate onTheRoad(100, 103, 7);
    publish(input::createTargetCoordinateMovementGameAction({100, 103, 7}, 1));
    ASSERT_TRUE(framesUntil([&] { return player()->getPosition() == onTheRoad && player()->allowsNextMovement(); }));
    const auto containerNamed = [this](const QString &name) {
        for (quint8 id = 0; id < 16; ++id) {
            const auto pContainer = m_pSession->getContainerStorage()->getContainer(id);
            if (pContainer && pContainer->getName() == name) {
                return true;
            }
        }
        return false;
    };
    const struct
    {
        const char *m_What;
        TWorldMapCoordinate m_Field;
        std::function<bool()> m_Done;
    } cases[] = {
        {"the clay pot opens", PotField, [&] { return containerNamed(QStringLiteral("clay pot")); }},
        {"the Mimic is attacked", {100, 106, 7},
         [this] { return m_pSession->getCreatureStorage()->getAttackTargetId() == TLocalWorld::FirstMonsterId + 2; }},
    };
    for (const auto &click : cases) {
        SCOPED_TRACE(click.m_What);
        const int floor = click.m_Field.getZ();
        std::shared_ptr<input::IGameAction> pSmartClick = input::findGameActionOfType(
            m_pSession->getWorldMapGameActionProvider()->collectGameActions((click.m_Field.getX() + floor) * 32 + 16,
                                                                           (click.m_Field.getY() + floor) * 32 + 16),
            input::GameActionTypeSmartClick);
        ASSERT_NE(pSmartClick, nullptr);
        const shared::TCoordinate standing = m_World.player().m_Position;
        publish(pSmartClick);
        EXPECT_TRUE(framesUntil(click.m_Done));
        EXPECT_EQ(m_World.player().m_Position, standing) << "the click walked";
    }
}

// "Message to Mirela" opens the conversation, in which she answers; a name the world does not
// know opens nothing and says why.
TEST_F(TLocalWorldAnswersLiveSessionTest, aPrivateMessageShouldOpenTheConversationAndGetAnAnswerInIt)
{
    publish(std::make_shared<chat::TGameActionOpenMessageToChatChannel>("Nobody"));
    publish(std::make_shared<chat::TGameActionOpenMessageToChatChannel>("Mirela"));
    const auto pIdentifier = std::make_shared<chat::TMessageToChatChannelIdentifier>("Mirela");
    ASSERT_TRUE(framesUntil([&] { return channel(pIdentifier) != nullptr; }));
    EXPECT_EQ(channel(std::make_shared<chat::TMessageToChatChannelIdentifier>("Nobody")), nullptr);
    EXPECT_EQ(m_pSession->getTextStorage()->statusLineText(), "A player with this name does not exist.");

    publish(std::make_shared<input::TGameActionSendChatMessageWithRecipient>(
        "Hello!", "Mirela", TLocalWorld::Character, TLocalWorld::PlayerLevel, ConversationForm));
    const auto pConversation = channel(pIdentifier);
    const auto lastSpeaker = [&] {
        return pConversation->entryCount() == 0
                   ? QString()
                   : pConversation->entryAt(pConversation->afterLastEntryId() - 1).getSpeaker();
    };
    ASSERT_TRUE(framesUntil([&] { return lastSpeaker() == "Mirela"; }));
    const chat::TChatEntry answer = pConversation->entryAt(pConversation->afterLastEntryId() - 1);
    EXPECT_EQ(answer.getText(), "Nice to hear from you, Wanderer! Come and find me by the torches.");
}

// A name added to the VIP list comes back with its id and whether it is online, so that it
// can be edited and removed; the world keeps the edits for the next login.
TEST_F(TLocalWorldAnswersLiveSessionTest, aVipShouldBeAddedEditedAndRemoved)
{
    const auto pVips = m_pSession->getVipStorage();
    publish(std::make_shared<input::TGameActionAddNewVip>("mirela"));
    publish(std::make_shared<input::TGameActionAddNewVip>(TLocalWorld::TutorialCharacter));
    ASSERT_TRUE(framesUntil([&] { return pVips->vipCount() == 2; }));
    creatures::TVipData mirela = pVips->vipByName("Mirela");
    EXPECT_EQ(mirela.state, protocol::EVipState::Online);
    EXPECT_EQ(pVips->vipByName(TLocalWorld::TutorialCharacter).state, protocol::EVipState::Offline);

    mirela.description = "my neighbour";
    mirela.iconId = 3;
    publish(std::make_shared<creatures::TGameActionRequestVipDataUpdate>(mirela));
    publish(std::make_shared<input::TGameActionRemoveVip>(TLocalWorld::TutorialCharacter));
    ASSERT_TRUE(framesUntil([&] { return m_World.social().vips().size() == 1; }));
    const tools::TLocalWorldSocial::TVip kept = m_World.social().vips().value(mirela.characterId);
    EXPECT_EQ(kept.m_Description, "my neighbour");
    EXPECT_EQ(kept.m_Icon, 3U);
    EXPECT_EQ(pVips->vipCount(), 1);

    // The next login brings the list as the world keeps it.
    m_pSession->disconnectSession();
    m_pSession = startSession(m_World, sessionKeyOf(m_World));
    ASSERT_TRUE(framesUntil([&] { return m_pSession->getVipStorage()->vipCount() == 1; }, 10000));
    EXPECT_EQ(m_pSession->getVipStorage()->vipByName("Mirela").description, "my neighbour");
}

// What the player says comes back with the level the player data has.
TEST_F(TLocalWorldAnswersLiveSessionTest, theChatShouldShowThePlayersOwnLevel)
{
    publish(std::make_shared<input::TGameActionSendChatMessageWithSpeechVolume>("hello", SayVolume));
    const auto pLocalChat = channel(std::make_shared<chat::TLocalChatChannelIdentifier>());
    ASSERT_TRUE(framesUntil([&] { return lastText(*pLocalChat) == "hello"; }));
    const chat::TChatEntry line = pLocalChat->entryAt(pLocalChat->afterLastEntryId() - 1);
    EXPECT_EQ(line.getSpeakerLevel(), m_pSession->getPlayerData()->getLevel());
    EXPECT_EQ(line.getSpeakerLevel(), TLocalWorld::PlayerLevel);
}

// Every category and offer has a picture, which the client's image manager fetches from the
// address of the login answer at both sizes the store shows.
TEST_F(TLocalWorldAnswersLiveSessionTest, everyStorePictureShouldLoadFromTheWorld)
{
    const auto pHandler = m_pSession->getStoreProtocolMessageHandler();
    const auto pStore = m_pSession->getStoreStorage();
    QSignalSpy opened(pHandler.get(), &store::TStoreProtocolMessageHandler::requestOpenStoreDialog);
    publish(std::make_shared<input::TGameActionOpenStoreWithServiceType>(0));
    ASSERT_TRUE(framesUntil([&] { return opened.count() > 0; }));
    QStringList keys;
    for (const store::TStoreCategory &category : pStore->getCategories()) {
        keys.append(QStringList(category.m_ImageIdentifiers.begin(), category.m_ImageIdentifiers.end()));
        pHandler->requestCategoryOffers(category.m_Name);
        ASSERT_TRUE(framesUntil([&] { return !pStore->findCategory(category.m_Name)->m_Offers.empty(); }));
        for (const store::TStoreOffer &offer : pStore->findCategory(category.m_Name)->m_Offers) {
            EXPECT_FALSE(offer.m_ImageIdentifiers.empty()) << offer.m_Name.toStdString();
            keys.append(QStringList(offer.m_ImageIdentifiers.begin(), offer.m_ImageIdentifiers.end()));
        }
    }
    EXPECT_EQ(keys.size(), 7);

    const auto pImages = store::createDynamicallyLoadedImageManager();
    pImages->setBaseUrl(m_StoreImageBaseUrl);
    QSignalSpy ready(pImages.get(), &store::TDynamicallyLoadedImageManager::imageReady);
    QSignalSpy failed(pImages.get(), &store::TDynamicallyLoadedImageManager::imageDownloadOrDecodingError);
    for (const QString &key : keys) {
        for (const int size : tools::TLocalWorldStore::ImageSizes) {
            pImages->requestImage({key, size, size});
        }
    }
    // Two offers share their category's picture: the manager asks once for each picture and size.
    ASSERT_TRUE(testsupport::waitUntil([&] { return ready.count() + failed.count() >= 12; }, 10000));
    EXPECT_EQ(failed.count(), 0) << m_StoreImageBaseUrl.toString().toStdString();
    for (const QList<QVariant> &result : ready) {
        const auto request = result.at(0).value<store::TImageRequest>();
        EXPECT_EQ(result.at(1).value<QImage>().size(), QSize(request.m_Width, request.m_Height))
            << request.m_ImageKey.toStdString();
    }
}

// Escape and the sidebar's Stop button cancel a click-walk: the world drops the rest of the path,
// so that the next arrow key steps from where the player stopped.
TEST_F(TLocalWorldAnswersLiveSessionTest, aCancelShouldStopAClickWalk)
{
    const auto serverPosition = [&] {
        const shared::TCoordinate &position = m_World.player().m_Position;
        return TWorldMapCoordinate(position.getX(), position.getY(), position.getZ());
    };
    publish(input::createTargetCoordinateMovementGameAction({92, 100, 7}, 1));
    ASSERT_TRUE(framesUntil([&] { return serverPosition().getX() <= 98; })) << "the walk west did not start";
    publish(std::make_shared<input::TGameActionSimple>(input::GameActionTypeStopPlayer));
    constexpr int Cancel = 190;
    ASSERT_TRUE(framesUntil([&] { return m_World.gameServer().clientMessageTypes().contains(Cancel); }))
        << "no Cancel sent";
    const TWorldMapCoordinate stopped = serverPosition();
    ASSERT_GT(stopped.getX(), 92) << "the walk ended before the Cancel";
    ASSERT_TRUE(framesUntil([&] { return player()->getPosition() == stopped && player()->allowsNextMovement(); }))
        << "the client does not show the player where the world stopped";

    constexpr qint32 South = 4;
    publish(std::make_shared<input::TGameActionPlayerMovementIntent>(
        std::make_shared<input::TMovementIntentDirection>(South)));
    publish(std::make_shared<input::TGameActionPlayerMovementIntent>(std::make_shared<input::TMovementIntentStop>()));
    ASSERT_TRUE(framesUntil([&] { return serverPosition() != stopped; })) << "the key took no step";
    EXPECT_EQ(serverPosition(), TWorldMapCoordinate(stopped.getX(), stopped.getY() + 1, stopped.getZ()));
}

// A client that goes without logging out ends the player's game: the world stops its timers. A
// connection that has not logged in yet takes nobody's place: the player plays on, and the
// newcomer hears nothing of the game before its login.
TEST_F(TLocalWorldAnswersLiveSessionTest, aClientThatLeavesWithoutLoggingOutShouldEndTheGame)
{
    m_pSession->disconnectSession();
    ASSERT_TRUE(framesUntil([&] { return !m_World.isPlayerInGame(); })) << "the world still plays the game";

    // A second client in the same way, and a connection that has not logged in yet after it.
    m_pSession = startSession(m_World, sessionKeyOf(m_World));
    ASSERT_TRUE(framesUntil([&] { return player() != nullptr && m_World.isPlayerInGame(); }, 10000));
    const int connections = m_World.gameServer().connectionCount();
    QTcpSocket next;
    next.connectToHost(QHostAddress::LocalHost, m_World.gameServer().port());
    ASSERT_TRUE(testsupport::waitUntil([&] { return m_World.gameServer().connectionCount() > connections; }))
        << "the next connection did not arrive";
    m_World.say(TLocalWorld::NeighbourId, QStringLiteral("Anyone there?"));
    next.write("world\n");
    // The first frame is the login challenge that the world line asks for: its length, checksum
    // and inner length, then the message type.
    ASSERT_TRUE(testsupport::waitUntil([&] { return next.bytesAvailable() >= 9; })) << "no answer to the world line";
    const QByteArray received = next.readAll();
    constexpr char Challenge = 31;
    EXPECT_EQ(received.at(8), Challenge) << received.toHex().toStdString();
    EXPECT_TRUE(m_World.isPlayerInGame());
}

// A second client with a key the world did not hand out is refused, and only it: the player in
// the game plays on and is answered.
TEST_F(TLocalWorldAnswersLiveSessionTest, aRefusedLoginShouldLeaveThePlayerInTheGame)
{
    bool refused = false;
    QObject::connect(&m_World, &TLocalWorld::event,
                     [&refused](const QString &line) { refused = refused || line.contains(QLatin1String("refused")); });
    const auto pStale = startSession(m_World, QStringLiteral("stale"));
    ASSERT_TRUE(framesUntil([&] {
        pStale->onPrepareNextFrameToRender(shared::TMicroseconds(0));
        return refused;
    }, 10000)) << "the stale key was never read";
    EXPECT_TRUE(m_World.isPlayerInGame());

    const quint8 west = 3;
    publish(std::make_shared<input::TGameActionPlayerMovementIntent>(std::make_shared<input::TMovementIntentRotate>(west)));
    publish(std::make_shared<input::TGameActionPlayerMovementIntent>(std::make_shared<input::TMovementIntentStop>()));
    EXPECT_TRUE(framesUntil([&] { return player()->getDirection() == west; })) << "the player is no longer answered";
    EXPECT_TRUE(m_World.isPlayerInGame());
    EXPECT_EQ(pStale->getPlayerCreature().lock(), nullptr);
    pStale->disconnectSession();
}

// The world's public channels are ones the client keeps open for the next login (not the players'
// own ones), and at the next login the client's reopening by id gets each of them back.
TEST_F(TLocalWorldAnswersLiveSessionTest, theWorldsChannelsShouldBeReopenedAtTheNextLogin)
{
    chat::TChatChannelIdentifierList listed;
    QObject::connect(m_pSession->getChatProtocolMessageHandler().get(),
                     &chat::TChatProtocolMessageHandler::currentlyAvailableChannels, m_pSession.get(),
                     [&](const chat::TChatChannelIdentifierList &channels) { listed = channels; });
    publish(std::make_shared<input::TGameActionGetChatChannelList>());
    ASSERT_TRUE(framesUntil([&] { return !listed.empty(); })) << "no channel list";
    QStringList names;
    std::vector<quint16> ids;
    for (const auto &pChannel : listed) {
        // The client adds its own NPC and loot channels to the list.
        const auto *pById = dynamic_cast<const chat::TChannelIDChatChannelIdentifier *>(pChannel.get());
        if (pById == nullptr) {
            continue;
        }
        EXPECT_FALSE(pById->isPrivateChannel()) << pById->getName().toStdString() << " has a player's channel id";
        names.append(pById->getName());
        ids.push_back(pById->getChannelId());
    }
    EXPECT_EQ(names, (QStringList{"World Chat", "Trade"}));

    m_pSession->disconnectSession();
    m_pSession = startSession(m_World, sessionKeyOf(m_World));
    ASSERT_TRUE(framesUntil([&] { return player() != nullptr; }, 10000));
    for (std::size_t index = 0; index < ids.size(); ++index) {
        const auto pIdentifier =
            std::make_shared<chat::TChannelIDChatChannelIdentifier>(ids[index], QStringLiteral("Channel to open"));
        publish(std::make_shared<input::TGameActionChatChannel>(input::GameActionTypeOpenChatChannel, pIdentifier));
        const auto reopened = std::make_shared<chat::TChannelIDChatChannelIdentifier>(ids[index], names[index]);
        EXPECT_TRUE(framesUntil([&] { return channel(reopened) != nullptr; })) << names[index].toStdString();
    }
}

// The knife, the book and the flask go between the pot, the hands, the back and the ground as
// drags between the inventory, a container window and the map send them; the head takes none,
// a full hand no second one, and the world keeps what the player carries for the next login.
TEST_F(TLocalWorldAnswersLiveSessionTest, looseObjectsShouldMoveBetweenThePotTheEquipmentAndTheGround)
{
    using input::TLocationContainerWithSlotGameActionContext;
    using input::TLocationInventoryGameActionContext;
    using tools::TLocalWorldContainers;
    const quint16 knife = Catalogue::TutorialKnifeObject;
    const quint16 book = Catalogue::WritableObject;
    const quint16 flask = Catalogue::LiquidContainerObject;
    const auto carried = [&](int slot) -> quint16 {
        const auto pObject = m_pSession->getContainerStorage()->getInventoryContainer()->getObject(slot);
        return pObject ? static_cast<quint16>(pObject->getAppearanceType()->getId()) : 0;
    };
    const auto move = [&](std::shared_ptr<input::IGameActionContext> pFrom, quint16 typeId,
                          std::shared_ptr<input::IGameActionContext> pTo) {
        auto pMove = std::make_shared<input::TGameActionMoveObject>(std::move(pFrom), ofType(typeId), 1);
        pMove->setDestinationContext(std::move(pTo));
        publish(pMove);
    };
    const auto inSlot = [](int slot) { return std::make_shared<TLocationInventoryGameActionContext>(slot); };
    const auto inPot = [](int slot) { return std::make_shared<TLocationContainerWithSlotGameActionContext>(0, slot); };
    publish(std::make_shared<input::TGameActionOpen>(onMap(PotField, Catalogue::ContainerObject),
                                                     ofType(Catalogue::ContainerObject)));
    ASSERT_TRUE(framesUntil([&] { return window(0) == std::vector<quint16>{knife, book, flask}; }));

    move(inPot(0), knife, inSlot(TLocalWorldContainers::RightHandSlot));
    ASSERT_TRUE(framesUntil([&] { return carried(TLocalWorldContainers::RightHandSlot) == knife; }));
    EXPECT_TRUE(framesUntil([&] { return window(0) == std::vector<quint16>{book, flask}; }));
    move(inPot(0), book, inSlot(TLocalWorldContainers::BackSlot));
    ASSERT_TRUE(framesUntil([&] { return carried(TLocalWorldContainers::BackSlot) == book; }));
    move(inSlot(TLocalWorldContainers::RightHandSlot), knife, inSlot(TLocalWorldContainers::LeftHandSlot));
    ASSERT_TRUE(framesUntil([&] {
        return carried(TLocalWorldContainers::LeftHandSlot) == knife && carried(TLocalWorldContainers::RightHandSlot) == 0;
    }));
    move(inSlot(TLocalWorldContainers::LeftHandSlot), knife,
         std::make_shared<input::TLocationWorldMapCoordinateContext>(EastOfStart));
    ASSERT_TRUE(framesUntil([&] { return typesOnMap(EastOfStart).back() == knife; }));
    EXPECT_EQ(carried(TLocalWorldContainers::LeftHandSlot), 0);
    move(onMap(EastOfStart, knife), knife, inSlot(TLocalWorldContainers::RightHandSlot));
    ASSERT_TRUE(framesUntil([&] { return carried(TLocalWorldContainers::RightHandSlot) == knife; }));
    EXPECT_NE(typesOnMap(EastOfStart).back(), knife);

    const auto pStatusLine = [&] { return m_pSession->getTextStorage()->statusLineText(); };
    constexpr int Head = 1;
    move(inPot(0), flask, inSlot(Head));
    EXPECT_TRUE(framesUntil([&] { return pStatusLine() == "You cannot put the object there."; }));
    move(inPot(0), flask, inSlot(TLocalWorldContainers::RightHandSlot));
    EXPECT_TRUE(framesUntil([&] { return pStatusLine() == "There is not enough room."; }));
    EXPECT_EQ(carried(Head), 0);
    EXPECT_EQ(carried(TLocalWorldContainers::RightHandSlot), knife);

    move(inSlot(TLocalWorldContainers::BackSlot), book, inPot(0));
    ASSERT_TRUE(framesUntil([&] { return window(0) == std::vector<quint16>{book, flask}; }));
    EXPECT_EQ(carried(TLocalWorldContainers::BackSlot), 0);
    EXPECT_EQ(types(m_World.containers().potContents()), (std::vector<quint16>{book, flask}));

    m_pSession->disconnectSession();
    m_pSession = startSession(m_World, sessionKeyOf(m_World));
    EXPECT_TRUE(framesUntil([&] { return carried(TLocalWorldContainers::RightHandSlot) == knife; }, 10000))
        << "the knife is not in the hand after the next login";
}

/// A world whose login service and game server listen on neighbouring ports that it bound
/// itself, on the first pair that was free. The pairs lie below the range the system hands out
/// for port 0: while the world is down for a restart, no other program's port 0 takes them.
std::unique_ptr<TLocalWorld> worldOnPortPair()
{
    for (int attempt = 0; attempt < 50; ++attempt) {
        const auto loginPort = static_cast<quint16>(QRandomGenerator::global()->bounded(20000, 32000));
        try {
            return std::make_unique<TLocalWorld>(loginPort);
        } catch (const std::exception &taken) {
            std::cout << "[ port pair ] " << taken.what() << ", trying another" << std::endl;
        }
    }
    return nullptr;
}

// A world restarted on its login port takes the client back: the game server listens where
// the login answer sent the client before, and the session it held still lets it in.
TEST_F(TLocalWorldAnswersLiveSessionTest, aRestartedWorldShouldLetTheClientBackIn)
{
    m_pSession->disconnectSession();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString keyFile = folder.filePath(QStringLiteral("localworld.session"));
    auto pWorld = worldOnPortPair();
    ASSERT_NE(pWorld, nullptr) << "no pair of neighbouring ports was free";
    const quint16 port = pWorld->loginService().port();
    QString error;
    ASSERT_TRUE(pWorld->keepSessionKeyIn(keyFile, error)) << error.toStdString();
    EXPECT_EQ(pWorld->gameServer().port(), port + 1);
    const QString sessionKey = sessionKeyOf(*pWorld);
    EXPECT_EQ(QFile(keyFile).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), 0)
        << "others can read the session key";
    m_pSession = startSession(*pWorld, sessionKey);
    ASSERT_TRUE(framesUntil([&] { return player() != nullptr; }, 10000));
    m_pSession->disconnectSession();

    pWorld.reset();
    pWorld = std::make_unique<TLocalWorld>(port);
    ASSERT_TRUE(pWorld->keepSessionKeyIn(keyFile, error)) << error.toStdString();
    // A key the world never handed out stays outside after the restart too.
    bool refused = false;
    QObject::connect(pWorld.get(), &TLocalWorld::event,
                     [&refused](const QString &line) { refused = refused || line.contains(QLatin1String("refused")); });
    m_pSession = startSession(*pWorld, sessionKey + QLatin1Char('0'));
    EXPECT_TRUE(framesUntil([&] { return refused; }, 10000)) << "a made-up session key got in";
    EXPECT_EQ(player(), nullptr);
    m_pSession->disconnectSession();

    m_pSession = startSession(*pWorld, sessionKey);
    EXPECT_TRUE(framesUntil([&] { return player() != nullptr && pWorld->gameServer().hasLogin(); }, 10000));
    EXPECT_EQ(pWorld->player().m_Name, TLocalWorld::Character);
}

} // namespace
} // namespace velmo::game
