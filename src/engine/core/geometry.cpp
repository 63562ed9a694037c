/*
 * Works out rectangle unions and affine maps: placing builds a map, operator* chains two, inverse
 * undoes one, and around boxes a mapped rectangle by uniting its corners.
 */
#include "engine/core/geometry.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace engine {

Rect Rect::united(const Rect& other) const {
    const double left = std::min(x, other.x);
    const double top = std::min(y, other.y);
    return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
}

Transform Transform::placing(Point position, double degrees, double xScale, double yScale) {
    // Skips the trigonometry, so an unturned map has exact zeros off the diagonal.
    if (degrees == 0) return {xScale, 0, position.x, 0, yScale, position.y};
    const double cos = std::cos(degrees * std::numbers::pi / 180);
    const double sin = std::sin(degrees * std::numbers::pi / 180);
    return {cos * xScale, -sin * yScale, position.x, sin * xScale, cos * yScale, position.y};
}

Rect Transform::around(const Rect& rect) const {
    // Each corner becomes a rectangle of no size, so united can grow the box whichever corner a
    // turn or a negative scale puts leftmost.
    const auto corner = [this](double x, double y) {
        const Point mapped = (*this)({x, y});
        return Rect{mapped.x, mapped.y, 0, 0};
    };
    return corner(rect.x, rect.y)
        .united(corner(rect.right(), rect.y))
        .united(corner(rect.x, rect.bottom()))
        .united(corner(rect.right(), rect.bottom()));
}

Transform Transform::inverse() const {
    const double determinant = xx * yy - xy * yx;
    // Dividing by 0 would give infinities. A NaN spreads to all six numbers and makes every
    // comparison in Rect::meets false.
    const double k = determinant == 0 ? std::numeric_limits<double>::quiet_NaN() : 1 / determinant;
    return {yy * k, -xy * k, (xy * dy - yy * dx) * k, -yx * k, xx * k, (yx * dx - xx * dy) * k};
}

Transform Transform::operator*(const Transform& inner) const {
    const Point origin = (*this)({inner.dx, inner.dy});
    return {xx * inner.xx + xy * inner.yx, xx * inner.xy + xy * inner.yy, origin.x,
            yx * inner.xx + yy * inner.yx, yx * inner.xy + yy * inner.yy, origin.y};
}

}  // namespace engine
