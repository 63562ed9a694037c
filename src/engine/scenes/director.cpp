/*
 * Swaps scenes in two slots, one for the scene and one for the overlay, with a touch guard layered
 * between them. Requests are deferred on the scene layer's scheduler, and each closes what is up
 * before it opens the next. A slot's showing number lets a deferred request notice that its scene
 * has been replaced meanwhile.
 */
#include "engine/scenes/director.hpp"

#include <utility>

namespace engine {

namespace {

constexpr Rect everywhere{-1e6, -1e6, 2e6, 2e6};

}  // namespace

Director::Director(Group& stage)
    : scene_{stage.addGroup()}, touchGuard_(stage.addHotspot(everywhere)), overlay_{stage.addGroup()} {
    touchGuard_.isHitTestable = false;
    touchGuard_.onTouch = [](const Touch&) { return true; };
}

void Director::gotoScene(SceneRequest request) {
    scene_.layer.scheduler().defer([this, request = std::move(request)] {
        close(overlay_, nullptr);
        // Copied because close() clears the name.
        const std::string leaving = scene_.name;
        close(scene_, nullptr);
        previousName_ = leaving;
        open(scene_, request);
    });
}

void Director::showOverlay(SceneRequest request) {
    // What a scene asked for does not outlast it.
    scene_.layer.scheduler().defer([this, request = std::move(request), asker = scene_.showing] {
        if (scene_.showing != asker) return;
        close(overlay_, scene());
        // Must follow close(), which switches the guard off.
        touchGuard_.isHitTestable = request.isModal;
        open(overlay_, request);
    });
}

void Director::hideOverlay(Ms crossFade) {
    scene_.layer.scheduler().defer([this, crossFade, meant = overlay_.showing] {
        // An overlay that has replaced the one meant stays up: a request made at showing 3 does
        // nothing at showing 4.
        if (overlay() == nullptr || overlay_.showing != meant) return;
        if (crossFade == Ms{}) return close(overlay_, scene());
        if (overlay_.isHiding) return;
        beginHiding(overlay_);
        overlay_.effect = overlay_.layer.to({.alpha = 0}, crossFade);
        overlay_.layer.when(overlay_.effect, [this] { close(overlay_, scene()); });
    });
}

void Director::open(Slot& slot, const SceneRequest& request) {
    slot.name = request.name;
    // Raised before `make`, so that a request from the scene's constructor already carries its own
    // number.
    ++slot.showing;
    slot.scene = &request.make(slot.layer);
    slot.scene->willShow();
    if (request.crossFade == Ms{}) return slot.scene->didShow();
    slot.layer.alpha = 0;
    slot.effect = slot.layer.to({.alpha = 1}, request.crossFade);
    slot.scene->when(slot.effect, [&slot] { slot.scene->didShow(); });
}

void Director::beginHiding(Slot& slot) {
    // Stops a fade-in under way, so that didShow() cannot follow willHide().
    slot.effect.cancel();
    // A faded hide comes through here twice, at its start and from close(); the flag lets
    // willHide() run once.
    if (!std::exchange(slot.isHiding, true)) slot.scene->willHide();
}

void Director::close(Slot& slot, Scene* handOverTo) {
    if (slot.scene == nullptr) return;
    beginHiding(slot);
    slot.scene->didHide();

    Scene& leaving = *std::exchange(slot.scene, nullptr);
    slot.name.clear();
    slot.isHiding = false;
    slot.layer.alpha = 1;
    touchGuard_.isHitTestable = false;
    if (handOverTo != nullptr) leaving.handOver(*handOverTo);
    leaving.remove();
}

}  // namespace engine
