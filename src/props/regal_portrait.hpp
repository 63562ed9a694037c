#pragma once

#include "props/overlay.hpp"

namespace pindrel {

/// The ancestor in the dog cave, close up. A tap anywhere closes it.
class RegalPortrait : public Overlay {
public:
    explicit RegalPortrait(Game& shared) : Overlay(shared, {.allowsTouch = true}) {
        content.addImage("images/overlays/regal_portrait/Cave_Portrait.jpg", game.stageCentre, {360, 490});
        game.hover(closeControl.circle, {.showHoverWhenOverlayPresent = true, .debugHover = "exitButton_Touch"});
    }
};

}  // namespace pindrel
