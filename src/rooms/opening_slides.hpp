#pragma once

#include "actors/game_scene.hpp"

namespace pindrel {

/// The first scene of every launch. It loads the player's files, then shows the splash and, before a first game, the
/// two slides that set the tone.
class OpeningSlides : public Screen {
public:
    using Screen::Screen;

private:
    void didShow() override;
    Script run();
};

}  // namespace pindrel
