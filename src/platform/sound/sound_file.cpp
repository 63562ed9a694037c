/*
 * Decodes a sound file into 16-bit stereo samples as they are asked for. The constructor opens the
 * file and works out its first frame, but leaves the seek to read(), which fills the caller's span
 * through readOn() and goes back to frame zero for each repeat.
 */
#include "platform/sound/sound_file.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/ports/speakers.hpp"
#include "platform/system/quiet.hpp"

namespace platform {

namespace {

using Seconds = std::chrono::duration<double>;

/// An MP3 can decode to more than full scale, which must clip and not wrap around.
std::int16_t quantised(float level) {
    // The factor is 32768, so 0.5 gives 16384, while 1.0 gives 32768 and is held to 32767.
    return static_cast<std::int16_t>(std::clamp<long>(std::lrint(level * -INT16_MIN), INT16_MIN, INT16_MAX));
}

}  // namespace

SoundFile::SoundFile(const std::filesystem::path& path, engine::Ms from, int loops) : loops_(loops) {
    const Quiet quiet;
    file_.reset(sf_open(path.c_str(), SFM_READ, &info_));
    // At 44100 samples a second, 1500 ms starts at frame 66150; a start past the end becomes the
    // end.
    if (file_) start_ = std::min<sf_count_t>(std::llround(Seconds(from).count() * info_.samplerate), info_.frames);
}

engine::Ms SoundFile::length() const {
    return Seconds(file_ ? static_cast<double>(info_.frames) / rate() : 0);
}

std::size_t SoundFile::read(std::span<StereoSample> samples) {
    if (!file_) return 0;
    // Seeking in an MP3 reads through it, so that is left to the thread that streams it.
    if (start_ > 0) sf_seek(file_.get(), std::exchange(start_, 0), SEEK_SET);
    std::size_t count = readOn(samples);
    // `loops_` counts the repeats still to come, so 2 plays the file three times.
    while (count < samples.size() && loops_ != 0) {
        if (loops_ != engine::loopForever) --loops_;
        sf_seek(file_.get(), 0, SEEK_SET);
        const std::size_t more = readOn(samples.subspan(count));
        // Without this, a file that gives nothing from its start would keep an endless loop here.
        if (more == 0) break;
        count += more;
    }
    return count;
}

std::size_t SoundFile::readOn(std::span<StereoSample> samples) {
    const auto channels = static_cast<std::size_t>(info_.channels);
    levels_.resize(samples.size() * channels);
    const auto count = static_cast<std::size_t>(
        std::max<sf_count_t>(0, sf_readf_float(file_.get(), levels_.data(), std::ssize(samples))));
    for (std::size_t index = 0; index < count; ++index) {
        const float* levels = &levels_[index * channels];
        // Mono goes to both sides, and channels after the second are dropped.
        samples[index] = {quantised(levels[0]), quantised(levels[channels > 1 ? 1 : 0])};
    }
    return count;
}

}  // namespace platform
