/*
 * Runs a film on the scheduler's time: the callback set up by play() moves the position on, steers
 * the reel and finishes the cues, and fill() draws the frame at that position.
 */
#include "engine/display/film.hpp"

#include <algorithm>

namespace engine {

Film::Film(Context& context, std::string_view file, Size size)
    : Figure(context, size), reel_(context.media.openFilm(std::string(file))) {}

Wait Film::play() {
    run_.resume();
    if (run_.isPending() || hasEnded_) return run_;
    run_ = schedule(Scheduler::Phase::Completions, [this](Ms elapsed) {
        hasEnded_ = hasReached(elapsed, totalTime());
        position_ = std::min(elapsed, totalTime());
        if (!hasEnded_) reel_->runAt(position_, isMuted ? 0 : 1);
        // Walks a copy, so that a call of passes() made while a cue finishes cannot upset the
        // loop.
        for (const auto& [position, cue] : std::vector(cues_)) {
            if (hasEnded_ || position_ > position) cue.finish();
        }
        return hasEnded_;
    });
    // The watcher holds the reel itself and not the film, so it can pause the reel even if the
    // film has gone.
    run_.watch([reel = reel_](bool) { reel->pause(); });
    return run_;
}

void Film::pause() {
    if (hasEnded_) return;
    run_.pause();
    reel_->pause();
}

Wait Film::passes(Ms position) {
    Wait cue = cues_.emplace_back(position, openWait()).second;
    if (hasEnded_ || position_ > position) cue.finish();
    return cue;
}

std::optional<Fill> Film::fill() const {
    if (position_ == Ms{}) return std::nullopt;
    return fill::FilmFrame{reel_, position_};
}

}  // namespace engine
