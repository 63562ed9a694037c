#pragma once

#include <cmath>
#include <numbers>
#include <type_traits>

namespace art {

// Lengths are in stage units, y grows downwards, and angles are in degrees, clockwise from the right.

template <class T>
concept Number = std::is_arithmetic_v<T>;

constexpr double radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

struct Point {
    double x = 0;
    double y = 0;

    constexpr Point() = default;
    constexpr Point(Number auto across, Number auto down) : x(across), y(down) {}

    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator-() const { return {-x, -y}; }
    constexpr Point operator*(double factor) const { return {x * factor, y * factor}; }
    constexpr Point operator/(double divisor) const { return {x / divisor, y / divisor}; }
    constexpr Point& operator+=(Point other) { return *this = *this + other; }
    constexpr bool operator==(const Point&) const = default;

    [[nodiscard]] constexpr double dot(Point other) const { return x * other.x + y * other.y; }
    [[nodiscard]] double length() const { return std::sqrt(dot(*this)); }
    [[nodiscard]] double angle() const { return std::atan2(y, x) / radians(1); }
    [[nodiscard]] Point unit() const { return *this / (length() + 1e-12); }
    /// A quarter turn anticlockwise: outwards, for a direction along a clockwise outline.
    [[nodiscard]] constexpr Point normal() const { return {y, -x}; }
    [[nodiscard]] Point rotated(double degrees) const {
        return *this * std::cos(radians(degrees)) - normal() * std::sin(radians(degrees));
    }
};

inline Point polar(double length, double degrees) {
    return Point{length, 0}.rotated(degrees);
}

constexpr double mix(double from, double to, double amount) {
    return from + (to - from) * amount;
}

constexpr Point mix(Point from, Point to, double amount) {
    return from + (to - from) * amount;
}

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    constexpr Rect() = default;
    constexpr Rect(Number auto w, Number auto h) : width(w), height(h) {}
    constexpr Rect(Number auto left, Number auto top, Number auto w, Number auto h)
        : x(left), y(top), width(w), height(h) {}

    static constexpr Rect around(Point centre, double w, double h) {
        return {centre.x - w / 2, centre.y - h / 2, w, h};
    }

    [[nodiscard]] constexpr double right() const { return x + width; }
    [[nodiscard]] constexpr double bottom() const { return y + height; }
    /// The point at these fractions of the width and the height.
    [[nodiscard]] constexpr Point at(double across, double down) const {
        return {x + width * across, y + height * down};
    }
    [[nodiscard]] constexpr Point topLeft() const { return {x, y}; }
    [[nodiscard]] constexpr Point centre() const { return at(.5, .5); }
    [[nodiscard]] constexpr Rect moved(Point by) const { return {x + by.x, y + by.y, width, height}; }
    [[nodiscard]] constexpr Rect grown(double margin) const {
        return {x - margin, y - margin, width + 2 * margin, height + 2 * margin};
    }
    [[nodiscard]] constexpr bool contains(Point p) const {
        return p.x >= x && p.x < right() && p.y >= y && p.y < bottom();
    }
};

/// Where a drawing's own origin is put, and how the drawing is turned and sized about it.
struct Placement {
    Point at;
    double turn = 0;
    double scale = 1;
    bool mirror = false;  ///< Swaps left and right.
    Point stretch{1, 1};

    [[nodiscard]] Point direction(Point p) const {
        return (Point{p.x * stretch.x * (mirror ? -1 : 1), p.y * stretch.y} * scale).rotated(turn);
    }
    /// Where the drawing's point `p` ends up.
    [[nodiscard]] Point operator()(Point p) const { return at + direction(p); }
};

}  // namespace art
