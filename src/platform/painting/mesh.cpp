/*
 * Builds and draws the triangles for one rectangle. The constructor traces the outline in the
 * rectangle's own units, takes each point to pixels through the transform and fills the shape as a
 * fan. For soft edges it adds a second ring outside the first, joined to it by a band that fades
 * from one colour to the other.
 */
#include "platform/painting/mesh.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace platform {

namespace {

using engine::Point;
using engine::Rect;

/// Neighbours reach their common edge by different sums, so it is put on a fine grid for them to agree. The bias keeps
/// round numbers away from the places where the rounding flips.
float snapped(double pixels) {
    constexpr double stepsPerPixel = 16;
    constexpr double bias = 0.137;
    // Both 10.03125 and a sum just below it give 10.0625: 160.5 steps plus the bias is 160.637,
    // well clear of the flip at 160.5.
    return static_cast<float>(std::round(pixels * stepsPerPixel + bias) / stepsPerPixel);
}

/// Goes clockwise around `rect`, grown by `margin`, in `steps` straight pieces to a corner.
std::vector<Point> outline(const Rect& rect, double radius, Point margin, int steps) {
    constexpr std::array<Point, 4> corners{{{1, 1}, {-1, 1}, {-1, -1}, {1, -1}}};
    // A negative margin on a very thin rectangle stops at its centre line instead of turning the
    // outline inside out.
    const Point reach{std::max(0.0, rect.width / 2 + margin.x), std::max(0.0, rect.height / 2 + margin.y)};
    // Without steps there is no bend, so the pivot is the corner itself and each corner gives one
    // point; otherwise it gives steps + 1.
    const Point bend = steps == 0 ? Point{} : Point{std::max(0.0, radius + margin.x), std::max(0.0, radius + margin.y)};
    std::vector<Point> points;
    for (int corner = 0; corner < std::ssize(corners); ++corner) {
        const Point pivot =
            rect.centre() + Point{corners[corner].x * (reach.x - bend.x), corners[corner].y * (reach.y - bend.y)};
        for (int step = 0; step <= steps; ++step) {
            const double angle = (corner + static_cast<double>(step) / std::max(steps, 1)) * std::numbers::pi / 2;
            points.push_back(pivot + Point{bend.x * std::cos(angle), bend.y * std::sin(angle)});
        }
    }
    return points;
}

}  // namespace

Mesh::Mesh(const Rect& rect, double cornerRadius, const engine::Transform& transform, SDL_Color colour, SDL_Color rim)
    : hasSoftEdges(cornerRadius > 0 || !isUpright(transform)) {
    // The lengths of the transformed axes say how many pixels a unit covers. At scale 2 the
    // feather is 0.25 units, half a pixel to either side of the true edge.
    const Point scale{std::hypot(transform.xx, transform.yx), std::hypot(transform.xy, transform.yy)};
    const Point feather = hasSoftEdges ? Point{0.5 / scale.x, 0.5 / scale.y} : Point{};
    const double radius = std::max(0.0, std::min({cornerRadius, rect.width / 2, rect.height / 2}));
    // Larger corners get more pieces: radius 8 at scale 2 gives 8, and radius 0 gives none.
    const int steps = static_cast<int>(std::ceil(2 * std::sqrt(radius * std::max(scale.x, scale.y))));

    const auto addRing = [&](Point margin, SDL_Color tint) {
        // The outer ring lies beyond the rectangle, so its texture coordinates are held at the
        // texture's edge.
        const auto fraction = [](double part) { return static_cast<float>(std::clamp(part, 0.0, 1.0)); };
        for (const Point point : outline(rect, radius, margin, steps)) {
            const Point pixel = transform(point);
            vertices.push_back(
                {{snapped(pixel.x), snapped(pixel.y)},
                 tint,
                 {fraction((point.x - rect.x) / rect.width), fraction((point.y - rect.y) / rect.height)}});
        }
    };

    addRing(Point{} - feather, colour);
    const int count = static_cast<int>(vertices.size());
    // A fan from the first point works because the outline is convex; four points give 0 1 2 and 0
    // 2 3.
    for (int index = 1; index + 1 < count; ++index) indices.insert(indices.end(), {0, index, index + 1});
    if (!hasSoftEdges) return;

    addRing(feather, rim);
    // Both rings have the same number of points in the same order, so a point's partner is `count`
    // further on. With four points, the last pair closes the band with 3 7 0 and 0 7 4.
    for (int index = 0; index < count; ++index) {
        const int next = (index + 1) % count;
        indices.insert(indices.end(), {index, count + index, next, next, count + index, count + next});
    }
}

void Mesh::draw(SDL_Renderer* renderer, SDL_Texture* texture) const {
    SDL_RenderGeometry(renderer, texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

}  // namespace platform
