/*
 * Turns a track's frames into BGRA pictures on one thread and gives them out by time on another.
 * The two share ready_, wanted_ and hasFinished_ under mutex_, and wake each other through
 * changed_. The track and the converter belong to the decoding thread alone once it runs.
 */
#include "platform/film/projector.hpp"

#include <array>

namespace platform {

namespace {

using engine::Ms;

constexpr std::size_t stillsAhead = 4;
/// A frame that is due at the very moment asked for counts, however its time was rounded.
constexpr Ms rounding{1};
constexpr int fixedPointOne = 1 << 16;

}  // namespace

// decoder_ is the last member, so its thread starts when the others exist, and it is stopped and
// joined before they go.
Projector::Projector(Track track)
    : track_(std::move(track)), decoder_([this](const std::stop_token& stop) { decode(stop); }) {}

std::shared_ptr<const Bitmap> Projector::pictureAt(Ms position) {
    std::unique_lock lock(mutex_);
    wanted_ = position + rounding;
    for (;;) {
        // Asked for 40 ms, wanted_ is 41, so a still that ends at 40.4 ms is dropped in favour of
        // the next.
        std::erase_if(ready_, [this](const Still& still) { return still.until <= wanted_; });
        changed_.notify_all();
        if (!ready_.empty()) return ready_.front().picture;
        if (hasFinished_) return nullptr;
        changed_.wait(lock);
    }
}

void Projector::decode(const std::stop_token& stop) {
    for (Track::Frame frame = track_.next(), following; frame; frame = std::move(following)) {
        // A frame lasts until the next one starts, hence the reading ahead. The final frame never
        // expires, so it stays in the queue as the last picture.
        following = track_.next();
        const Ms until = following ? track_.timeOf(*following) : Ms::max();

        std::unique_lock lock(mutex_);
        changed_.wait(lock, stop, [this] { return ready_.size() < stillsAhead; });
        if (stop.stop_requested()) break;
        // A frame that is already over is not worth converting, which lets a late decoder catch
        // up.
        if (until <= wanted_) continue;
        // Conversion is slow, so pictureAt() must not be kept from the lock meanwhile.
        lock.unlock();
        Still still{convert(*frame), until};
        lock.lock();
        ready_.push_back(std::move(still));
        changed_.notify_all();
    }
    const std::scoped_lock lock(mutex_);
    // Without this, a pictureAt() that finds the queue empty would wait for ever on a track with
    // no frames.
    hasFinished_ = true;
    changed_.notify_all();
}

std::shared_ptr<const Bitmap> Projector::convert(const AVFrame& frame) {
    // This call reuses or frees the old context itself, so the handle has to let go of it first.
    converter_.reset(sws_getCachedContext(converter_.release(), frame.width, frame.height,
                                          static_cast<AVPixelFormat>(frame.format), frame.width, frame.height,
                                          AV_PIX_FMT_BGRA, SWS_BILINEAR | SWS_FULL_CHR_H_INT | SWS_ACCURATE_RND,
                                          nullptr, nullptr, nullptr));
    if (!converter_) return nullptr;
    const int* matrix = sws_getCoefficients(frame.colorspace);
    sws_setColorspaceDetails(converter_.get(), matrix, frame.color_range == AVCOL_RANGE_JPEG ? 1 : 0, matrix, 1, 0,
                             fixedPointOne, fixedPointOne);

    auto picture = std::make_shared<Bitmap>(frame.width, frame.height);
    const std::array<std::uint8_t*, 4> planes{reinterpret_cast<std::uint8_t*>(picture->pixels.data())};
    const std::array<int, 4> pitches{picture->pitch()};
    sws_scale(converter_.get(), frame.data, frame.linesize, 0, frame.height, planes.data(), pitches.data());
    return picture;
}

}  // namespace platform
