#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "kit/paint/geometry.hpp"

namespace art {

/// An outline to cut along or a line to follow, held as runs of points. Filling closes each run.
struct Shape {
    using Contour = std::vector<Point>;

    std::vector<Contour> contours;
    bool closed = true;  ///< Whether a stroke comes back to the start.
    bool crisp = false;  ///< Whether the scissors follow it exactly, instead of wandering.

    [[nodiscard]] Shape mapped(const std::function<Point(Point)>& move) const;
    [[nodiscard]] Shape moved(Point by) const;
    [[nodiscard]] Shape scaled(double factor, Point about = {}) const;
    [[nodiscard]] Shape stretched(double across, double down, Point about = {}) const;
    [[nodiscard]] Shape rotated(double degrees, Point about = {}) const;
    /// Left and right swapped about the upright line at `x`.
    [[nodiscard]] Shape mirrored(double x = 0) const;
    /// One piece that covers both.
    [[nodiscard]] Shape with(const Shape& other) const;
    /// With a hole, which must lie inside it.
    [[nodiscard]] Shape without(const Shape& hole) const;
    /// Running clockwise, so that `Point::normal` points outwards.
    [[nodiscard]] Shape clockwise() const;
    [[nodiscard]] Shape exact() const;

    [[nodiscard]] Rect bounds() const;
    [[nodiscard]] bool contains(Point point) const;

    /// These follow the first contour; `t` goes from 0 to 1 at an even pace.
    [[nodiscard]] double length() const;
    [[nodiscard]] Point pointAt(double t) const;
    [[nodiscard]] double angleAt(double t) const;
    [[nodiscard]] Shape part(double from, double to) const;
    /// Evenly spaced points about `spacing` apart, from end to end.
    [[nodiscard]] Contour points(double spacing) const;
};

/// SVG path data: M, L, H, V, C, S, Q and Z, absolute in capitals and relative in small letters.
Shape path(std::string_view data);

Shape polygon(std::vector<Point> corners);
Shape polyline(std::vector<Point> corners);
/// A smooth closed outline through the points. A point given twice makes a corner.
Shape blob(const std::vector<Point>& through);
/// A smooth open line through the points.
Shape curve(const std::vector<Point>& through);
/// A string hung between two points.
Shape sagging(Point from, Point to, double sag);

/// `lumps` of .1 is hand-cut, .4 a potato, 1 a continent.
Shape oval(Point centre, double rx, double ry, double lumps = 0);
Shape circle(Point centre, double radius);
Shape ring(Point centre, double outer, double inner);
/// An open line.
Shape arc(Point centre, double radius, double fromDegrees, double toDegrees);
Shape box(Rect rect, double cornerRadius = 0);
Shape box(double x, double y, double width, double height, double cornerRadius = 0);
Shape star(Point centre, double outer, double inner, int points = 5);
/// A polygon whose corners are rounded off, each starting `reach` before it.
Shape rounded(const std::vector<Point>& corners, double reach);

/// A band with round ends along a line, its width going from `from` to `to` and swelling by `belly` half-way:
/// limbs, tails, branches, leaves.
Shape strip(const Shape& line, double from, double to, double belly = 0);
/// The same, with any width for each fraction of the way.
Shape strip(const Shape& line, const std::function<double(double)>& widthAt);
/// An outline with uneven teeth: fur, foliage, grass.
Shape tufted(const Shape& outline, double height, double pitch);
/// An outline with round bumps, or bites when `height` is negative: clouds, frills, stamps.
Shape scalloped(const Shape& outline, double height, double pitch);
/// An outline with a ragged edge: torn paper, rock.
Shape torn(const Shape& outline, double depth, double pitch = 14);

struct Hills {
    double height = 40;  ///< How far they rise above the top of the area.
    double width = 200;  ///< Of one hill.
    double seed = 0;
    bool peaked = false;
};
/// Ground that fills `area`, with hills along its top.
Shape ridge(Rect area, const Hills& hills);

}  // namespace art
