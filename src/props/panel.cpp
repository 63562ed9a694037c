#include "props/panel.hpp"

namespace pindrel {

Panel::Panel(Game& shared, CloseIcon closeIcon) : Group(shared.engine.context), game(shared) {
    isVisible = false;
    alpha = 0;
    const auto isReady = [this] { return !isBusy; };
    const auto close = [this] { hide(); };
    const auto swipe = [this](const Touch& touch) {
        if (touch.moved()) game.openInventory(touch, *this);
    };
    addHotspot({0, 0, fullStage.width, fullStage.height}).toBack();
    game.onDrag(*this, swipe, isReady);
    auto& closeControl = add<CloseControl>(game, closeIcon, close, isReady);
    // The inventory's panel is translucent, and a cross showing through it would sit on its first item.
    closeControl.eachFrame(
        [this, &closeControl] { closeControl.isVisible = game.currentOverlay() != SceneId::Inventory; });
}

Script Panel::show() {
    // A touch that began on the room before the panel came up would otherwise end there, beneath it: a tap on the
    // hatch could then show the panel again while it is hiding, and leave it counted as shown.
    game.dropFocus();
    game.disableTouch();
    isBusy = true;
    willShow();
    isVisible = true;
    co_await to({.alpha = 1}, overlayFade);
    game.panelShown = true;
    isBusy = false;
    game.allowTouch();
    didShow();
}

Script Panel::hide(bool thenAllowTouch) {
    game.disableTouch();
    isBusy = true;
    willHide();
    co_await to({.alpha = 0}, overlayFade);
    isVisible = false;
    game.panelShown = false;
    isBusy = false;
    didHide();
    if (thenAllowTouch) game.allowTouch();
}

void Panel::onTap(Node& node, Callback action) {
    game.onTap(node, std::move(action), [this] { return !isBusy; });
    hover(node);
}

void Panel::onDrag(Node& node, CursorShape cursor, std::function<void(const Touch&)> handler) {
    game.onDrag(node, std::move(handler), [this] { return !isBusy; });
    hover(node, cursor);
}

void Panel::hover(Node& node, CursorShape cursor) {
    game.hover(node, {.cursor = cursor, .showHoverWhenOverlayPresent = true});
}

}  // namespace pindrel
