#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "closeups/gear_mesh.hpp"

// The panel's two gears turn by the same angle in opposite senses, on axles 237.5 apart, and each is drawn in a
// picture of a fixed size. They must never overlap, and must mesh deeply enough to be seen to.

namespace art::gears {
namespace {

constexpr Point axleToAxle{0, 237.5};
constexpr double turnStep = .5;  // Finer than the pockets were cut.

const Reaches& bigGear() {
    static const Reaches reaches = bigGearReaches(axleToAxle);
    return reaches;
}

/// How far the small gear's outline, at `turn`, stays clear of the big gear's, at its closest.
double clearanceAt(const Reaches& big, double turn) {
    double closest = 1e9;
    for (int k = 0; k < outlinePoints; ++k) {
        const double degrees = k * outlineStep;
        const Point seen = (axleToAxle + polar(smallGearReach(degrees), degrees).rotated(-turn)).rotated(-turn);
        closest = std::min(closest, seen.length() - reachAt(big, seen.angle()));
    }
    return closest;
}

/// How far into the big gear's rim the small gear reaches at `turn`.
double depthAt(double turn) {
    double deepest = 0;
    for (int k = 0; k < outlinePoints; ++k) {
        const double degrees = k * outlineStep;
        const Point seen = axleToAxle + polar(smallGearReach(degrees), degrees).rotated(-turn);
        deepest = std::max(deepest, bigRim - seen.length());
    }
    return deepest;
}

TEST(GearMesh, TheGearsNeverOverlapAsTheyTurn) {
    double closest = 1e9;
    for (double turn = 0; turn < lobeAngle; turn += turnStep) closest = std::min(closest, clearanceAt(bigGear(), turn));
    EXPECT_GT(closest, 0);
    EXPECT_LT(closest, pocketClearance + 1) << "they run close";
}

TEST(GearMesh, ALobeIsDeepInAPocketForMostOfTheTurn) {
    constexpr double deep = 20;
    int meshed = 0;
    int turns = 0;
    double deepest = 0;
    for (double turn = 0; turn < lobeAngle; turn += turnStep, ++turns) {
        meshed += depthAt(turn) > 0;
        deepest = std::max(deepest, depthAt(turn));
    }
    EXPECT_GT(deepest, deep);
    EXPECT_GT(meshed, turns / 2);
}

TEST(GearMesh, EachGearFitsItsPicture) {
    const auto fits = [](auto reach, double halfWidth, double halfHeight) {
        for (int k = 0; k < outlinePoints; ++k) {
            const Point edge = polar(reach(k * outlineStep), k * outlineStep);
            if (std::abs(edge.x) > halfWidth || std::abs(edge.y) > halfHeight) return false;
        }
        return true;
    };
    EXPECT_TRUE(fits([&](double degrees) { return reachAt(bigGear(), degrees); }, 296 / 2., 294 / 2.));
    EXPECT_TRUE(fits([](double degrees) { return smallGearReach(degrees); }, 184 / 2., 185 / 2.));
}

}  // namespace
}  // namespace art::gears
