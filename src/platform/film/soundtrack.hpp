#pragma once

extern "C" {
#include <libswresample/swresample.h>
}

#include <optional>
#include <vector>

#include "platform/film/track.hpp"
#include "platform/sound/sound_stream.hpp"

namespace platform {

/// The sound of a film, from some moment on.
class Soundtrack : public SoundStream {
public:
    Soundtrack(const std::filesystem::path& file, engine::Ms from);

    [[nodiscard]] int rate() const override { return rate_; }
    std::size_t read(std::span<StereoSample> samples) override;

private:
    [[nodiscard]] bool decodeMore();
    [[nodiscard]] bool convert(AVFrame& frame);

    Track track_;
    int rate_;
    std::optional<engine::Ms> from_;  ///< Until it has been reached.
    Handle<SwrContext, swr_free> converter_;
    std::vector<StereoSample> decoded_;
    std::span<const StereoSample> unread_;
};

}  // namespace platform
