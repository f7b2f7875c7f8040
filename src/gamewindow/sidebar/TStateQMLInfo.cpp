/*
 * Takes both strings by value and moves them into members that never change afterwards.
 */
#include "gamewindow/sidebar/TStateQMLInfo.h"
namespace velmo::gamewindow {

TStateQMLInfo::TStateQMLInfo(QString ImageSource, QString Tooltip, QObject *parent)
    : QObject(parent), m_ImageSource(std::move(ImageSource)), m_Tooltip(std::move(Tooltip))
{
}

} // namespace velmo::gamewindow
