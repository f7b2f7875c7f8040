#pragma once
#include <tuple>
#include <QRect>
#include <QString>
#include <QtGlobal>
namespace velmo::config {

/// Map window height and where the client window was.
struct TGameWindowOptions
{
    quint16 m_MapWindowHeight = 352; ///< pixels
    QString m_ClientWindowScreenName;
    QRect m_ClientWindowGeometry; ///< null rectangle (0, 0)-(-1, -1) until known
    bool m_ClientWindowIsMaximized = false;
    float m_MinimapZoomLevel = 0.0f; ///< zoom exponent: the scale is 2 to this power

    auto tie() const
    {
        return std::tie(m_MapWindowHeight, m_ClientWindowScreenName, m_ClientWindowGeometry, m_ClientWindowIsMaximized,
                        m_MinimapZoomLevel);
    }
    bool operator==(const TGameWindowOptions &other) const { return tie() == other.tie(); }
    bool operator!=(const TGameWindowOptions &other) const { return !(*this == other); }

    /// The client window's height that the map window height goes with; 0 when that is not
    /// known. A maximised or borderless window keeps the geometry of its normal state, which
    /// says nothing of the split it showed.
    int splitWindowHeight(bool BorderlessWindow) const
    {
        return m_ClientWindowIsMaximized || BorderlessWindow ? 0 : qMax(0, m_ClientWindowGeometry.height());
    }
};

} // namespace velmo::config
