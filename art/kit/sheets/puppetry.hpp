#pragma once

#include <algorithm>
#include <vector>

#include "kit/paint/geometry.hpp"
#include "kit/paint/shape.hpp"

namespace art {

/// Each takes a fraction of the time to a fraction of the way.
namespace ease {
double linear(double t);
double in(double t);
double out(double t);
double inOut(double t);
double anticipate(double t);  ///< Draws back before it goes.
double overshoot(double t);   ///< Goes too far and comes back.
}  // namespace ease

/// How far `time` has come from `start` to `end`, held between 0 and 1.
double progress(double time, double start, double end);
/// Rises from 0 to 1 and falls back between `start` and `end`: a hop, a blink.
double pulse(double time, double start, double end);
/// A sine that repeats with every whole `phase`.
double swing(double phase);
/// Swings `count` times as t goes from 0 to 1, and dies away: follow-through.
double wobble(double t, double count);

/// Where the elbow or knee of a two-boned limb is. With `side` 1 a hanging limb bends to the right, with -1 to the
/// left. A limb that cannot reach is straight.
Point bendJoint(Point root, Point tip, double upper, double lower, double side);

/// A line from (0, 0) that sets off towards `heading` and turns by `curl` on its way: the spine of a tail or an ear.
Shape bentLine(double length, double heading, double curl);

template <class Value>
struct Key {
    double time;
    Value value;
    double (*arrive)(double) = ease::inOut;  ///< The pace from the key before to this one.
};

/// The value at `time` between keys in order of time. Works for whatever has a `mix(from, to, amount)`.
template <class Value = double>
Value keyed(double time, const std::vector<Key<Value>>& keys) {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key<Value>::time);
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;
    const Key<Value>& last = *(next - 1);
    return mix(last.value, next->value, next->arrive(progress(time, last.time, next->time)));
}

/// Helps to write a pose's `mix`: mixes the listed members, and takes the others from the nearer pose.
template <class Pose>
Pose mixMembers(const Pose& from, const Pose& to, double amount, auto... members) {
    Pose result = amount < .5 ? from : to;
    ((result.*members = mix(from.*members, to.*members, amount)), ...);
    return result;
}

}  // namespace art
