/*
 * Builds curves as lists of points and reads values off the lines between them. Points must be in
 * order of time, because at() finds its place by binary search. The last point's time is the
 * curve's length, which end() reports and the sound sources use as their duration.
 */
#include "kit/synth/curve.hpp"

#include <algorithm>
#include <cmath>

namespace art::synth {

Curve Curve::through(const std::vector<double>& values, double seconds) {
    Curve curve(values.front());
    // Three values over 4 seconds land at 0, 2 and 4. A single value skips the loop and stays a
    // constant, with an end of 0.
    for (std::size_t i = 1; i < values.size(); ++i) {
        curve.points_.push_back({seconds * double(i) / double(values.size() - 1), values[i]});
    }
    return curve;
}

Curve Curve::wandering(double seconds, double step, double low, double high, Dice& dice) {
    Curve curve(dice.between(low, high));
    while (curve.end() < seconds) {
        // The min puts the last point exactly on `seconds`, which ends the loop. `step` must be
        // above 0, or time would stand still.
        curve.points_.push_back({std::min(curve.end() + dice.around(step, 0.5), seconds), dice.between(low, high)});
    }
    return curve;
}

double Curve::at(double time) const {
    // The first point later than `time`, so the divisor below is above 0 even where two points
    // share a time, as in a plateau without a hold.
    const auto next = std::ranges::upper_bound(points_, time, {}, &Point::time);
    if (next == points_.begin()) return next->value;
    const Point& last = *std::prev(next);
    if (next == points_.end()) return last.value;
    return last.value + (next->value - last.value) * (time - last.time) / (next->time - last.time);
}

std::uint32_t Curve::fingerprint() const {
    std::uint32_t hash = 0;
    for (const Point& point : points_) {
        for (const double number : {point.time, point.value}) {
            hash = hash * 31 + static_cast<std::uint32_t>(std::llround(number * 1e4));
        }
    }
    return hash;
}

Curve swell(double rise, double fall) {
    return plateau(rise, 0, fall);
}

Curve plateau(double rise, double hold, double fall) {
    const double top = rise + hold;
    return {{0, 0.08}, {rise, 1}, {top, 1}, {top + fall * 0.25, 0.5}, {top + fall * 0.6, 0.13}, {top + fall, 0}};
}

Curve glide(double from, double to, double seconds) {
    return {{0, from}, {seconds, to}};
}

}  // namespace art::synth
