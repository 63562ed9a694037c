// The whole story: frame by frame as a player sees it, and as fast as it will go with nothing painted.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <iostream>
#include <thread>

#include "platform/system/heap.hpp"
#include "rig.hpp"

namespace bench {

namespace {

using namespace std::chrono_literals;
using engine::frameTime;
using pindrel::SceneId;

constexpr const char* walkthrough = "include walkthrough.replay";

/// Paints every frame of a game, and keeps the worst time, from input to screen, for each thing that goes on in it.
///
/// Between frames it spends the time left on uploads, as the game does, and then waits out the rest only while a thread
/// is decoding or a film plays. To wait longer would change nothing.
class FrameWatch {
public:
    FrameWatch(Rig& rig, benchmark::UserCounters& counters) : rig_(rig), counters_(counters) {
        counters_["late_frames"] = 0;
        rig.session.afterFrame = [this] { finishFrame(); };
    }

private:
    void finishFrame() {
        const engine::DrawList list = rig_.engine().drawList();
        rig_.presenter.show(list, rig_.stage);
        const Ms cost = Clock::now() - begun_;
        const bool hasFilm = std::ranges::any_of(list, fillOf<engine::fill::FilmFrame>);
        const bool isEntry = isEntering(list);
        note(isEntry ? "entry" : hasFilm ? "film" : activity(), cost);

        const auto due = begun_ + std::chrono::duration_cast<Clock::duration>(frameTime);
        rig_.presenter.prepareUntil(due, rig_.engine().hiddenPictures());
        while ((hasFilm || rig_.library.isDecoding()) && Clock::now() < due) std::this_thread::sleep_for(1ms);
        SDL_PumpEvents();
        // Time spent past the frame's end, as on uploads ahead, makes the next frame late; the black of an entry may
        // take as long as it needs.
        begun_ = isEntry ? Clock::now() : std::min(Clock::now(), due);
    }

    /// From a change of scene until the first frame that has shown something of the new one.
    bool isEntering(const engine::DrawList& list) {
        if (seen_ == rig_.game().currentScene()) return false;
        if (!isBlackedOut(list)) seen_ = rig_.game().currentScene();
        return true;
    }

    [[nodiscard]] std::string activity() const {
        const pindrel::Game& game = rig_.game();
        if (game.currentOverlay() == SceneId::BowTying) return "fold";
        if (game.currentOverlay() == SceneId::Manual) return "page";
        if (game.currentOverlay() != SceneId::None || game.panelShown) return "overlay";
        return game.player && game.player->isMoving() ? "walk" : "other";
    }

    void note(const std::string& what, Ms cost) {
        double& worst = counters_[what + "_ms"].value;
        worst = std::max(worst, cost.count());
        ++counters_["frames"].value;
        if (cost <= frameTime || what == "entry") return;
        ++counters_["late_frames"].value;
        std::clog << "late: " << std::lround(cost.count()) << " ms, " << what << " in "
                  << sceneName(rig_.game().currentScene()) << " at " << rig_.engine().now() / 1s << " s\n";
    }

    Rig& rig_;
    benchmark::UserCounters& counters_;
    Clock::time_point begun_ = Clock::now();
    std::optional<SceneId> seen_;
};

void wholeStory(benchmark::State& state) {
    // The game has a second of black for this, which here takes no time.
    platform::warmHeap().join();
    Rig rig;
    FrameWatch watch(rig, state.counters);
    for ([[maybe_unused]] auto run : state) play(rig.session, walkthrough);
    state.counters["peak_MB"] = peakMemory();
}
BENCHMARK(wholeStory)->UseRealTime()->Iterations(1);

void replaySpeed(benchmark::State& state) {
    double gameSeconds = 0;
    for ([[maybe_unused]] auto run : state) {
        const platform::TemporaryFolder folder;
        replay::Session session({.pixels = fullHd, .assets = pindrel::findAssets(), .documents = folder.path()});
        play(session, walkthrough);
        gameSeconds += session.game().engine.now() / 1s;
    }
    state.counters["times_life"] = {gameSeconds, benchmark::Counter::kIsRate};
}
BENCHMARK(replaySpeed)->UseRealTime()->Iterations(5);

}  // namespace

}  // namespace bench
