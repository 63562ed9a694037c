/*
 * Shows the splash under a black cover that lifts and closes again, then goes to the main menu.
 * `didShow` loads the files before `run` reads `firstGame` from the settings.
 */
#include "rooms/opening_slides.hpp"

namespace pindrel {

void OpeningSlides::didShow() {
    game.loadVeskFiles();
    run();
}

Script OpeningSlides::run() {
    constexpr Ms dissolve = 500ms;
    constexpr Ms fadeAway = 2000ms;
    const Rect frame{0, -game.deviceInfo.verticalOffset, fullStage.width, fullStage.height};

    addImage("images/Default-Landscape.png", frame);
    // Added before the cover, so that slides put into it later still lie beneath the cover.
    Group& toneSlides = addGroup();
    Rectangle& cover = addRect(frame, black);
    co_await cover.to({.alpha = 0}, dissolve);

    if (game.gameSettings.firstGame) {
        Rectangle& paper = transparent(toneSlides.addRect(frame, white));
        Image& first = transparent(toneSlides.addImage("images/UI/Slide_Tone1.png", frame));
        Image& second = transparent(toneSlides.addImage("images/UI/Slide_Tone2.png", frame));
        co_await after(2000ms);
        co_await paper.to({.alpha = 1}, dissolve);
        first.to({.alpha = 1}, dissolve);
        // It starts 2425ms after the first slide and is fully up at 2925ms, which leaves about two
        // seconds of the wait below.
        second.to({.alpha = 1}, dissolve, Ease::Linear, 2425ms);
        co_await after(5000ms);
    } else {
        co_await after(2000ms);
    }
    co_await cover.to({.alpha = 1}, fadeAway);
    game.gotoScene(SceneId::MainMenu);
}

}  // namespace pindrel
