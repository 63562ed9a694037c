/*
 * Stacks a hall on a cellar in one room and plays two long scenes across them. On the first visit
 * a film gives way to the same picture built from the room, and the camera comes down to the
 * cellar, where the hero walks in. Later, a tap on the pedestal or the machine sets off
 * climbPedestal, rise and spoilTheUnveiling, one after the other, and the last leaves for the next
 * scene. What hides what depends on the order in which addCellar and addHall add their layers.
 */
#include "rooms/int_party_tree.hpp"

namespace pindrel {

namespace {

constexpr Rect hallFrame{0, 0, 1024, 768};
constexpr Rect cellarFrame{0, 768, 1024, 768};

constexpr Scenery cellarWall[] = {{"int_party_tree/IntPT_LowerBG.jpg", cellarFrame}};
constexpr Scenery cellarFront[] = {
    {"int_party_tree/IntPT_LowerLighting.png", cellarFrame, Blend::Multiply},
    {"int_party_tree/IntPT_LowerFG.png", cellarFrame},
};
constexpr Scenery openHall[] = {
    {"int_party_tree/IntPT_UpperBG2.jpg", hallFrame},
    {"int_party_tree/IntPT_Hole.png", {297, 713, 430, 20}},
};
constexpr Scenery lectureHall[] = {
    {"int_party_tree/IntPT_UpperBG1.jpg", hallFrame},
    {"int_party_tree/IntPT_Screen.png", {247, 233, 530, 499}},
};

constexpr RoomPlan plan{.size = {1024, 1536}, .floor = 1430, .ground = cellarWall, .cropsTop = false};

constexpr double insideEntrance = 265;
constexpr double footOfPedestal = 452;
constexpr Point pedestalTop{512, 1484.5};

std::string picture(const char* name) {
    return std::string("images/rooms/int_party_tree/") + name;
}

}  // namespace

IntPartyTree::IntPartyTree(Game& shared) : Room(shared, plan) {
    addCellar();
    addHall();
    camera.position({0, bottomView()});
}

void IntPartyTree::addCellar() {
    // Goes in before the mask and the hero, so that the mask covers its lower part while he walks
    // in front of both.
    addPedestal();
    addScenery(ground, {"int_party_tree/IntPT_LowerMask.png", {262, 1461, 500, 75}});
    addHero(-300);
    addScenery(ground, cellarFront);
    addLeftExit(SceneId::IntCrater);
}

void IntPartyTree::addPedestal() {
    pedestal_.addImage(picture("Pedestal_Core.jpg"), pedestalTop + Point{0, 220}, {350, 350});
    Group& screw = pedestal_.addGroup(pedestalTop - Point{0, 200});
    // The mask belongs to the screw while threads_ slides within it, so just the stretch of thread
    // under the mask is seen.
    screw.setMask(picture("Threads_Mask.jpg"), {0, 185});
    threads_ = screw.addImage(picture("Pedestal_Threads.png"), {0, 99}, {375, 366});
    Image& top = pedestal_.addImage(picture("Pedestal_Top.png"), pedestalTop, {430, 115});
    machine_ = placed(pedestal_.add<Vedazozero>(game), {289, 1101});
    for (Node* part : std::initializer_list<Node*>{&top, machine_.get()}) {
        game.onTap(*part, [this] { climbPedestal(); });
        game.hover(*part);
    }
}

void IntPartyTree::addHall() {
    addScenery(ground, openHall);
    // Empty until rise puts the pedestal in. Lying between the hole and the mask, it makes the
    // pedestal seem to come up out of the floor.
    throughTheHole_ = ground.addGroup();
    addScenery(ground, {"int_party_tree/IntPT_UpperMask.png", {262, 693, 500, 75}});
    vizeruvorid_ = ground.add<VizeruvoridPresTake>(game);
    vizeruvorid_->moveTo({867 + vizeruvorid_->sprite.halfWidth, 635});
    remote_ = ground.add<Remote>(game);
    remote_->placeCorner({815, 595});
    flash_ = placed(ground.add<TimeFlash>(game, picture("Flash.png"), *this, TimeFlash::daylight), {512, 461});
    // Added after vizeruvorid_ and the remote, so its full-screen JPEG hides them and the open
    // hall until rise removes the group.
    lecture_ = ground.addGroup();
    addScenery(*lecture_, lectureHall);
    addScenery(ground, {"int_party_tree/IntPT_UpperLighting.png", hallFrame, Blend::Multiply});
}

void IntPartyTree::enter(SceneId from) {
    // Returns before startMusic, as the scene starts the music itself when the camera begins to
    // come down.
    if (game.roomState.intPartyTree.firstTime) {
        watchPresentation();
        return;
    }
    if (isRoom(from)) {
        walkIn(insideEntrance, Follow::No);
    } else {
        hero.place(insideEntrance, roomFloor);
        appear();
    }
    startMusic();
}

void IntPartyTree::startAudio() {
    game.refreshAudio();
    playAmbience("audio/sfx/Ambience-Int_Dog_Cave-LightOn.wav", 750ms);
}

void IntPartyTree::startMusic() {
    game.setAndPlayRoomMusic({"Int_Party_Tree"}, 0ms);
}

// The presentation

Script IntPartyTree::watchPresentation() {
    const DeviceInfo& device = game.deviceInfo;
    const std::string name = std::string("03_vedazozero_presentation") +
                             (game.gameSettings.restoredMusic ? "_restored" : "") + (device.wideAspect ? "_16x9" : "");
    Film& film = addFilm(name, -device.verticalOffset);
    Image& eighth = addSlide("IntPT_Slide08Wide.png");
    Image& ninth = hidden(addSlide("IntPT_Slide09Wide.png"));
    camera.position({0, -device.verticalOffset});
    camera.isVisible = false;
    film.play();
    co_await film.passes(device.platform == Platform::Android ? 36.0s : 36.5s);

    // By now the film shows just what the room does.
    camera.isVisible = true;
    film.isVisible = false;
    startAudio();
    // Not awaited, so the slide changes 300 ms into the camera's pan, which starts after 500 ms.
    // Both slides must last until then; ninth is removed at 5000 ms.
    veskTimer(800ms, [&eighth, &ninth] {
        eighth.remove();
        ninth.isVisible = true;
    });
    co_await veskTimer(500ms);
    camera.panTo(0, bottomView(), Pace::custom(150));
    startMusic();
    co_await veskTimer(4500ms);
    ninth.remove();
    film.remove();
    // A visit broken off before this point leaves the flag set, and the presentation plays again.
    game.roomState.intPartyTree.firstTime = false;
    hero.move(insideEntrance, roomFloor);
    co_await waitForPlayer();
    game.allowTouch();
}

Image& IntPartyTree::addSlide(const char* name) {
    static constexpr double bright = 0.75;
    static constexpr double dim = 0.725;
    Image& slide = lecture_->addImage(picture(name), Rect{282, 258, 460, 345});
    slide.alpha = bright;
    // Flickers by switching each frame: 0.75 is above 0.725 and drops to it, 0.725 is not and goes
    // back to 0.75.
    slide.eachFrame([&slide] { slide.alpha = slide.alpha > dim ? dim : bright; });
    return slide;
}

// The unveiling

Script IntPartyTree::climbPedestal() {
    hero.moveOver(footOfPedestal, roomFloor);
    co_await waitForPlayer();
    game.disableTouch();
    hero.face(Facing::Right);
    hero.climb(1, Climb::Up);
    // Timed, not tied to the end of the climb. Touch stays off from here until the room is left.
    co_await veskTimer(650ms);
    rise();
}

Script IntPartyTree::rise() {
    constexpr Ms inTheCellar = 2100ms;
    lecture_->remove();
    // As part of the pedestal he rises with it and needs no move of his own.
    pedestal_.insert(hero);
    auto& gatecrasher = hidden(pedestal_.add<PindrelLookDown>(game));
    gatecrasher.moveTo({701 - gatecrasher.halfWidth, 1339});

    game.audio.replace(sfxChannelSix, "audio/sfx/Int_Party_Tree-Pedestal_Rising.wav");
    // Has the same time and easing as the pedestal, so the two keep step. The pedestal goes up 155
    // meanwhile, so on the screen the thread comes down by 286 - 155 = 131.
    threads_->to({.y = threads_->y + 286}, inTheCellar, Ease::InQuad);
    veskTimer(975ms, [this] { hero.interact(Reach::DownHalf, {.withSound = false}); });
    co_await pedestal_.to({.y = -155}, inTheCellar, Ease::InQuad);

    hero.isVisible = false;
    gatecrasher.isVisible = true;
    // The hall's pictures were added after the pedestal and would cover it if it stayed among the
    // cellar's layers.
    throughTheHole_->insert(pedestal_);
    playAmbience("audio/sfx/Ambience-Int_Dog_Cave-LightOff.wav", 0ms);
    camera.position({0, -2 * game.deviceInfo.verticalOffset});
    // Goes from -155 to -806, which brings the middle of the top to 1484.5 - 806 = 678.5, a little
    // above the hole at 713.
    pedestal_.to({.y = pedestal_.y - 651}, 8680ms, Ease::OutQuad);
    // Ends 680 ms before the pedestal stops, so he starts to look down while it is still slowing.
    co_await veskTimer(8000ms);
    spoilTheUnveiling(gatecrasher);
}

Script IntPartyTree::spoilTheUnveiling(PindrelLookDown& gatecrasher) {
    gatecrasher.lookDown();
    co_await veskTimer(1000ms);
    vizeruvorid_->doTake();
    remote_->toss();
    // Falls within the 4000 ms awaited next, which leaves the machine 1800 ms before the flash.
    veskTimer(2200ms, [this] { machine_->activate(); });
    co_await veskTimer(4000ms);

    co_await flash_->flash();
    remote_->stopSound();
    // The hero is not among them because rise has already hidden him.
    machine_->isVisible = remote_->isVisible = gatecrasher.isVisible = vizeruvorid_->isVisible = false;
    game.audio.setVolume(musicChannel, 0);
    co_await veskTimer(632ms);
    game.audio.replace(sfxChannelThree, "audio/sfx/Int_Party_Tree-Crowd_Gasp.wav");
    co_await veskTimer(1500ms);
    game.fadeOut(SceneId::Int1902Cavern);
}

}  // namespace pindrel
