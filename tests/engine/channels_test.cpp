/*
 * Plays sounds of known length on fake speakers and steps the game to see when they end, what the
 * speaker was last told and when completions run. Time passes only through steps, 30 to the
 * second, so durations are checked as exact frame counts.
 */
#include "engine/engine_fixture.hpp"

namespace engine {
namespace {

constexpr Channel channel{channelCount};

class Sound : public EngineFixture {
protected:
    Sound() { media.lengths = {{"tune.mp3", 1s}, {"bark.wav", 100ms}}; }

    Channels& audio = game.audio;
    support::FakeSpeakers::Orders& speaker = speakers.channels[channel];

    int framesUntilSilent() {
        int frames = 0;
        // The cap ends the count for a sound that loops forever, which then reports 1000.
        for (; audio.isPlaying(channel) && frames < 1000; ++frames) step();
        return frames;
    }
};

TEST_F(Sound, LastsOnGameTimeAsLongAsItsFileAndOptionsSay) {
    // Loops are repeats after the first playing: 2 loops make 3 seconds, or 90 frames. Starting at
    // 500ms shortens only the first round, so 15 + 30 gives 45.
    const std::pair<PlayOptions, int> cases[] = {
        {{}, 30},
        {{.loops = 2}, 90},
        {{.loops = 1, .from = 500ms}, 45},
        {{.loops = loopForever, .limit = 2500ms}, 75},
        {{.loops = loopForever}, 1000},
    };
    for (const auto& [options, frames] : cases) {
        audio.play(channel, "tune.mp3", options);
        EXPECT_EQ(speaker.loops, options.loops);
        EXPECT_EQ(framesUntilSilent(), frames);
    }
}

TEST_F(Sound, ACompletionRunsOnceWhetherRefusedStoppedFinishedOrMissing) {
    stage.when(audio.play(channel, "tune.mp3"), note("stopped"));
    // The channel is busy, so play refuses and the tune goes on. The refused sound's completion
    // still runs, but in the next step and not inside the call.
    stage.when(audio.play(channel, "bark.wav"), note("refused"));
    EXPECT_THAT(diary, IsEmpty());
    step();
    EXPECT_EQ(speaker.file, "tune.mp3");

    stage.when(audio.replace(channel, "bark.wav"), note("finished"));
    step(5);
    stage.when(audio.play(channel, "missing.wav"), note("missing"));
    EXPECT_FALSE(audio.isPlaying(channel));
    audio.stopAll();
    // The long run would bring out any completion that ran twice.
    step(60);
    EXPECT_THAT(diary, ElementsAre("refused", "stopped", "finished", "missing"));
}

TEST_F(Sound, AFadeInRisesToTheVolumeAndAFadeOutLeavesItStoppedAtZero) {
    audio.setVolume(channel, 0.5);
    audio.play(channel, "tune.mp3", {.loops = loopForever, .fadeIn = 200ms});
    EXPECT_EQ(speaker.gain, 0);
    // 200ms is 6 frames, so 3 frames reach half of the 0.5 that was set.
    step(3);
    EXPECT_NEAR(speaker.gain, 0.25, 1e-9);
    step(3);
    EXPECT_EQ(speaker.gain, 0.5);

    audio.fadeOutAll(200ms);
    EXPECT_EQ(framesUntilSilent(), 6);
    EXPECT_EQ(speaker.file, "");
    // The fade lowers the channel's own volume and not just the speaker's gain, and it does so on
    // idle channels too.
    EXPECT_EQ(audio.volume(channel), 0);
    EXPECT_EQ(audio.volume(Channel{1}), 0);
}

TEST_F(Sound, SettingTheVolumeCallsOffAFadeOut) {
    audio.play(channel, "tune.mp3");
    audio.fadeOut(channel, 100ms);
    step();
    audio.setVolume(channel, 1);
    // One of the 30 frames has passed. Had the fade gone on, the sound would have stopped after 2
    // more.
    EXPECT_EQ(framesUntilSilent(), 29);
    EXPECT_EQ(speaker.gain, 1);
}

TEST_F(Sound, PausesSeeksAndResumes) {
    audio.play(channel, "tune.mp3");
    audio.pause(channel);
    audio.seek(channel, 900ms);
    // Two seconds would outlast the tune if the pause did not hold its clock. After resuming, the
    // 100ms left from 900ms take 3 frames.
    step(60);
    EXPECT_TRUE(speaker.isPaused);
    EXPECT_EQ(speaker.from, 900ms);

    audio.resume(channel);
    EXPECT_FALSE(speaker.isPaused);
    EXPECT_EQ(framesUntilSilent(), 3);
}

}  // namespace
}  // namespace engine
