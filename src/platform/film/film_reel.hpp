#pragma once

#include "engine/ports/media.hpp"
#include "platform/film/projector.hpp"
#include "platform/sound/mixer.hpp"

namespace platform {

/// A film file, whose pictures and sound both follow the time that the engine gives it.
class FilmReel : public engine::Reel {
public:
    /// It is silent without a mixer.
    FilmReel(std::filesystem::path file, Mixer* mixer);

    [[nodiscard]] engine::Ms length() const override { return length_; }
    void runAt(engine::Ms position, double volume) override;
    void pause() override;

    /// Starts decoding pictures, if it has not yet.
    void prepare();
    [[nodiscard]] std::shared_ptr<const Bitmap> pictureAt(engine::Ms position);

private:
    [[nodiscard]] bool hasDrifted(engine::Ms position);

    std::filesystem::path file_;
    Track pictures_;  ///< Until the projector takes it.
    engine::Ms length_;
    std::optional<Projector> projector_;

    std::optional<Voice> voice_;
    std::optional<engine::Ms> soundStart_;  ///< Where in the film the voice began, while it plays.
    int framesAdrift_ = 0;
};

}  // namespace platform
