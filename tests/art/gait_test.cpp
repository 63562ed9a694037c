#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <iostream>
#include <optional>
#include <vector>

#include "cast/pindrel_pose.hpp"
#include "kit/audio/sound_file.hpp"

// The game plays the hero's walk, his slow walk and his run on the same loop of three strides of sixteen drawings, at
// thirty frames a second, and moves him at a steady pace meanwhile. The run's drawings are shorter than a frame, so
// the game skips some. One footstep sound loops from the first drawing, whatever the gait. These tests play the gaits
// as the game shows them, frame by frame, and look at where his paws are on the floor and when they come down.

namespace art {
namespace {

constexpr double frameSeconds = 1 / 30.;
constexpr int drawingsAStride = 16;
constexpr int drawingsALoop = 3 * drawingsAStride;
constexpr double window = 0.005;  // Over which the sound's level is taken.
constexpr double heardWithin = 0.04;

struct Gait {
    const char* name;
    double speed;        ///< Units a second.
    double loopSeconds;  ///< The three strides.
};

constexpr Gait walk{"walk", 300, drawingsALoop* frameSeconds};
constexpr Gait slowWalk{"slow walk", 150, 1.6};
constexpr Gait run{"run", 450, 1.0};
constexpr std::array gaits{walk, slowWalk, run};

using PawOf = Paw PindrelPose::*;
constexpr std::array paws{&PindrelPose::nearFore, &PindrelPose::farFore, &PindrelPose::nearHind, &PindrelPose::farHind};

Paw pawIn(int drawing, PawOf paw) {
    return pindrel::trotting(static_cast<double>(drawing % drawingsAStride) / drawingsAStride).*paw;
}

/// Down is as low as the paw goes in its stride.
bool isDown(int drawing, PawOf paw) {
    double lowest = -1e9;
    for (int d = 0; d < drawingsAStride; ++d) lowest = std::max(lowest, pawIn(d, paw).at.y);
    return pawIn(drawing, paw).at.y > lowest - 0.01;
}

/// What the screen shows on one frame of a gait.
struct Shown {
    double seconds;
    int drawing;  ///< Counted from 0 at the start of the loop.
    double heroX;
};

/// Frame by frame as the game plays a sequence: a drawing is left when the time spent on it reaches its share of the
/// loop, and what is left over counts towards the next.
std::vector<Shown> play(const Gait& gait, double seconds) {
    const double drawingSeconds = gait.loopSeconds / drawingsALoop;
    std::vector<Shown> frames;
    int drawing = 0;
    double onDrawing = 0;
    for (int frame = 0; frame * frameSeconds < seconds; ++frame) {
        if (frame > 0) onDrawing += frameSeconds;
        while (onDrawing + 1e-9 >= drawingSeconds) {
            onDrawing -= drawingSeconds;
            drawing = (drawing + 1) % drawingsALoop;
        }
        frames.push_back({frame * frameSeconds, drawing, gait.speed * frame * frameSeconds});
    }
    return frames;
}

/// Long enough for the run's loop and the sound's to come round together.
constexpr double played = 8;

/// How far a paw's place on the floor wanders while it is down, at worst.
double worstDrift(const Gait& gait) {
    const std::vector<Shown> frames = play(gait, played);
    double worst = 0;
    for (const PawOf paw : paws) {
        std::optional<std::pair<double, double>> span;
        for (const Shown& shown : frames) {
            if (!isDown(shown.drawing, paw)) {
                span.reset();
                continue;
            }
            const double onFloor = shown.heroX + pawIn(shown.drawing, paw).at.x;
            span = span ? std::pair{std::min(span->first, onFloor), std::max(span->second, onFloor)}
                        : std::pair{onFloor, onFloor};
            worst = std::max(worst, span->second - span->first);
        }
    }
    return worst;
}

/// When a paw is first seen down. A pair that lands together counts once.
std::vector<double> landings(const Gait& gait) {
    const std::vector<Shown> frames = play(gait, played);
    std::vector<double> times;
    for (std::size_t i = 1; i < frames.size(); ++i) {
        for (const PawOf paw : paws) {
            const bool lands = isDown(frames[i].drawing, paw) && !isDown(frames[i - 1].drawing, paw);
            if (lands && (times.empty() || times.back() != frames[i].seconds)) times.push_back(frames[i].seconds);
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

/// The share of a gait's landings that have a footstep near them, with the sound looping from the walk's start.
double heardShare(const Gait& gait) {
    const Clip clip = readSound("assets/audio/sfx/P-Footsteps-Hard.wav");
    const double loop = static_cast<double>(clip.channel(0).size()) / static_cast<double>(framesIn(1));
    std::vector<double> steps;
    for (double start = 0; start < played + loop; start += loop) {
        for (const double onset : onsets(clip)) steps.push_back(start + onset);
    }
    const std::vector<double> seen = landings(gait);
    const auto heard = std::ranges::count_if(seen, [&](double landing) {
        return std::ranges::any_of(steps, [&](double step) { return std::abs(step - landing) <= heardWithin + 1e-9; });
    });
    return static_cast<double>(heard) / static_cast<double>(seen.size());
}

// The three gaits share their drawings, and step through them at nearly the same rate at three paces, so what keeps a
// paw still at one pace slides it at another. The walk, which he uses everywhere, keeps his paws still. The slow walk
// then slides a paw back half as far as the walk carries him, 5 units a drawing, over the five steps it is down; the
// run shows one drawing or two a frame, and a paw slips back and forth by the 5 units between the two.
TEST(Gait, PlantedPawsKeepAsStillAsTheSharedDrawingsAllow) {
    constexpr std::array most{0., 25., 5.};
    for (std::size_t i = 0; i < gaits.size(); ++i) {
        std::cout << gaits[i].name << ": a planted paw wanders " << worstDrift(gaits[i]) << " units\n";
        EXPECT_LE(worstDrift(gaits[i]), most[i] + 0.01) << gaits[i].name;
    }
}

TEST(Gait, TheRunLeavesTheGroundEveryStride) {
    const std::vector<Shown> frames = play(run, run.loopSeconds);
    const auto airborne = std::ranges::count_if(frames, [](const Shown& shown) {
        return std::ranges::none_of(paws, [&](PawOf paw) { return isDown(shown.drawing, paw); });
    });
    EXPECT_EQ(airborne, 2 * frames.size() / 10) << "twice in each stride's ten frames";
}

TEST(Gait, FootstepsAreHeardAsThePawsComeDown) {
    constexpr std::array least{1., 1., .5};
    for (std::size_t i = 0; i < gaits.size(); ++i) {
        std::cout << gaits[i].name << ": " << 100 * heardShare(gaits[i]) << "% of landings have a step within "
                  << heardWithin * 1000 << " ms\n";
        EXPECT_GE(heardShare(gaits[i]), least[i]) << gaits[i].name;
    }
}

}  // namespace
}  // namespace art
