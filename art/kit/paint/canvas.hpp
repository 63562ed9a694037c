#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "kit/paint/colour.hpp"
#include "kit/paint/geometry.hpp"
#include "kit/paint/image.hpp"
#include "kit/paint/shape.hpp"

namespace art {

class Grain;
class Stencil;

/// How a piece is finished. Left alone, it is lit from the upper left and shaded in its own colour.
struct Finish {
    std::optional<Colour> shade;
    double strength = .6;
    double lift = 2;            ///< How far it stands off what is below; 0 casts no shadow.
    std::optional<Point> from;  ///< Where the shade starts,
    std::optional<Point> to;    ///< and where it is at full strength. Give both or neither.
};

/// A sheet on which cut paper is laid and paint is sprayed. It shares nothing, so each thread may have its own.
///
/// Wandering edges and grain belong to the coordinates in which a shape is given: move a puppet's part with `at` and
/// they move with it. Shadows fall to the lower right however a part is turned.
class Canvas {
public:
    using Steps = std::function<void()>;

    /// A transparent canvas that shows `area`, with `density` pixels to a unit.
    explicit Canvas(Rect area, double density = 2);

    [[nodiscard]] Rect area() const { return area_; }
    [[nodiscard]] double density() const { return density_; }
    [[nodiscard]] const Image& image() const { return image_; }
    /// A copy of a part, which keeps its coordinates.
    [[nodiscard]] Canvas cropped(Rect part) const;
    [[nodiscard]] Canvas blackAndWhite() const;

    /// Covers everything, or everything inside the current `within`.
    void fill(Colour colour, double alpha = 1);
    /// Plain paint: markings, patterns, small details.
    void flat(const Shape& shape, Colour colour, double alpha = 1);
    /// A piece of paper, with its shadow on what lies below and the lit edge of its thickness.
    void cut(const Shape& shape, Colour colour, double lift = 2);
    /// A piece of paper, cut and shaded.
    void piece(const Shape& shape, Colour colour, const Finish& finish = {});
    /// Makes a hole through all that is drawn so far, or through the current group.
    void erase(const Shape& shape, double alpha = 1);

    /// Speckle inside a shape: none at `from`, `strength` at `to` and beyond.
    void spray(const Shape& shape, Colour colour, Point from, Point to, double strength = .7);
    /// Speckle that hugs the inside of the edge, `depth` deep, and makes a shape look round or sunken. It keeps to
    /// the side that `towards` points to, or goes all round when that is {0, 0}.
    void rim(const Shape& shape, Colour colour, double depth, double strength = .7, Point towards = {.5, .85});
    /// Speckle in a shape whose edge is blurred by `softness`: beams, smoke, cast shadows, blushes.
    void haze(const Shape& shape, Colour colour, double softness, double strength = .5);
    /// Speckle that dies away from a centre.
    void glow(Point centre, double rx, double ry, Colour colour, double strength = .5);
    /// The patch of shade that a thing stands on.
    void shadow(Point centre, double rx, double ry, double strength = .5);

    /// A brush line, thin at both ends.
    void line(const Shape& along, Colour colour, double width, double alpha = 1);
    void line(std::string_view pathData, Colour colour, double width, double alpha = 1);
    /// A pen line of one width.
    void stroke(const Shape& along, Colour colour, double width, double alpha = 1);
    void dashes(const Shape& along, Colour colour, double width, double dash, double gap, double alpha = 1);

    /// Lays another canvas here, where its own area says. `at` moves, turns and sizes it like anything else.
    void stamp(const Canvas& other, double alpha = 1);

    void at(const Placement& placement, const Steps& draw);
    void at(Point origin, double turn, double scale, const Steps& draw);
    /// Draws as given, then mirrored about the upright line at `x`.
    void bothSides(double x, const Steps& draw);
    void within(const Shape& shape, const Steps& draw);
    void outside(const Shape& shape, const Steps& draw);

    /// These draw a group apart and then lay it down as one: see-through, washed with a colour, in greys, or as a
    /// stain that only darkens what is there.
    void faded(double alpha, const Steps& draw);
    void tinted(Colour colour, double amount, const Steps& draw);
    void greyed(const Steps& draw);
    void multiplied(const Steps& draw);

private:
    /// Takes the current coordinates to pixels.
    struct Mapping {
        Point origin;
        Point across;
        Point down;

        Point operator()(Point p) const { return origin + across * p.x + down * p.y; }
        [[nodiscard]] Mapping inverse() const;
        [[nodiscard]] double scale() const { return std::sqrt(std::abs(across.dot(down.normal()))); }
    };

    [[nodiscard]] PixelBox reach() const;
    [[nodiscard]] double paperScale() const;
    [[nodiscard]] Grain grainFor(Colour colour) const;
    [[nodiscard]] Shape toPixels(const Shape& shape) const;
    [[nodiscard]] Stencil stencilOf(const Shape& shape, int margin = 0) const;

    void apply(const Stencil& stencil, auto change);
    void coat(const Stencil& stencil, Colour colour, double alpha);
    void speckle(const Stencil& stencil, Colour colour, auto densityAt);
    void ramp(const Stencil& stencil, Colour colour, Point start, Point slope, double strength);
    void ramp(const Stencil& stencil, Colour colour, const Finish& finish);
    Stencil layPaper(const Shape& shape, Colour colour, double lift);
    void clipped(Stencil stencil, const Steps& draw);
    void group(const Steps& draw, auto combine);

    Rect area_;
    double density_;
    Image image_;
    Mapping mapping_;
    const Stencil* clip_ = nullptr;
    PixelBox touched_;                ///< What the current group has drawn on.
    std::vector<Image> spareImages_;  ///< Blank, and kept for the next group.
};

using Drawing = std::function<void(Canvas&)>;

/// A new canvas with `draw` drawn on it.
Canvas painted(Rect area, const Drawing& draw, double density = 2);

}  // namespace art
