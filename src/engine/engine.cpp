/*
 * Passes platform events to the alerts or to the game, and moves the scheduler on one frame at a
 * time. Work deferred by a callback runs at the end of handle() or at the start of the next
 * step(). Once the exit event has come, both return at once.
 */
#include "engine/engine.hpp"

namespace engine {

Engine::Engine(const Ports& platform, const EngineConfig& settings) : ports(platform), config(settings) {}

Engine::~Engine() {
    // Done in the body, while all members still exist, so whatever reacts to the freezing can
    // still use them.
    stage.freeze();
    context.scheduler.release();
}

void Engine::requestExit() {
    context.scheduler.defer([this] { receive(AppEvent::Exit); });
}

void Engine::handle(const Event& event) {
    if (hasExited_) return;
    // index() picks the name, so these must stand in the order of Event's alternatives; the
    // assertion checks only their number.
    constexpr std::string_view eventNames[] = {"a pointer event", "a key", "a life-cycle event"};
    static_assert(std::size(eventNames) == std::variant_size_v<Event>);
    context.scheduler.guard(eventNames[event.index()],
                            [&] { std::visit([this](const auto& what) { receive(what); }, event); });
    context.scheduler.runDeferred();
}

void Engine::step() {
    if (hasExited_) return;
    context.scheduler.runDeferred();
    context.scheduler.step();
    context.scheduler.release();
}

DrawList Engine::drawList() const {
    DrawList list;
    stage.paint(list);
    alerts.paint(list);
    return list;
}

std::vector<std::shared_ptr<Picture>> Engine::hiddenPictures() const {
    std::vector<std::shared_ptr<Picture>> pictures;
    stage.listHiddenPictures(pictures);
    context.listPrefetched(pictures);
    return pictures;
}

void Engine::receive(const PointerEvent& event) {
    // A touch stays with the side on which it began, so an alert that comes up in mid-drag strands nothing.
    if (alerts.isTouched() || (alerts.current() != nullptr && !pointer.isDown())) return alerts.handle(event);
    if (config.hasMouse) {
        mouse.emit(event);
        pointer.hover(event.at);
    }
    pointer.touch(event);
}

void Engine::receive(const KeyEvent& event) {
    if (alerts.current() == nullptr) return keys.emit(event);
    if (event.releases(Key::Escape)) alerts.dismiss();
}

void Engine::receive(AppEvent event) {
    if (hasExited_) return;
    // Set before the event goes out, so a second exit asked for by a listener is ignored. The
    // scheduler halts only after the listeners have run.
    hasExited_ = event == AppEvent::Exit;
    lifeCycle.emit(event);
    if (hasExited_) context.scheduler.halt();
}

}  // namespace engine
