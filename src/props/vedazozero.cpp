/*
 * Builds both forms of the time machine around a shared pair of clock hands. The hands turn by a
 * step that grows every frame until they are reset, while the 1902 machine also rolls, with its
 * wheels turning for as long as its move lasts. Pictures are stacked by the order in which they
 * are added, so that order matters.
 */
#include "props/vedazozero.hpp"

#include <cmath>

namespace pindrel {

namespace {

constexpr Size dialSize{264, 264};

std::string picture1902(const char* part) {
    return std::string("images/props/vedazozero_1902/VedazozeroBW_") + part + ".png";
}

}  // namespace

ClockHands::ClockHands(VeskEngine& game, std::string_view picture)
    : Group(game.engine.context),
      game_(game),
      hands_{{{addImage(picture, {}, dialSize), 15}, {addImage(picture, {}, dialSize), 5}}} {
    hands_[1].image.xScale = -1;
    hands_[1].image.rotation = 45;
}

void ClockHands::spin(double sense) {
    constexpr double acceleration = 0.3;
    game_.audio.replace(sfxChannelSix, "audio/sfx/Vedazozero_Activation.wav");
    // Without this a second call would leave two frame callbacks turning the same hands.
    spinning_.cancel();
    spinning_ = eachFrame([this, sense] {
        for (Hand& hand : hands_) {
            hand.image.rotation += sense * hand.step;
            // A step of 15 becomes 15.3, then 15.6, with no upper limit.
            hand.step += acceleration;
        }
    });
}

void ClockHands::reset() {
    spinning_.cancel();
    hands_[0].image.rotation = 0;
    // At 0.3 a frame, the hand runs backwards for 17 frames before its step passes zero.
    hands_[0].step = -5;
}

Vedazozero::Vedazozero(VeskEngine& game) : Group(game.engine.context) {
    constexpr Rect frame{0, 0, 354, 336};
    addImage("images/props/vedazozero/Vedazozero_Wheels.png", frame);
    hands_ = &placed(add<ClockHands>(game, "images/props/vedazozero/Vedazozero_Hand.png"), Vedazozero1902::hub);
    addImage("images/props/vedazozero/Vedazozero_Frame.png", frame);
}

Vedazozero1902::Vedazozero1902(VeskEngine& game)
    : Group(game.engine.context),
      frontWheel(body.addImage(picture1902("FrontWheel"), hub, {280, 280})),
      hands_(dial_.add<ClockHands>(game, picture1902("DialHand"))),
      backWheel_(body.addImage(picture1902("BackWheel"), {314, 296}, {80, 80})) {
    // The hands were added in the initializer list, so the dial face has to be sent behind them.
    dial_.addImage(picture1902("Dial2"), {}, dialSize).toBack();
    body.addImage(picture1902("Frame"), Rect{136, 0, 182, 300});
}

Script Vedazozero1902::move(Point target, double speed) {
    constexpr double frontWheelStep = 12;
    constexpr double backWheelStep = 15;
    const Wait turning = eachFrame([this] {
        frontWheel.rotation -= frontWheelStep;
        backWheel_.rotation -= backWheelStep;
    });
    // Speed is in stage units per second and must not be zero: 300 units at 150 take 2000 ms. The
    // wheels turn at a fixed rate whatever the speed.
    co_await to({.x = target.x, .y = target.y}, 1000ms * std::hypot(target.x - x, target.y - y) / speed);
    turning.cancel();
}

}  // namespace pindrel
