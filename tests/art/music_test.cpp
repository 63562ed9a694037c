#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <string>

#include "kit/audio/mastering.hpp"
#include "kit/audio/sound_file.hpp"
#include "loop_seam.hpp"

namespace art {
namespace {

struct Piece {
    std::string name;
    bool loops = true;
    double shortest = 45;
    double longest = 90;
    std::string twin;  ///< Plays in step with this one, which is heard from the room above.
};

const Piece pieces[] = {
    {"Int_House-Side_A"},
    {"Int_House-Side_B"},
    {.name = "Int_Dog_Cave-Side_A", .twin = "Int_House-Side_A"},
    {.name = "Int_Dog_Cave-Side_B", .twin = "Int_House-Side_B"},
    {"Ext_Forest"},
    {"Ext_Crat_Pass"},
    {"Ext_Crater"},
    {"Int_Party_Tree"},
    {"Int_1902_Cavern"},
    {"Ext_Party_Tree-Capsule_Landing", false, 20, 23},
    {"Int_Crater-Jump", false, 6.7, 9},
};

Clip load(const std::string& name) {
    return readSound("assets/audio/music/" + name + ".mp3");
}

/// A click is a step across the join that stands out from the steps on either side.
void expectSmoothJoin(std::span<const float> samples) {
    float steepest = 0;
    for (const auto side : {samples.first(400), samples.last(400)}) {
        for (std::size_t i = 1; i < side.size(); ++i) steepest = std::max(steepest, std::abs(side[i] - side[i - 1]));
    }
    EXPECT_LT(std::abs(samples.front() - samples.back()), 1.5 * steepest);
}

/// How far apart, in LU, the loudest and the quietest ten seconds of a piece are: a tune whose sections are all played
/// alike comes to 2 or 3.
double contrast(const Clip& clip) {
    constexpr double window = 10;
    double loudest = -100;
    double quietest = 0;
    for (double at = 0; at + window <= clip.seconds(); ++at) {
        const double lufs = loudness(clip.slice(at, window));
        loudest = std::max(loudest, lufs);
        quietest = std::min(quietest, lufs);
    }
    return loudest - quietest;
}

class Music : public testing::TestWithParam<Piece> {};

TEST_P(Music, BothRecordingsAreFitToPlay) {
    const Piece& piece = GetParam();
    const Clip original = load(piece.name + "_Original");
    const Clip restored = load(piece.name + "_Restored");
    EXPECT_EQ(original.channels(), 1);
    EXPECT_EQ(restored.channels(), 2);
    EXPECT_EQ(original.frames(), restored.frames());
    EXPECT_GE(original.seconds(), piece.shortest);
    EXPECT_LE(original.seconds(), piece.longest);
    if (!piece.twin.empty()) {
        EXPECT_EQ(original.frames(), load(piece.twin + "_Original").frames());
    }

    for (const Clip* clip : {&original, &restored}) {
        const std::string take = clip == &original ? "_Original" : "_Restored";
        SCOPED_TRACE(take);
        const auto samples = clip->channel(0);
        if (piece.twin.empty()) {
            EXPECT_NEAR(loudness(*clip), -16, 1);
        } else {
            // Heard through the floor, well under the room where the record plays.
            const double under = loudness(load(piece.twin + take)) - loudness(*clip);
            EXPECT_GE(under, 6);
            EXPECT_LE(under, 12);
        }
        EXPECT_LT(toDecibels(clip->peak()), -1);
        EXPECT_NEAR(std::accumulate(samples.begin(), samples.end(), 0.0) / clip->frames(), 0, 0.001);
        EXPECT_GT(toDecibels(clip->slice(0, 0.05).peak()), -30) << "a silent lead-in";
        const double ending = toDecibels(clip->slice(clip->seconds() - 0.02, 0.02).peak());
        if (piece.loops) {
            expectSmoothJoin(samples);
            EXPECT_LT(burstAtJoin(*clip), audibleBurst) << "a click at the join";
            EXPECT_GT(ending, -50) << "a gap at the join";
            EXPECT_GT(contrast(*clip), 5.5) << "no quiet verse, nor a full return";
        } else {
            EXPECT_LT(ending, -60) << "cut off";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, Music, testing::ValuesIn(pieces), [](const auto& info) {
    std::string name = info.param.name;
    std::ranges::replace(name, '-', '_');
    return name;
});

}  // namespace
}  // namespace art
