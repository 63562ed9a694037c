#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "kit/synth/dice.hpp"

namespace art::synth {

/// A value that changes over time, in straight lines from point to point: a level, a pitch, a rate. It holds still
/// before its first point and after its last. A plain number will do wherever a curve is asked for.
class Curve {
public:
    struct Point {
        double time;
        double value;
    };

    Curve(double constant) : points_{{0, constant}} {}
    Curve(std::initializer_list<Point> points) : points_(points) {}
    /// Passes through the values at even intervals.
    [[nodiscard]] static Curve through(const std::vector<double>& values, double seconds);
    /// Drifts between `low` and `high`, changing its mind about every `step` seconds.
    [[nodiscard]] static Curve wandering(double seconds, double step, double low, double high, Dice& dice);

    [[nodiscard]] double at(double time) const;
    [[nodiscard]] double end() const { return points_.back().time; }
    /// A seed for noise, so that a gesture always sounds the same, and unlike any other gesture.
    [[nodiscard]] std::uint32_t fingerprint() const;

private:
    std::vector<Point> points_;
};

/// A level that rises to 1 and dies away. It starts just above silence, so that it is heard at once.
[[nodiscard]] Curve swell(double rise, double fall);
/// Likewise, staying at 1 in between.
[[nodiscard]] Curve plateau(double rise, double hold, double fall);
[[nodiscard]] Curve glide(double from, double to, double seconds);

}  // namespace art::synth
