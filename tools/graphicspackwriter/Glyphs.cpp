/*
 * Builds small icons as vector outlines and paints them by name in a chosen tint. Shapes are laid
 * out in a cell of 16 by 16 units with y growing downwards, and simple primitives are joined with
 * "|" and cut with "-" as filled areas, so the order of joins and cuts decides what stays visible.
 * A table maps each name to a function that assembles its outline when asked. A paint call looks
 * the name up, scales the outline into the target rectangle, strokes a rim and then fills the body
 * over it. The only state kept between calls is that table, which is built on first use and not
 * changed afterwards.
 */
#include "Glyphs.h"
#include <cmath>
#include <functional>
#include <map>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPathStroker>
#include <QTransform>
#include "Palette.h"

namespace velmo::tools::graphicspack {
namespace {

// Takes corners in drawing order and returns a closed outline.
QPainterPath polygon(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(QVector<QPointF>(points)));
    // Filling would close the shape by itself, but the rim in drawGlyph is drawn with a pen, and
    // on an open path the edge from the last point back to the first could be missing.
    path.closeSubpath();
    return path;
}

// The position is the centre, unlike box, which takes its top left corner.
QPainterPath circle(qreal x, qreal y, qreal radius)
{
    QPainterPath path;
    path.addEllipse(QPointF(x, y), radius, radius);
    return path;
}

QPainterPath ellipse(qreal x, qreal y, qreal rx, qreal ry)
{
    QPainterPath path;
    path.addEllipse(QPointF(x, y), rx, ry);
    return path;
}

// A radius of 0 gives square corners. Qt limits a radius to half the side it rounds, so a bar 2
// high with radius 1 gets fully round ends.
QPainterPath box(qreal x, qreal y, qreal width, qreal height, qreal radius = 0)
{
    QPainterPath path;
    path.addRoundedRect(QRectF(x, y, width, height), radius, radius);
    return path;
}

/// A line (or polyline) as a filled band of the width, with round ends.
QPainterPath stroke(std::initializer_list<QPointF> points, qreal width)
{
    // Needs at least one point, since first() on an empty list is undefined.
    QPainterPath line;
    const QVector<QPointF> all(points);
    line.moveTo(all.first());
    for (int index = 1; index < all.size(); ++index) {
        line.lineTo(all.at(index));
    }
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    // simplified() merges the places where the band overlaps itself into one outline. Without it,
    // inner edges would show as extra lines when drawGlyph strokes the rim.
    return stroker.createStroke(line).simplified();
}

// Returns part of a circle's rim as a band with round ends, centred on (x, y). Angles follow Qt: 0
// is at the right, positive values run counter-clockwise on screen. A start of 0 with a span of
// 180 is therefore the upper half, and a negative span runs clockwise.
QPainterPath arc(qreal x, qreal y, qreal radius, qreal startDegrees, qreal spanDegrees, qreal width)
{
    QPainterPath line;
    const QRectF bounds(x - radius, y - radius, 2 * radius, 2 * radius);
    // Moves to the start of the arc first, because arcTo joins the current position to the arc
    // with a straight line, which would otherwise begin at the origin.
    line.arcMoveTo(bounds, startDegrees);
    line.arcTo(bounds, startDegrees, spanDegrees);
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::RoundCap);
    return stroker.createStroke(line).simplified();
}

// Flips left and right about the cell's middle by mapping x to 16 - x, so x = 3 becomes 13 and x =
// 8 stays put.
QPainterPath mirrored(const QPainterPath &path)
{
    return QTransform(-1, 0, 0, 1, 16, 0).map(path);
}

// Turns a shape clockwise on screen about the cell centre (8, 8), not about the shape's own
// middle, so an off-centre part also changes place.
QPainterPath rotated(const QPainterPath &path, qreal degrees)
{
    // QTransform applies the last added step to a point first: the centre moves to the origin, the
    // turn happens there, and the shape moves back. With 90 degrees the point (8, 3) becomes (0,
    // -5), then (5, 0), then (13, 8).
    return QTransform().translate(8, 8).rotate(degrees).translate(-8, -8).map(path);
}

/// An upright sword: pointed blade, cross-guard, grip and pommel.
QPainterPath swordUpright()
{
    // The parts overlap a little, such as the guard starting at y = 10 while the blade ends at
    // 10.2, so the union is one silhouette with no seam.
    return polygon({{8, 0.4}, {9.4, 2.4}, {9.4, 10.2}, {6.6, 10.2}, {6.6, 2.4}}) | box(3.2, 10, 9.6, 2.2, 1) |
           box(7, 11.8, 2, 2.6) | circle(8, 14.6, 1.5);
}

/// The sword leaning with its point to the upper right.
QPainterPath sword()
{
    // The tip at (8, 0.4) lies 7.6 above the centre and lands near (13.4, 2.6). Joining this shape
    // with its mirror image gives the crossed swords.
    return QTransform().translate(8, 8).rotate(45).translate(-8, -8).map(swordUpright());
}

// Runs clockwise from the top middle. The right and left halves use control points mirrored about
// x = 8, so a change on one side needs its counterpart on the other.
QPainterPath shield()
{
    QPainterPath path;
    path.moveTo(8, 1.5);
    path.cubicTo(10.5, 2.8, 12.5, 3, 14, 3);
    path.cubicTo(14, 9, 12, 12.5, 8, 14.8);
    path.cubicTo(4, 12.5, 2, 9, 2, 3);
    path.cubicTo(3.5, 3, 5.5, 2.8, 8, 1.5);
    return path;
}

QPainterPath person()
{
    return circle(8, 4.5, 3) | box(3, 8.5, 10, 6.5, 3);
}

QPainterPath skull()
{
    // Cranium and jaw must be joined before the cuts, or a later union would fill the openings
    // again.
    QPainterPath head = circle(8, 7, 6) | box(5, 10, 6, 4.5, 1.2);
    head -= ellipse(5.6, 7.4, 1.7, 2);
    head -= ellipse(10.4, 7.4, 1.7, 2);
    head -= polygon({{8, 9.4}, {7, 11.2}, {9, 11.2}});
    // The two tooth gaps reach down to y = 14.6, just past the jaw's edge at 14.5, so they open at
    // the bottom and leave no thin sliver.
    head -= box(6.9, 12.6, 0.8, 2);
    head -= box(8.3, 12.6, 0.8, 2);
    return head;
}

// Starts at the lower point and goes up the left side, through the notch at (8, 4.6) and down the
// right. The halves mirror each other about x = 8, for example 0.5 against 15.5.
QPainterPath heart()
{
    QPainterPath path;
    path.moveTo(8, 14.5);
    path.cubicTo(1, 9.5, 0.5, 4.5, 4, 2.8);
    path.cubicTo(6, 2, 7.4, 3, 8, 4.6);
    path.cubicTo(8.6, 3, 10, 2, 12, 2.8);
    path.cubicTo(15.5, 4.5, 15, 9.5, 8, 14.5);
    return path;
}

QPainterPath drop()
{
    QPainterPath path;
    path.moveTo(8, 1);
    path.cubicTo(10, 5, 13, 7.5, 13, 10);
    path.cubicTo(13, 13, 10.8, 15, 8, 15);
    path.cubicTo(5.2, 15, 3, 13, 3, 10);
    path.cubicTo(3, 7.5, 6, 5, 8, 1);
    return path;
}

// Five-pointed star around (cx, cy), with tips at the outer radius and notches at the inner one.
// The default centre sits below the middle because a star reaches further up than down: with cy =
// 8.4 and radius 7 it spans about 1.4 to 14.1.
QPainterPath star(qreal cx = 8, qreal cy = 8.4, qreal outer = 7, qreal inner = 2.9)
{
    QPolygonF points;
    for (int index = 0; index < 10; ++index) {
        const qreal radius = index % 2 == 0 ? outer : inner;
        // Ten points stand 36 degrees apart, starting at -90 degrees, which is straight up. Even
        // indexes are tips and odd ones notches, so index 2 is the next tip at -18 degrees.
        const qreal angle = -M_PI / 2 + index * M_PI / 5;
        points << QPointF(cx + radius * std::cos(angle), cy + radius * std::sin(angle));
    }
    QPainterPath path;
    path.addPolygon(points);
    path.closeSubpath();
    return path;
}

QPainterPath coin()
{
    // The gap between the radii 3.2 and 4.6 separates the rim from the middle disc. The disc has
    // to be added after the cut, which would remove it.
    return (circle(8, 8, 6.5) - circle(8, 8, 4.6)) | circle(8, 8, 3.2);
}

QPainterPath crown()
{
    // The band starts at 12.6 while the spikes end at 12, leaving a slit of 0.6 between them.
    return polygon({{1.5, 12}, {1.5, 4.5}, {5, 8}, {8, 2.5}, {11, 8}, {14.5, 4.5}, {14.5, 12}}) | box(1.5, 12.6, 13, 2);
}

QPainterPath gear()
{
    QPainterPath teeth;
    for (int index = 0; index < 8; ++index) {
        // Each turn of 45 degrees places one of eight teeth. The upright tooth reaches down to y =
        // 4.3, while the disc's top is at 2.8, so its root is buried in the disc and no gap
        // appears.
        teeth |= rotated(box(6.8, 0.8, 2.4, 3.5, 0.6), index * 45);
    }
    // The axle hole is cut last, since the disc joined before it would cover it.
    return (teeth | circle(8, 8, 5.2)) - circle(8, 8, 2.2);
}

QPainterPath door()
{
    // The frame is hollowed first, then the leaf is laid into the opening. The leaf ends at x =
    // 7.5 and the opening at 8.5, which leaves a strip that makes the door look ajar.
    QPainterPath frame = box(2, 1.5, 8, 13) - box(3.5, 3, 5, 10);
    frame |= polygon({{3.5, 3}, {7.5, 4.2}, {7.5, 14.5}, {3.5, 13}});
    frame |= polygon({{9.5, 7}, {12, 7}, {12, 5}, {15, 8}, {12, 11}, {12, 9}, {9.5, 9}});
    return frame;
}

QPainterPath lines()
{
    return box(2, 3, 12, 2, 1) | box(2, 7, 12, 2, 1) | box(2, 11, 12, 2, 1);
}

QPainterPath book()
{
    QPainterPath pages = polygon({{1, 3}, {7.4, 4.2}, {7.4, 14.2}, {1, 13}}) | polygon({{15, 3}, {8.6, 4.2}, {8.6, 14.2}, {15, 13}});
    // Text lines are cut out of the pages, not drawn on top, because a glyph has a single tint and
    // detail can only show as a gap.
    return pages - stroke({{2.8, 6.2}, {5.8, 6.8}}, 0.8) - stroke({{10.2, 6.8}, {13.2, 6.2}}, 0.8) -
           stroke({{2.8, 8.8}, {5.8, 9.4}}, 0.8) - stroke({{10.2, 9.4}, {13.2, 8.8}}, 0.8);
}

QPainterPath scroll()
{
    QPainterPath sheet = box(3.5, 2.5, 9, 11) | circle(3.5, 4, 1.6) | circle(12.5, 12, 1.6);
    return sheet - stroke({{5.5, 6}, {10.5, 6}}, 0.9) - stroke({{5.5, 8.5}, {10.5, 8.5}}, 0.9) -
           stroke({{5.5, 11}, {9, 11}}, 0.9);
}

QPainterPath chest()
{
    QPainterPath body = box(1.5, 7, 13, 7.5, 1) | box(1.5, 3, 13, 4.5, 2.2);
    // The lid seam and a recess for the lock are cut before the latch is added. The latch is 0.4
    // narrower than the recess on either side, so a gap keeps it readable against the body.
    return (body - box(2.5, 7, 11, 0.8) - box(7, 6, 2, 3.5, 0.5)) | box(7.4, 6.4, 1.2, 2.6);
}

QPainterPath bag()
{
    QPainterPath path;
    path.moveTo(6, 4);
    path.cubicTo(1.5, 6, 1.5, 14.5, 8, 14.5);
    path.cubicTo(14.5, 14.5, 14.5, 6, 10, 4);
    path.closeSubpath();
    return path | polygon({{5, 1.5}, {11, 1.5}, {9.6, 4.4}, {6.4, 4.4}});
}

// One outline forms both the dome and the face opening: it steps inwards at x = 10, rises to y =
// 10, crosses to x = 6 and comes down again, leaving two cheek pieces.
QPainterPath helmet()
{
    QPainterPath dome;
    dome.moveTo(2, 11);
    dome.cubicTo(2, 3, 14, 3, 14, 11);
    dome.lineTo(14, 14.5);
    dome.lineTo(10, 14.5);
    dome.lineTo(10, 10);
    dome.lineTo(6, 10);
    dome.lineTo(6, 14.5);
    dome.lineTo(2, 14.5);
    dome.closeSubpath();
    return dome | box(7.3, 1.2, 1.4, 4);
}

QPainterPath amulet()
{
    return (arc(8, 5, 5, 180, 180, 1.2) - box(0, 5, 16, 11)) | arc(8, 5.5, 5.2, 0, -180, 1.2) |
           polygon({{8, 8}, {11, 11}, {8, 15}, {5, 11}});
}

QPainterPath backpack()
{
    QPainterPath body = box(3, 3.5, 10, 11.5, 3) | arc(8, 4, 2.6, 0, 180, 1.2);
    return (body - box(5, 8, 6, 0.9)) | box(5, 9.5, 6, 3.5, 1);
}

QPainterPath armour()
{
    return polygon({{4.5, 1.5}, {6.5, 2.5}, {9.5, 2.5}, {11.5, 1.5}, {15, 4}, {13, 8}, {12, 7.5}, {12, 14.5}, {4, 14.5},
                    {4, 7.5}, {3, 8}, {1, 4}});
}

QPainterPath legs()
{
    return polygon({{3.5, 1.5}, {12.5, 1.5}, {13.5, 14.5}, {9.2, 14.5}, {8, 6}, {6.8, 14.5}, {2.5, 14.5}});
}

QPainterPath boot()
{
    return polygon({{4, 1.5}, {10, 1.5}, {10, 9}, {14.5, 11}, {14.5, 14.5}, {3, 14.5}, {3, 10}});
}

QPainterPath ring()
{
    return (circle(8, 10, 5) - circle(8, 10, 3.2)) | polygon({{8, 1.5}, {11, 4}, {8, 6.5}, {5, 4}});
}

QPainterPath quiver()
{
    QPainterPath body = polygon({{4, 6}, {10, 6}, {11, 15}, {5, 15}}).translated(0, 0);
    body |= stroke({{6, 6}, {9, 1.2}}, 1) | stroke({{8, 6}, {12, 1.5}}, 1) | polygon({{8.2, 0.5}, {10.4, 1}, {9, 2.6}}) |
            polygon({{11.2, 0.8}, {13.3, 1.5}, {11.6, 3}});
    return rotated(body, 12);
}

// The unrotated shape points up, so 90 gives right, 180 down and 270 left. The same reading holds
// for chevron and arrow.
QPainterPath triangle(qreal degrees)
{
    return rotated(polygon({{8, 3}, {14, 12}, {2, 12}}), degrees);
}

QPainterPath chevron(qreal degrees)
{
    return rotated(stroke({{3, 10.5}, {8, 5}, {13, 10.5}}, 2.6), degrees);
}

QPainterPath arrow(qreal degrees)
{
    return rotated(polygon({{8, 1.5}, {14.5, 8}, {10.5, 8}, {10.5, 14.5}, {5.5, 14.5}, {5.5, 8}, {1.5, 8}}), degrees);
}

QPainterPath plus()
{
    return box(6.5, 2, 3, 12, 1) | box(2, 6.5, 12, 3, 1);
}

QPainterPath minus()
{
    return box(2, 6.5, 12, 3, 1);
}

QPainterPath cross()
{
    return stroke({{3.5, 3.5}, {12.5, 12.5}}, 3) | stroke({{12.5, 3.5}, {3.5, 12.5}}, 3);
}

QPainterPath check()
{
    return stroke({{2.5, 8.5}, {6.5, 12.5}, {13.5, 3.5}}, 2.8);
}

QPainterPath magnifier()
{
    // The handle starts at the rim's outer edge, about 5.2 from the lens centre. Its round end
    // reaches 1.4 back, to about 3.8, which overlaps the rim without entering the lens opening of
    // radius 3.4.
    return (circle(6.5, 6.5, 5.2) - circle(6.5, 6.5, 3.4)) | stroke({{10.2, 10.2}, {14.2, 14.2}}, 2.8);
}

QPainterPath eye()
{
    QPainterPath lid;
    lid.moveTo(1, 8);
    lid.cubicTo(4, 2.5, 12, 2.5, 15, 8);
    lid.cubicTo(12, 13.5, 4, 13.5, 1, 8);
    // The pupil is added after the larger circle is cut, leaving a clear ring between radius 1.8
    // and 3.2.
    return (lid - circle(8, 8, 3.2)) | circle(8, 8, 1.8);
}

QPainterPath bubble()
{
    return ellipse(8, 7, 7, 5) | polygon({{3.5, 10}, {7, 11}, {2.5, 14.5}});
}

// Speech balloon with eight spikes, made from 16 points that alternate between two radii at steps
// of 22.5 degrees.
QPainterPath bubbleShout()
{
    QPolygonF points;
    for (int index = 0; index < 16; ++index) {
        const qreal radius = index % 2 == 0 ? 7.4 : 5;
        const qreal angle = index * M_PI / 8;
        // The factor 0.85 flattens the burst: it reaches 7.4 sideways but only about 6.3 up and
        // down, so it spans roughly 1.2 to 13.8 vertically.
        points << QPointF(8 + radius * std::cos(angle), 7.5 + radius * 0.85 * std::sin(angle));
    }
    QPainterPath path;
    path.addPolygon(points);
    path.closeSubpath();
    return path;
}

QPainterPath dots()
{
    return circle(3, 8, 1.7) | circle(8, 8, 1.7) | circle(13, 8, 1.7);
}

QPainterPath envelope()
{
    return (box(1.5, 3.5, 13, 9.5, 1) - stroke({{2, 4}, {8, 9}, {14, 4}}, 1));
}

QPainterPath flame()
{
    QPainterPath path;
    path.moveTo(8, 0.8);
    path.cubicTo(9, 4, 13.5, 6, 13, 10.5);
    path.cubicTo(12.6, 13.5, 10.5, 15, 8, 15);
    path.cubicTo(5.5, 15, 3.2, 13.5, 3, 10.5);
    path.cubicTo(2.8, 8, 4.5, 6.5, 5.5, 5);
    path.cubicTo(6, 7, 6.8, 7.5, 7.2, 7.6);
    path.cubicTo(7.4, 5, 6.5, 3.5, 8, 0.8);
    return path;
}

QPainterPath bolt()
{
    return polygon({{9.5, 0.8}, {3, 9}, {7.5, 9}, {6, 15.2}, {13, 6.5}, {8.5, 6.5}});
}

QPainterPath snowflake()
{
    QPainterPath flake;
    // Each pass draws a full bar with a barb at both ends, so three turns of 60 degrees make all
    // six arms.
    for (int index = 0; index < 3; ++index) {
        flake |= rotated(stroke({{8, 1.5}, {8, 14.5}}, 1.6) | stroke({{5.8, 2.8}, {8, 4.6}, {10.2, 2.8}}, 1.2) |
                             stroke({{5.8, 13.2}, {8, 11.4}, {10.2, 13.2}}, 1.2),
                         index * 60);
    }
    return flake;
}

QPainterPath bottle()
{
    return box(6.5, 1, 3, 5, 0.6) | box(4, 5.5, 8, 9.5, 2.5);
}

QPainterPath chain()
{
    // Each link gets its own hole before the two are joined. The band of one then crosses the hole
    // of the other, which makes them look interlocked; cutting both holes after the union would
    // break the bands.
    return rotated((ellipse(5.5, 8, 4.5, 2.8) - ellipse(5.5, 8, 2.8, 1.2)) | (ellipse(10.5, 8, 4.5, 2.8) - ellipse(10.5, 8, 2.8, 1.2)),
                   -35);
}

QPainterPath wing()
{
    QPainterPath path;
    path.moveTo(2, 13);
    path.cubicTo(3, 6, 8, 2, 15, 2);
    path.lineTo(12, 5);
    path.lineTo(14, 5.5);
    path.lineTo(10.5, 8.2);
    path.lineTo(12.5, 8.8);
    path.lineTo(8, 11.5);
    path.lineTo(9.5, 12.3);
    path.closeSubpath();
    return path;
}

QPainterPath dove()
{
    // The body and the raised wing are separate closed outlines that overlap around y = 7 to 8.5,
    // so their union has no seam.
    QPainterPath body;
    body.moveTo(1, 9);
    body.cubicTo(3, 7, 6, 7, 8, 8.5);
    body.cubicTo(9.5, 6.5, 11, 5, 13, 5.5);
    body.lineTo(15.2, 5);
    body.lineTo(13.8, 6.8);
    body.cubicTo(13.5, 10, 11, 12.5, 7, 12.5);
    body.lineTo(3, 14.5);
    body.lineTo(4, 11.5);
    body.closeSubpath();
    QPainterPath wingUp;
    wingUp.moveTo(5.5, 8.5);
    wingUp.cubicTo(5, 4, 6, 2, 9, 1);
    wingUp.cubicTo(9, 4, 9.5, 6, 9.8, 7);
    wingUp.closeSubpath();
    return body | wingUp;
}

QPainterPath footsteps()
{
    QPainterPath left = ellipse(5, 10.5, 2.2, 3.4) | circle(5, 15, 1.3);
    QPainterPath right = ellipse(11, 4.5, 2.2, 3.4) | circle(11, 9, 1.3);
    // The left foot is moved up by 1.5, because its heel would otherwise end at y = 16.3, outside
    // the cell; after the move it ends at 14.8.
    return left.translated(0, -1.5) | right;
}

QPainterPath feetPlanted()
{
    QPainterPath foot = ellipse(5, 6.5, 2.3, 3.6) | circle(5, 11.4, 1.4);
    // The copy moved by 6 puts the feet at x = 5 and 11, evenly about the middle. The bar starts
    // at 13.6, below the heels' end at 12.8, and so stays separate as the ground.
    return foot | foot.translated(6, 0) | box(1.5, 13.6, 13, 1.6, 0.8);
}

QPainterPath fist()
{
    QPainterPath hand = box(3, 4, 10, 8, 2.5) | box(4, 11, 8, 4, 1);
    // The three finger gaps are cut before the thumb is joined, so they cannot cut into it.
    return (hand - box(5.6, 4, 0.7, 4) - box(8, 4, 0.7, 4) - box(10.4, 4, 0.7, 4)) | polygon({{3, 8}, {1.2, 6}, {2.2, 4.6}, {4.5, 6.5}});
}

QPainterPath hand()
{
    QPainterPath palm = box(4, 7, 8.5, 8, 3);
    palm |= box(4, 3, 2, 6, 1) | box(6.3, 1.5, 2, 7, 1) | box(8.6, 2, 2, 7, 1) | box(10.8, 3.5, 1.8, 6, 0.9);
    // The turn is about the cell centre, so it moves the thumb as well as tilting it: its upper
    // end goes from (2, 7) to about (2.5, 10.6), and its lower end runs into the palm.
    palm |= rotated(box(1, 7, 2, 5.5, 1), -35);
    return palm;
}

QPainterPath monster()
{
    // The horns start inside the head's ellipse so that the union joins them. Eyes and mouth are
    // cut from the finished silhouette.
    QPainterPath head = ellipse(8, 9.5, 6, 5.2) | polygon({{2.5, 7}, {1, 1}, {5.5, 5}}) | polygon({{13.5, 7}, {15, 1}, {10.5, 5}});
    return head - polygon({{4.5, 8}, {7.2, 9.2}, {5, 10.3}}) - polygon({{11.5, 8}, {8.8, 9.2}, {11, 10.3}}) -
           polygon({{5.5, 12}, {10.5, 12}, {8, 13.6}});
}

QPainterPath persons()
{
    QPainterPath back = (circle(10.5, 4, 2.6) | box(6.5, 7.5, 8.5, 6, 2.8));
    QPainterPath front = circle(6, 6, 2.8) | box(1.5, 10, 9, 5.5, 2.8);
    return (back - front) | front;
}

QPainterPath personStar()
{
    // A circle of radius 4.5 is cleared from the person before the star goes in. The star's
    // farthest tips are about 4.2 from that circle's centre, so a gap remains all round it;
    // enlarging the star would close it.
    return ((circle(6.5, 4.5, 2.8) | box(2, 8.5, 9, 6.5, 2.8)) - circle(12, 11, 4.5)) | star(12, 11.2, 4, 1.7);
}

QPainterPath paw()
{
    return ellipse(8, 11, 4, 3.4) | ellipse(3.3, 7, 1.6, 2) | ellipse(6.3, 4, 1.6, 2.1) | ellipse(9.7, 4, 1.6, 2.1) |
           ellipse(12.7, 7, 1.6, 2);
}

QPainterPath claws()
{
    return stroke({{3, 2}, {5.5, 14}}, 1.6) | stroke({{7, 1.5}, {9, 14.5}}, 1.6) | stroke({{11, 2}, {12.5, 14}}, 1.6);
}

QPainterPath hourglass()
{
    return box(3, 1, 10, 1.8, 0.6) | box(3, 13.2, 10, 1.8, 0.6) | polygon({{4, 2.8}, {12, 2.8}, {8.8, 8}, {12, 13.2}, {4, 13.2}, {7.2, 8}});
}

// Closed, the shackle's ends are at x = 4.5 and 11.5, and two short posts centred there carry it
// down into the body at y = 7. Open, the shackle moves left by 3.5 and up, and the right post gets
// height 0 and so adds no area.
QPainterPath lock(bool open)
{
    QPainterPath body = box(3, 7, 10, 8, 1.5) - box(7.3, 9.5, 1.4, 3);
    return body | (open ? arc(8, 5.5, 3.5, 0, 180, 1.8).translated(-3.5, -0.5) : arc(8, 6, 3.5, 0, 180, 1.8)) |
           box(open ? 1.3 : 3.6, 5.6, 1.8, 1.8) | box(10.6, 5.6, 1.8, open ? 0 : 1.8);
}

QPainterPath circularArrows()
{
    // The arcs cover 20 to 160 and 200 to 340 degrees, leaving gaps at the right and left where
    // the arrowheads sit. One arrowhead is the other turned by 180 degrees about (8, 8).
    QPainterPath path = arc(8, 8, 5.5, 20, 140, 2) | arc(8, 8, 5.5, 200, 140, 2);
    path |= polygon({{1.2, 6.5}, {5, 6.5}, {2.4, 10}}) | polygon({{14.8, 9.5}, {11, 9.5}, {13.6, 6}});
    return path;
}

QPainterPath compass()
{
    QPainterPath rose = polygon({{8, 0.5}, {9.6, 6.4}, {15.5, 8}, {9.6, 9.6}, {8, 15.5}, {6.4, 9.6}, {0.5, 8}, {6.4, 6.4}});
    return rose | (circle(8, 8, 5.2) - circle(8, 8, 4.4));
}

QPainterPath question()
{
    // The hook starts at the left and runs 250 degrees clockwise over the top, ending near (9.2,
    // 8.9). The stem begins at (8.6, 9) with the same width, so the two bands merge.
    return arc(8, 5.5, 3.6, 180, -250, 2.4) | stroke({{8.6, 9}, {8, 10.3}}, 2.4) | circle(8, 13.6, 1.4);
}

QPainterPath exclamation()
{
    return polygon({{6.2, 1.5}, {9.8, 1.5}, {9, 10.5}, {7, 10.5}}) | circle(8, 13.5, 1.6);
}

QPainterPath flag()
{
    return box(2.5, 1, 1.6, 14.5, 0.6) | polygon({{4, 2}, {14, 3.5}, {10.5, 6.5}, {14, 9.5}, {4, 9.5}});
}

QPainterPath pencilList()
{
    // The lines get shorter downwards, 8, 6 and 4 units, to make room for the pencil leaning
    // towards the lower left.
    QPainterPath list = box(1.5, 2.5, 8, 1.6, 0.8) | box(1.5, 6.5, 6, 1.6, 0.8) | box(1.5, 10.5, 4, 1.6, 0.8);
    return list | rotated(box(10.5, 0, 3, 13, 0.6) | polygon({{10.5, 13}, {13.5, 13}, {12, 16}}), 35).translated(1, 0.5);
}

QPainterPath scales()
{
    QPainterPath beam = box(7.2, 2, 1.6, 11.5) | box(2, 3.2, 12, 1.4, 0.7) | box(4, 13.4, 8, 1.6, 0.8);
    QPainterPath pan;
    pan.moveTo(0.5, 8);
    pan.lineTo(6.5, 8);
    pan.cubicTo(6.5, 11, 0.5, 11, 0.5, 8);
    // The second pan is the first moved by 9, which puts their middles at x = 3.5 and 12.5, the
    // same points on the beam from which the cords hang.
    beam |= pan | pan.translated(9, 0) | stroke({{3.5, 4}, {1, 8}}, 0.8) | stroke({{3.5, 4}, {6, 8}}, 0.8) |
            stroke({{12.5, 4}, {10, 8}}, 0.8) | stroke({{12.5, 4}, {15, 8}}, 0.8);
    return beam;
}

QPainterPath gem()
{
    return polygon({{4.5, 2.5}, {11.5, 2.5}, {15, 6.5}, {8, 14.5}, {1, 6.5}}) - stroke({{1.5, 6.5}, {14.5, 6.5}}, 0.7);
}

QPainterPath hammer()
{
    return rotated(box(7, 5, 2, 11, 0.6) | box(3, 1.5, 10, 4.5, 1), 35);
}

QPainterPath sparkle()
{
    QPainterPath big = polygon({{8, 0.5}, {9.4, 6.6}, {15.5, 8}, {9.4, 9.4}, {8, 15.5}, {6.6, 9.4}, {0.5, 8}, {6.6, 6.6}});
    return big;
}

QPainterPath grip()
{
    return stroke({{14.5, 5}, {5, 14.5}}, 1.6) | stroke({{14.5, 9.5}, {9.5, 14.5}}, 1.6) | stroke({{14.5, 13.5}, {13.5, 14.5}}, 1.6);
}

QPainterPath bars()
{
    // All three bars end at y = 15, so a change of height needs an equal and opposite change of y.
    return box(1.5, 10, 3.5, 5, 0.6) | box(6.25, 6, 3.5, 9, 0.6) | box(11, 1.5, 3.5, 13.5, 0.6);
}

QPainterPath ankh()
{
    // The loop is hollowed before the stem and crossbar are joined, so they are not cut by its
    // hole.
    return (ellipse(8, 4.5, 3.6, 3.8) - ellipse(8, 4.5, 1.8, 2.2)) | box(7, 7.5, 2, 8, 0.6) | box(2.5, 8, 11, 2, 0.8);
}

QPainterPath swordUp()
{
    return swordUpright();
}

using TBuilder = std::function<QPainterPath()>;

// Returns the name table that backs both lookup and the existence test. It holds functions, not
// finished paths, so an outline is assembled again on each request and a caller drawing one often
// may want to keep the path.
const std::map<QString, TBuilder> &glyphs()
{
    // Initialised once, on the first call. Scaled entries shrink towards the corner (0, 0), not
    // the centre, and need a shift afterwards: a coin at 0.7 has its centre at (5.6, 5.6), and
    // moving one copy by (0, 4.8) and the other by (4.8, 0) puts them at (5.6, 10.4) and (10.4,
    // 5.6), evenly about the middle. Names must be unique, since the map keeps one entry per key.
    static const std::map<QString, TBuilder> all = {
        {QStringLiteral("sword"), [] { return swordUp(); }},
        {QStringLiteral("swords"), [] { return sword() | mirrored(sword()); }},
        {QStringLiteral("sword-shield"), [] { return QTransform::fromScale(0.95, 0.95).map(swordUpright()).translated(-3, 0.4) | QTransform::fromScale(0.72, 0.72).map(shield()).translated(4.8, 4.4); }},
        {QStringLiteral("shield"), [] { return shield(); }},
        {QStringLiteral("shield-cross"), [] { return shield() - box(7.2, 4, 1.6, 8) - box(4.5, 6.5, 7, 1.6); }},
        {QStringLiteral("dove"), [] { return dove(); }},
        {QStringLiteral("footsteps"), [] { return footsteps(); }},
        {QStringLiteral("feet"), [] { return feetPlanted(); }},
        {QStringLiteral("fist"), [] { return fist(); }},
        {QStringLiteral("hand"), [] { return hand(); }},
        {QStringLiteral("skull"), [] { return skull(); }},
        {QStringLiteral("heart"), [] { return heart(); }},
        {QStringLiteral("drop"), [] { return drop(); }},
        {QStringLiteral("coin"), [] { return coin(); }},
        {QStringLiteral("coins"), [] { return QTransform::fromScale(0.7, 0.7).map(coin()).translated(0, 4.8) | QTransform::fromScale(0.7, 0.7).map(coin()).translated(4.8, 0); }},
        {QStringLiteral("gemcoin"), [] { return (circle(8, 8, 7) - circle(8, 8, 5.4)) | QTransform::fromScale(0.6, 0.6).map(gem()).translated(3.2, 3.4); }},
        {QStringLiteral("star"), [] { return star(); }},
        {QStringLiteral("star-outline"), [] { return star() - star(8, 8.4, 4.4, 1.8); }},
        {QStringLiteral("crown"), [] { return crown(); }},
        {QStringLiteral("gear"), [] { return gear(); }},
        {QStringLiteral("door"), [] { return door(); }},
        {QStringLiteral("lines"), [] { return lines(); }},
        {QStringLiteral("list-swords"), [] { return box(8, 3, 7, 2, 1) | box(8, 7, 7, 2, 1) | box(8, 11, 7, 2, 1) | QTransform::fromScale(0.55, 0.55).map(sword() | mirrored(sword())).translated(0, 3.5); }},
        {QStringLiteral("book"), [] { return book(); }},
        {QStringLiteral("scroll"), [] { return scroll(); }},
        {QStringLiteral("person"), [] { return person(); }},
        {QStringLiteral("persons"), [] { return persons(); }},
        {QStringLiteral("person-star"), [] { return personStar(); }},
        {QStringLiteral("person-speech"), [] { return (circle(5.5, 6, 2.8) | box(1, 10, 9, 5.5, 2.8)) | ellipse(12, 4, 3.8, 2.8) | polygon({{10, 5.5}, {11.5, 6}, {9.5, 8}}); }},
        {QStringLiteral("monster"), [] { return monster(); }},
        {QStringLiteral("paw"), [] { return paw(); }},
        {QStringLiteral("claws"), [] { return claws(); }},
        {QStringLiteral("chest"), [] { return chest(); }},
        {QStringLiteral("bag"), [] { return bag(); }},
        {QStringLiteral("helmet"), [] { return helmet(); }},
        {QStringLiteral("amulet"), [] { return amulet(); }},
        {QStringLiteral("backpack"), [] { return backpack(); }},
        {QStringLiteral("armour"), [] { return armour(); }},
        {QStringLiteral("legs"), [] { return legs(); }},
        {QStringLiteral("boot"), [] { return boot(); }},
        {QStringLiteral("ring"), [] { return ring(); }},
        {QStringLiteral("quiver"), [] { return quiver(); }},
        {QStringLiteral("triangle-up"), [] { return triangle(0); }},
        {QStringLiteral("triangle-right"), [] { return triangle(90); }},
        {QStringLiteral("triangle-down"), [] { return triangle(180); }},
        {QStringLiteral("triangle-left"), [] { return triangle(270); }},
        {QStringLiteral("chevron-up"), [] { return chevron(0); }},
        {QStringLiteral("chevron-down"), [] { return chevron(180); }},
        {QStringLiteral("arrow-up"), [] { return arrow(0); }},
        {QStringLiteral("arrow-right"), [] { return arrow(90); }},
        {QStringLiteral("arrow-down"), [] { return arrow(180); }},
        {QStringLiteral("arrow-left"), [] { return arrow(270); }},
        {QStringLiteral("stairs-up"), [] { return polygon({{1, 15}, {1, 11}, {5, 11}, {5, 7}, {9, 7}, {9, 3}, {15, 3}, {15, 15}}); }},
        {QStringLiteral("plus"), [] { return plus(); }},
        {QStringLiteral("minus"), [] { return minus(); }},
        {QStringLiteral("cross"), [] { return cross(); }},
        {QStringLiteral("check"), [] { return check(); }},
        {QStringLiteral("dot"), [] { return circle(8, 8, 3.6); }},
        {QStringLiteral("dots"), [] { return dots(); }},
        {QStringLiteral("square"), [] { return box(2.5, 2.5, 11, 11, 1) - box(4.5, 6, 7, 5.5); }},
        {QStringLiteral("magnifier"), [] { return magnifier(); }},
        {QStringLiteral("zoom-in"), [] { return magnifier() | box(5.8, 3.8, 1.4, 5.4) | box(3.8, 5.8, 5.4, 1.4); }},
        {QStringLiteral("zoom-out"), [] { return magnifier() | box(3.8, 5.8, 5.4, 1.4); }},
        {QStringLiteral("eye"), [] { return eye(); }},
        {QStringLiteral("eye-closed"), [] { return eye() | stroke({{2, 14}, {14, 2}}, 1.8); }},
        {QStringLiteral("bubble"), [] { return bubble(); }},
        {QStringLiteral("bubble-dots"), [] { return bubble() - dots().translated(0, -1); }},
        {QStringLiteral("bubble-small"), [] { return QTransform::fromScale(0.7, 0.7).map(bubble()).translated(2.4, 3) | circle(13.2, 3, 1.3); }},
        {QStringLiteral("bubble-shout"), [] { return bubbleShout() - (polygon({{7, 3.4}, {9, 3.4}, {8.5, 8.6}, {7.5, 8.6}}) | circle(8, 10.6, 1)); }},
        {QStringLiteral("bubble-plus"), [] { return bubble() - box(7.2, 3.5, 1.6, 7) - box(4.5, 6.2, 7, 1.6); }},
        {QStringLiteral("envelope"), [] { return envelope(); }},
        {QStringLiteral("flame"), [] { return flame(); }},
        {QStringLiteral("bolt"), [] { return bolt(); }},
        {QStringLiteral("snowflake"), [] { return snowflake(); }},
        {QStringLiteral("bottle"), [] { return bottle(); }},
        {QStringLiteral("chain"), [] { return chain(); }},
        {QStringLiteral("wing"), [] { return wing(); }},
        {QStringLiteral("medical"), [] { return box(6, 1.5, 4, 13, 1) | box(1.5, 6, 13, 4, 1); }},
        {QStringLiteral("hourglass"), [] { return hourglass(); }},
        {QStringLiteral("lock"), [] { return lock(false); }},
        {QStringLiteral("lock-open"), [] { return lock(true); }},
        {QStringLiteral("reroll"), [] { return circularArrows(); }},
        {QStringLiteral("compass"), [] { return compass(); }},
        {QStringLiteral("question"), [] { return question(); }},
        {QStringLiteral("exclamation"), [] { return exclamation(); }},
        {QStringLiteral("warning"), [] { return polygon({{8, 1}, {15.5, 14.5}, {0.5, 14.5}}) - polygon({{7.2, 5}, {8.8, 5}, {8.4, 10.5}, {7.6, 10.5}}) - circle(8, 12.4, 0.9); }},
        {QStringLiteral("flag"), [] { return flag(); }},
        {QStringLiteral("pencil-list"), [] { return pencilList(); }},
        {QStringLiteral("scales"), [] { return scales(); }},
        {QStringLiteral("gem"), [] { return gem(); }},
        {QStringLiteral("hammer"), [] { return hammer(); }},
        {QStringLiteral("sparkle"), [] { return sparkle(); }},
        {QStringLiteral("grip"), [] { return grip(); }},
        {QStringLiteral("bars"), [] { return bars(); }},
        {QStringLiteral("ankh"), [] { return ankh(); }},
        {QStringLiteral("house"), [] { return polygon({{8, 1.5}, {15, 8}, {13, 8}, {13, 14.5}, {3, 14.5}, {3, 8}, {1, 8}}) - box(6.5, 9.5, 3, 5); }},
        {QStringLiteral("crosshair"), [] { return (circle(8, 8, 6) - circle(8, 8, 4.3)) | box(7.2, 0.5, 1.6, 5) | box(7.2, 10.5, 1.6, 5) | box(0.5, 7.2, 5, 1.6) | box(10.5, 7.2, 5, 1.6); }},
        {QStringLiteral("no-entry"), [] { return (circle(8, 8, 7) - circle(8, 8, 5)) | rotated(box(2, 7, 12, 2), 45); }},
        {QStringLiteral("apple"), [] { return (circle(5.8, 9.5, 5) | circle(10.2, 9.5, 5)) | rotated(ellipse(11, 2.5, 2.5, 1.2), -30) | box(7.4, 1.5, 1.2, 4); }},
        {QStringLiteral("arm"), [] { return polygon({{2, 14.5}, {2, 9}, {5, 6}, {6.5, 2}, {10, 1.5}, {9.5, 4.5}, {8, 6.5}, {12, 6}, {15, 9}, {14, 14.5}}); }},
        {QStringLiteral("bubbles"), [] { return (circle(5, 10, 4) - circle(5, 10, 2.6)) | (circle(11.5, 5, 3) - circle(11.5, 5, 1.8)) | circle(12, 12.5, 1.8); }},
        {QStringLiteral("moon"), [] { return circle(8, 8, 7) - circle(11, 6, 5.6); }},
        {QStringLiteral("leaf"), [] { QPainterPath p; p.moveTo(2, 14); p.cubicTo(2, 5, 7, 1.5, 15, 1); p.cubicTo(14.5, 9, 11, 14, 2, 14); return p - stroke({{3, 13}, {12, 4}}, 0.8); }},
        {QStringLiteral("mouse"), [] { return (box(3.5, 1.5, 9, 13.5, 4.5) - box(7.6, 1.5, 0.8, 6)) - box(3.5, 7, 9, 0.8); }},
        {QStringLiteral("bow"), [] { return arc(2, 8, 8.5, 70, -140, 1.6) | stroke({{4.9, 0.2}, {4.9, 15.8}}, 0.6) | stroke({{1, 8}, {15, 8}}, 1) | polygon({{15.5, 8}, {12.5, 6.2}, {12.5, 9.8}}); }},
        {QStringLiteral("staff"), [] { return stroke({{3, 15}, {11, 5}}, 1.8) | circle(12, 4, 3); }},
    };
    return all;
}

} // namespace

// Returns the outline in cell units, unscaled. An unknown name gives an empty path and no error,
// so a caller who must tell a misspelt name apart should ask hasGlyph.
QPainterPath glyphPath(const QString &name)
{
    const auto found = glyphs().find(name);
    // The second pair of brackets runs the stored builder.
    return found != glyphs().end() ? found->second() : QPainterPath();
}

// Checks the name only, without building the outline.
bool hasGlyph(const QString &name)
{
    return glyphs().count(name) > 0;
}

// Draws the glyph centred in the rectangle at the largest square size that fits, and draws nothing
// for an unknown name. The parameter hides the helper function of the same name, so that helper
// can't be called by its plain name in here.
void drawGlyph(QPainter &painter, const QRectF &box, const QString &name, const QColor &tint)
{
    const QPainterPath path = glyphPath(name);
    // Returning before save() keeps the save and restore calls paired.
    if (path.isEmpty()) {
        return;
    }
    const qreal side = qMin(box.width(), box.height());
    const qreal scale = side / 16.0;
    QTransform transform;
    // The scale added after this shift is applied to points first. For a rectangle of 32 by 20 at
    // the origin, the side is 20, the scale 1.25 and the shift (6, 0), so the cell centre (8, 8)
    // lands on (16, 10), the rectangle's centre.
    transform.translate(box.center().x() - side / 2, box.center().y() - side / 2);
    transform.scale(scale, scale);
    // Maps the path and leaves the painter's own transform alone, so the pen widths below are not
    // multiplied by the glyph's scale.
    const QPainterPath placed = transform.map(path);
    // Keeps the pen, brush and render hint set here from leaking into the caller's later drawing.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // A dark rim first, so the glyph stands out of any ground; then the body, lit from above.
    painter.setPen(QPen(tint.alpha() < 255 ? QColor(0, 0, 0, tint.alpha() / 2) : colour(palette::Ink, 200),
                        side < 14 ? 1.0 : 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    // The pen is centred on the outline, so half the rim lies inside the shape. Filling afterwards
    // covers that half when the tint is opaque; the reverse order would eat into the body.
    painter.drawPath(placed);
    // The gradient runs straight down the placed glyph's own bounds, not the target rectangle, so
    // even a low, wide shape such as a single bar gets the full range from light to dark.
    QLinearGradient light(placed.boundingRect().topLeft(), placed.boundingRect().bottomLeft());
    light.setColorAt(0, tint.lighter(135));
    light.setColorAt(1, tint.darker(125));
    // Without this the rim pen would outline the body again on top of the fill.
    painter.setPen(Qt::NoPen);
    painter.setBrush(light);
    painter.drawPath(placed);
    painter.restore();
}

} // namespace velmo::tools::graphicspack
