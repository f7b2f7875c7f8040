#pragma once
#include <functional>
#include <optional>
#include <QByteArray>
#include <QMap>
#include <QVector>
#include "shared/TCoordinate.h"
namespace velmo::tools {
class TLocalWorldMap;
class TLocalWorldMessageReader;

/// The clay pot of the local world, the player's hands and back, and the container windows the
/// client has open: the pot opens (in the window it is asked for, or in a new one), a field is
/// browsed, and loose objects move between the pot, the fields of the map and those equipment
/// slots. Every change goes to each open window as the object that came or went, to the map as
/// the field described anew, and to the equipment slot as its new content.
class TLocalWorldContainers
{
public:
    using TSend = std::function<void(const QByteArray &messages)>;
    using TFieldChanged = std::function<void(const shared::TCoordinate &field)>;

    static constexpr quint8 PotSlots = 8;
    static shared::TCoordinate potField() { return {97, 103, 7}; }
    /// What lies in the pot when the world starts: a knife, a book and a flask.
    static QVector<quint16> startingPotContents();

    TLocalWorldContainers(TLocalWorldMap &map, TSend send, TFieldChanged fieldChanged);

    /// The equipment slots that take loose objects: the back (a backpack's place) and the hands.
    static constexpr quint8 BackSlot = 3;
    static constexpr quint8 RightHandSlot = 5;
    static constexpr quint8 LeftHandSlot = 6;

    /// A new game login: the client has no window open. Returns what the player carries.
    QByteArray enter();
    /// Uses or moves an object, closes a window, goes up from one or browses a field; false for
    /// any other message.
    bool handle(const QByteArray &message);
    const QVector<quint16> &potContents() const { return m_Pot; }
    /// The filled equipment slots and their objects.
    const QMap<quint8, quint16> &equipment() const { return m_Equipment; }

private:
    /// What a window shows: the pot, or the objects on a field.
    struct TWindow
    {
        bool m_ShowsPot = false;
        shared::TCoordinate m_Field;
        bool m_HasParent = false;
        QVector<quint16> m_Shown; ///< as the client was last told
    };
    /// Where an object of a client message lies or goes: in an equipment slot, in the pot, or
    /// on a field at this index of the field's objects.
    struct TPlace
    {
        quint8 m_Slot = 0; ///< 0: no equipment slot
        bool m_InPot = false;
        shared::TCoordinate m_Field;
        int m_Index = 0;
        bool m_FromWindow = false;
        bool operator==(const TPlace &other) const
        {
            return m_Slot == other.m_Slot && m_InPot == other.m_InPot && m_Field == other.m_Field;
        }
    };

    void use(TLocalWorldMessageReader &reader);
    void move(TLocalWorldMessageReader &reader);
    /// Where a moved object goes; refused with the reason told to the player.
    std::optional<TPlace> destination(const shared::TCoordinate &target);
    void take(const TPlace &from);
    void put(const TPlace &to, quint16 typeId);
    void browse(const shared::TCoordinate &field);
    void close(quint8 id);
    void up(quint8 id);

    /// The object of that type at the place the client names (a map field, or a slot of a window).
    std::optional<TPlace> find(const shared::TCoordinate &position, quint16 typeId, quint8 index) const;
    void open(quint8 id, TWindow window);
    QVector<quint16> contents(const TWindow &window) const;
    /// The indices, among the field's objects, of those a browsing window shows.
    QVector<int> listedOn(const shared::TCoordinate &field) const;
    QByteArray containerMessage(quint8 id, const TWindow &window) const;
    /// Tells every open window what came or went.
    void refresh();
    void refuse(const char *text);

    TLocalWorldMap &m_Map;
    TSend m_Send;
    TFieldChanged m_FieldChanged;
    QVector<quint16> m_Pot = startingPotContents();
    QMap<quint8, TWindow> m_Windows;
    QMap<quint8, quint16> m_Equipment;
};

} // namespace velmo::tools
