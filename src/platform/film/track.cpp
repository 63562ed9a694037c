/*
 * Opens a media file with FFmpeg, picks one stream and decodes it frame by frame. next() opens the
 * decoder on first use, then alternates between asking it for a frame and feeding it packets.
 * Failures to open leave the track without frames instead of throwing.
 */
#include "platform/film/track.hpp"

#include <algorithm>
#include <span>

namespace platform {

using engine::Ms;

namespace {

Ms timeIn(const AVStream& stream, std::int64_t ticks) {
    return std::chrono::duration<double>(static_cast<double>(ticks) * av_q2d(stream.time_base));
}

}  // namespace

Track::Track(const std::filesystem::path& file, AVMediaType type) {
    av_log_set_level(AV_LOG_QUIET);
    AVFormatContext* opened = nullptr;
    // The prefix keeps a colon in the path from being read as a protocol. On failure stream_ stays
    // null, which is what exists() tests.
    if (avformat_open_input(&opened, ("file:" + file.string()).c_str(), nullptr, nullptr) != 0) return;
    file_.reset(opened);
    for (AVStream* stream : std::span(file_->streams, file_->nb_streams)) {
        // The first stream of the type wins. Discarding the others spares the demuxer from
        // returning their packets.
        if (stream_ == nullptr && stream->codecpar->codec_type == type) {
            stream_ = stream;
        } else {
            stream->discard = AVDISCARD_ALL;
        }
    }
}

Ms Track::length() const {
    Ms longest{};
    if (!exists()) return longest;
    for (const AVStream* stream : std::span(file_->streams, file_->nb_streams)) {
        // An unknown duration is AV_NOPTS_VALUE, a huge negative number, so it never beats zero.
        longest = std::max(longest, timeIn(*stream, stream->duration));
    }
    return longest;
}

void Track::seek(Ms position) {
    if (!exists()) return;
    // With a time base of 1/1000 s a tick is 1 ms, so 1500 ms becomes tick 1500.
    const auto ticks = static_cast<std::int64_t>(position / timeIn(*stream_, 1));
    av_seek_frame(file_.get(), stream_->index, ticks, AVSEEK_FLAG_BACKWARD);
    // Drops what the decoder still holds from before the jump.
    if (decoder_) avcodec_flush_buffers(decoder_.get());
}

Track::Frame Track::next() {
    if (!exists() || (!decoder_ && !openDecoder())) return nullptr;
    Frame frame(av_frame_alloc());
    for (;;) {
        const int result = avcodec_receive_frame(decoder_.get(), frame.get());
        if (result == 0) return frame;
        // EAGAIN means that the decoder wants more input. Any other result, an error as much as
        // the end, finishes the track.
        if (result != AVERROR(EAGAIN)) return nullptr;
        feedDecoder();
    }
}

Ms Track::timeOf(const AVFrame& frame) const {
    return timeIn(*stream_, frame.best_effort_timestamp);
}

bool Track::openDecoder() {
    // Null for an unknown codec; avcodec_open2 then fails and the decoder is dropped again.
    const AVCodec* codec = avcodec_find_decoder(stream_->codecpar->codec_id);
    decoder_.reset(avcodec_alloc_context3(codec));
    decoder_->pkt_timebase = stream_->time_base;
    if (avcodec_parameters_to_context(decoder_.get(), stream_->codecpar) < 0 ||
        avcodec_open2(decoder_.get(), codec, nullptr) != 0) {
        decoder_.reset();
    }
    return decoder_ != nullptr;
}

void Track::feedDecoder() {
    const Handle<AVPacket, av_packet_free> packet(av_packet_alloc());
    if (av_read_frame(file_.get(), packet.get()) != 0) {
        // A null packet makes the decoder give out its remaining frames and then report the end,
        // which stops the loop in next().
        avcodec_send_packet(decoder_.get(), nullptr);
        return;
    }
    // Theora says "the same picture again" with an empty packet, which a decoder would take for the end.
    if (packet->stream_index == stream_->index && packet->size > 0) avcodec_send_packet(decoder_.get(), packet.get());
}

}  // namespace platform
