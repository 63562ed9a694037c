#include "actors/hopper.hpp"

#include <algorithm>
#include <cmath>

#include "actors/pindrel_actor.hpp"

namespace pindrel {

namespace {

constexpr int firstAirborne = 7;
constexpr int lastAirborne = 15;

}  // namespace

Script Hopper::hop(double distance, Gait gait) {
    const double numHops = distance / ((lastAirborne - firstAirborne + 1) * std::abs(gait.stride));
    const double fadePerHop = gait.fades && numHops > 0 ? game_.audio.volume(gait.channel) / numHops : 0;

    Owner trip(scheduler());
    events.connect(trip, [this, gait, fadePerHop](SpritePhase phase) {
        if (phase != SpritePhase::Next) return;
        if (frame() >= firstAirborne && frame() <= lastAirborne) x += gait.stride;
        onHopEntry(frame());
        if (frame() != gait.soundEntry) return;
        Channels& audio = game_.audio;
        if (gait.fades) audio.setVolume(gait.channel, std::max(0.0, audio.volume(gait.channel) - fadePerHop));
        audio.play(gait.channel, hopSound);
    });
    play();
    co_await after(gait.hopTime * numHops);
    game_.audio.stop(gait.channel);
    game_.refreshAudio(gait.channel);
}

}  // namespace pindrel
