#pragma once

#include <SDL.h>

#include <vector>

#include "engine/core/geometry.hpp"

namespace platform {

/// The triangles that cover a rectangle on the screen, with a texture stretched over it.
///
/// An upright rectangle has hard edges, placed so that of two neighbours exactly one covers each pixel: they show no
/// seam, whether blended or multiplied. One that is turned or rounded has edges that fade out over one pixel.
struct Mesh {
    /// `transform` leads to pixels. `rim` is the colour to which a soft edge fades.
    Mesh(const engine::Rect& rect, double cornerRadius, const engine::Transform& transform, SDL_Color colour,
         SDL_Color rim);

    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    bool hasSoftEdges;

    void draw(SDL_Renderer* renderer, SDL_Texture* texture) const;
};

[[nodiscard]] inline bool overlap(const engine::Rect& one, const engine::Rect& other) {
    return one.x < other.right() && other.x < one.right() && one.y < other.bottom() && other.y < one.bottom();
}

[[nodiscard]] inline bool isUpright(const engine::Transform& transform) {
    return transform.xy == 0 && transform.yx == 0;
}

}  // namespace platform
