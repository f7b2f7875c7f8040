/*
 * Keeps each property name as a single inline constant, so that code setting a property and code
 * looking it up share one spelling.
 */
#pragma once
#include <QString>
// Root-context properties of the QML window through which views find window-wide objects.
namespace velmo::shared::rootcontext {

inline const QString ClientRootQmlObject = QStringLiteral("clientRootQmlObject");
inline const QString ContextMenuController = QStringLiteral("velmoContextMenuController");
inline const QString MouseCursorController = QStringLiteral("velmoMouseCursorController");
inline const QString TextCopyController = QStringLiteral("velmoTextCopyController");
inline const QString TargetSelectionController = QStringLiteral("velmoTargetSelectionController");
inline const QString DragAndDropController = QStringLiteral("velmoDragAndDropController");
// Unlike the controller names it has no prefix and starts with a capital; QML names are
// case-sensitive, so the spelling matters.
inline const QString AppearanceInstanceSpriteInfoTextureProvider =
    QStringLiteral("AppearanceInstanceSpriteInfoTextureProvider");

} // namespace velmo::shared::rootcontext
