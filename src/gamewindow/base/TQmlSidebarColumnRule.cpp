/*
 * Converts between the variant maps and lists that QML passes and the structs of
 * TSidebarColumnRule. Each public call goes through answerOf(), which reads the widgets, runs the
 * given rule function and returns four parallel lists. Nothing is kept between calls, so the
 * caller sends the whole column every time and applies the answer itself.
 */
#include "gamewindow/base/TQmlSidebarColumnRule.h"
#include <exception>
#include <functional>
#include <QDebug>
#include "gamewindow/base/TSidebarColumnRule.h"
namespace velmo::gamewindow {

namespace {

using TWidgets = std::vector<TSidebarColumnWidget>;

// An unknown or missing kind counts as a list, the kind that the rule closes first when room runs
// out.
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
    // Missing limits default to -1, not 0, because the rule reads a negative held height as none
    // and a maximum or whole height below the minimum as no limit. A missing heldHeight read as 0
    // would pull the wished height down to 0.
    widget.m_MaxHeight = Widget.value(QStringLiteral("maxHeight"), -1).toInt();
    widget.m_MaxHeightIsLazy = Widget.value(QStringLiteral("maxHeightIsLazy")).toBool();
    widget.m_WholeHeight = Widget.value(QStringLiteral("wholeHeight"), -1).toInt();
    widget.m_Height = Widget.value(QStringLiteral("height")).toInt();
    widget.m_Minimised = Widget.value(QStringLiteral("minimised")).toBool();
    widget.m_ArrivedNow = Widget.value(QStringLiteral("arrivedNow")).toBool();
    widget.m_HeldHeight = Widget.value(QStringLiteral("heldHeight"), -1).toInt();
    return widget;
}

/// A negative index is no widget of the column: the rule's functions then change nothing.
std::size_t indexIn(const TWidgets &Widgets, int Index)
{
    // The size is an index past the end. For it, resize returns the present heights, while
    // minimise runs a plain decide.
    return Index < 0 ? Widgets.size() : static_cast<std::size_t>(Index);
}

/// Runs one of the rule's functions; what it throws leaves the column as it is.
QVariantMap answerOf(const QVariantMap &Column, const QVariantList &Widgets,
                     const std::function<TSidebarColumnLayout(const TSidebarColumn &, const TWidgets &)> &Rule)
{
    TWidgets widgets;
    widgets.reserve(static_cast<std::size_t>(Widgets.size()));
    for (const QVariant &widget : Widgets) {
        widgets.push_back(widgetOf(widget.toMap()));
    }
    QVariantList heights;
    QVariantList closed;
    QVariantList playerHeights;
    QVariantList heldHeights;
    // Reading the layout is inside the try as well, so the lists may be partly filled when an
    // exception arrives.
    try {
        const TSidebarColumnLayout layout = Rule(
            {Column.value(QStringLiteral("height")).toInt(), Column.value(QStringLiteral("leastWidgetHeight")).toInt()},
            widgets);
        for (std::size_t i = 0; i < widgets.size(); ++i) {
            heights.append(layout.m_Heights[i]);
            // The cast ensures that a plain bool reaches the QVariant, as vector<bool> may hand
            // out a proxy.
            closed.append(bool(layout.m_Closed[i]));
            playerHeights.append(layout.m_PlayerHeights[i]);
            heldHeights.append(layout.m_HeldHeights[i]);
        }
    } catch (const std::exception &error) {
        qWarning() << "The sidebar column keeps its layout:" << error.what();
        // Entries added before the exception must go, or the lists would no longer line up with
        // the widgets.
        heights.clear();
        closed.clear();
        playerHeights.clear();
        heldHeights.clear();
        for (const TSidebarColumnWidget &widget : widgets) {
            heights.append(widget.m_Height);
            closed.append(false);
            playerHeights.append(widget.m_PlayerHeight);
            heldHeights.append(widget.m_HeldHeight);
        }
    }
    return {{QStringLiteral("heights"), heights},
            {QStringLiteral("closed"), closed},
            {QStringLiteral("playerHeights"), playerHeights},
            {QStringLiteral("heldHeights"), heldHeights}};
}

} // namespace

TQmlSidebarColumnRule::TQmlSidebarColumnRule(QObject *parent) : QObject(parent) {}

QVariantMap TQmlSidebarColumnRule::decide(const QVariantMap &Column, const QVariantList &Widgets) const
{
    return answerOf(Column, Widgets, &TSidebarColumnRule::decide);
}

QVariantMap TQmlSidebarColumnRule::resize(const QVariantMap &Column, const QVariantList &Widgets, int Resized,
                                          int Height) const
{
    // Capturing by reference works because answerOf() runs the lambda before it returns and does
    // not store it.
    return answerOf(Column, Widgets, [&](const TSidebarColumn &RuleColumn, const TWidgets &RuleWidgets) {
        return TSidebarColumnRule::resize(RuleColumn, RuleWidgets, indexIn(RuleWidgets, Resized), Height);
    });
}

QVariantMap TQmlSidebarColumnRule::minimise(const QVariantMap &Column, const QVariantList &Widgets, int Minimised) const
{
    return answerOf(Column, Widgets, [&](const TSidebarColumn &RuleColumn, const TWidgets &RuleWidgets) {
        return TSidebarColumnRule::minimise(RuleColumn, RuleWidgets, indexIn(RuleWidgets, Minimised));
    });
}

} // namespace velmo::gamewindow
