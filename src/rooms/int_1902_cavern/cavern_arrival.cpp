// The arrival in 1902: everyone and everything appears under the roof, and falls.

#include "rooms/int_1902_cavern/int_1902_cavern.hpp"

namespace pindrel {

Script Int1902Cavern::arrive() {
    const DeviceInfo& device = game.deviceInfo;
    // The resting heights have to be read before both things are lifted, as they are where the
    // fall must end.
    const double machineGround = machine_->y;
    const double remoteGround = remote_->y;
    auto& falling = hidden(placed(beforeAll_->add<PindrelLand>(game), {1201, 456}));
    hero.isVisible = machine_->isVisible = remote_->isVisible = false;
    machine_->y = 218;
    remote_->y = 634 + remote_->cornerToCentre.y;
    tumbler_->moveTo({1448, 504});
    // Inside the machine's body the dial falls with it, until loseDial takes it out.
    machine_->body.insert(placed(*dial_, Vedazozero1902::hub));
    dial_->rotation = 0;
    dial_->toBack();
    // Sent back after the dial, so the wheel ends up behind it.
    machine_->frontWheel.toBack();
    // Placed after the machine has been raised, so that the flash is centred on where it appears.
    flash_->moveTo(machine_->boundsInParent().centre());
    cutTo({cavern::mushroomView, -2 * device.verticalOffset});

    Film& film = addFilm("04_time_travel", -device.verticalOffset);
    camera.isVisible = false;
    film.play();
    co_await film.passes(device.platform == Platform::Android ? 8.0s : 8.7s);
    film.remove();
    camera.isVisible = true;
    game.fadeIn();
    startAudio();

    co_await veskTimer(2000ms);
    game.audio.replace(sfxChannelSix, cavern::arrivalSound);
    co_await flash_->flash();
    falling.isVisible = tumbler_->isVisible = machine_->isVisible = remote_->isVisible = true;
    co_await veskTimer(1000ms);

    camera.panDown(bottomView(), Pace::custom(400));
    // These three drops are not awaited and run beside the machine's. The longest takes 1750 ms,
    // while the machine's 1550 and the dial's 2550 delay the return of touch to 4100 ms.
    dropHero(falling);
    dropVizeruvorid();
    dropWithBounce(*remote_, remoteGround, 1250ms, sfxChannelFive, remoteThrowSound);
    co_await dropWithBounce(*machine_, machineGround, 1300ms, sfxChannelSix,
                            "audio/sfx/Int_1902_Cavern-Vedazozero_Land.wav");
    co_await loseDial();
    game.allowTouch();
}

/// He bounces off the small mushroom.
Script Int1902Cavern::dropHero(PindrelLand& falling) {
    falling.fall();
    co_await falling.to({.y = 1317}, 1500ms, Ease::InQuad);
    game.audio.replace(sfxChannelOne, hopSound);
    // The bounce is relative to where he hit: from (1201, 1317) he goes up and left to (1101,
    // 1267).
    co_await falling.to({.x = falling.x - 100, .y = falling.y - 50}, 150ms);
    falling.land();
    co_await falling.to({.x = 969, .y = cavern::groundFloor}, 100ms, Ease::InQuad);
    game.audio.replace(sfxChannelFour, hopSound);
    // The falling sprite gives way to the real hero, who has been hidden since the start of the
    // arrival.
    falling.remove();
    hero.rest();
    hero.isVisible = true;
}

Script Int1902Cavern::dropVizeruvorid() {
    tumbler_->land();
    co_await tumbler_->to({.y = 1067}, 1000ms, Ease::InQuad);
    tumbler_->roll();
    playFading(sfxChannelTwo, cavern::tumbleSound, 0ms, 400ms);
    co_await tumbler_->to({.x = 2000}, 750ms);
    tumbler_->stopRoll();
    // He is hidden once he has rolled out to the right, 1750 ms after he began to fall.
    tumbler_->isVisible = false;
}

Script Int1902Cavern::dropWithBounce(Node& thing, double groundY, Ms time, Channel channel, const char* sound) {
    co_await thing.to({.y = groundY}, time, Ease::InQuad);
    game.audio.replace(channel, sound);
    // y grows downwards, so minus 20 is a small hop up before the thing settles at exactly
    // groundY.
    co_await thing.to({.y = groundY - 20}, 150ms, Ease::OutQuad);
    co_await thing.to({.y = groundY}, 100ms, Ease::InQuad);
}

/// It drops out of the wheel and rolls away up the slope of the ledge below.
Script Int1902Cavern::loseDial() {
    constexpr double degreesPerFrame = 7;
    veskTimer(450ms, [this] { game.audio.replace(sfxChannelThree, "audio/sfx/Int_1902_Cavern-Dial_Roll.wav"); });
    co_await dial_->to({.y = 392}, 500ms, Ease::InQuad);
    // The dial changes parent here, so it needs a new position in the layer's coordinates.
    dialLayer_->insert(placed(*dial_, {1075, 1202}));
    const Wait turning = eachFrame([this] { dial_->rotation -= degreesPerFrame; });
    dial_->to({.x = 416}, 1800ms);
    // The x and y movements overlap: it rolls level for 450 ms, then also climbs from 1202 to
    // 1133. It arrives at 2050 ms, 250 after the sideways part has ended.
    co_await dial_->to({.y = 1133}, 1600ms, Ease::InOutQuad, 450ms);
    // The spin is a callback on each frame and would go on after the dial has stopped.
    turning.cancel();
}

}  // namespace pindrel
