/*
 * Builds outlines and lines as runs of points, and measures, moves and combines them. Curves are
 * flattened into short straight steps when they are made, so a transform only has to move points.
 * Code that needs places along a line measures its run with a Track first and then asks by
 * fraction of the length. Direction carries meaning: a clockwise run has its normal outwards, and
 * a run turned against the one around it cuts a hole, because `contains` and the stencil's fill
 * count windings.
 */
#include "kit/paint/shape.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <limits>
#include <stdexcept>
#include <string>

#include "kit/paint/dice.hpp"

namespace art {

namespace {

using Contour = Shape::Contour;

// A rough length for one straight step of a flattened curve, in the units of the points.
constexpr double curveStep = 2.5;

// Appends a curve that starts at the contour's last point, so the contour must not be empty. The
// step count comes from the three control legs, which together are never shorter than the curve:
// legs of 100 give 8 + 40 = 48 steps, and 160 is the limit.
void addCubic(Contour& contour, Point a, Point b, Point to) {
    const Point from = contour.back();
    const double reach = (a - from).length() + (b - a).length() + (to - b).length();
    const int steps = std::min(8 + static_cast<int>(reach / curveStep), 160);
    // Starts at 1 because the start point is in the contour already.
    for (int k = 1; k <= steps; ++k) {
        const double t = 1. * k / steps;
        const double s = 1 - t;
        contour.push_back(from * (s * s * s) + a * (3 * s * s * t) + b * (3 * s * t * t) + to * (t * t * t));
    }
}

// A quadratic equals the cubic whose handles lie two thirds of the way from each end to the
// control point, so addCubic can draw it exactly as well.
void addQuadratic(Contour& contour, Point control, Point to) {
    addCubic(contour, mix(contour.back(), control, 2. / 3), mix(to, control, 2. / 3), to);
}

// The shoelace sum over all runs, each closed by the modulo. `clockwise` relies on the sign, which
// is negative when the runs go anticlockwise on balance; a hole running the other way takes its
// area off.
double signedArea(const Shape& shape) {
    double area = 0;
    for (const Contour& contour : shape.contours) {
        for (std::size_t k = 0; k < contour.size(); ++k)
            area += contour[k].dot(contour[(k + 1) % contour.size()].normal());
    }
    return area / 2;
}

Shape reversed(Shape shape) {
    for (Contour& contour : shape.contours) std::ranges::reverse(contour);
    return shape;
}

// The result keeps `closed` and `crisp` from the first shape; those of `other` are dropped.
Shape joined(Shape shape, const Shape& other) {
    shape.contours.insert(shape.contours.end(), other.contours.begin(), other.contours.end());
    return shape;
}

/// A shape's first contour, measured along its length.
class Track {
public:
    // Throws std::out_of_range for a shape without runs. A closed run gets its first point again
    // at the end, so that the closing side is measured too. A lone point is doubled, which gives
    // `at` one side of length 0 to work with.
    explicit Track(const Shape& shape) : points_(shape.contours.at(0)) {
        if (shape.closed || points_.size() == 1) points_.push_back(points_.at(0));
        // `length()` is the last total so far, so entry k becomes the distance from the start to
        // point k.
        for (std::size_t k = 1; k < points_.size(); ++k)
            distances_.push_back(length() + (points_[k] - points_[k - 1]).length());
    }

    [[nodiscard]] double length() const { return distances_.back(); }

    // Finds the side that holds the distance and goes part of the way along it. With distances 0,
    // 10 and 30, t = .5 means 15, which falls on the second side, a quarter of the way along.
    [[nodiscard]] Point at(double t) const {
        const double distance = std::clamp(t, 0., 1.) * length();
        // The first and last entries stay out of the search, so k is at least 1 and at most the
        // last index, and both k - 1 and k exist even at t = 0 and t = 1.
        const auto k = std::lower_bound(distances_.begin() + 1, distances_.end() - 1, distance) - distances_.begin();
        const double span = distances_[k] - distances_[k - 1];
        // Repeated points make a side of length 0, which must not be divided by.
        return mix(points_[k - 1], points_[k], span > 0 ? (distance - distances_[k - 1]) / span : 0);
    }

    // The direction between two places just under 1.5 units before and after, which smooths over
    // small corners. At the ends `at` clamps, so only one side is looked at. The extra 1.5 below
    // the line keeps a line of length 0 from dividing by zero, and such a line heads right.
    [[nodiscard]] Point heading(double t) const {
        const double glance = 1.5 / (length() + 1.5);
        const Point step = at(t + glance) - at(t - glance);
        return step == Point{} ? Point{1, 0} : step.unit();
    }

private:
    Contour points_;
    std::vector<double> distances_{0};
};

/// Pushes an outline outwards by `lift(n)`, where n counts pitches along it.
Shape embossed(const Shape& outline, double pitch, const std::function<double(double)>& lift) {
    // Normals point outwards only on a clockwise run, so a closed outline is turned first. An open
    // line keeps its direction, which decides the side it is pushed to.
    Shape result = outline.closed ? outline.clockwise() : outline;
    for (Contour& contour : result.contours) {
        const Track track(Shape{{contour}, outline.closed});
        // Whole pitches let the pattern finish a full turn at the end. Length 100 with pitch 14
        // gives 7 pitches of about 14.3, with 14 steps each, so `lift` sees n go from 0 to 7 in 98
        // steps.
        const int pitches = std::max(1, static_cast<int>(std::lround(track.length() / pitch)));
        const int steps = pitches * std::clamp(static_cast<int>(pitch), 6, 24);
        // The track holds its own copy of the points, so the contour can be emptied and refilled.
        contour.clear();
        for (int k = 0; k <= steps; ++k) {
            const double t = 1. * k / steps;
            contour.push_back(track.at(t) + track.heading(t).normal() * lift(1. * k * pitches / steps));
        }
    }
    return result;
}

Shape spline(const std::vector<Point>& through, bool closed) {
    const int count = static_cast<int>(through.size());
    // A closed line wraps round for neighbours; an open one repeats its end points.
    const auto point = [&](int k) { return through.at(closed ? (k + count) % count : std::clamp(k, 0, count - 1)); };
    // The heading at a point lies between the directions of the sides that meet there, and both
    // curves at the point use it, so they join smoothly.
    const auto heading = [&](int k) {
        return ((point(k) - point(k - 1)).unit() + (point(k + 1) - point(k)).unit()).unit();
    };
    Contour contour{point(0)};
    for (int k = 0; k < (closed ? count : count - 1); ++k) {
        const double handle = (point(k + 1) - point(k)).length() * .36;
        // A point given twice makes a side of no length, which adds nothing. Its two copies have
        // different neighbours and so may have different headings, which is what makes the corner.
        if (handle == 0) continue;
        addCubic(contour, point(k) + heading(k) * handle, point(k + 1) - heading(k + 1) * handle, point(k + 1));
    }
    return {{contour}, closed};
}

/// Reads the letters and numbers of path data.
class PathText {
public:
    explicit PathText(std::string_view text) : text_(text) {}

    // Must come before `command`, which reads the character at next_ without checking for the end.
    // Only spaces, commas and line feeds separate; the minimum turns "not found" into the end of
    // the text.
    bool hasMore() {
        next_ = std::min(text_.find_first_not_of(" ,\n", next_), text_.size());
        return next_ < text_.size();
    }

    /// The next command, or `otherwise` when numbers follow.
    char command(char otherwise) { return std::isalpha(text_[next_]) != 0 ? text_[next_++] : otherwise; }

    // Reads as far as the number goes, so "10-5" gives 10 and then -5 without a separator.
    double number() {
        double value = 0;
        if (!hasMore()) fail();
        const auto [end, error] = std::from_chars(text_.data() + next_, text_.data() + text_.size(), value);
        if (error != std::errc{}) fail();
        next_ = end - text_.data();
        return value;
    }

    // The braces matter: they fix the order, so x is read before y.
    Point point() { return {number(), number()}; }

    [[noreturn]] void fail() const {
        throw std::invalid_argument("bad path at character " + std::to_string(next_) + ": " + std::string(text_));
    }

private:
    std::string_view text_;
    std::size_t next_ = 0;
};

}  // namespace

// Only the points move, so a `move` that bends space leaves straight sides between them. `closed`
// and `crisp` are kept.
Shape Shape::mapped(const std::function<Point(Point)>& move) const {
    Shape result = *this;
    for (Contour& contour : result.contours) std::ranges::transform(contour, contour.begin(), move);
    return result;
}

Shape Shape::moved(Point by) const {
    return mapped([&](Point p) { return p + by; });
}

Shape Shape::scaled(double factor, Point about) const {
    return stretched(factor, factor, about);
}

Shape Shape::stretched(double across, double down, Point about) const {
    return mapped([&](Point p) { return about + Point{(p.x - about.x) * across, (p.y - about.y) * down}; });
}

Shape Shape::rotated(double degrees, Point about) const {
    return mapped([&](Point p) { return about + (p - about).rotated(degrees); });
}

// This also reverses the way the runs turn; `with`, `without` and the embossed outlines set it
// right again through `clockwise`.
Shape Shape::mirrored(double x) const {
    return stretched(-1, 1, {x, 0});
}

// With both clockwise, the windings add up where the shapes overlap instead of cancelling out.
Shape Shape::with(const Shape& other) const {
    return joined(clockwise(), other.clockwise());
}

// Inside the hole the windings are 1 - 1 = 0, so it stays empty. Any part of the hole outside the
// shape would count -1 and be filled.
Shape Shape::without(const Shape& hole) const {
    return joined(clockwise(), reversed(hole.clockwise()));
}

// Turns all runs together, so a hole still runs against its surroundings afterwards.
Shape Shape::clockwise() const {
    return signedArea(*this) < 0 ? reversed(*this) : *this;
}

Shape Shape::exact() const {
    return {contours, closed, true};
}

Rect Shape::bounds() const {
    constexpr double far = std::numeric_limits<double>::max();
    Point low{far, far};
    Point high = -low;
    for (const Contour& contour : contours) {
        for (const Point p : contour) {
            low = {std::min(low.x, p.x), std::min(low.y, p.y)};
            high = {std::max(high.x, p.x), std::max(high.y, p.y)};
        }
    }
    // Without any points the extremes are still crossed over, and the answer is an empty Rect.
    return low.x > high.x ? Rect{} : Rect{low.x, low.y, high.x - low.x, high.y - low.y};
}

// Counts the sides that cross a ray going right from the point, with a sign for up or down.
bool Shape::contains(Point point) const {
    int winding = 0;
    for (const Contour& contour : contours) {
        for (std::size_t k = 0; k < contour.size(); ++k) {
            const Point a = contour[k];
            const Point b = contour[(k + 1) % contour.size()];
            // Counting only one end as level with the ray means a corner lying on it is not
            // counted twice, and a level side never gets to the division.
            if ((a.y <= point.y) != (b.y <= point.y) && mix(a.x, b.x, (point.y - a.y) / (b.y - a.y)) > point.x)
                winding += b.y > a.y ? 1 : -1;
        }
    }
    return winding != 0;
}

// This and the next two build a Track at each call, copying the run; for many places along one
// line, `part` and `points` measure it once.
double Shape::length() const {
    return Track(*this).length();
}

Point Shape::pointAt(double t) const {
    return Track(*this).at(t);
}

double Shape::angleAt(double t) const {
    return Track(*this).heading(t).angle();
}

// When `from` is greater than `to`, the piece runs backwards. Half of a line of length 100 takes 2
// + 20 = 22 steps.
Shape Shape::part(double from, double to) const {
    const Track track(*this);
    const int steps = 2 + static_cast<int>(track.length() * std::abs(to - from) / curveStep);
    Contour contour;
    for (int k = 0; k <= steps; ++k) contour.push_back(track.at(mix(from, to, 1. * k / steps)));
    return {{contour}, false, crisp};
}

Contour Shape::points(double spacing) const {
    const Track track(*this);
    const int steps = std::max(1, static_cast<int>(std::lround(track.length() / spacing)));
    Contour result;
    // A closed line leaves out its end, which is the start again. Length 100 with spacing 30 gives
    // 3 steps: 4 points when open, 3 when closed.
    for (int k = 0; k < steps + (closed ? 0 : 1); ++k) result.push_back(track.at(1. * k / steps));
    return result;
}

Shape path(std::string_view data) {
    PathText text(data);
    Shape shape{.closed = false};
    Point lastHandle;
    for (char command = '?'; text.hasMore();) {
        // Numbers without a letter repeat the last command, except that after a move they draw
        // lines, and after Z they become '?', which fails below.
        command = text.command(command == 'M' ? 'L' : command == 'm' ? 'l' : command == 'Z' ? '?' : command);
        const char kind = static_cast<char>(std::toupper(command));
        if (shape.contours.empty() && kind != 'M') text.fail();
        // Taken before M starts a new run, so a relative move counts from the end of the run
        // before.
        const Point pen = shape.contours.empty() ? Point{} : shape.contours.back().back();
        const Point origin = kind == command ? Point{} : pen;
        const auto next = [&] { return origin + text.point(); };
        if (kind == 'M') shape.contours.emplace_back();
        Contour& contour = shape.contours.back();
        switch (kind) {
            case 'M':
            case 'L': contour.push_back(next()); break;
            case 'H': contour.push_back({origin.x + text.number(), pen.y}); break;
            case 'V': contour.push_back({pen.x, origin.y + text.number()}); break;
            case 'C':
            case 'S': {
                // S mirrors the last handle about the pen. After anything but C or S that handle
                // is the pen itself, so the mirrored one is too.
                const Point first = kind == 'C' ? next() : pen * 2 - lastHandle;
                lastHandle = next();
                addCubic(contour, first, lastHandle, next());
                // Skips the reset below the switch, so that a following S still finds this handle.
                continue;
            }
            case 'Q': {
                const Point control = next();
                addQuadratic(contour, control, next());
                break;
            }
            case 'Z':
                contour.push_back(contour.front());
                shape.closed = true;
                // Makes a small z look like Z for the test at the top of the loop.
                command = kind;
                break;
            default: text.fail();
        }
        lastHandle = contour.back();
    }
    return shape;
}

Shape polygon(std::vector<Point> corners) {
    return {{std::move(corners)}};
}

Shape polyline(std::vector<Point> corners) {
    return {{std::move(corners)}, false};
}

Shape blob(const std::vector<Point>& through) {
    return spline(through, true);
}

Shape curve(const std::vector<Point>& through) {
    return spline(through, false);
}

// A quadratic reaches only half-way to its control point, so a control 20 below the middle gives a
// sag of 10.
Shape sagging(Point from, Point to, double sag) {
    Contour contour{from};
    addQuadratic(contour, mix(from, to, .5) + Point{0, 2 * sag}, to);
    return polyline(contour);
}

Shape oval(Point centre, double rx, double ry, double lumps) {
    const int steps = std::min(32 + static_cast<int>(std::abs(rx) + std::abs(ry)), 400);
    Contour contour;
    for (int k = 0; k < steps; ++k) {
        const Point spoke = polar(1, 360. * k / steps);
        // The noise is read on a circle around the centre, so the lumps join up where the oval
        // closes, and they depend on where the centre is.
        const double lump = lumps == 0 ? 0 : smoothNoise(centre.x + 1.6 * spoke.x, centre.y + 1.6 * spoke.y) - .5;
        contour.push_back(centre + Point{spoke.x * rx, spoke.y * ry} * (1 + lumps * lump));
    }
    return polygon(contour);
}

Shape circle(Point centre, double radius) {
    return oval(centre, radius, radius);
}

Shape ring(Point centre, double outer, double inner) {
    return circle(centre, outer).without(circle(centre, inner));
}

Shape arc(Point centre, double radius, double fromDegrees, double toDegrees) {
    const int steps = 8 + static_cast<int>(std::abs(radians(toDegrees - fromDegrees) * radius) / curveStep);
    Contour contour;
    for (int k = 0; k <= steps; ++k)
        contour.push_back(centre + polar(radius, mix(fromDegrees, toDegrees, 1. * k / steps)));
    return polyline(contour);
}

Shape box(Rect rect, double cornerRadius) {
    const Contour corners{rect.at(0, 0), rect.at(1, 0), rect.at(1, 1), rect.at(0, 1)};
    if (cornerRadius <= 0) return polygon(corners);
    // Limiting the radius here keeps both legs of a corner equal: a box of 100 by 20 with radius
    // 30 gets 10, where `rounded` alone would cut 30 along one side and 10 along the other.
    return rounded(corners, std::min({cornerRadius, std::abs(rect.width) / 2, std::abs(rect.height) / 2}));
}

Shape box(double x, double y, double width, double height, double cornerRadius) {
    return box(Rect{x, y, width, height}, cornerRadius);
}

Shape star(Point centre, double outer, double inner, int points) {
    Contour corners;
    // Tips and notches alternate, and the -90 puts the first tip at the top.
    for (int k = 0; k < 2 * points; ++k)
        corners.push_back(centre + polar(k % 2 == 0 ? outer : inner, 180. * k / points - 90));
    return polygon(corners);
}

Shape rounded(const std::vector<Point>& corners, double reach) {
    // Handles this far towards the corner turn a right angle into very nearly a quarter circle.
    constexpr double circular = .552;
    Contour contour;
    for (std::size_t k = 0; k < corners.size(); ++k) {
        const Point corner = corners[k];
        const auto towards = [&](std::size_t other) {
            const Point side = corners[other % corners.size()] - corner;
            // At most half a side, so the cuts from its two corners can meet but not cross.
            return corner + side.unit() * std::min(reach, side.length() / 2);
        };
        const Point in = towards(k + corners.size() - 1);
        const Point out = towards(k + 1);
        contour.push_back(in);
        addCubic(contour, mix(in, corner, circular), mix(out, corner, circular), out);
    }
    return polygon(contour);
}

Shape strip(const Shape& line, double from, double to, double belly) {
    // The sine is 0 at both ends and 1 half-way: from 10 to 4 with belly 3 gives 7 + 3 = 10 in the
    // middle.
    return strip(line, [=](double t) { return mix(from, to, t) + belly * std::sin(radians(180 * t)); });
}

Shape strip(const Shape& line, const std::function<double(double)>& widthAt) {
    constexpr int capSteps = 12;
    Shape result{.crisp = line.crisp};
    for (const Contour& spine : line.contours) {
        const Track track(Shape{{spine}, line.closed});
        const int steps = 8 + static_cast<int>(track.length() / curveStep);
        Contour& outline = result.contours.emplace_back();
        // Goes up one edge, round the far end, back down the other edge and round the start,
        // making one outline. `widthAt` is asked about both edges, so it should answer the same
        // each time.
        for (const double side : {1., -1.}) {
            const auto edge = [&](double t) { return track.heading(t).normal() * (side * widthAt(t) / 2); };
            const double end = side > 0 ? 1 : 0;
            for (int k = 0; k <= steps; ++k) {
                const double t = mix(1 - end, end, 1. * k / steps);
                outline.push_back(track.at(t) + edge(t));
            }
            // Leaves out 0 and 180 degrees, which are the ends of the two edges.
            for (int k = 1; k < capSteps; ++k)
                outline.push_back(track.at(end) + edge(end).rotated(180. * k / capSteps));
        }
    }
    return result;
}

Shape tufted(const Shape& outline, double height, double pitch) {
    return embossed(outline, pitch, [&](double n) {
        // The noise shifts the teeth along so their widths vary. Each rises from 0 and drops
        // sharply at the next whole number: half-way, .5 to the power 1.3 is about .41 of that
        // tooth's height.
        const double along = n + .7 * smoothNoise(n * .8, 5);
        const double tooth = std::floor(along);
        return height * std::pow(along - tooth, 1.3) * (.4 + latticeNoise(static_cast<int>(tooth), 3));
    });
}

Shape scalloped(const Shape& outline, double height, double pitch) {
    return embossed(outline, pitch, [&](double n) {
        const double bump = std::pow(std::abs(std::sin(radians(180 * n))), .7);
        // The height changes from bump to bump at whole n, where the bump itself is down to 0, so
        // no step shows.
        return height * bump * (.8 + .4 * latticeNoise(static_cast<int>(n), 7));
    });
}

Shape torn(const Shape& outline, double depth, double pitch) {
    return embossed(outline, pitch,
                    [&](double n) { return depth * (1.4 * smoothNoise(n, 11) + .6 * smoothNoise(n * 3.1, 17) - 1); });
}

Shape ridge(Rect area, const Hills& hills) {
    const int steps = 1 + static_cast<int>(area.width / 4);
    Contour contour{area.at(0, 1)};
    for (int k = 0; k <= steps; ++k) {
        const double x = area.x + area.width * k / steps;
        // Noise goes by x itself, not by the place within the area, so adjoining areas with the
        // same top and hills meet without a step.
        const double roll = smoothNoise(x / hills.width, hills.seed);
        const double detail = smoothNoise(x / hills.width * 5, hills.seed + 9);
        // Folding makes sharp crests: a roll of .5 gives 1, while .25 and .75 both give .5.
        const double rise = hills.peaked ? 1 - std::abs(2 * roll - 1) : roll;
        contour.push_back({x, area.y - hills.height * mix(rise, detail, hills.peaked ? .14 : .07)});
    }
    contour.push_back(area.at(1, 1));
    return polygon(contour);
}

}  // namespace art
