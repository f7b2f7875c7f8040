/*
 * Moves minimap tiles and the marker file between memory and disk, with the file access itself
 * left to the shared file system helper. Each method finishes its work before returning. A
 * std::runtime_error does not leave these methods: loading logs it and returns null, saving logs
 * it and gives up. Tiles are checked for size and given the standard palettes on the way in, and a
 * damaged marker file is read as far as it goes.
 */
#include "TMinimapDiskIO.h"
#include <stdexcept>
#include <QDebug>
#include <QImage>
#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/wire_format_lite.h>
#include "velmoshared/TVelmoFileSystemHelper.h"
#include "minimap/MinimapLogging.h"
#include "minimap/MinimapMetaTypes.h"

namespace velmo::minimap {
namespace {

using velmo::protobuf::minimap::MinimapMarker;
using velmo::protobuf::minimap::MinimapMarkerFileContent;

/// The image as an indexed tile image with the tile's palette. Indexed images keep their
/// indices; any other image is mapped to the nearest palette entries. Null when the image is not
/// a whole tile.
QImage asTileImage(const QImage &Image, const QVector<QRgb> &Table)
{
    // The null image returned here is the sign by which the loader rejects the whole tile.
    if (Image.size() != QSize(MinimapTileSize, MinimapTileSize)) {
        return {};
    }
    // An indexed image is only a shallow copy here. Setting the colour table below detaches it, so
    // the caller's image keeps its own palette.
    QImage tileImage = Image.format() == QImage::Format_Indexed8
        ? Image
        : Image.convertToFormat(QImage::Format_Indexed8, Table, Qt::ThresholdDither | Qt::AvoidDither);
    // A shorter palette would leave indices without a colour for the PNG writer.
    tileImage.setColorTable(Table);
    return tileImage;
}

/// The markers of a damaged file up to the first fault: every marker read whole before it.
MinimapMarkerFileContent markersBeforeFirstFault(const QByteArray &Bytes)
{
    using google::protobuf::internal::WireFormatLite;
    // A protobuf tag is the field number shifted left by three bits plus the wire type: field 1
    // with type 2 gives 10. This must match the number of the markers field in the file's message.
    constexpr quint32 markerTag = 1 << 3 | WireFormatLite::WIRETYPE_LENGTH_DELIMITED;
    MinimapMarkerFileContent content;
    google::protobuf::io::CodedInputStream input(reinterpret_cast<const quint8 *>(Bytes.constData()), Bytes.size());
    // ReadTag returns 0 at the end of the data and also when it cannot read a valid tag, so both
    // end the loop.
    for (quint32 tag = input.ReadTag(); tag != 0; tag = input.ReadTag()) {
        if (tag != markerTag) {
            // An unknown but well-formed field is stepped over, and the markers after it are still
            // found. If it cannot be skipped, the position of the next field is unknown and
            // reading stops.
            if (!WireFormatLite::SkipField(&input, tag)) {
                break;
            }
            continue;
        }
        quint32 length = 0;
        std::string bytes;
        MinimapMarker marker;
        // The three steps rely on their order: the length, then that many bytes, then the marker
        // parsed from them. A marker cut off by the end of the file fails at the second step and
        // is not added. A length too large for int becomes negative, which ReadString refuses.
        if (!input.ReadVarint32(&length) || !input.ReadString(&bytes, static_cast<int>(length))
            || !marker.ParseFromString(bytes)) {
            break;
        }
        *content.add_markers() = std::move(marker);
    }
    return content;
}

} // namespace

TMinimapDiskIO::TMinimapDiskIO(std::shared_ptr<shared::TVelmoFileSystemHelper> pFileSystemHelper, QObject *parent)
    : QObject(parent), m_pFileSystemHelper(std::move(pFileSystemHelper))
{
    // Done in the constructor, so the types are known before this object can send any signal.
    // Registering them again for a second object does no harm.
    registerMinimapMetaTypes();
}

// Returns a tile only if both images exist and have the right size. Null covers a missing file, a
// wrong size and a read error alike, and only the log tells the last two from the first.
std::shared_ptr<TMinimapTile> TMinimapDiskIO::synchronouslyLoadTileFromFileSystemIfPossible(const TMinimapTileID &TileID)
{
    try {
        // Without a colour image the tile is missing whatever its cost file holds.
        const auto colorImage = m_pFileSystemHelper->loadMinimapColorImage(TileID);
        // The cost file is not even opened when the colour image is missing.
        const auto waypointCostImage = colorImage ? m_pFileSystemHelper->loadMinimapWaypointCostImage(TileID) : nullptr;
        if (!colorImage || !waypointCostImage) {
            return nullptr;
        }
        // Each image gets the palette of its own kind, since the indices of one mean nothing in
        // the other's table.
        QImage colors = asTileImage(*colorImage, TMinimapTile::colorTable());
        QImage costs = asTileImage(*waypointCostImage, TMinimapTile::waypointCostTable());
        if (colors.isNull() || costs.isNull()) {
            qCWarning(lcMinimap).nospace() << "Ignoring minimap tile at coordinate " << TileID
                                           << ": its images are not " << MinimapTileSize << " x " << MinimapTileSize
                                           << " pixels (colour " << colorImage->size() << ", waypoint cost "
                                           << waypointCostImage->size() << ")";
            return nullptr;
        }
        return std::make_shared<TMinimapTile>(TileID, std::move(colors), std::move(costs));
    } catch (const std::runtime_error &error) {
        qCWarning(lcMinimap) << "Failed to load minimap tile at coordinate" << TileID << "due to:" << error.what();
        return nullptr;
    }
}

// Gives the caller no result: a failed write shows only in the log.
void TMinimapDiskIO::synchronouslySaveTileToFileSystemIfPossible(const TMinimapTile &Tile)
{
    try {
        // The colour image goes first, and an exception there skips the cost image. Loading needs
        // both files before it yields a tile.
        m_pFileSystemHelper->saveMinimapColorImage(Tile.coordinate(), Tile.colorImage());
        m_pFileSystemHelper->saveMinimapWaypointCostImage(Tile.coordinate(), Tile.waypointCostImage());
    } catch (const std::runtime_error &error) {
        qCWarning(lcMinimap) << "Failed to write minimap tile at coordinate" << Tile.coordinate()
                             << "to disk due to:" << error.what();
    }
}

// Null means that nothing could be loaded, whereas content with zero markers is a valid result.
std::shared_ptr<MinimapMarkerFileContent> TMinimapDiskIO::synchronouslyLoadMinimapMarkerFileContentFromDiskIfPossible()
{
    try {
        const QByteArray bytes = m_pFileSystemHelper->readMinimapMarkers();
        auto content = std::make_shared<MinimapMarkerFileContent>();
        // A failed parse can leave the content partly filled, so the rescued markers replace it as
        // a whole.
        if (!content->ParseFromArray(bytes.constData(), bytes.size())) {
            // The markers read whole before the damage are still used; the file itself is kept
            // for the player before the first save replaces it.
            *content = markersBeforeFirstFault(bytes);
            qCWarning(lcMinimap) << "The minimap marker file" << m_pFileSystemHelper->getMinimapMarkersFilePath()
                                 << "is damaged;" << content->markers_size()
                                 << "markers could be read. The file is kept as a backup with the ending .bak";
            // The backup receives the bytes exactly as they were read, not the rescued markers.
            m_pFileSystemHelper->writeMinimapMarkersBackup(bytes);
        }
        return content;
    } catch (const std::runtime_error &error) {
        // Logged at debug level only, while the other failures here are warnings.
        qCDebug(lcMinimap) << "Did not load any minimap markers from disk due to:" << error.what();
        return nullptr;
    }
}

void TMinimapDiskIO::synchronouslySaveMinimapMarkerFileContentToDiskIfPossible(const MinimapMarkerFileContent &FileContent)
{
    try {
        // The buffer has exactly the serialized size and is left uninitialized because the next
        // line fills it.
        QByteArray bytes(static_cast<int>(FileContent.ByteSizeLong()), Qt::Uninitialized);
        FileContent.SerializeToArray(bytes.data(), bytes.size());
        m_pFileSystemHelper->writeMinimapMarkers(bytes);
    } catch (const std::runtime_error &error) {
        qCWarning(lcMinimap) << "Failed to write minimap markers to disk due to:" << error.what();
    }
}

} // namespace velmo::minimap
