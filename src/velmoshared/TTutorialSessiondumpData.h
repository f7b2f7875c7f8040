#pragma once
#include <QByteArray>
#include <QJsonDocument>
namespace velmo::shared {

/// The tutorial's recorded session and its hints.
struct TTutorialSessiondumpData
{
    QByteArray m_Sessiondump;
    QJsonDocument m_Hints;
};

} // namespace velmo::shared
