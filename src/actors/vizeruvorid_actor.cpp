/*
 * Plays the envelope, turning and hopping of one figure whose drawings differ in size, and shifts
 * him where one size gives way to another. flip() settles which way he faces, and move() and the
 * resting pose go by that. His hops and the envelope share one sound channel, which destroy()
 * silences before he is removed.
 */
#include "actors/vizeruvorid_actor.hpp"

#include <cmath>

namespace pindrel {

namespace {

constexpr double defaultHopDistance = 15;

// His frames come in three sizes; these keep him on the spot from one to the next.
constexpr double riseOnTurning = 15;
constexpr double backOnHopping = 50;

}  // namespace

Vizeruvorid::Vizeruvorid(VeskEngine& game)
    : Hopper(game, "F-Anim-All",
             {looping("hop_left", "1-7x2 8x10"), looping("hop_right", "9-15x2 16x10"), once("rest_left", "17"),
              once("rest_right", "19"), once("turn_left", "18x2 17x2"), once("turn_right", "18-19x2"),
              once("uninvite", "20-26x2"), once("uninvite_rest", "27")}) {}

void Vizeruvorid::holdOutEnvelope() {
    // Only the held-back pose leads into the gesture; from any other sequence the call has no
    // effect.
    if (sequence() != "uninvite_rest") return;
    play("uninvite");
    game_.audio.play(sfxChannelTwo, "audio/sfx/F-Extend_Uninvite.wav");
}

Script Vizeruvorid::flip() {
    const bool toRight = facing_ == Facing::Left;
    if (sequence() == "uninvite_rest") y -= riseOnTurning;
    co_await play(toRight ? "turn_right" : "turn_left");
    // Changes only after the turn has played, so whatever asks for his side during the turn still
    // gets the old one.
    facing_ = toRight ? Facing::Right : Facing::Left;
}

Script Vizeruvorid::move(double targetX, bool fadeHops) {
    // Sent on while hopping, he sets off afresh from where he has got to.
    if (isHopping()) rest();
    const bool toRight = facing_ == Facing::Right;
    // Measured before the shift below, which therefore does not alter it: facing right after a
    // turn, from x 500 to a target of 800, he hops 300 but sets off from 450.
    const double distance = std::abs(targetX - x);
    // Has to look at the sequence before setSequence() replaces it. Without a turn just before,
    // there is no change of size to make up for.
    if (sequence().starts_with("turn")) x += toRight ? -backOnHopping : backOnHopping;
    setSequence(toRight ? "hop_right" : "hop_left");
    const Gait gait{.channel = sfxChannelTwo,
                    .stride = toRight ? defaultHopDistance : -defaultHopDistance,
                    .hopTime = 800ms,
                    .soundEntry = 15,
                    .fades = fadeHops};
    co_await hop(distance, gait);
    rest();
}

std::string_view Vizeruvorid::restSequence() const {
    return facing_ == Facing::Right ? "rest_right" : "rest_left";
}

void Vizeruvorid::destroy() {
    game_.audio.stop(sfxChannelTwo);
    game_.refreshAudio(sfxChannelTwo);
    remove();
}

}  // namespace pindrel
