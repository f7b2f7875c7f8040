/*
 * Answers the client's private conversation and VIP messages from a fixed table of characters and
 * a VIP map keyed by character id. handle picks the action by the type byte, looks names up
 * through other, and sends answers or refusals through the callback. enter must come first in a
 * session, because the name it stores decides who counts as the player and is used in the
 * partner's reply.
 */
#include "TLocalWorldSocial.h"
#include "TLocalWorld.h"
#include "TLocalWorldMessageReader.h"
#include "TLocalWorldTextMessage.h"
#include "support/TWire.h"

namespace velmo::tools {
namespace {

using testsupport::TWire;

// Server message types.
constexpr int PrivateChannel = 173;
constexpr int BuddyData = 210;

// Client message types.
constexpr quint8 ClientPrivateChannel = 154;
constexpr quint8 AddBuddy = 220;
constexpr quint8 RemoveBuddy = 221;
constexpr quint8 EditBuddy = 222;

constexpr quint8 Offline = 0;
constexpr quint8 Online = 1;

const TLocalWorldSocial::TCharacter Characters[] = {
    {TLocalWorld::NeighbourId, "Mirela", true},
    {0x10000011, TLocalWorld::Character, false},
    {0x10000012, TLocalWorld::TutorialCharacter, false},
};

} // namespace

// The callback must hold a function, since calling an empty std::function throws.
TLocalWorldSocial::TLocalWorldSocial(TSend send) : m_Send(std::move(send))
{
}

// The list is not cleared here, so a later login gets the same VIPs again, in ascending id order.
QByteArray TLocalWorldSocial::enter(const QString &playerName)
{
    m_PlayerName = playerName;
    TWire messages;
    for (auto vip = m_Vips.cbegin(); vip != m_Vips.cend(); ++vip) {
        if (const TCharacter *character = byId(vip.key())) {
            messages.bytes(buddyData(*character, vip.value()));
        }
    }
    return messages;
}

// The message must hold at least its type byte. True means the type belongs here, even when the
// request was refused or ignored.
bool TLocalWorldSocial::handle(const QByteArray &message)
{
    TLocalWorldMessageReader reader(message);
    switch (static_cast<quint8>(message.at(0))) {
    case ClientPrivateChannel:
        // The answer carries the table's spelling of the name, whatever letter case was typed. A
        // conversation also opens with an offline character; only partnerOf turns the line itself
        // down.
        if (const TCharacter *partner = other(reader.str())) {
            m_Send(TWire{PrivateChannel}.str(partner->m_Name));
        }
        return true;
    case AddBuddy:
        if (const TCharacter *character = other(reader.str())) {
            if (m_Vips.contains(character->m_Id)) {
                refuse("This player is already in your VIP list.");
            } else {
                m_Vips.insert(character->m_Id, TVip());
                m_Send(buddyData(*character, m_Vips.value(character->m_Id)));
            }
        }
        return true;
    case RemoveBuddy:
        // The client has taken the VIP off its list already; a server says nothing.
        m_Vips.remove(reader.u32());
        return true;
    case EditBuddy: {
        const quint32 id = reader.u32();
        // The edit is gathered in a fresh entry and replaces the old one as a whole, so a message
        // cut short leaves the stored VIP as it was.
        TVip vip;
        vip.m_Description = reader.str();
        vip.m_Icon = reader.u32();
        vip.m_Notify = reader.u8() != 0;
        // The count is read once, before the loop. If it says 3 and two bytes follow, the third
        // group reads as 0 and the reader turns bad, so the edit is dropped below.
        for (int count = reader.u8(); count > 0; --count) {
            vip.m_Groups.append(reader.u8());
        }
        if (reader.isGood() && m_Vips.contains(id)) {
            m_Vips.insert(id, vip);
        }
        return true;
    }
    default:
        return false;
    }
}

// On null the player has already been told why, here or in other, so the caller needs no text of
// its own.
const TLocalWorldSocial::TCharacter *TLocalWorldSocial::partnerOf(const QByteArray &receiver)
{
    const TCharacter *partner = other(receiver);
    if (partner != nullptr && !partner->m_Online) {
        refuse("A player with this name is not online.");
        return nullptr;
    }
    return partner;
}

QByteArray TLocalWorldSocial::answerTo() const
{
    return "Nice to hear from you, " + m_PlayerName.toLatin1() + "! Come and find me by the torches.";
}

const TLocalWorldSocial::TCharacter *TLocalWorldSocial::other(const QByteArray &name)
{
    const QString wanted = QString::fromLatin1(name);
    // The player's own name has to be tested before the table, which can list that character too.
    if (wanted.compare(m_PlayerName, Qt::CaseInsensitive) == 0) {
        refuse("You cannot do this with yourself.");
        return nullptr;
    }
    for (const TCharacter &character : Characters) {
        if (wanted.compare(QLatin1String(character.m_Name), Qt::CaseInsensitive) == 0) {
            return &character;
        }
    }
    refuse("A player with this name does not exist.");
    return nullptr;
}

const TLocalWorldSocial::TCharacter *TLocalWorldSocial::byId(quint32 id) const
{
    for (const TCharacter &character : Characters) {
        if (character.m_Id == id) {
            return &character;
        }
    }
    return nullptr;
}

QByteArray TLocalWorldSocial::buddyData(const TCharacter &character, const TVip &vip) const
{
    TWire data{BuddyData};
    data.u32(character.m_Id).str(character.m_Name).str(vip.m_Description.toStdString()).u32(vip.m_Icon);
    // The group count goes out as one byte; it fits because an edit also brings its count in one
    // byte, at most 255.
    data.u8(vip.m_Notify ? 1 : 0).u8(character.m_Online ? Online : Offline).u8(vip.m_Groups.size());
    for (const quint8 group : vip.m_Groups) {
        data.u8(group);
    }
    return data;
}

void TLocalWorldSocial::refuse(const char *text)
{
    m_Send(TLocalWorldTextMessage::message(TLocalWorldTextMessage::StatusSmall, text));
}

} // namespace velmo::tools
