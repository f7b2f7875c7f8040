#include "gamewindow/base/TQmlSidebarColumnRule.h"
#include <exception>
#include <QDebug>
#include "gamewindow/base/TSidebarColumnRule.h"
namespace velmo::gamewindow {

namespace {

ESidebarWidgetKind kindOf(const QString &Name)
{
    if (Name == QLatin1String("trade")) {
        return ESidebarWidgetKind::Trade;
    }
    return Name == QLatin1String("container") ? ESidebarWidgetKind::Container : ESidebarWidgetKind::List;
}

TSidebarColumnWidget widgetOf(const QVariantMap &Widget)
{
    TSidebarColumnWidget widget;
    widget.m_Kind = kindOf(Widget.value(QStringLiteral("kind")).toString());
    widget.m_MinHeight = Widget.value(QStringLiteral("minHeight")).toInt();
    widget.m_PlayerHeight = Widget.value(QStringLiteral("playerHeight")).toInt();
    widget.m_MaxHeight = Widget.value(QStringLiteral("maxHeight"), -1).toInt();
    widget.m_MaxHeightIsLazy = Widget.value(QStringLiteral("maxHeightIsLazy")).toBool();
    widget.m_Height = Widget.value(QStringLiteral("height")).toInt();
    widget.m_Minimised = Widget.value(QStringLiteral("minimised")).toBool();
    widget.m_ArrivedNow = Widget.value(QStringLiteral("arrivedNow")).toBool();
    widget.m_Fixed = Widget.value(QStringLiteral("fixed")).toBool();
    return widget;
}

} // namespace

TQmlSidebarColumnRule::TQmlSidebarColumnRule(QObject *parent) : QObject(parent) {}

QVariantMap TQmlSidebarColumnRule::decide(const QVariantMap &Column, const QVariantList &Widgets) const
{
    std::vector<TSidebarColumnWidget> widgets;
    widgets.reserve(static_cast<std::size_t>(Widgets.size()));
    for (const QVariant &widget : Widgets) {
        widgets.push_back(widgetOf(widget.toMap()));
    }
    QVariantList heights;
    QVariantList closed;
    try {
        const TSidebarColumnLayout layout = TSidebarColumnRule::decide(
            {Column.value(QStringLiteral("height")).toInt(), Column.value(QStringLiteral("leastWidgetHeight")).toInt(),
             Column.value(QStringLiteral("mayClose"), true).toBool()},
            widgets);
        for (std::size_t i = 0; i < widgets.size(); ++i) {
            heights.append(layout.m_Heights[i]);
            closed.append(bool(layout.m_Closed[i]));
        }
    } catch (const std::exception &error) {
        qWarning() << "The sidebar column keeps its layout:" << error.what();
        heights.clear();
        closed.clear();
        for (const TSidebarColumnWidget &widget : widgets) {
            heights.append(widget.m_Height);
            closed.append(false);
        }
    }
    return {{QStringLiteral("heights"), heights}, {QStringLiteral("closed"), closed}};
}

} // namespace velmo::gamewindow
