#pragma once

#include <SDL.h>

#include <string>

#include "engine/core/geometry.hpp"
#include "engine/core/time.hpp"
#include "platform/system/handle.hpp"

namespace platform {

/// SDL's video system, for as long as this lives. Throws std::runtime_error if it cannot be had.
class Video {
public:
    enum class Output { Display, Memory };

    explicit Video(Output output);
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

/// A window with the best renderer that SDL can give it. Throws std::runtime_error if there is none.
class Window {
public:
    /// `size` is in the display's own units, which are larger than pixels on a high-density one.
    Window(const std::string& title, engine::Size size, Uint32 flags);

    [[nodiscard]] SDL_Window* handle() const { return window_.get(); }
    [[nodiscard]] SDL_Renderer* renderer() const { return renderer_.get(); }
    [[nodiscard]] engine::Size pixels() const;
    /// From the units in which the pointer is reported.
    [[nodiscard]] engine::Point toPixels(engine::Point point) const;
    /// From one picture of its display to the next.
    [[nodiscard]] engine::Ms refreshTime() const;

private:
    Handle<SDL_Window, SDL_DestroyWindow> window_;
    Handle<SDL_Renderer, SDL_DestroyRenderer> renderer_;
};

}  // namespace platform
