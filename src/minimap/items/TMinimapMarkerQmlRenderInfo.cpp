/*
 * Holds the marker that one QML item shows and exposes parts of it as properties, with a separate
 * change signal for each.
 */
#include "TMinimapMarkerQmlRenderInfo.h"
#include "velmoshared/resourceshelper/ImageSources.h"

namespace velmo::minimap {

TMinimapMarkerQmlRenderInfo::TMinimapMarkerQmlRenderInfo(QObject *parent) : QObject(parent) {}

void TMinimapMarkerQmlRenderInfo::setMarker(const TMinimapMarker &Marker)
{
    // The comparisons must come before the assignment, which overwrites the old values. The
    // signals follow it, so a binding that reads back on a signal gets the new value.
    const bool textChanged = Marker.m_Description != m_Marker.m_Description;
    const bool symbolIdChanged = Marker.m_SymbolId != m_Marker.m_SymbolId;
    const bool timeChanged = Marker.m_LastModified != m_Marker.m_LastModified;
    m_Marker = Marker;
    if (textChanged) {
        Q_EMIT tooltiptextChanged();
    }
    if (symbolIdChanged) {
        Q_EMIT symbolChanged();
    }
    if (timeChanged) {
        Q_EMIT lastModifiedTimestampChanged();
    }
}

QString TMinimapMarkerQmlRenderInfo::tooltiptext() const
{
    return m_Marker.m_Description;
}

QString TMinimapMarkerQmlRenderInfo::symbol() const
{
    return shared::imageSourceForMinimapMarker(m_Marker.m_SymbolId);
}

QDateTime TMinimapMarkerQmlRenderInfo::lastModifiedTimestamp() const
{
    return m_Marker.m_LastModified;
}

} // namespace velmo::minimap
