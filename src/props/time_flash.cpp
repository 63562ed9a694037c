#include "props/time_flash.hpp"

namespace pindrel {

namespace {

/// The glare bleaches what lies beneath rather than hiding it, so the scene is still there at the peak of the flash.
constexpr double glareOpacity = 0.6;

}  // namespace

TimeFlash::TimeFlash(VeskEngine& game, std::string_view picture, Group& screen, Colour glare)
    : Image(game.engine.context, picture, {594, 594}),
      fullScreen_(hidden(screen.addRect({0, 0, game.stageWidth, game.stageHeight}, glare))) {
    alpha = 0;
    fullScreen_.alpha = glareOpacity;
}

Wait TimeFlash::flash() {
    Wait peak = openWait();
    run(peak);
    return peak;
}

Script TimeFlash::run(Wait peak) {
    alpha = 0.5;
    setScale(0.82);
    co_await after(frameTime);
    alpha = 1;
    co_await after(frameTime);
    fullScreen_.isVisible = true;
    peak.finish();
    co_await after(2 * frameTime);
    fullScreen_.isVisible = false;
    co_await after(frameTime);
    alpha = 0.5;
    setScale(0.615);
    co_await after(frameTime);
    alpha = 0;
}

}  // namespace pindrel
