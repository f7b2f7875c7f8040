/*
 * Registers the minimap's value types with Qt. Queued connections look up an argument type by its
 * name as written in the signal, so the tile types are registered both with and without their
 * namespace.
 */
#include "MinimapMetaTypes.h"
#include "minimap/MinimapMarkerFile.h"
#include "minimap/TMinimapTile.h"

namespace velmo::minimap {

void registerMinimapMetaTypes()
{
    qRegisterMetaType<TMinimapTile>("TMinimapTile");
    qRegisterMetaType<TMinimapTile>("velmo::minimap::TMinimapTile");
    qRegisterMetaType<TMinimapTileID>("TMinimapTileID");
    qRegisterMetaType<TMinimapTileID>("velmo::minimap::TMinimapTileID");
    // The shared pointer is a type of its own to Qt, and registering the tile does not cover it.
    qRegisterMetaType<std::shared_ptr<TMinimapTile>>("std::shared_ptr<TMinimapTile>");
    qRegisterMetaType<std::shared_ptr<TMinimapTile>>("std::shared_ptr<velmo::minimap::TMinimapTile>");
    qRegisterMetaType<velmo::protobuf::minimap::MinimapMarkerFileContent>(
        "velmo::protobuf::minimap::MinimapMarkerFileContent");
    qRegisterMetaType<std::shared_ptr<velmo::protobuf::minimap::MinimapMarkerFileContent>>(
        "std::shared_ptr<velmo::protobuf::minimap::MinimapMarkerFileContent>");
}

} // namespace velmo::minimap
