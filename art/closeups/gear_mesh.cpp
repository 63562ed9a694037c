#include "closeups/gear_mesh.hpp"

#include <algorithm>
#include <cmath>

namespace art::gears {

namespace {

/// Of the turn, while the pockets are cut.
constexpr double sweepStep = 1;
/// Between the points taken inside a lobe.
constexpr double sampleSpacing = 1;

std::size_t lineAt(double degrees) {
    const long line = std::lround(degrees / outlineStep) % outlinePoints;
    return static_cast<std::size_t>(line < 0 ? line + outlinePoints : line);
}

}  // namespace

double smallGearReach(double degrees, double margin) {
    // A lobe is a band from the axle with a round end.
    const double round = lobeWidth / 2 + margin;
    const double toEnd = lobeReach - lobeWidth / 2;
    double reach = hub + margin;
    for (int lobe = 0; lobe < lobes; ++lobe) {
        const double off = radians(std::remainder(degrees - firstLobe - lobeAngle * lobe, 360));
        if (std::cos(off) <= 0) continue;
        const double across = toEnd * std::abs(std::sin(off));
        const double alongLobe = across <= round ? toEnd * std::cos(off) + std::sqrt(round * round - across * across)
                                                 : round / std::abs(std::sin(off));
        reach = std::max(reach, alongLobe);
    }
    return reach;
}

Reaches bigGearReaches(Point axleToAxle) {
    // Seen from the big gear, the small one goes once round it in a turn, and each lobe comes in at a different place.
    Reaches reaches(outlinePoints, bigRim);
    for (double turn = 0; turn < 360; turn += sweepStep) {
        for (int k = 0; k < outlinePoints; ++k) {
            const double degrees = k * outlineStep;
            const Point edge = polar(smallGearReach(degrees, pocketClearance), degrees);
            // The part of the lobe nearest the big axle is what a pocket's floor must clear, inside or on its edge.
            // The hub never comes near the big gear's rim.
            for (double along = hub / edge.length(); along <= 1; along += sampleSpacing / edge.length()) {
                const Point seen = (axleToAxle + (edge * along).rotated(-turn)).rotated(-turn);
                double& reach = reaches[lineAt(seen.angle())];
                reach = std::min(reach, seen.length());
            }
        }
    }
    return reaches;
}

double reachAt(const Reaches& reaches, double degrees) {
    return reaches[lineAt(degrees)];
}

}  // namespace art::gears
