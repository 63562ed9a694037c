#pragma once

extern "C" {
#include <libswscale/swscale.h>
}

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "platform/film/track.hpp"
#include "platform/pictures/bitmap.hpp"

namespace platform {

/// Has a film's pictures ready before they are due, by decoding a few ahead on a thread of its own. It only runs
/// forwards.
class Projector {
public:
    explicit Projector(Track track);

    /// Waits for it if need be. Past the end it is the last picture; null if there is none at all.
    [[nodiscard]] std::shared_ptr<const Bitmap> pictureAt(engine::Ms position);

private:
    struct Still {
        std::shared_ptr<const Bitmap> picture;
        engine::Ms until;
    };

    void decode(const std::stop_token& stop);
    [[nodiscard]] std::shared_ptr<const Bitmap> convert(const AVFrame& frame);

    Track track_;
    Handle<SwsContext, sws_freeContext> converter_;

    std::mutex mutex_;
    std::condition_variable_any changed_;
    std::deque<Still> ready_;
    engine::Ms wanted_{};
    bool hasFinished_ = false;
    std::jthread decoder_;
};

}  // namespace platform
