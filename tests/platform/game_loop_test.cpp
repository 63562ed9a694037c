/*
 * Runs the loop on events queued beforehand or timed by the stage, and checks input, pausing and
 * repainting. Each test arranges its way out, a quit event or an exit request, before it calls
 * run().
 */
#include "platform/window/game_loop.hpp"

#include "platform/window_fixture.hpp"

namespace platform {
namespace {

using engine::AppEvent;
using engine::Point;

class Loop : public WindowFixture {
protected:
    // SDL copies the event into its queue, so the address of a parameter is enough.
    static void push(SDL_Event event) { SDL_PushEvent(&event); }
    static void pushWindowEvent(SDL_WindowEventID what) {
        push({.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(what)}});
    }

    void run() { GameLoop(game, window, library, nullptr).run(); }

    [[nodiscard]] Rgba centrePixel() const {
        const SDL_Rect centre{200, 100, 1, 1};
        SDL_Color pixel{};
        SDL_RenderReadPixels(window.renderer(), &centre, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
        return {pixel.r, pixel.g, pixel.b};
    }
};

TEST_F(Loop, DeliversEveryMovementAndAReleaseOutsideTheWindow) {
    std::vector<Point> points;
    game.mouse.connect(game.stage, [&](const engine::PointerEvent& event) { points.push_back(event.at); });
    push({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .state = SDL_PRESSED, .x = 100}});
    push({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT, .state = SDL_PRESSED}});
    for (const int x : {102, 104}) push({.motion = {.type = SDL_MOUSEMOTION, .x = x, .y = 20}});
    push({.button = {.type = SDL_MOUSEBUTTONUP, .button = SDL_BUTTON_LEFT, .x = -100, .y = 300}});
    push({.type = SDL_QUIT});
    run();
    // A window position maps to the stage as ((x - 100) / 2, y / 2): 104, 20 becomes 2, 10, and
    // the release at -100, 300 becomes -100, 150. The right button adds no point.
    EXPECT_THAT(points, testing::ElementsAre(Point{0, 0}, Point{1, 10}, Point{2, 10}, Point{-100, 150}));
    EXPECT_FALSE(game.pointer.isDown());
}

TEST_F(Loop, StandsStillWhileMinimised) {
    std::vector<std::pair<AppEvent, engine::Ms>> events;
    game.lifeCycle.connect(game.stage, [&](AppEvent event) { events.emplace_back(event, game.now()); });
    // Due at once, yet the exit comes only after Resume and one frame into game time, because no
    // game time passes during the 150 ms that the user's thread waits.
    game.stage.after(0ms, [this] { game.requestExit(); });
    pushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    const std::jthread user([] {
        std::this_thread::sleep_for(150ms);
        pushWindowEvent(SDL_WINDOWEVENT_RESTORED);
    });
    run();
    using testing::Pair;
    EXPECT_THAT(events, testing::ElementsAre(Pair(AppEvent::Suspend, 0ms), Pair(AppEvent::Resume, 0ms),
                                             Pair(AppEvent::Exit, engine::frameTime)));
}

TEST_F(Loop, PaintsOnlyWhatHasChanged) {
    constexpr Rgba scribble{0, 0, 255};
    auto& box = game.stage.addRect({0, 0, 100, 100}, engine::white);
    game.stage.after(300ms, [&] {
        EXPECT_THAT(centrePixel(), looksLike({255, 255, 255}));
        // The scribble goes straight to the renderer, without the loop's knowledge. If the loop
        // painted with nothing changed, the white box would cover it before 600 ms; the new colour
        // then has to bring a repaint.
        SDL_SetRenderDrawColor(window.renderer(), scribble.red, scribble.green, scribble.blue, scribble.alpha);
        SDL_RenderClear(window.renderer());
    });
    game.stage.after(600ms, [&] {
        EXPECT_THAT(centrePixel(), looksLike(scribble));
        box.colour = {1, 0, 0};
    });
    game.stage.after(900ms, [this] { game.requestExit(); });
    run();
    EXPECT_THAT(centrePixel(), looksLike({255, 0, 0}));
}

}  // namespace
}  // namespace platform
