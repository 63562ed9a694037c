/*
 * One integer hash is behind all the chance here. A roll steps a 64-bit state and hashes its two
 * halves, and scattering takes its places from such rolls, so a call changes what every later roll
 * gives. Smooth noise keeps no state: it blends the hashes of the four lattice points around a
 * position.
 */
#include "kit/paint/dice.hpp"

#include <algorithm>
#include <limits>

namespace art {

double Dice::between(double low, double high) {
    state_ = state_ * 6364136223846793005U + 1442695040888963407U;
    return mix(low, high, latticeNoise(static_cast<int>(state_ >> 32), static_cast<int>(state_)));
}

std::vector<Point> Dice::scatter(Rect area, int count) {
    constexpr int candidates = 4;
    std::vector<Point> places;
    while (std::ssize(places) < count) {
        // The first candidate wins when nothing is placed yet, because any room beats -1. The work
        // grows with the square of `count`.
        Point loneliest;
        double mostRoom = -1;
        for (int k = 0; k < candidates; ++k) {
            const Point candidate = in(area);
            double room = std::numeric_limits<double>::max();
            for (const Point place : places) room = std::min(room, (place - candidate).dot(place - candidate));
            if (room > mostRoom) {
                mostRoom = room;
                loneliest = candidate;
            }
        }
        places.push_back(loneliest);
    }
    std::ranges::sort(places, {}, &Point::y);
    return places;
}

double latticeNoise(int x, int y) {
    std::uint32_t bits = static_cast<std::uint32_t>(x) * 374761393U + static_cast<std::uint32_t>(y) * 668265263U;
    bits = (bits ^ bits >> 13) * 1274126177U;
    bits = (bits ^ bits >> 15) * 2246822519U;
    // Dividing by 2^32 keeps the result below 1, so `below(count)` cannot reach `count`.
    return (bits ^ bits >> 16) / 4294967296.0;
}

double smoothNoise(double x, double y) {
    // Rounding down, not towards zero, keeps the fraction positive: -0.3 lies in column -1, at .7.
    const int column = static_cast<int>(std::floor(x));
    const int row = static_cast<int>(std::floor(y));
    const auto soften = [](double t) { return t * t * (3 - 2 * t); };
    const auto across = [&](int j) {
        return mix(latticeNoise(column, j), latticeNoise(column + 1, j), soften(x - column));
    };
    return mix(across(row), across(row + 1), soften(y - row));
}

}  // namespace art
