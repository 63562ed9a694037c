/*
 * Plays a short film made for each test, in both formats, and checks its pictures, its sound and
 * what happens when the file is cut. Sound is heard through a Loopback, which advances only as
 * samples are read, so a test decides how device time and film time run against each other.
 */
#include "platform/asset_fixture.hpp"
#include "platform/film/film_reel.hpp"
#include "platform/loopback.hpp"

namespace platform {
namespace {

using engine::frameTime;

class Film : public AssetFixture, public testing::WithParamInterface<std::string> {
protected:
    const std::string file = "film." + GetParam();

    void SetUp() override { makeFilm(file); }
};

INSTANTIATE_TEST_SUITE_P(Formats, Film, testing::Values("mp4", "ogv"), [](const auto& format) { return format.param; });

TEST_P(Film, ShowsThePictureThatIsDue) {
    Headless machine(assets, assets, {64, 48}, {{64, 48}});
    const auto reel = machine.ports().media.openFilm(file);
    EXPECT_NEAR(reel->length().count(), 3000, 10);
    // Frames 29 and 30 lie on either side of the change to green. Frame 90 is one past the last,
    // 89, and still shows the last picture.
    const std::pair<int, Rgba> frames[] = {{1, {200, 0, 0}}, {29, {200, 0, 0}}, {30, {0, 200, 0}}, {90, {0, 0, 200}}};
    for (const auto& [frame, colour] : frames) {
        const engine::Quad quad{{}, {0, 0, 64, 48}, engine::fill::FilmFrame{reel, frameTime * frame}};
        EXPECT_THAT(shoot(machine, {quad}).at(32, 24), looksLike(colour, 8)) << frame;
    }
}

TEST_P(Film, KeepsItsSoundInStepAcrossAStall) {
    Loopback device(sampleRate);
    FilmReel reel(assets / file, device.mixer.get());
    std::vector<int> framesWithTone;
    for (int frame = 1; frame < 90; ++frame) {
        // The device plays on for a fifth of a second while the film stands still. Sound left that
        // far off would be six film frames out when the tone ends, where only one is allowed.
        if (frame == 42) device.listen(sampleRate / 5);
        reel.runAt(frameTime * frame, 1);
        if (device.peakOfNext(sampleRate / engine::framesPerSecond) > 0.25) framesWithTone.push_back(frame);
    }
    ASSERT_FALSE(framesWithTone.empty());
    EXPECT_NEAR(framesWithTone.front(), 30, 1);
    EXPECT_NEAR(framesWithTone.back(), 59, 1);
}

TEST_P(Film, IsSilentWhenMutedOrPaused) {
    Loopback device(sampleRate);
    FilmReel reel(assets / file, device.mixer.get());
    // 3000 samples last 68 ms, so the call for 1170 ms comes just as those from 1100 ms are used
    // up. Both times lie within the tone.
    reel.runAt(1100ms, 0);
    EXPECT_EQ(device.peakOfNext(3000), 0);
    reel.runAt(1170ms, 1);
    EXPECT_NEAR(device.peakOfNext(3000), 0.5, 0.05);
    reel.pause();
    EXPECT_EQ(device.peakOfNext(3000), 0);
}

TEST_P(Film, CutShortNeverHangs) {
    const auto size = std::filesystem::file_size(assets / file);
    // Each round cuts the same file further, as from 1000 to 800 to 640 bytes.
    for (auto left = size - 1; left > 100; left = left * 4 / 5) {
        std::filesystem::resize_file(assets / file, left);
        FilmReel reel(assets / file, nullptr);
        EXPECT_LE(reel.length(), 3010ms);
        (void)reel.pictureAt(3s);
    }
}

}  // namespace
}  // namespace platform
