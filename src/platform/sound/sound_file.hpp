#pragma once

#include <sndfile.h>

#include <filesystem>
#include <vector>

#include "engine/core/time.hpp"
#include "platform/sound/sound_stream.hpp"
#include "platform/system/handle.hpp"

namespace platform {

/// A WAV or MP3 file. Its repeats are joined here, sample to sample, so the mixer never knows of them.
class SoundFile : public SoundStream {
public:
    explicit SoundFile(const std::filesystem::path& path, engine::Ms from = {}, int loops = 0);

    /// Zero if it cannot be played.
    [[nodiscard]] engine::Ms length() const;

    [[nodiscard]] int rate() const override { return info_.samplerate; }
    std::size_t read(std::span<StereoSample> samples) override;

private:
    std::size_t readOn(std::span<StereoSample> samples);

    SF_INFO info_{};
    Handle<SNDFILE, sf_close> file_;
    sf_count_t start_ = 0;
    int loops_;
    std::vector<float> levels_;
};

}  // namespace platform
