// Changing rooms: how long it takes, and whether anything is left behind.

#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <thread>

#include "rig.hpp"

namespace bench {

namespace {

using namespace std::chrono_literals;
using pindrel::SceneId;

constexpr int firstRoom = static_cast<int>(SceneId::IntHouse);
constexpr int lastRoom = static_cast<int>(SceneId::ExtPartyTree);
constexpr int roomCount = lastRoom - firstRoom + 1;

/// No room opens with a film.
constexpr const char* seasonedSave = R"({"currRoom": "rooms.ext_house", "roomState": {)"
                                     R"("int_party_tree": {"firstTime": false},)"
                                     R"("int_1902_cavern": {"dialTaken": true}}})";

/// Goes there, and paints its first frame with something to see. The moment of black in which the game would go on
/// decoding is left out.
void enter(Rig& rig, SceneId scene) {
    rig.game().gotoScene(scene);
    do {
        rig.session.step();
    } while (isBlackedOut(rig.engine().drawList()));
    rig.show();
}

void finishDecoding(Rig& rig) {
    while (rig.library.isDecoding()) std::this_thread::sleep_for(1ms);
}

/// From another room, which has the hero's pictures in common with it and little else, against SDL_image loading the
/// pictures that the room holds one after another.
void roomEntry(benchmark::State& state) {
    const auto room = static_cast<SceneId>(state.range());
    state.SetLabel(std::string(sceneName(room)));
    Rig rig;
    rig.continueFrom(seasonedSave);

    Ms entering{};
    Ms decoding{};
    Ms largest{};
    for ([[maybe_unused]] auto visit : state) {
        enter(rig, room == SceneId::ExtHouse ? SceneId::ExtForest : SceneId::ExtHouse);
        play(rig.session, "wait 1000");
        finishDecoding(rig);
        const Ms cost = timed([&] { enter(rig, room); });
        state.SetIterationTime(std::chrono::duration<double>(cost).count());
        entering += cost;
        finishDecoding(rig);
        Ms longest{};
        for (const std::string& name : rig.library.picturesInUse()) {
            const Ms loading = timed([&] { SDL_FreeSurface(IMG_Load(rig.assets.pathOf(name).c_str())); });
            decoding += loading;
            longest = std::max(longest, loading);
        }
        largest += longest;
        play(rig.session, "wait 1000");
    }
    state.counters["decoding_ms"] = {decoding.count(), benchmark::Counter::kAvgIterations};
    state.counters["share_of_decoding"] = entering / decoding;
    // A picture is decoded on one thread, so entry takes at least as long as the largest.
    state.counters["largest_share"] = largest / decoding;
}
BENCHMARK(roomEntry)->DenseRange(firstRoom, lastRoom)->UseManualTime()->Iterations(5);

/// Each iteration is a round of the ten rooms. The heap first gets a few rounds to find its size.
void roomChanges(benchmark::State& state) {
    constexpr int warmingRounds = 3;
    Rig rig;
    rig.continueFrom(seasonedSave);
    const auto goRound = [&rig] {
        for (int room = firstRoom; room <= lastRoom; ++room) {
            enter(rig, static_cast<SceneId>(room));
            finishDecoding(rig);
            play(rig.session, "wait 1000");
        }
    };
    for (int round = 0; round < warmingRounds; ++round) goRound();
    const double heapBefore = heapInUse();
    const double residentBefore = residentMemory();
    for ([[maybe_unused]] auto round : state) goRound();
    state.counters["heap_growth_MB"] = heapInUse() - heapBefore;
    state.counters["resident_growth_MB"] = residentMemory() - residentBefore;
}
BENCHMARK(roomChanges)->UseRealTime()->Iterations(200 / roomCount);

}  // namespace

}  // namespace bench
