/*
 * Hands entries of the shared text table to QML as strings; the properties have no change signal,
 * so the values must stay fixed.
 */
#include "TQmlDisplayTexts.h"
#include "velmoshared/DisplayTexts.h"
namespace velmo::qmlcomponents {

TQmlDisplayTexts::TQmlDisplayTexts(QObject *parent) : QObject(parent) {}

QString TQmlDisplayTexts::moveObjectMimeType() const
{
    return shared::texts::MoveObjectMimeType;
}

QString TQmlDisplayTexts::gameWindowStateInGame() const
{
    return shared::texts::GameWindowStateInGame;
}

QString TQmlDisplayTexts::gameWindowStateOutside() const
{
    return shared::texts::GameWindowStateOutside;
}

} // namespace velmo::qmlcomponents
