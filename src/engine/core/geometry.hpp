#pragma once

namespace engine {

struct Point {
    double x = 0;
    double y = 0;

    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    bool operator==(const Point&) const = default;
};

struct Size {
    double width = 0;
    double height = 0;

    bool operator==(const Size&) const = default;
};

/// Left, top, width and height. The edges belong to the rectangle.
struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    static constexpr Rect centredAt(Point centre, Size size) {
        return {centre.x - size.width / 2, centre.y - size.height / 2, size.width, size.height};
    }

    [[nodiscard]] constexpr double right() const { return x + width; }
    [[nodiscard]] constexpr double bottom() const { return y + height; }
    [[nodiscard]] constexpr Point centre() const { return {x + width / 2, y + height / 2}; }
    [[nodiscard]] constexpr bool contains(Point p) const { return meets({p.x, p.y, 0, 0}); }
    [[nodiscard]] constexpr bool meets(const Rect& other) const {
        return x <= other.right() && other.x <= right() && y <= other.bottom() && other.y <= bottom();
    }
    /// The smallest rectangle that holds both.
    [[nodiscard]] Rect united(const Rect& other) const;

    bool operator==(const Rect&) const = default;
};

/// An affine map: (x, y) goes to (xx * x + xy * y + dx, yx * x + yy * y + dy).
struct Transform {
    double xx = 1, xy = 0, dx = 0;
    double yx = 0, yy = 1, dy = 0;

    /// Scales, then turns clockwise, then moves.
    static Transform placing(Point position, double degrees = 0, double xScale = 1, double yScale = 1);

    [[nodiscard]] Point operator()(Point p) const { return {xx * p.x + xy * p.y + dx, yx * p.x + yy * p.y + dy}; }
    /// The upright rectangle around the mapped one.
    [[nodiscard]] Rect around(const Rect& rect) const;
    /// A map that flattens everything has an inverse of NaNs, which lie in no rectangle.
    [[nodiscard]] Transform inverse() const;
    /// Applies `inner` first.
    [[nodiscard]] Transform operator*(const Transform& inner) const;

    bool operator==(const Transform&) const = default;
};

}  // namespace engine
