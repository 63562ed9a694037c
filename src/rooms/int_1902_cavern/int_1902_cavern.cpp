/*
 * Builds the cavern from back to front and puts it into the stage of the story that the saved
 * flags in cavern_ describe. Pieces added later are drawn over earlier ones, so the order of calls
 * in the constructor is also the drawing order. The machine carries Vizeruvorid and he carries the
 * remote, so each position is relative to the carrier. On entry either the arrival scene plays or
 * rebuild() recreates what the played scenes would have left, using the same helpers and offsets
 * as they do.
 */
#include "rooms/int_1902_cavern/int_1902_cavern.hpp"

namespace pindrel {

namespace {

// The pieces join edge to edge from x 197 to 1909 (197 + 256 = 453, 453 + 1024 = 1477 and so on),
// so a change to one width or x means moving its neighbours.
constexpr Scenery skyPictures[] = {
    {"int_1902_cavern/Cavern_TunnelSky.jpg", {197, 665, 256, 256}},
    {"int_1902_cavern/Cavern_Sky1.jpg", {453, 593, 1024, 512}},
    {"int_1902_cavern/Cavern_Sky2.jpg", {1477, 593, 176, 512}},
    {"int_1902_cavern/Cavern_TunnelSky.jpg", {1653, 665, 256, 256}},
};

constexpr Scenery groundPictures[] = {
    {"int_1902_cavern/Cavern_TopBG.png", {600, 0, 1024, 768}},
    {"int_1902_cavern/Cavern_LeftBG.png", {0, 768, 600, 768}},
    {"int_1902_cavern/Cavern_BottomBG.png", {600, 768, 1024, 768}},
    {"int_1902_cavern/Cavern_RightBG.png", {1624, 578, 1024, 958}},
};

constexpr Scenery foregroundPictures[] = {
    {"int_1902_cavern/Cavern_TopFG.png", {600, 0, 1024, 349}},
    {"int_1902_cavern/Cavern_LeftFG.png", {42, 1195, 539, 323}},
    {"int_1902_cavern/Cavern_BottomFG.png", {1389, 1349, 195, 187}},
    {"int_1902_cavern/Cavern_RightFG.png", {1635, 1304, 245, 232}},
};

constexpr RoomPlan plan{.size = cavern::size,
                        .floor = cavern::groundFloor,
                        .sky = skyPictures,
                        .ground = groundPictures,
                        .look = Look::Monochrome,
                        .cropsTop = false};

}  // namespace

Int1902Cavern::Int1902Cavern(Game& shared) : Room(shared, plan) {
    addMidGround();
    addHero(1092);
    // Made after the hero and the middle ground, this group lies in front of both.
    beforeAll_ = ground.addGroup();
    addForeground();
    addClimbingSpots();
    addPuzzleSpots();
    reach(Level::Ground);
    cutTo({cavern::mushroomView, bottomView()});
}

void Int1902Cavern::addMidGround() {
    machine_ = placed(ground.add<Vedazozero1902>(game), {935, 809});
    thief_ = hidden(machine_->add<VizeruvoridPresTake>(game));
    thief_->sprite.setSequence("land_on_vedazozero");

    dialLayer_ = ground.addGroup();
    dial_ = dialLayer_->addImage("images/rooms/int_1902_cavern/VedazozeroBW_Dial.png", {416, 1133}, {264, 264});
    dial_->rotation = -280;

    // The mask goes into the foreground, so that it covers the rider as he comes out of the
    // tunnel. LaneRide switches it on and off during each run.
    Image& tunnelMask = addScenery(foreground_, {"int_1902_cavern/Cavern_TunnelMask.png", {1744, 737, 90, 100}});
    laneRide_ = ground.add<LaneRide>(game, tunnelMask, [this] { crash(); });
    tumbler_ = hidden(ground.add<VizeruvoridLand>(game));

    mushroomOne_ = placed(ground.add<BabyMushroom>(game, BabyMushroom::Which::One), {1250, 1286});
    mushroomTwo_ = placed(ground.add<BabyMushroom>(game, BabyMushroom::Which::Two), {1646, 1282});
    // One empty group on each side of the big mushroom lets the hero be drawn behind it or before
    // it.
    behindBigMushroom_ = ground.addGroup();
    bigMushroom_ = placed(ground.add<Mushroom>(game), {1388, 1232});
    beforeBigMushroom_ = ground.addGroup();
    smallMushroom_ = addScenery(ground, {"int_1902_cavern/Cavern_SmMushroom.png", {1144, 1375, 243, 152}});

    remote_ = ground.add<Remote1902>(game);
    // The remote is placed by its centre, so cornerToCentre turns the corner position {1334, 990}
    // into one.
    remote_->moveTo(Point{1334, 990} + remote_->cornerToCentre);
}

void Int1902Cavern::addForeground() {
    // The group is a member initialised before the constructor's body runs, so without this it
    // would lie behind all that has been added since.
    foreground_.toFront();
    addScenery(foreground_, foregroundPictures);
    flash_ = foreground_.add<TimeFlash>(game, "images/props/time_flash/Flash_1902.png", *this, TimeFlash::monochrome);
    addScenery(foreground_, {"int_1902_cavern/Cavern_Right-Stalagmite.png", {1624, 578, 1024, 958}});
}

void Int1902Cavern::enter(SceneId from) {
    // The arrival plays only while neither the dial is taken nor the mushroom open. Either flag
    // shows that the story has moved on, and then the room is restored instead.
    if (from == SceneId::IntPartyTree && !cavern_.mushroomOpen && !cavern_.dialTaken) {
        arrive();
    } else {
        rebuild();
        appear();
    }
}

void Int1902Cavern::startAudio() {
    game.refreshAudio();
    playAmbience("audio/sfx/Int_1902_Cavern-Ambience.wav", 0ms);
    game.setAndPlayRoomMusic({"Int_1902_Cavern"}, 0ms);
}

// Works through the story in order and stops at the first stage not yet reached. Before the crash
// the machine stays hidden on the ledge, since LaneRide shows its own rider.
void Int1902Cavern::rebuild() {
    dial_->isVisible = !cavern_.dialTaken;
    if (!cavern_.mushroomOpen) return;
    bigMushroom_->showOpen();
    mushroomOne_->showGrown();
    mushroomTwo_->showGrown();
    placed(*thief_, cavern::saddle).isVisible = true;
    handRemoteToVizeruvorid();
    parkOnLedgeOne();

    if (!cavern_.vizeruvoridCrashed) return;
    machine_->isVisible = true;
    machine_->body.isVisible = !cavern_.vedazozeroGone;
    if (cavern_.vedazozeroRepaired) machine_->showDial();
    remote_->rest();
    // The offset counts from the held position, so handRemoteToVizeruvorid() has to come first:
    // {-83, 37} + {-310, 347} = {-393, 384}, plus cornerToCentre.
    remote_->moveTo(remote_->position() + cavern::remoteFall);
    remote_->isVisible = !cavern_.remoteTaken;
}

void Int1902Cavern::handRemoteToVizeruvorid() {
    thief_->insert(*remote_);
    remote_->toBack();
    remote_->beHeld();
    remote_->moveTo(Point{-83, 37} + remote_->cornerToCentre);
}

/// While he rides it round, the machine itself waits unseen at the spot where he will wreck it.
void Int1902Cavern::parkOnLedgeOne() {
    hidden(*machine_).moveTo({1933, 805});
    machine_->resetWheels();
    // Hides the sprite and not thief_ itself, which holds the remote that must be seen after the
    // crash.
    thief_->sprite.isVisible = false;
    flash_->moveTo({machine_->x + Vedazozero1902::width / 2, 985});
}

void Int1902Cavern::cutTo(Point view) {
    const Point start{cavern::mushroomView, bottomView()};
    // The sky moves by a fraction of the view's way from the starting view. For the right end,
    // moved.x is -1624 + 600 = -1024; with a parallax of 0.5 the sky would stand at -600 - 512 =
    // -1112.
    const Point moved = view - start;
    camera.position(view, start + Point{moved.x * plan.parallax, moved.y * plan.parallax});
}

double Int1902Cavern::ledgeOneView() const {
    return -cavern::lanes[0].y - game.deviceInfo.verticalOffset;
}

Script Int1902Cavern::playFading(Channel channel, const char* file, Ms delay, Ms fade) {
    game.audio.replace(channel, file);
    if (delay > 0ms) co_await veskTimer(delay);
    // The fade lowers the channel's volume, so it has to be over before refreshAudio() restores
    // it, or the effect would swell up again. The scenes start this without waiting, and it runs
    // on beside them.
    game.audio.fadeOut(channel, fade);
    co_await veskTimer(fade);
    game.refreshAudio(channel);
}

}  // namespace pindrel
