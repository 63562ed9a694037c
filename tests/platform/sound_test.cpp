/*
 * Plays generated sounds through the channel speakers, or through a single voice, into a loopback
 * device, and judges the samples that come out. Because the tests pull the samples themselves, a
 * position in a sound follows from how many were taken, and not from the time that passes.
 */
#include <numbers>

#include "platform/asset_fixture.hpp"
#include "platform/loopback.hpp"
#include "platform/sound/channel_speakers.hpp"
#include "platform/sound/sound_file.hpp"
#include "support/fake_ports.hpp"

namespace platform {
namespace {

constexpr engine::Channel first{1};
constexpr engine::Channel last{engine::channelCount};
/// A change of gain is spread over about this many samples.
constexpr int settling = 2000;

class Speakers : public AssetFixture {
protected:
    support::FakeHost host;
    AssetTree tree{assets, host};
    Loopback device{sampleRate};
    ChannelSpeakers speakers{tree, device.mixer.get()};

    // Takes enough samples for a change of gain to finish and keeps only the last. Each call
    // therefore also moves playing sounds on by 2000 samples.
    float level() { return device.listen(settling).back(); }
};

TEST_F(Speakers, MixChannelsAtTheirGains) {
    makeSound("steady.wav", sampleRate, [](int) { return 0.4; });
    speakers.setGain(last, 0.25);
    speakers.play(first, "steady.wav", 0ms, 0);
    speakers.play(last, "steady.wav", 0ms, 0);
    // 0.4 at full gain plus 0.4 * 0.25 gives 0.5; without the first channel 0.1 is left.
    EXPECT_NEAR(level(), 0.5, 0.005);
    speakers.stop(first);
    EXPECT_NEAR(level(), 0.1, 0.005);
}

TEST_F(Speakers, SeekPauseAndResume) {
    // The sample at t seconds has the value t / 4, so four times the level tells the position in
    // the file.
    makeSound("ramp.wav", 2 * sampleRate, [](int sample) { return 0.25 * sample / sampleRate; });
    const auto seconds = [this] { return level() * 4; };
    constexpr double listening = 1.0 * settling / sampleRate;
    speakers.play(first, "ramp.wav", 0ms, 0);
    device.listen(settling);
    speakers.play(first, "ramp.wav", 1s, 0);
    EXPECT_NEAR(seconds(), 1 + listening, 0.003);
    speakers.setPaused(first, true);
    device.listen(sampleRate);
    EXPECT_EQ(level(), 0);
    speakers.setPaused(first, false);
    // Two stretches of listening since the seek to 1 s; the samples taken during the pause must
    // not count.
    EXPECT_NEAR(seconds(), 1 + 2 * listening, 0.003);
}

TEST_F(Speakers, LoopWithoutAGapAsOftenAsAsked) {
    constexpr int period = 100;
    for (const std::string file : {"tone.wav", "tone.mp3"}) {
        makeSound(file, sampleRate / 3,
                  [](int sample) { return 0.5 * std::sin(2 * std::numbers::pi * sample / period); });
        EXPECT_NEAR(SoundFile(assets / file).length().count(), 1000.0 / 3, 0.1) << file;
        // Two loops after the first pass make three passes of a third of a second, which fill the
        // one second checked below.
        speakers.play(first, file, 0ms, 2);
        for (int cycle = 0; cycle < sampleRate / period; ++cycle) {
            // The first cycle may have any peak from 0 to 1, as the sound may still be rising.
            ASSERT_NEAR(device.peakOfNext(period), 0.5, cycle == 0 ? 0.5 : 0.1) << file << " " << cycle;
        }
        device.listen(period);
        EXPECT_EQ(device.peakOfNext(sampleRate), 0) << file;
    }
}

TEST_F(Speakers, PlayOnWhileTheMainThreadIsBusy) {
    makeSound("long.wav", sampleRate / 10, [](int) { return 0.4; });
    Voice voice(*device.mixer);
    voice.play(std::make_unique<SoundFile>(assets / "long.wav", 0ms, engine::loopForever));
    // Ends the loop if the voice gets stuck, so that the test fails instead of hanging.
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (voice.heard() < 2s && std::chrono::steady_clock::now() < deadline) {
        device.playUnfed(sampleRate / 10);
        std::this_thread::sleep_for(5ms);
    }
    EXPECT_TRUE(voice.heard() >= 2s);
}

}  // namespace
}  // namespace platform
