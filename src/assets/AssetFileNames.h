#pragma once
#include <QString>
// File names of the asset folder that the client itself relies on.
namespace velmo::assets::filenames {

/// The list of every asset file, read first at start-up.
inline const QString CatalogContentJson = QStringLiteral("catalog-content.json");

} // namespace velmo::assets::filenames
