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

/// The clay pot of the local world and the container windows the client has open: the pot
/// opens (in the window it is asked for, or in a new one), a field is browsed, and loose
/// objects move between the pot and the fields of the map. Every change goes to each open
/// window as the object that came or went, and to the map as the field described anew.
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

    /// A new game login: the client has no window open.
    void enter() { m_Windows.clear(); }
    /// Uses or moves an object, closes a window, goes up from one or browses a field; false for
    /// any other message.
    bool handle(const QByteArray &message);
    const QVector<quint16> &potContents() const { return m_Pot; }

private:
    /// What a window shows: the pot, or the objects on a field.
    struct TWindow
    {
        bool m_ShowsPot = false;
        shared::TCoordinate m_Field;
        bool m_HasParent = false;
        QVector<quint16> m_Shown; ///< as the client was last told
    };
    /// Where an object of a client message lies: in the pot, or on a field at this index of
    /// the field's objects.
    struct TPlace
    {
        bool m_InPot = false;
        shared::TCoordinate m_Field;
        int m_Index = 0;
        bool m_FromWindow = false;
    };

    void use(TLocalWorldMessageReader &reader);
    void move(TLocalWorldMessageReader &reader);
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
};

} // namespace velmo::tools
