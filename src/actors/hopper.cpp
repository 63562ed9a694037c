/*
 * Carries a hopper forward by listening to its sprite's entries, while a timer worked out from the
 * distance decides when the hop is over. Resting cancels that timer and silences the channel last
 * used.
 */
#include "actors/hopper.hpp"

#include <algorithm>
#include <cmath>

#include "actors/pindrel_actor.hpp"

namespace pindrel {

namespace {

constexpr int firstAirborne = 7;
constexpr int lastAirborne = 15;

}  // namespace

void Hopper::rest() {
    hopping_.cancel();
    play(restSequence());
    if (!hopChannel_) return;
    game_.audio.stop(*hopChannel_);
    game_.refreshAudio(*hopChannel_);
}

Script Hopper::hop(double distance, Gait gait) {
    hopChannel_ = gait.channel;
    // Entries 7 to 15 are nine, so a stride of 10 covers 90 a hop, and a distance of 450 makes 5
    // hops. The count may be fractional.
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
    hopping_ = after(gait.hopTime * numHops);
    co_await hopping_;
}

}  // namespace pindrel
