/*
 * Decodes a film's sound to 16-bit stereo as it is read, starting at a chosen moment. read()
 * serves from unread_, a view into decoded_, and has another frame decoded whenever that view is
 * empty.
 */
#include "platform/film/soundtrack.hpp"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

using namespace std::chrono_literals;

/// A decoder needs some frames before the one that is wanted.
constexpr engine::Ms runUp = 500ms;
constexpr int usualRate = 44100;

}  // namespace

Soundtrack::Soundtrack(const std::filesystem::path& file, engine::Ms from)
    : track_(file, AVMEDIA_TYPE_AUDIO), rate_(track_.sampleRate() > 0 ? track_.sampleRate() : usualRate), from_(from) {
    if (from > runUp) track_.seek(from - runUp);
}

std::size_t Soundtrack::read(std::span<StereoSample> samples) {
    std::size_t count = 0;
    // A frame may leave nothing to read, and then the loop simply decodes the next. A short count
    // means the end or a failure.
    while (count < samples.size() && (!unread_.empty() || decodeMore())) {
        const std::size_t more = std::min(unread_.size(), samples.size() - count);
        std::copy_n(unread_.begin(), more, samples.subspan(count).begin());
        unread_ = unread_.subspan(more);
        count += more;
    }
    return count;
}

bool Soundtrack::decodeMore() {
    const Track::Frame frame = track_.next();
    if (!frame || !convert(*frame)) return false;
    unread_ = decoded_;
    if (from_) {
        // If 2000 ms is wanted and the frame starts at 1990, then at 44100 Hz 441 samples are
        // skipped. A frame wholly before the moment is skipped entirely and from_ stays set; one
        // after it loses nothing.
        const double early = std::round((*from_ - track_.timeOf(*frame)) / 1s * rate_);
        unread_ =
            unread_.subspan(static_cast<std::size_t>(std::clamp(early, 0.0, static_cast<double>(unread_.size()))));
        if (!unread_.empty()) from_.reset();
    }
    return true;
}

bool Soundtrack::convert(AVFrame& frame) {
    const Track::Frame stereo(av_frame_alloc());
    av_channel_layout_default(&stereo->ch_layout, 2);
    stereo->format = AV_SAMPLE_FMT_S16;
    stereo->sample_rate = rate_;
    if (!converter_) converter_.reset(swr_alloc());
    if (swr_convert_frame(converter_.get(), stereo.get(), &frame) != 0) return false;
    const auto* samples = reinterpret_cast<const StereoSample*>(stereo->data[0]);
    // Copied, because the stereo frame is freed on return.
    decoded_.assign(samples, samples + stereo->nb_samples);
    return true;
}

}  // namespace platform
