#pragma once
namespace velmo::minimap {

/// Makes the tiles, tile ids and marker file contents known to Qt's meta-type system under
/// every name the minimap's signals use, so that they travel through queued connections.
void registerMinimapMetaTypes();

} // namespace velmo::minimap
