// The busiest scene, the capsule landing, against the least that any program would do to draw it.

#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>

#include "rig.hpp"

namespace bench {

namespace {

using engine::Rect;

/// Draws a list's pictures with nothing but SDL: each file is one texture, and each quad one copy from it.
class BareLoop {
public:
    explicit BareLoop(Rig& rig) : rig_(rig) { SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear"); }

    /// The loading of textures is not counted.
    Ms timeToShow(const engine::DrawList& list) {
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

private:
    struct Copy {
        SDL_Texture* texture;
        SDL_Rect from;
        SDL_FRect to;
        double angle;
        SDL_RendererFlip flip;
    };

    Copy copyOf(const engine::Quad& quad, const engine::fill::Image& image) {
        const std::string& name = dynamic_cast<platform::PictureFile&>(*image.picture).name();
        platform::TextureHandle& texture = textures_[name];
        if (!texture) texture.reset(IMG_LoadTexture(renderer_, rig_.assets.pathOf(name).c_str()));
        if (quad.blend == engine::Blend::Multiply) SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_MUL);
        SDL_Point size{};
        SDL_QueryTexture(texture.get(), nullptr, nullptr, &size.x, &size.y);

        const engine::Transform turn = engine::Viewport(rig_.stage, fullHd).toPixels() * quad.transform;
        const Rect to = Rect::centredAt(turn(quad.rect.centre()), {quad.rect.width * std::hypot(turn.xx, turn.yx),
                                                                   quad.rect.height * std::hypot(turn.xy, turn.yy)});
        const auto whole = [](double pixels) { return static_cast<int>(std::lround(pixels)); };
        const auto single = [](double pixels) { return static_cast<float>(pixels); };
        return {texture.get(),
                {whole(image.part.x * size.x), whole(image.part.y * size.y), whole(image.part.width * size.x),
                 whole(image.part.height * size.y)},
                {single(to.x), single(to.y), single(to.width), single(to.height)},
                std::atan2(-turn.xy, turn.yy) * 180 / std::numbers::pi,
                turn.xx * turn.yy < turn.xy * turn.yx ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE};
    }

    Rig& rig_;
    SDL_Renderer* renderer_ = rig_.window.renderer();
    std::map<std::string, platform::TextureHandle> textures_;
};

/// The two take turns frame by frame, so that whatever else the machine does slows both alike.
void capsuleLanding(benchmark::State& state) {
    Rig rig;
    BareLoop bareLoop(rig);
    rig.continueFrom(R"({"currRoom": "rooms.ext_party_tree", "roomState": {"ext_house": {"houseDestroyed": true},)"
                     R"( "ext_party_tree": {"firstTime": false, "vizeruvoridArrived": true, "giftOpen": true}}})");
    rig.game().walkTo(300, rig.game().player->y);
    // Nine of the ten capsules come down after the first has had eight seconds to itself.
    play(rig.session, "until roomState.ext_party_tree.capsulesLanded true\nwait 8500");
    rig.show();

    Ms logic{};
    Ms game{};
    Ms bare{};
    for ([[maybe_unused]] auto frame : state) {
        engine::DrawList list;
        const Ms thinking = timed([&] {
            rig.engine().step();
            list = rig.engine().drawList();
        });
        const Ms cost = thinking + timed([&] { rig.presenter.show(list, rig.stage); });
        state.SetIterationTime(std::chrono::duration<double>(cost).count());
        logic += thinking;
        game += cost;
        bare += bareLoop.timeToShow(list);
    }
    state.counters["bare_ms"] = {bare.count(), benchmark::Counter::kAvgIterations};
    state.counters["times_bare"] = game / bare;
    state.counters["logic_percent"] = {100 * (logic / engine::frameTime), benchmark::Counter::kAvgIterations};
}
BENCHMARK(capsuleLanding)->UseManualTime()->Iterations(300);

}  // namespace

}  // namespace bench
