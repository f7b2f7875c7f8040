#pragma once
#include <memory>
#include <QMetaType>
#include "velmoprotobuf/minimapmarker.pb.h"

// The marker file's content travels between the disk worker and the GUI thread by signal.
Q_DECLARE_METATYPE(velmo::protobuf::minimap::MinimapMarkerFileContent)
Q_DECLARE_METATYPE(std::shared_ptr<velmo::protobuf::minimap::MinimapMarkerFileContent>)
