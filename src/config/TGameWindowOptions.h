#pragma once
#include <tuple>
#include <QRect>
#include <QString>
#include <QtGlobal>
namespace velmo::config {

/// The game screen's split and where the client window was.
struct TGameWindowOptions
{
    /// The lower pane's height that the default map height leaves in the client window's first
    /// size (800 x 600): what a first start shows, whatever size the window has at the login.
    static constexpr quint16 DefaultLowerPaneHeight = 233;

    /// pixels: the map height the split gave at the last report, at least the map's minimum; kept
    /// for a client that reads no lower pane height.
    quint16 m_MapWindowHeight = 352;
    /// pixels: the lower pane's height the player chose, the same at every window size. 0 when
    /// not known: an options file from before keeps only the map height, which goes with the
    /// client window's height (`splitWindowHeight`).
    quint16 m_LowerPaneHeight = DefaultLowerPaneHeight;
    QString m_ClientWindowScreenName;
    QRect m_ClientWindowGeometry; ///< null rectangle (0, 0)-(-1, -1) until known
    bool m_ClientWindowIsMaximized = false;
    float m_MinimapZoomLevel = 0.0f; ///< zoom exponent: the scale is 2 to this power

    auto tie() const
    {
        return std::tie(m_MapWindowHeight, m_LowerPaneHeight, m_ClientWindowScreenName, m_ClientWindowGeometry,
                        m_ClientWindowIsMaximized, m_MinimapZoomLevel);
    }
    bool operator==(const TGameWindowOptions &other) const { return tie() == other.tie(); }
    bool operator!=(const TGameWindowOptions &other) const { return !(*this == other); }

    /// The client window's height that the map window height of a file from before goes with; 0
    /// when that is not known. A maximised or borderless window keeps the geometry of its normal
    /// state, which says nothing of the split it showed.
    int splitWindowHeight(bool BorderlessWindow) const
    {
        return m_ClientWindowIsMaximized || BorderlessWindow ? 0 : qMax(0, m_ClientWindowGeometry.height());
    }
};

} // namespace velmo::config
