// The game's own loop, in real time: how often it paints, and how hard it works.

#include <benchmark/benchmark.h>

#include <cmath>
#include <thread>

#include "platform/window/game_loop.hpp"
#include "rig.hpp"

namespace bench {

namespace {

using namespace std::chrono_literals;

struct Load {
    double paintingsPerSecond;
    double busyCores;
};

/// Lets the loop run until the game has had a second to load its textures, and then for `span`, which is measured.
Load runLoop(Rig& rig, Ms span) {
    platform::GameLoop loop(rig.engine(), rig.window, rig.library, rig.mixer.get());
    Clock::time_point start;
    Ms usedBefore{};
    int paintedBefore = 0;
    rig.game().after(1s, [&] {
        start = Clock::now();
        usedBefore = processorTime();
        paintedBefore = loop.paintings();
    });
    rig.game().after(1s + span, [&rig] { rig.engine().requestExit(); });
    loop.run();
    const Ms elapsed = Clock::now() - start;
    return {(loop.paintings() - paintedBefore) / (elapsed / 1s), (processorTime() - usedBefore) / elapsed};
}

/// Moves the pointer to and fro as often as a mouse reports.
void waveMouse(const std::stop_token& stop) {
    for (int report = 0; !stop.stop_requested(); ++report) {
        const int x = static_cast<int>(fullHd.width / 2 + 400 * std::sin(report / 50.0));
        SDL_Event event{.motion = {.type = SDL_MOUSEMOTION, .x = x, .y = 300}};
        SDL_PushEvent(&event);
        std::this_thread::sleep_for(4ms);
    }
}

void pointerRate(benchmark::State& state, const char* preparation) {
    Rig rig;
    rig.continueFrom(inTheForest);
    play(rig.session, preparation);
    const std::jthread hand(waveMouse);
    for ([[maybe_unused]] auto run : state) state.counters["paintings_per_s"] = runLoop(rig, 4s).paintingsPerSecond;
    state.counters["display_per_s"] = 1s / rig.window.refreshTime();
}
BENCHMARK_CAPTURE(pointerRate, cursor, "")->UseRealTime()->Iterations(1);
BENCHMARK_CAPTURE(pointerRate, draggedIcon, "inventory open\npress item \"Dog Tag\"")->UseRealTime()->Iterations(1);

/// He stands for long enough to sit down and fidget.
void standingStill(benchmark::State& state) {
    Rig rig;
    for ([[maybe_unused]] auto run : state) {
        rig.continueFrom(inTheForest);
        const double standing = runLoop(rig, 20s).busyCores;

        rig.continueFrom(inTheForest);
        pindrel::Game& game = rig.game();
        game.eachFrame([&game] {
            if (!game.player->isMoving()) game.walkTo(game.player->getX() < 1000 ? 1800 : 200, game.player->y);
        });
        const double walking = runLoop(rig, 5s).busyCores;
        state.counters["standing_cores"] = standing;
        state.counters["walking_cores"] = walking;
        state.counters["share_of_walking"] = standing / walking;
    }
}
BENCHMARK(standingStill)->UseRealTime()->Iterations(1);

}  // namespace

}  // namespace bench
