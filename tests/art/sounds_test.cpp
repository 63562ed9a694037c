/*
 * Checks the baked sound effects themselves: their lengths, levels, loop joins and how distinct
 * they are, and then that an MP3 survives being written and read. The effects are read from a path
 * relative to the working directory, so they must have been baked and the tests started from the
 * folder that holds assets. The list of ambiences is shared by both tests of loop joins.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

#include "kit/audio/mastering.hpp"
#include "kit/audio/sound_file.hpp"
#include "loop_seam.hpp"
#include "spectrogram.hpp"
#include "support/temporary_folder.hpp"

namespace art {
namespace {

const std::filesystem::path folder = "assets/audio/sfx";

Clip baked(const std::string& name) {
    return readSound(folder / (name + ".wav"));
}

TEST(Sounds, FitTheMomentsAtWhichTheyPlay) {
    // Stands for no upper limit in the table, though it still caps a sound at a minute. A shortest
    // of 0 likewise sets no lower limit.
    constexpr double any = 60;
    const struct {
        const char* name;
        double shortest, longest;
    } bounds[] = {
        {"Uninvite_Flip", 0, 0.2},
        {"GiantCrat_SitDown", 0, 0.26},
        {"Globe-Start", 0, 0.33},
        {"Ext_Party_Tree-Parachute_Suck", 0, 0.43},
        {"Globe-Stop", 0, 0.5},
        {"Gift-Button_Release", 0, 0.5},
        {"Uninvite_OpenEnvelope", 0, 0.5},
        {"F-Hop", 0, 0.5},
        {"Ext_Party_Tree-Capsule_Opening", 0, 0.6},
        {"Ext_Party_Tree-Capsule_Closing", 0, 0.6},
        {"Record-Flip", 0, 0.65},
        {"GiantCrat_ShakeHead", 0, 0.73},
        {"P-Interact", 0, 1},
        {"Elevator-Arrival", 0, 1.5},
        {"GiantCrat_Hmm", 0, 1.5},
        {"GiantCrat_Investigate", 0, 1.5},
        {"GiantCrat_GetUp", 0, 1.5},
        {"F-Extend_Uninvite", 0, 1.5},
        {"Int_Crater-Hatch_Open", 0, 2},
        {"Dresser-Open", 0, 2},
        {"Dresser-Close", 0, 2},
        {"Int_Party_Tree-Crowd_Gasp", 0, 2.2},
        {"Uninvite_Get", 0, 2.4},
        {"Ext_Party_Tree-Vizeruvorid_Take", 0, 2.5},
        {"Int_1902_Cavern-Vedazozero_Pass", 0, 4},
        {"Int_Crater-Parachute_Open", 0, 5},
        {"F-Tantrum", 0, 5.7},
        {"Boot_Drop", 0.25, any},
        {"Prize-Unwrap", 0.25, any},
        {"Dresser-Drawer-Out_1", 0.25, any},
        {"GiantCrat_Walk", 0.4, any},
        {"Int_1902_Cavern-Vizeruvorid_Tumble", 0.4, any},
        {"Gum_Contract", 0.45, any},
        {"Gum_Stretch", 0.62, any},
        {"Int_1902_Cavern-Dial_Roll", 1.9, any},
        {"Vedazozero_Activation", 1.9, any},
        {"Int_1902_Cavern-Vedazozero_Ride", 2.6, any},
        {"Int_House-House_Landing", 4, any},
        {"Ext_Party_Tree-Elevator_Ascend_Descend", 5, 6},
        {"Int_Party_Tree-Pedestal_Rising", 10.8, 13},
        {"P-Footsteps-Hard", 1.6, 1.6},
        {"Ambience-Ext_Moon", 20, any},
        {"Ambience-Int_Dog_Cave-LightOff", 20, any},
        {"Ambience-Int_Dog_Cave-LightOn", 20, any},
        {"Ambience-Int_House", 20, any},
        {"Ambience-Main_Menu", 20, any},
        {"Int_1902_Cavern-Ambience", 20, any},
        {"Int_House-Outside_Ambience", 20, any},
    };
    // Both ends are inclusive, so the footsteps, bounded by 1.6 and 1.6, must last exactly that
    // long.
    for (const auto& [name, shortest, longest] : bounds) {
        const double seconds = baked(name).seconds();
        EXPECT_GE(seconds, shortest) << name;
        EXPECT_LE(seconds, longest) << name;
    }
}

TEST(Sounds, StartAtOnceAndKeepToTheirLevels) {
    int count = 0;
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        SCOPED_TRACE(file.path());
        const Clip clip = readSound(file.path());
        const auto samples = clip.channel(0);
        EXPECT_LT(toDecibels(clip.peak()), -1);
        EXPECT_GT(momentaryLoudness(clip), -37);
        EXPECT_LT(momentaryLoudness(clip), -17);
        // A sound must be heard at once: its opening slice has to reach a hundredth of the clip's
        // peak, which is 40 dB below it. Leading silence would fail here.
        EXPECT_GT(clip.slice(0, 0.015).peak(), clip.peak() / 100);
        // The mean of the samples must be near zero, so the wave is centred. Starting the sum from
        // 0.0 adds up the floats in double precision. Only the first channel is measured.
        EXPECT_NEAR(std::accumulate(samples.begin(), samples.end(), 0.0) / double(samples.size()), 0, 0.001);
        ++count;
    }
    // An empty folder would otherwise pass without a single check.
    EXPECT_GT(count, 0);
}

// Steady sounds with no beat, held to both the step test and the stricter burst test at their
// join.
const std::string ambiences[] = {
    "Ambience-Ext_Moon",  "Ambience-Int_Dog_Cave-LightOff", "Ambience-Int_Dog_Cave-LightOn", "Ambience-Int_House",
    "Ambience-Main_Menu", "Int_1902_Cavern-Ambience",       "Int_House-Outside_Ambience"};

TEST(Sounds, LoopsJoinWithoutAClick) {
    std::vector<std::string> loops(std::begin(ambiences), std::end(ambiences));
    // These keep a beat, which may fall on the join.
    loops.insert(loops.end(),
                 {"P-Footsteps-Hard", "Globe-Spin", "GiantCrat_Walk", "Gear-Rotate", "Int_Party_Tree-Remote_Beep"});
    for (const std::string& name : loops) {
        const Clip clip = baked(name);
        for (int side = 0; side < clip.channels(); ++side) {
            // The step across the join is no steeper than those that lead up to it.
            const auto ending = clip.channel(side).last(framesIn(0.02));
            // The floor keeps a nearly silent ending from demanding a perfect match.
            float steepest = 0.001F;
            for (std::size_t i = 1; i < ending.size(); ++i) {
                steepest = std::max(steepest, std::abs(ending[i] - ending[i - 1]));
            }
            // When the loop repeats, the first sample follows the last. If the ending moves by at
            // most 0.03 per sample and stops at 0.13, the first sample must lie between 0.10 and
            // 0.16.
            EXPECT_LE(std::abs(clip.channel(side).front() - ending.back()), steepest) << name;
        }
    }
}

TEST(Sounds, AmbiencesHaveNoBurstAtTheirJoin) {
    // The beat-keeping loops are left out, since a beat that falls on the join would count as a
    // burst.
    for (const std::string& name : ambiences) EXPECT_LT(burstAtJoin(baked(name)), audibleBurst) << name;
}

TEST(Sounds, APlayerCanTellEachPairApart) {
    // A gesture and its reverse, or two things heard in the same scene.
    constexpr double tooAlike = 0.85;
    const std::pair<const char*, const char*> pairs[] = {
        {"Dresser-Open", "Dresser-Close"},
        {"Dresser-Drawer-Out_1", "Dresser-Drawer-In_1"},
        {"Dresser-Drawer-Out_2", "Dresser-Drawer-In_2"},
        {"Dresser-Drawer-Out_3", "Dresser-Drawer-In_3"},
        {"Elevator-Doors_Open", "Elevator-Doors_Close"},
        {"Boot_Drop", "GiantCrat_Walk"},
        {"Boot_Drop", "GiantCrat_SitDown"},
        {"BowTie-Fold", "Uninvite_Flip"},
        {"Ambience-Int_Dog_Cave-LightOff", "Ambience-Int_Dog_Cave-LightOn"},
        {"Ambience-Ext_Moon", "Ambience-Int_Dog_Cave-LightOn"},
    };
    for (const auto& [one, other] : pairs) {
        EXPECT_LT(spectralLikeness(baked(one), baked(other)), tooAlike) << one << " and " << other;
    }
}

TEST(SoundFile, AnMp3ReadsBackWithNoPaddingAtEitherEnd) {
    const support::TemporaryFolder scratch;
    // Panning off centre makes the two sides differ, so a mix-up of channels would show as well.
    const Clip original = baked("Elevator-Arrival").panned(0.5);
    writeSound(scratch.path() / "chime.mp3", original);

    Clip decoded = readSound(scratch.path() / "chime.mp3");
    // Padding left by the encoder would change the length. The test stops here if it did, because
    // the subtraction below means something only when the frames line up.
    ASSERT_EQ(decoded.frames(), original.frames());
    // Mixing in the original at -1 leaves only the coding error, which must be 20 dB quieter than
    // the sound. Even a small shift in time would spoil the cancelling.
    EXPECT_LT(loudness(decoded.mix(original, 0, -1)), loudness(original) - 20);
}

}  // namespace
}  // namespace art
