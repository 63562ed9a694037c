// The story in 1902: the dial, the theft of the machine, the wreck, the repair and the ride home.

#include <utility>

#include "rooms/int_1902_cavern/int_1902_cavern.hpp"

namespace pindrel {

// Each spot is tied to a level and to saved flags, so a step of the puzzle can't be repeated or
// done from the wrong place. The remote's spot, for example, needs LedgeOne, a crash that has
// happened and a remote not yet taken.
void Int1902Cavern::addPuzzleSpots() {
    limitTo(addTapSpot(cavern::dialHotspot, [this] { takeDial(); }),
            [this] { return level_ == Level::LedgeTwo && !cavern_.dialTaken; });

    Rectangle& cap = ground.addHotspot({1294, 999, 188, 320});
    game.onDrag(cap, [this](const Touch& touch) {
        constexpr double pullStep = 20;
        // Heights grow downwards, so the minus sign makes an upward drag count as positive: 60
        // units up give 60 / 20 = 3 steps. The pop follows when pull() returns true.
        if (bigMushroom_->pull(touch, -touch.travel().y / pullStep)) popMushroom();
    });
    limitTo(
        cap, [this] { return level_ == Level::SmallMushroom && !cavern_.mushroomOpen; }, CursorShape::VerticalDrag);

    limitTo(addTapSpot(cavern::remoteHotspot, [this] { takeRemote(); }),
            [this] { return level_ == Level::LedgeOne && cavern_.vizeruvoridCrashed && !cavern_.remoteTaken; });

    game.itemDropZones.vedazozero = {.area = machine_->frontWheel, .receive = [this] { placeDial(); }};
}

Script Int1902Cavern::takeDial() {
    constexpr double upTheSlope = 900;
    // From the right of 900 he first comes to the foot of the slope, as one straight walk from
    // there would cut across it. From 700, say, this leg is skipped and he heads straight for the
    // dial's right edge at 284 + 264 = 548.
    if (hero.getX() > upTheSlope) {
        game.walkTo(upTheSlope, roomFloor);
        co_await waitForPlayer();
    }
    game.walkTo(cavern::dialHotspot.right(), roomFloor - 30);
    co_await waitForPlayer();
    game.walkToObject(cavern::dialHotspot);
    co_await waitForPlayer();
    hero.interact(Reach::Up);
    co_await waitForPlayer();
    dial_->isVisible = false;
    cavern_.dialTaken = true;
    game.invAddItem(Item::ClockDial, Arrival::Animated);
    hero.rest();
}

/// The remote lay on the mushroom, and the pop throws it up to just where Vizeruvorid is lurking.
Script Int1902Cavern::popMushroom() {
    // Touch stays off from here to the last line, through the whole theft. mushroomOpen is set
    // only once both small mushrooms have had their time to sprout, so until then the flag still
    // describes a closed mushroom and rebuild() would show it so.
    const DeviceInfo& device = game.deviceInfo;
    game.disableTouch();
    bigMushroom_->popOpen();
    remote_->flip();
    game.audio.replace(sfxChannelFive, remoteThrowSound);
    camera.panDown(bottomView() + device.byShape(160, 250) + device.verticalOffset, Pace::custom(2500));
    co_await remote_->to({.y = remote_->y - 300}, 250ms, Ease::OutQuad);
    co_await veskTimer(400ms);
    co_await stealMachine();

    co_await veskTimer(1000ms);
    mushroomOne_->sprout();
    mushroomTwo_->sprout();
    co_await veskTimer(750ms);
    cavern_.mushroomOpen = true;
    game.allowTouch();
}

Script Int1902Cavern::stealMachine() {
    constexpr double speed = 500;
    // The thief is a child of the machine, so his coordinates are relative to it. With the machine
    // at {935, 809}, he starts at {1789, 509} in the room and lands on the saddle at {1290, 748}.
    placed(*thief_, {854, -300}).isVisible = true;
    veskTimer(200ms, [this] { thief_->sprite.play(); });
    // The two timers are not awaited and run during the 400 ms leap: he gets the remote at 300 ms,
    // while still in the air.
    veskTimer(300ms, [this] { handRemoteToVizeruvorid(); });
    co_await thief_->to({.x = cavern::saddle.x, .y = cavern::saddle.y}, 400ms, Ease::InQuad);

    game.audio.replace(sfxChannelTwo, hopSound);
    playFading(squirrelSFXSix, "audio/sfx/Int_1902_Cavern-Vedazozero_Ride.wav", 500ms, 1500ms);
    bigMushroom_->releaseSpores();
    // Both rides are offsets from where the machine is at that moment, so the second must wait for
    // the first: {935, 809} to {715, 800}, then to {85, 660}. After that parkOnLedgeOne() hides
    // the machine and moves it to the upper ledge.
    co_await machine_->move(machine_->position() + Point{-220, -9}, speed);
    camera.panDown(bottomView(), Pace::custom(1000));
    co_await machine_->move(machine_->position() + Point{-630, -140}, speed);
    parkOnLedgeOne();
}

Script Int1902Cavern::crash() {
    constexpr Ms fallTime = 500ms;
    // LaneRide calls this with touch off, and the last line turns it on again. The machine has
    // been waiting hidden where it was parked, and the remote hangs inside it, so showing the
    // machine also brings the remote into view.
    machine_->isVisible = true;
    // The remote's position is relative to the thief. Adding the shared remoteFall here and in
    // rebuild() makes a reloaded room show it lying where this fall ends.
    const Point remoteGround = remote_->position() + cavern::remoteFall;
    remote_->flip();
    remote_->to({.x = remoteGround.x, .y = remoteGround.y}, fallTime, Ease::InQuad);
    game.audio.replace(squirrelSFXFive, remoteThrowSound);

    placed(*tumbler_, {2264, 771}).isVisible = true;
    tumbler_->play("fall_off_vedazozero");
    tumbler_->roll();
    playFading(squirrelSFXFour, cavern::tumbleSound, 0ms, 400ms);
    // The remote and the tumbler fall for the same 500 ms, so waiting for one is enough before
    // both are settled.
    co_await tumbler_->to({.x = 2484, .y = cavern::groundFloor}, fallTime, Ease::InQuad);
    tumbler_->remove();
    remote_->rest();
    cavern_.vizeruvoridCrashed = true;
    game.allowTouch();
}

Script Int1902Cavern::takeRemote() {
    camera.panTo(cavern::size.width);
    // The camera is already on its way to the right end, so the walk must not pan it as well.
    game.walkToObject(cavern::remoteHotspot, {.pan = false});
    co_await waitForPlayer();
    hero.interact(Reach::Down);
    co_await waitForPlayer();
    remote_->isVisible = false;
    cavern_.remoteTaken = true;
    game.invAddItem(Item::Remote, Arrival::Animated);
    hero.rest();
}

Script Int1902Cavern::placeDial() {
    constexpr double atTheWheel = 2106;
    // The dial has just left the inventory, so the repair counts from now: no save may hold neither.
    cavern_.vedazozeroRepaired = true;
    game.disableTouch();
    hero.move(atTheWheel, roomFloor);
    camera.panTo(cavern::size.width);
    co_await waitForPlayer();
    game.audio.replace(sfxChannelSix, "audio/sfx/Int_1902_Cavern-Place_Dial.wav");
    machine_->showDial();
    game.allowTouch();
}

Script Int1902Cavern::resolveRemote() {
    constexpr double leftOfMachine = 1814;
    constexpr double rightOfMachine = 2474;
    co_await veskTimer(250ms);
    cavern_.vedazozeroActivated = false;
    // The left limit counts and the right one doesn't: 1814 is beside the machine, 2474 is not.
    // Anywhere else, or with the machine away, the remote sends it off or calls it back.
    const bool isBesideIt = hero.onLedgeOne && hero.getX() >= leftOfMachine && hero.getX() < rightOfMachine;
    if (isBesideIt && !cavern_.vedazozeroGone) {
        rideHome();
    } else {
        sendMachine();
    }
}

/// It leaves without him, or comes back.
Script Int1902Cavern::sendMachine() {
    const Point view = ground.position();
    // The flag is flipped before the animation starts, so the direction is kept in isLeaving for
    // the rest of the scene. The first call with the flag false sends the machine away, and the
    // next one brings it back.
    const bool isLeaving = !cavern_.vedazozeroGone;
    cavern_.vedazozeroGone = isLeaving;
    cutTo({cavern::rightEndView, ledgeOneView()});
    if (isLeaving) {
        co_await startMachine();
    } else {
        co_await veskTimer(500ms);
        game.audio.replace(sfxChannelSix, cavern::arrivalSound);
        co_await flash_->flash();
        machine_->body.isVisible = true;
    }
    co_await veskTimer(1250ms);
    cutTo(view);
    game.allowTouch();
}

/// Done as it vanishes.
Script Int1902Cavern::startMachine() {
    co_await veskTimer(750ms);
    machine_->activate();
    co_await veskTimer(1750ms);
    co_await flash_->flash();
    // Just the body is hidden, not the whole machine, because the remote may still be lying on the
    // ground as part of it.
    machine_->body.isVisible = false;
    machine_->resetDial();
}

Script Int1902Cavern::rideHome() {
    // The last save of all, so that Continue after the credits comes back to this moment.
    game.saveState();
    cavern_.wentBackToTheFuture = true;
    // Created hidden before the departure, so that he can appear in the same step in which the
    // hero vanishes.
    auto& leftBehind = hidden(placed(foreground_.add<VizeruvoridTantrum>(game), {2100, 1385}));
    co_await startMachine();
    hero.isVisible = false;
    leftBehind.isVisible = true;

    co_await veskTimer(1184ms);
    camera.panDown(bottomView());
    // The fade outlasts the next wait by 4200 - 3400 = 800 ms, so the music dies away under the
    // start of the tantrum. Touch is not turned on again here, as the scene ends in another room.
    game.audio.fadeOut(musicChannel, 4200ms);
    co_await veskTimer(3400ms);
    leftBehind.play();
    leftBehind.playTantrumSFX();
    co_await veskTimer(3933ms);
    camera.isVisible = false;
    game.audio.setVolume(ambienceChannel, 0);
    co_await veskTimer(1767ms);
    game.gotoScene(SceneId::IntHouse);
}

}  // namespace pindrel
