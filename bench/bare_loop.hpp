#pragma once

#include <map>
#include <string>

#include "rig.hpp"

namespace bench {

/// Draws a list's pictures with nothing but SDL: each file is one texture, and each quad one copy from it. It is the
/// least that any program would do to show the same frame.
class BareLoop {
public:
    explicit BareLoop(Rig& rig);

    /// The loading of textures is not counted.
    Ms timeToShow(const engine::DrawList& list);

private:
    struct Copy {
        SDL_Texture* texture;
        SDL_Rect from;
        SDL_FRect to;
        double angle;
        SDL_RendererFlip flip;
    };

    Copy copyOf(const engine::Quad& quad, const engine::fill::Image& image);

    Rig& rig_;
    SDL_Renderer* renderer_ = rig_.window.renderer();
    std::map<std::string, platform::TextureHandle> textures_;
};

}  // namespace bench
