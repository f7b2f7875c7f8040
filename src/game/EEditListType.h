#pragma once
#include <QMetaType>
#include <QtGlobal>
namespace velmo::game {

/// The server's id of an edit request; the answer carries it back.
using TEditIdentifier = quint32;

/// Which server-side list is edited; the server gives the meaning, the client echoes it.
enum EEditListType : quint8
{
    EditListType0 = 0,
    EditListType1 = 1,
    EditListType2 = 2,
    EditListType3 = 3,
};

/// Types outside 0 to 3 raise std::invalid_argument "Invalid enum value".
EEditListType toEditListType(int Value);

} // namespace velmo::game

Q_DECLARE_METATYPE(velmo::game::EEditListType)
