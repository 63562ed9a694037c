#pragma once

#include "engine/display/figure.hpp"

namespace engine {

/// Plays a film file on game time. It draws nothing before it plays, and keeps its last picture afterwards. A file
/// that cannot be played ends at once, so nothing that waits on a film can hang.
class Film : public Figure {
public:
    Film(Context& context, std::string_view file, Size size);

    bool isMuted = false;

    [[nodiscard]] Ms currentTime() const { return position_; }
    [[nodiscard]] Ms totalTime() const { return reel_->length(); }

    /// Starts or resumes it. The result is done at the film's end.
    Wait play();
    void pause();
    /// Done in the first frame in which it has played beyond `position`, or has ended.
    Wait passes(Ms position);

private:
    [[nodiscard]] std::optional<Fill> fill() const override;

    std::shared_ptr<Reel> reel_;
    Ms position_{};
    bool hasEnded_ = false;
    Wait run_;
    std::vector<std::pair<Ms, Wait>> cues_;
};

}  // namespace engine
