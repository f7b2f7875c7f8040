#pragma once
#include <QByteArray>
#include <QJsonDocument>
namespace velmo::sessiondumpwriter {

/// Turns a dump script into dump bytes. The script is a JSON object:
///
///     { "metadata": { "value1": 0, "value2": 1, "value3": 0, "value4": 0, "value5": 0,
///                     "timestamp": 1700000000, "worldName": "Velmora", "value6": 0, "text": "" },
///       "packets": [ { "timestamp": 0, "type": 1,
///                      "messages": [ { "server": "8c 2a 00 00 40 64" }, { "client": "14" } ] } ] }
///
/// Every key may be left out (numbers default to 0, "value2" and "type" to 1, texts to ""); a
/// message is one server or client message, its bytes in hexadecimal, blanks allowed. Texts
/// are written as Latin-1. Anything else raises std::invalid_argument naming where it is.
QByteArray writeSessiondumpScript(const QJsonDocument &script);

} // namespace velmo::sessiondumpwriter
