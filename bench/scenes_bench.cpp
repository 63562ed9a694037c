// The scenes that are costliest to paint, each played in real time against the least that any program would do to
// draw it.

#include <benchmark/benchmark.h>

#include "side_by_side.hpp"

namespace bench {

namespace {

using namespace std::chrono_literals;

constexpr auto framesIn(Ms span) {
    return static_cast<benchmark::IterationCount>(span / engine::frameTime + 0.5);
}
/// A turn of a page in the manual ends within this.
constexpr auto framesPerTurn = framesIn(600ms);

/// Each iteration is a frame.
void playFrames(
    benchmark::State& state, SideBySide& sides, const std::function<void()>& beforeEach = [] {}) {
    for ([[maybe_unused]] auto frame : state) {
        beforeEach();
        state.SetIterationTime(std::chrono::duration<double>(sides.frame()).count());
    }
    sides.report(state.counters);
}

void capsuleLanding(benchmark::State& state) {
    Rig rig;
    SideBySide sides(rig);
    rig.continueFrom(R"({"currRoom": "rooms.ext_party_tree", "roomState": {"ext_house": {"houseDestroyed": true},)"
                     R"( "ext_party_tree": {"firstTime": false, "vizeruvoridArrived": true, "giftOpen": true}}})");
    rig.game().walkTo(300, rig.game().player->y);
    // Nine of the ten capsules come down after the first has had eight seconds to itself.
    play(rig.session, "until roomState.ext_party_tree.capsulesLanded true\nwait 8500");
    rig.show();
    playFrames(state, sides);
}
BENCHMARK(capsuleLanding)->UseManualTime()->Iterations(300);

/// The forest has the most layers of all the rooms, and walking across it pans them all.
void forestWalk(benchmark::State& state) {
    constexpr double leftEnd = 200;
    constexpr double rightEnd = 1800;
    Rig rig;
    SideBySide sides(rig);
    rig.continueFrom(inTheForest);
    pindrel::Game& game = rig.game();
    game.eachFrame([&game] {
        if (!game.player->isMoving()) game.walkTo(game.player->getX() < 1000 ? rightEnd : leftEnd, game.player->y);
    });
    rig.show();
    playFrames(state, sides);
}
BENCHMARK(forestWalk)->UseManualTime()->Iterations(framesIn(60s));

/// The pages of the manual turned forward to its end and back, twice, each turn given the time it takes.
void manualPages(benchmark::State& state) {
    constexpr int turnsOneWay = pindrel::GameState::manualSpreads - 1;
    Rig rig;
    SideBySide sides(rig);
    rig.continueFrom(R"({"currRoom": "rooms.ext_forest", "currInventory": [{"label": "Squirrel Manual"}]})");
    play(rig.session, "inventory open\ntap item \"Squirrel Manual\"\nuntil overlay \"props.manual\"\nwait 400");
    rig.show();
    benchmark::IterationCount frame = 0;
    playFrames(state, sides, [&] {
        if (frame++ % framesPerTurn != 0) return;
        const auto turn = frame / framesPerTurn;
        play(rig.session, turn / turnsOneWay % 2 == 0 ? "tap card 100 0" : "tap card -100 0");
    });
}
BENCHMARK(manualPages)->UseManualTime()->Iterations(4 * (pindrel::GameState::manualSpreads - 1) * framesPerTurn);

}  // namespace

}  // namespace bench
