/*
 * Puts the cross 50 units in from the top and right edges of the stage, with a touch circle round
 * it that runs `close` under `guard`; the sizes and the picture follow the shape of the device.
 */
#include "props/close_control.hpp"

namespace pindrel {

CloseControl::CloseControl(VeskEngine& game, CloseIcon icon, Callback close, Condition guard)
    : Group(game.engine.context), circle(addHotspot({}, game.deviceInfo.byShape(30, 40))) {
    constexpr double inset = 50;
    const double size = game.deviceInfo.byShape(40, 30);
    const std::string name = icon == CloseIcon::White ? "images/UI/Close_White" : "images/UI/Close_Gray";
    addImage(name + game.deviceInfo.shapeTag() + ".png", {}, {size, size});
    moveTo({game.stageWidth - inset, inset});
    game.onTap(circle, std::move(close), std::move(guard));
    game.hover(circle, {.showHoverWhenOverlayPresent = true});
}

}  // namespace pindrel
