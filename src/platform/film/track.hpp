#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <filesystem>

#include "engine/core/time.hpp"
#include "platform/system/handle.hpp"

namespace platform {

/// The picture or the sound of a film file, decoded in order. Each track reads the file by itself, so the two can run
/// on different threads and need no queue between them.
class Track {
public:
    using Frame = Handle<AVFrame, av_frame_free>;

    Track(const std::filesystem::path& file, AVMediaType type);

    /// False if the file is damaged or has no such track. The track then has no length and no frames.
    [[nodiscard]] bool exists() const { return stream_ != nullptr; }
    /// That of the whole film. Its pictures may stop before its sound does, where it ends on a still.
    [[nodiscard]] engine::Ms length() const;
    [[nodiscard]] int sampleRate() const { return exists() ? stream_->codecpar->sample_rate : 0; }

    /// Goes to a frame at or before `position`.
    void seek(engine::Ms position);
    /// Null at the end.
    [[nodiscard]] Frame next();
    [[nodiscard]] engine::Ms timeOf(const AVFrame& frame) const;

private:
    [[nodiscard]] bool openDecoder();
    void feedDecoder();

    Handle<AVFormatContext, avformat_close_input> file_;
    AVStream* stream_ = nullptr;
    Handle<AVCodecContext, avcodec_free_context> decoder_;
};

}  // namespace platform
