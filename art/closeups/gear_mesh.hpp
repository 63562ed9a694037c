#pragma once

#include <vector>

#include "kit/paint/geometry.hpp"

/// The two gears behind the party tree's panel. Both turn by the same angle, in opposite senses, and the small one is
/// the smaller, so no two rims of teeth could roll on each other. Instead the small gear has four long lobes, out in
/// the corners of its square picture where there is room for them, and the big gear a pocket for each, cut to the path
/// the lobe takes through it as the two turn: a lobe drops into its pocket as it comes round, and leaves it as the next
/// comes up. Both gears are drawn by how far they reach along each line from their axles.
namespace art::gears {

constexpr int lobes = 4;
constexpr double lobeAngle = 360. / lobes;
constexpr double firstLobe = lobeAngle / 2;
constexpr double bigRim = 141;
/// The small gear's hub clears the big rim by a hair more than a lobe clears its pocket.
constexpr double hub = 89;
constexpr double lobeReach = 119;
constexpr double lobeWidth = 40;
constexpr double pocketClearance = 2.5;

/// The lines along which an outline is drawn, this many degrees apart.
constexpr double outlineStep = .25;
constexpr int outlinePoints = static_cast<int>(360 / outlineStep);

using Reaches = std::vector<double>;

/// How far the small gear reaches along the line from its axle `degrees` round, grown by `margin`.
double smallGearReach(double degrees, double margin = 0);
/// How far the big gear reaches along each line from its axle, when the small one's axle lies `axleToAxle` from it
/// while neither has turned.
Reaches bigGearReaches(Point axleToAxle);
double reachAt(const Reaches& reaches, double degrees);

}  // namespace art::gears
