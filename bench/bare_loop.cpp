/*
 * Times how long bare SDL takes to show the pictures of a draw list. Every image quad is first
 * worked out as a texture, a source, a target, an angle and a flip; only the clearing, copying and
 * presenting are then timed. Textures are kept by file name, so later frames load just the names
 * that are new.
 */
#include "bare_loop.hpp"

#include <SDL_image.h>

#include <cmath>
#include <numbers>

namespace bench {

using engine::Rect;

BareLoop::BareLoop(Rig& rig) : rig_(rig) {
    // SDL reads this hint when a texture is created, so it has to be set before copyOf loads the
    // first one.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
}

Ms BareLoop::timeToShow(const engine::DrawList& list) {
    std::vector<Copy> copies;
    for (const auto& command : list) {
        const auto* image = fillOf<engine::fill::Image>(command);
        if (image != nullptr) copies.push_back(copyOf(std::get<engine::Quad>(command), *image));
    }
    return timed([&] {
        SDL_RenderClear(renderer_);
        for (const Copy& copy : copies) {
            SDL_RenderCopyExF(renderer_, copy.texture, &copy.from, &copy.to, copy.angle, nullptr, copy.flip);
        }
        SDL_RenderPresent(renderer_);
    });
}

BareLoop::Copy BareLoop::copyOf(const engine::Quad& quad, const engine::fill::Image& image) {
    const std::string& name = dynamic_cast<platform::PictureFile&>(*image.picture).name();
    platform::TextureHandle& texture = textures_[name];
    if (!texture) texture.reset(IMG_LoadTexture(renderer_, rig_.assets.pathOf(name).c_str()));
    if (quad.blend == engine::Blend::Multiply) SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_MUL);
    SDL_Point size{};
    SDL_QueryTexture(texture.get(), nullptr, nullptr, &size.x, &size.y);

    const engine::Transform turn = engine::Viewport(rig_.stage, fullHd).toPixels() * quad.transform;
    // The lengths of the transform's two columns are its scales, whatever the turn. A quarter turn
    // at double size has xx = 0 and yx = 2, and still gives 2.
    const Rect to = Rect::centredAt(turn(quad.rect.centre()), {quad.rect.width * std::hypot(turn.xx, turn.yx),
                                                               quad.rect.height * std::hypot(turn.xy, turn.yy)});
    const auto whole = [](double pixels) { return static_cast<int>(std::lround(pixels)); };
    const auto single = [](double pixels) { return static_cast<float>(pixels); };
    // A negative determinant means the quad is mirrored. The angle comes from the y column, which
    // a sideways flip leaves alone: xx = -1, yy = 1 gives no turn and a flip, where the x column
    // would suggest half a turn.
    return {texture.get(),
            {whole(image.part.x * size.x), whole(image.part.y * size.y), whole(image.part.width * size.x),
             whole(image.part.height * size.y)},
            {single(to.x), single(to.y), single(to.width), single(to.height)},
            std::atan2(-turn.xy, turn.yy) * 180 / std::numbers::pi,
            turn.xx * turn.yy < turn.xy * turn.yx ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE};
}

}  // namespace bench
