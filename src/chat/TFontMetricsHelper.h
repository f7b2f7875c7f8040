#pragma once
#include <QFont>
#include <QFontMetrics>
#include <QRect>
#include <QSize>
namespace velmo::chat {

/// Measures texts in one font: the on-map texts are measured with it before they are placed.
class TFontMetricsHelper
{
public:
    explicit TFontMetricsHelper(const QFont &Font);
    virtual ~TFontMetricsHelper() = default;

    virtual void setFont(const QFont &Font);
    virtual QFont font() const { return m_Font; }
    virtual QRect boundingRect(const QString &Text) const { return m_Metrics.boundingRect(Text); }
    virtual QRect tightBoundingRect(const QString &Text) const { return m_Metrics.tightBoundingRect(Text); }
    virtual QSize boundingSize(const QString &Text) const { return boundingRect(Text).size(); }
    virtual QSize tightBoundingSize(const QString &Text) const { return tightBoundingRect(Text).size(); }

private:
    QFont m_Font;
    QFontMetrics m_Metrics;
};

} // namespace velmo::chat
