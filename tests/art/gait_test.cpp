#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "cast/pindrel_pose.hpp"
#include "kit/audio/sound_file.hpp"

// The game walks the hero at a steady pace, plays his trot's sixteen drawings a stride at thirty a second, and loops
// one footstep sound from the first of them. His paws must keep still on the floor while they are down, and the sound
// must be heard as they come down.

namespace art {
namespace {

constexpr double walkingSpeed = 300;  // Units a second.
constexpr double entrySeconds = 1 / 30.;
constexpr int drawingsAStride = 16;
constexpr int stridesALoop = 3;
constexpr double window = 0.005;  // Over which the sound's level is taken.

using PawOf = Paw PindrelPose::*;
constexpr std::array paws{&PindrelPose::nearFore, &PindrelPose::farFore, &PindrelPose::nearHind, &PindrelPose::farHind};

Paw pawIn(int drawing, PawOf paw) {
    return pindrel::trotting(static_cast<double>(drawing) / drawingsAStride).*paw;
}

/// Down is as low as the paw goes in its stride.
bool isDown(int drawing, PawOf paw) {
    double lowest = -1e9;
    for (int d = 0; d < drawingsAStride; ++d) lowest = std::max(lowest, pawIn(d, paw).at.y);
    return pawIn(drawing, paw).at.y > lowest - 0.01;
}

/// In seconds from the first entry of a loop of the walk.
std::vector<double> landings() {
    std::vector<double> times;
    for (int drawing = 0; drawing < stridesALoop * drawingsAStride; ++drawing) {
        for (const PawOf paw : paws) {
            const bool landsHere = isDown(drawing, paw) && !isDown(drawing - 1, paw);
            if (landsHere && (times.empty() || times.back() != drawing * entrySeconds))
                times.push_back(drawing * entrySeconds);
        }
    }
    return times;
}

/// Where the sound's level leaps, taken round the loop so that a step on its first sample counts.
std::vector<double> onsets(const Clip& clip) {
    constexpr int behind = 3;
    constexpr double leap = 12;   // Decibels above the level just before.
    constexpr double floor = 24;  // Decibels below the loudest window.
    constexpr double apart = 0.06;
    const auto samples = clip.channel(0);
    const std::size_t size = framesIn(window);
    std::vector<double> levels;
    for (std::size_t start = 0; start + size <= samples.size(); start += size) {
        double sum = 0;
        for (std::size_t i = start; i < start + size; ++i) sum += samples[i] * samples[i];
        levels.push_back(toDecibels(std::sqrt(sum / double(size)) + 1e-9));
    }
    const double loudest = *std::ranges::max_element(levels);
    std::vector<double> times;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const double before = levels[(i + levels.size() - behind) % levels.size()];
        const double at = double(i) * window;
        if (levels[i] > loudest - floor && levels[i] - before > leap && (times.empty() || at - times.back() > apart))
            times.push_back(at);
    }
    return times;
}

TEST(Gait, PlantedPawsKeepStillAsTheWalkCarriesHim) {
    for (const PawOf paw : paws) {
        for (int drawing = 0; drawing < drawingsAStride; ++drawing) {
            if (!isDown(drawing, paw) || !isDown(drawing + 1, paw)) continue;
            const double onTheFloor =
                pawIn(drawing + 1, paw).at.x - pawIn(drawing, paw).at.x + walkingSpeed * entrySeconds;
            EXPECT_NEAR(onTheFloor, 0, 0.01) << "drawing " << drawing + 1;
        }
    }
}

TEST(Gait, FootstepsAreHeardAsThePawsComeDown) {
    constexpr double lag = 0.015;
    const std::vector<double> heard = onsets(readSound("assets/audio/sfx/P-Footsteps-Hard.wav"));
    const std::vector<double> seen = landings();
    ASSERT_EQ(heard.size(), seen.size());
    for (std::size_t i = 0; i < seen.size(); ++i) {
        EXPECT_GE(heard[i], seen[i] - 2 * window) << "landing " << i;
        EXPECT_LE(heard[i], seen[i] + lag) << "landing " << i;
    }
}

}  // namespace
}  // namespace art
