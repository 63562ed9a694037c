#pragma once

#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <vector>

#include "kit/paint/geometry.hpp"

namespace art {

/// Chance that falls the same way in every bake. Roll once per statement or inside braces: the order in which a
/// call's arguments are worked out is up to the compiler.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : state_(seed) {}

    double between(double low, double high);
    /// Between -reach and reach.
    double spread(double reach) { return between(-reach, reach); }
    /// 0 to count - 1.
    int below(int count) { return static_cast<int>(between(0, count)); }
    bool chance(double odds) { return between(0, 1) < odds; }
    Point in(Rect area) { return {between(area.x, area.right()), between(area.y, area.bottom())}; }

    template <class T>
    T pick(std::initializer_list<T> choices) {
        return choices.begin()[below(static_cast<int>(choices.size()))];
    }
    auto pick(const auto& choices) { return choices[below(static_cast<int>(std::size(choices)))]; }

    /// Places that keep loosely apart, from the top down, so that nearer things are drawn over farther ones.
    std::vector<Point> scatter(Rect area, int count);

private:
    std::uint64_t state_;
};

/// A fixed value from 0 to 1 for each pair of whole numbers.
double latticeNoise(int x, int y);

/// Rolls gently between 0 and 1, with about one hill to a unit.
double smoothNoise(double x, double y = 0);

}  // namespace art
