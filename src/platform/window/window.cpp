#include "platform/window/window.hpp"

#include <csignal>
#include <stdexcept>
#include <string_view>

#include "platform/system/quiet.hpp"

namespace platform {

namespace {

/// With no display SDL settles for a driver that shows nothing, which is of use only to someone who asked for it.
bool hasDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return SDL_getenv("SDL_VIDEODRIVER") != nullptr || (driver != "offscreen" && driver != "dummy");
}

/// A closed terminal ends the game as a request to quit does, with the same save. The signal is passed on as one that
/// SDL turns into its quit event.
extern "C" void quitOnHangUp(int /*signal*/) {
    std::raise(SIGTERM);
}

void quitOnHangUpUnlessIgnored() {
    struct sigaction current {};
    if (sigaction(SIGHUP, nullptr, &current) == 0 && current.sa_handler == SIG_DFL) std::signal(SIGHUP, quitOnHangUp);
}

}  // namespace

Video::Video(Output output) {
    const Quiet quiet;
    if (output == Output::Memory) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error(SDL_GetError());
        return;
    }
    // SDL turns these into its quit event, but only if it finds them untouched.
    for (const int number : {SIGINT, SIGTERM}) std::signal(number, SIG_DFL);
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    const bool hasStarted = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (hasStarted && hasDisplay()) {
        quitOnHangUpUnlessIgnored();
        return;
    }
    if (hasStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error("there is no display to open a window on");
}

Window::Window(const std::string& title, engine::Size size, Uint32 flags) {
    const Quiet quiet;
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   static_cast<int>(size.width), static_cast<int>(size.height), flags));
    if (window_) renderer_.reset(SDL_CreateRenderer(window_.get(), -1, 0));
    if (!renderer_) throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
}

engine::Size Window::pixels() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer(), &width, &height);
    return {1.0 * width, 1.0 * height};
}

engine::Point Window::toPixels(engine::Point point) const {
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(handle(), &width, &height);
    const engine::Size size = pixels();
    return {point.x * size.width / width, point.y * size.height / height};
}

engine::Ms Window::refreshTime() const {
    constexpr int usualRate = 60;
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(handle()), &mode);
    return std::chrono::duration<double>(1.0 / (mode.refresh_rate > 0 ? mode.refresh_rate : usualRate));
}

}  // namespace platform
