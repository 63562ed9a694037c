/*
 * Combines a sprite with two wheel images that are shown only while a side view is on. Each event
 * of the sprite runs followDrawing(), which shows or hides the wheels and puts the back one on the
 * proper side; the frame callback then reads the direction of turning from that position.
 * setAnim() also relies on the wheels' visibility to decide what follows a sequence. Movement and
 * scale run as separate transitions, so the two can overlap.
 */
#include "actors/vizeruvorid_vedazozero.hpp"

namespace pindrel {

namespace {

constexpr const char* rideSound = "audio/sfx/Int_1902_Cavern-Vedazozero_Ride.wav";
constexpr const char* switchSound = "audio/sfx/Int_1902_Cavern-Vedazozero_Switch_Lanes.wav";

// These two are drawing numbers on the sheet, not entries of a sequence.
constexpr int facingRightFrame = 1;
constexpr int facingLeftFrame = 7;
// The other side view uses the same place with x negated, -174.
constexpr Point backWheelFacingLeft{174, 189};
constexpr double frontWheelStep = 12;
constexpr double backWheelStep = 15;

std::vector<Sequence> riderSequences() {
    return {
        looping("ride_forward", "4-5x2 3x2"),
        once("exit_tunnel", "2-3x2"),
        once("change_lane_right", "2-1x2 2-3x2"),
        once("change_lane_left", "6-7x2 6x2 3x2"),
        once("wreck", "2-1x2 2x2 3x5 6-7x2"),
        once("exit_left", "6-7x2"),
        once("exit_right", "1"),
    };
}

}  // namespace

VedazozeroRider::VedazozeroRider(VeskEngine& game)
    : Group(game.engine.context),
      game_(game),
      frontWheel_(addImage("images/props/vedazozero_1902/VedazozeroBW_FrontWheel.png", {0, 89}, {280, 280})),
      backWheel_(addImage("images/props/vedazozero_1902/VedazozeroBW_BackWheel.png", backWheelFacingLeft, {80, 80})),
      sprite_(add<SheetSprite>(game, "F-Anim-Ride", riderSequences())) {
    // These three each swing him into a side view, and the sound starts with the swing.
    for (const char* swerve : {"change_lane_right", "change_lane_left", "wreck"}) {
        sprite_.cueSound(swerve, 1, sfxChannelThree, switchSound);
    }
    // The wreck swerves twice. Entry 10 falls in the hold on drawing 3 (entries 7-11), just before
    // he swings the other way at entry 12.
    sprite_.cueSound("wreck", 10, sfxChannelThree, switchSound);
    sprite_.cueSound("exit_left", 1, sfxChannelTwo, "audio/sfx/Int_1902_Cavern-Vedazozero_Pass.wav");
    sprite_.cueSound("exit_right", 1, sfxChannelTwo, rideSound, {.fadeIn = 2000ms});
    sprite_.events.connect(*this, [this](SpritePhase) { followDrawing(); });
    eachFrame([this] {
        if (!wheelsTurn_) return;
        // A back wheel on the left means that he faces right, so the wheels turn clockwise; on the
        // other side they turn back.
        const double sense = backWheel_.x < 0 ? 1 : -1;
        frontWheel_.rotation += sense * frontWheelStep;
        backWheel_.rotation += sense * backWheelStep;
    });
}

void VedazozeroRider::followDrawing() {
    const int drawing = sprite_.sheetFrame();
    frontWheel_.isVisible = backWheel_.isVisible = drawing == facingRightFrame || drawing == facingLeftFrame;
    backWheel_.x = drawing == facingLeftFrame ? backWheelFacingLeft.x : -backWheelFacingLeft.x;
}

Script VedazozeroRider::setAnim(std::string_view name) {
    co_await sprite_.play(name);
    // Has to come before the test of visibility, because the wreck ends on drawing 7 with its
    // wheels showing. They stop for good here: nothing in this class sets them turning again.
    if (sprite_.sequence() == "wreck") {
        wheelsTurn_ = false;
        frontWheel_.rotation = backWheel_.rotation = 0;
    } else if (!frontWheel_.isVisible) {
        sprite_.play("ride_forward");
    }
}

Wait VedazozeroRider::move(Ms time, Point target, bool silent) {
    // Otherwise the old transition would go on setting the same x and y as the new one.
    moveTrans_.cancel();
    if (!silent) game_.audio.play(sfxChannelTwo, rideSound);
    return moveTrans_ = to({.x = target.x, .y = target.y}, time);
}

void VedazozeroRider::scaleProp(Ms time, double scale, Ease ease) {
    scaleTrans_.cancel();
    scaleTrans_ = to({.scale = scale}, time, ease);
}

}  // namespace pindrel
