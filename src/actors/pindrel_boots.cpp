// The hero's two rides: the moon boot and the paraboot.

#include "actors/pindrel_actor.hpp"

namespace pindrel {

namespace {

// Where the boots' larger frames stand against his centre.
constexpr Point ridingOffset{46, -62};
constexpr Point exitingOffset{157, -91};

constexpr double exitHop = 243;
/// Closer than this to the edge that he faces, he would hop out of view.
constexpr double edgeMargin = 250;
/// On the crater's rim there is no ground ahead to hop onto, so he is set forward by this much and hops back.
constexpr double rimShift = 260;

constexpr const char* enteringSound = "audio/sfx/Boot_Entering.wav";
constexpr int enteringSoundEntry = 11;

}  // namespace

void Hero::addBoots() {
    if (!game_.carries(Item::Paraboot)) {
        auto& boot = hidden(add<SheetSprite>(game_, "P-Anim-MoonBoot_1", moonBootSequences()));
        boot.cueSound("moonBoot_enter", enteringSoundEntry, sfxChannelOne, enteringSound);
        boot.cueSound("moonBoot_exit_2", 3, sfxChannelOne, hopSound);
        Sprite& bowTie = addCostume(Costume::BowTie);
        moonBoot_ = {&boot, &addCostume(Costume::Mustache), &bowTie};
    }
    if (game_.roomState.extHouse.houseDestroyed || game_.carries(Item::Paraboot) || game_.carries(Item::Parachute)) {
        parabootSprite_ = &hidden(add<SheetSprite>(game_, "P-Anim-Paraboot-In", parabootSequences()));
        parabootSprite_->cueSound("paraboot_enter", enteringSoundEntry, sfxChannelOne, enteringSound);
    }
}

Script Hero::enterMoonBoot() {
    if (moonBoot_.figure == nullptr) co_return;
    game_.disableTouch();
    rest();
    turnFromEdge();
    inMoonBoot_ = true;
    body_.figure->isVisible = false;
    moonBoot_.figure->isVisible = true;
    showCostume();
    co_await playInMoonBoot("moonBoot_enter", "moonBoot_Enter", ridingOffset);
    game_.allowTouch();
}

Script Hero::exitMoonBoot() {
    game_.disableTouch();
    turnFromCraterRim();
    inMoonBoot_ = false;
    co_await playInMoonBoot("moonBoot_exit_1", "moonBoot_Exit_1", exitingOffset);
    co_await playInMoonBoot("moonBoot_exit_2", "moonBoot_Exit_2", exitingOffset);
    landFromBoot(*moonBoot_.figure);
    game_.allowTouch();
}

Script Hero::enterParaboot() {
    if (parabootSprite_ == nullptr) co_return;
    game_.disableTouch();
    turnFromEdge();
    inParaboot_ = true;
    body_.figure->isVisible = false;
    showCostume();
    parabootSprite_->isVisible = true;
    parabootSprite_->moveTo(ridingOffset);
    co_await parabootSprite_->play("paraboot_enter");
    game_.allowTouch();
}

Script Hero::exitParaboot(bool quietly) {
    constexpr int landingEntry = 9;
    game_.disableTouch();
    turnFromCraterRim();
    inParaboot_ = false;
    parabootSprite_->moveTo(exitingOffset);
    const Wait exiting = parabootSprite_->play("paraboot_exit");
    co_await parabootSprite_->reaches(landingEntry);
    if (!quietly) game_.audio.replace(sfxChannelOne, hopSound);
    co_await exiting;
    landFromBoot(*parabootSprite_);
    if (!quietly) game_.allowTouch();
}

bool Hero::leaveBoot() {
    if (inMoonBoot_) {
        exitMoonBoot();
    } else if (inParaboot_) {
        exitParaboot();
    } else {
        return false;
    }
    // Whoever sent him somewhere must not go on as if he had arrived.
    waitTime_.reset();
    return true;
}

Wait Hero::playInMoonBoot(std::string_view name, std::string_view costumeName, Point offset) {
    for (Sprite* sprite : moonBoot_.all()) sprite->moveTo(offset);
    moonBoot_.mustache->play(costumePrefix(Costume::Mustache).append(costumeName));
    moonBoot_.bowTie->play(costumePrefix(Costume::BowTie).append(costumeName));
    return moonBoot_.figure->play(name);
}

void Hero::turnFromEdge() {
    const double onScreen = parent()->localToStage({getX(), y}).x;
    if (facing() == Facing::Left ? onScreen < edgeMargin : onScreen > game_.stageWidth - edgeMargin) flip();
}

void Hero::turnFromCraterRim() {
    if (!atCraterTop) return;
    flip();
    x += rimShift;
}

void Hero::landFromBoot(Sprite& boot) {
    boot.isVisible = false;
    x += forward(exitHop);
    body_.figure->isVisible = true;
    showCostume();
}

}  // namespace pindrel
