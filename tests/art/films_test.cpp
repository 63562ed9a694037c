/*
 * Baked films are probed through ffprobe for codecs, picture size and running time, while a second
 * test builds a three-shot film in memory and samples its frames and soundtrack. Only the first
 * needs the baked files: it finds them by relative path, so it must run from the directory that
 * holds `assets`, with ffprobe on the search path.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <nlohmann/json.hpp>

#include "kit/film/film.hpp"

namespace art {
namespace {

/// The picture and sound streams of a baked film, as ffprobe sees them.
nlohmann::json streamsOf(const std::string& file) {
    std::FILE* pipe = popen(("ffprobe -v error -of json -show_streams assets/videos/" + file).c_str(), "r");
    // With exceptions off, empty or malformed output parses to a discarded value. That is no
    // object, so the caller gets an empty array and fails on the stream count.
    const auto report = nlohmann::json::parse(pipe, nullptr, false);
    pclose(pipe);
    return report.is_object() ? report.value("streams", nlohmann::json::array()) : nlohmann::json::array();
}

TEST(Films, RunTheirFullLengthWithPictureAndSoundInBothFormats) {
    const struct {
        std::string name;
        double seconds;
    } films[] = {
        {"01_opening_movie", 25},
        {"01.5_house_landing", 4.5},
        {"02_midpoint_explosion", 6.5},
        {"03_vedazozero_presentation", 37.5},
        {"03_vedazozero_presentation_16x9", 37.5},
        {"03_vedazozero_presentation_restored", 37.5},
        {"03_vedazozero_presentation_restored_16x9", 37.5},
        {"04_time_travel", 9.2},
        {"05_epilogue", 15},
    };
    const struct {
        const char *extension, *picture, *sound;
    } formats[] = {{".mp4", "h264", "aac"}, {".ogv", "theora", "vorbis"}};

    for (const auto& film : films) {
        for (const auto& format : formats) {
            SCOPED_TRACE(film.name + format.extension);
            const nlohmann::json streams = streamsOf(film.name + format.extension);
            // The indexing below is undefined on a shorter array, so this has to stop the test,
            // leaving later films unprobed.
            ASSERT_EQ(streams.size(), 2U);
            EXPECT_EQ(streams[0]["codec_name"], format.picture);
            EXPECT_EQ(streams[0]["width"], 1024);
            EXPECT_EQ(streams[0]["height"], 768);
            EXPECT_EQ(streams[1]["codec_name"], format.sound);
            // Theora leaves out still frames at the end, so it is the sound that keeps a film running.
            EXPECT_NEAR(std::stod(streams[1].value("duration", "0")), film.seconds, .05);
        }
    }
}

TEST(Film, CutsDissolvesAndPlacesCuesByItsShots) {
    const auto plain = [](Colour colour) { return [colour](Canvas& c, double) { c.fill(colour); }; };
    Clip burst(.05);
    burst.channel(0)[100] = 1;
    const Film film{
        .wideTop = 192,
        .shots = {{1.1, plain(0xff0000)}, {.9, plain(0x00ff00), {{.2, -20, burst}}}, {1, plain(0x0000ff), {}, .4}},
        .framesPerSecond = 10};
    const auto colourOf = [&](int frame) { return film.frame(frame).image().pixels.front() & 0xffffff; };

    // The shots last 1.1 + .9 + 1 = 3 seconds, so 30 frames, with the second starting at frame 11
    // and the third at 20. The third dissolves in over .4 seconds, or four frames: frame 22 is
    // halfway, with green near 128, and frame 24 is all blue.
    EXPECT_EQ(film.frameCount(), 30);
    EXPECT_EQ(film.frame(0).area().y, -480);
    EXPECT_EQ(colourOf(10), 0xff0000U);
    EXPECT_EQ(colourOf(11), 0x00ff00U);
    EXPECT_NEAR(colourOf(22) >> 8, 128, 2);
    EXPECT_EQ(colourOf(24), 0x0000ffU);

    Clip music(.6);
    music.channel(0)[5000] = 1;
    const Clip sound = film.soundtrack(music, {});
    EXPECT_DOUBLE_EQ(sound.seconds(), 3);
    // The cue sits .2 seconds into the second shot, at 1.1 + .2 = 1.3, so it is quiet until just
    // before then.
    EXPECT_LT(sound.slice(1, .29).peak(), 1e-3);
    EXPECT_GT(sound.slice(1.3, .01).peak(), .1);
}

}  // namespace
}  // namespace art
