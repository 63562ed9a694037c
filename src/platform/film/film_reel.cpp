#include "platform/film/film_reel.hpp"

#include "platform/film/soundtrack.hpp"

namespace platform {

namespace {

using engine::Ms;

// The sound is moved only when it has been noticeably out for longer than the game takes to catch up after a stall.
constexpr Ms mostDrift{80};
constexpr int mostFramesAdrift = 10;

}  // namespace

FilmReel::FilmReel(std::filesystem::path file, Mixer* mixer)
    : file_(std::move(file)), pictures_(file_, AVMEDIA_TYPE_VIDEO), length_(pictures_.length()) {
    if (mixer != nullptr) voice_.emplace(*mixer);
}

void FilmReel::runAt(Ms position, double volume) {
    if (!voice_) return;
    voice_->setGain(volume);
    if (soundStart_ && !hasDrifted(position)) return;
    voice_->play(std::make_unique<Soundtrack>(file_, position));
    soundStart_ = position;
    framesAdrift_ = 0;
}

void FilmReel::pause() {
    if (voice_) voice_->stop();
    soundStart_.reset();
}

void FilmReel::prepare() {
    if (!projector_) projector_.emplace(std::move(pictures_));
}

std::shared_ptr<const Bitmap> FilmReel::pictureAt(Ms position) {
    prepare();
    return projector_->pictureAt(position);
}

bool FilmReel::hasDrifted(Ms position) {
    const auto heard = voice_->heard();
    framesAdrift_ = heard && std::chrono::abs(*soundStart_ + *heard - position) > mostDrift ? framesAdrift_ + 1 : 0;
    return framesAdrift_ > mostFramesAdrift;
}

}  // namespace platform
