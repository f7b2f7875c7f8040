#pragma once
#include <QColor>
#include <QString>
#include "worldmap/TWorldMapSubfieldCoordinate.h"
namespace velmo::chat {

/// One text over the map as the speech-bubble overlay draws it.
struct TTextOverlayRenderEntry
{
    enum EKind : qint32
    {
        StatusLine = 0,
        InfoText = 1,
        CentreMessage = 2,
        PrivateMessage = 3,
        SpeechBubble = 4,
    };

    EKind m_Kind = StatusLine;
    qint32 m_Visible = 0;
    QString m_Text;
    QColor m_Color = QColor(Qt::transparent);
    /// The speaker's top centre in sub-fields; (0, 0, 0) for the message areas.
    worldmap::TWorldMapSubfieldCoordinate m_Anchor{0, 0, 0};

    bool operator==(const TTextOverlayRenderEntry &Other) const
    {
        return m_Kind == Other.m_Kind && m_Visible == Other.m_Visible && m_Text == Other.m_Text &&
               m_Color == Other.m_Color && m_Anchor == Other.m_Anchor;
    }
    bool operator!=(const TTextOverlayRenderEntry &Other) const { return !(*this == Other); }
};

} // namespace velmo::chat
