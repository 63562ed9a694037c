/*
 * Drives the engine from one loop: wait for events or the next duty, run the steps that are due,
 * paint if something may have changed, then give the spare time to preparing pictures. Events and
 * steps set `mayHaveChanged_`, and paint() clears it. nextDuty() ties the parts together, as it
 * sets both how long the loop sleeps and how long the presenter may work.
 */
#include "platform/window/game_loop.hpp"

namespace platform {

namespace {

using namespace std::chrono_literals;
using engine::AppEvent;
using Action = engine::PointerEvent::Action;

/// How long a suspended game sleeps before it looks for a signal.
constexpr auto doze = 200ms;
/// A little less than a refresh lies between two paintings, so that a display that sets the pace is never missed.
constexpr double paintingGap = 0.9;

}  // namespace

GameLoop::GameLoop(engine::Engine& engine, const Window& window, MediaLibrary& library, Mixer* mixer)
    : engine_(engine), window_(window), library_(library), mixer_(mixer), presenter_(window, library) {}

void GameLoop::run() {
    // The first call has a deadline that is already reached, so it takes the waiting events
    // without sleeping.
    for (takeEvents(Clock::now()); !engine_.hasExited(); takeEvents(nextDuty())) {
        if (isSuspended_) continue;
        runSteps();
        if (engine_.hasExited()) return;
        if (mayHaveChanged_ && Clock::now() >= earliestPaint_) paint();
        presenter_.prepareUntil(nextDuty(), engine_.hiddenPictures());
    }
}

void GameLoop::takeEvents(Clock::time_point waitUntil) {
    // Rounded up, since a wait of 0.3 ms cut down to zero would have the loop spin until the time
    // came.
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(waitUntil - Clock::now());
    // Given no event to fill, SDL leaves what it finds in the queue, for the loop below to take in
    // order.
    if (wait > 0ms) SDL_WaitEventTimeout(nullptr, static_cast<int>(wait.count()));
    SDL_PumpEvents();
    SDL_Event event;
    while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) take(event);
}

void GameLoop::take(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEMOTION: return point(Action::Move, event.motion.x, event.motion.y);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            return point(event.button.state == SDL_PRESSED ? Action::Press : Action::Release, event.button.x,
                         event.button.y);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return take(event.key);
        case SDL_WINDOWEVENT: return take(event.window);
        case SDL_APP_LOWMEMORY: return send(AppEvent::MemoryWarning);
        case SDL_QUIT: return send(AppEvent::Exit);
        default: return;
    }
}

void GameLoop::take(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED: return setSuspended(true);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_FOCUS_GAINED: return setSuspended(false);
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            // The library learns the new size before the engine handles the resize. The case then
            // falls through, because a resized window needs a full painting just as an exposed one
            // does.
            library_.setScreen(engine_.config.stage, window_.pixels());
            send(AppEvent::Resize);
            [[fallthrough]];
        case SDL_WINDOWEVENT_EXPOSED:
            presenter_.forget();
            mayHaveChanged_ = true;
            return;
        default: return;
    }
}

void GameLoop::take(const SDL_KeyboardEvent& event) {
    // Alt-Tab and its kind are meant for the desktop.
    if (event.repeat != 0 || (event.keysym.mod & (KMOD_ALT | KMOD_GUI)) != 0) return;
    const bool isDown = event.state == SDL_PRESSED;
    if (event.keysym.sym == SDLK_TAB) send(engine::KeyEvent{engine::Key::Tab, isDown});
    if (event.keysym.sym == SDLK_ESCAPE) send(engine::KeyEvent{engine::Key::Escape, isDown});
}

void GameLoop::point(Action action, int x, int y) {
    const engine::Viewport viewport(engine_.config.stage, window_.pixels());
    send(engine::PointerEvent{action, viewport.toStage(window_.toPixels({1.0 * x, 1.0 * y}))});
}

void GameLoop::send(const engine::Event& event) {
    engine_.handle(event);
    mayHaveChanged_ = true;
}

void GameLoop::setSuspended(bool suspended) {
    // Several window events can ask for the same state. Gaining focus while running, for example,
    // must neither send a second Resume nor restart the step clock.
    if (isSuspended_ == suspended) return;
    isSuspended_ = suspended;
    if (mixer_ != nullptr) mixer_->setPaused(suspended);
    send(suspended ? AppEvent::Suspend : AppEvent::Resume);
    // A new clock makes a step due at once and forgets the time spent suspended, which would
    // otherwise count as steps to catch up on.
    steps_ = StepClock(Clock::now());
}

void GameLoop::runSteps() {
    for (int steps = steps_.takeSteps(Clock::now()); steps > 0; --steps) {
        engine_.step();
        mayHaveChanged_ = true;
    }
}

void GameLoop::paint() {
    mayHaveChanged_ = false;
    const auto begun = Clock::now();
    // When the list is the same as the one shown, nothing was presented, so the next painting need
    // not be held back.
    if (!presenter_.show(engine_.drawList(), engine_.config.stage)) return;
    // Counted from before the painting, so its cost is part of the gap. At 60 Hz the refresh is
    // about 16.7 ms and the gap 15 ms.
    earliestPaint_ = begun + std::chrono::duration_cast<Clock::duration>(window_.refreshTime() * paintingGap);
}

GameLoop::Clock::time_point GameLoop::nextDuty() const {
    if (isSuspended_) return Clock::now() + doze;
    // With nothing to paint, only the next step matters; a painting time already past makes the
    // coming wait zero.
    return mayHaveChanged_ ? std::min(steps_.next(), earliestPaint_) : steps_.next();
}

}  // namespace platform
