#pragma once

#include "actors/game_scene.hpp"

namespace pindrel {

/// Eight slides of credits, then the epilogue, then back to the menu. Nothing the player does changes it.
class EndCredits : public Screen {
public:
    using Screen::Screen;

private:
    void didShow() override { run(); }
    Image& addSlide(Group& slides, int number);
    Script run();
};

}  // namespace pindrel
