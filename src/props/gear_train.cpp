/*
 * Turns finger movements on either gear into steps of the whole train, counted in tenths of a
 * degree and drawn from that count. A step that cannot be taken shakes the gears instead. When the
 * count reaches a full turn, the drag is let go and the owner is called.
 */
#include "props/gear_train.hpp"

#include <algorithm>
#include <cmath>

#include "quarnel/touch_pause.hpp"

namespace pindrel {

namespace {

constexpr int fullTurn = 3600;
constexpr int bigGearStep = 6;
constexpr int smallGearStep = 12;
constexpr Ms beltPeriod = 50ms;

std::string picture(const std::string& name) {
    return "images/overlays/party_tree_panel/Panel_" + name + ".png";
}

}  // namespace

GearTrain::GearTrain(VeskEngine& game, Callback onFullTurn)
    : Group(game.engine.context), game_(game), onFullTurn_(std::move(onFullTurn)) {
    constexpr Rect beltFrame{346, 194, 330, 431};
    belts_ = {&addImage(picture("Belt01"), beltFrame), &hidden(addImage(picture("Belt02"), beltFrame))};
    big_ = addImage(picture("Gear1"), {512, 357}, {296, 294});
    small_ = addImage(picture("Gear2"), smallGearCentre, smallGearSize);
}

void GearTrain::reset() {
    const auto& tree = game_.roomState.extPartyTree;
    // The room keeps degrees as a double; rounding gives back the whole tenths, so 0.6 becomes 6.
    tenths_ = static_cast<int>(std::lround(tree.gearOneRotation * 10));
    big_->rotation = tree.gearOneRotation;
    small_->rotation = tree.gearTwoRotation;
    beltSwap_.cancel();
}

void GearTrain::drag(Image& gear, const Touch& touch) {
    if (touch.ended()) beltSwap_.cancel();
    // Meshing gears turn opposite ways, hence the minus: the big gear clockwise gives 6, and the
    // small one anticlockwise gives 12.
    const int step = crank_.turn(touch, gear.localToStage({})) * (&gear == big_.get() ? bigGearStep : -smallGearStep);
    if (step == 0) return;

    if (game_.roomState.extPartyTree.giftArrived || tenths_ + step < 0) {
        game_.releaseFocus(gear);
        jiggle(step > 0 ? 1 : -1);
        return;
    }
    // After some turning of both gears, the last step may be more than is left.
    const int turned = std::min(step, fullTurn - tenths_);
    tenths_ += turned;
    big_->rotation = tenths_ / 10.0;
    small_->rotation -= turned / 10.0;
    game_.audio.play(sfxChannelTwo, gearRotateSound);
    // A pending swap is left to run, so the belt changes at most every 50 ms, however fast the
    // movements come.
    if (!beltSwap_.isPending()) beltSwap_ = after(beltPeriod, [this] { swapBelt(); });

    if (tenths_ < fullTurn) return;
    game_.releaseFocus(gear);
    onFullTurn_();
}

void GearTrain::swapBelt() {
    // One belt starts hidden, so flipping both keeps exactly one in view.
    for (Image* belt : belts_) belt->isVisible = !belt->isVisible;
}

Script GearTrain::jiggle(int sense) {
    constexpr std::pair<double, Ms> shakes[] = {{5, 50ms}, {-5, 100ms}, {0, 50ms}};
    const TouchPause pause(game_);
    game_.audio.replace(sfxChannelTwo, gearStuckSound);
    swapBelt();
    const Wait running = every(beltPeriod, [this] { swapBelt(); });
    // The shakes are offsets from these resting angles, not from each other: 5 out, 5 the other
    // way, then back to the start, 200 ms in all.
    const double bigAngle = big_->rotation;
    const double smallAngle = small_->rotation;
    for (const auto& shake : shakes) {
        small_->to({.rotation = smallAngle - sense * shake.first}, shake.second);
        co_await big_->to({.rotation = bigAngle + sense * shake.first}, shake.second);
    }
    // The belt's timer repeats until it is cancelled.
    running.cancel();
}

}  // namespace pindrel
