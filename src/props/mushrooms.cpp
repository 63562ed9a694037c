/*
 * Sets up a mushroom that opens and lets two spore clouds sink, and the small ones that grow, both
 * kinds drawn from sprite sheets. The clouds are there from the start but transparent, and the
 * small mushrooms are hidden until they sprout or are shown grown.
 */
#include "props/mushrooms.hpp"

namespace pindrel {

namespace {

struct SporeCloud {
    const char* picture;
    double settlesAt;
};

constexpr SporeCloud clouds[] = {{"images/props/mushroom/Mushroom_Spores1.png", 75},
                                 {"images/props/mushroom/Mushroom_Spores2.png", 125}};

// Both share one sheet, and each rests on the last drawing of its growth, 8 or 18. Growth is
// listed first because the constructor's cue and sprout() use the current sequence without naming
// it.
std::vector<Sequence> babySequences(BabyMushroom::Which which) {
    if (which == BabyMushroom::Which::One) return {once("baby_one_grow", "1-8x2"), once("rest_open", "8")};
    return {once("baby_two_grow", "9-18x2"), once("rest_open", "18")};
}

}  // namespace

Mushroom::Mushroom(VeskEngine& game) : PullProp(game) {
    addLayer("Mushroom-Anim", {once("rest_closed", "1"), once("rest_open", "18"), once("wiggle", "1-3 2 1"),
                               once("pop_open", "11-18x2")})
        .cueSound("pop_open", 1, sfxChannelSix, bootDropSound);
    for (std::size_t index = 0; index < spores_.size(); ++index) {
        spores_[index] = &transparent(addImage(clouds[index].picture, {0, -50}, {380, 80}));
    }
}

void Mushroom::releaseSpores() {
    for (std::size_t index = 0; index < spores_.size(); ++index) {
        spores_[index]->to({.alpha = 1}, 250ms);
        spores_[index]->to({.y = clouds[index].settlesAt}, 2500ms);
        // The fade out starts at 1500 ms and takes 1000 ms, so a cloud vanishes just as its 2500
        // ms fall ends.
        spores_[index]->to({.alpha = 0}, 1000ms, Ease::Linear, 1500ms);
    }
    game_.audio.replace(sfxChannelThree, "audio/sfx/Int_1902_Cavern-Spores.wav");
}

BabyMushroom::BabyMushroom(VeskEngine& game, Which which)
    : SheetSprite(game, "Baby_Mushrooms-Anim", babySequences(which)) {
    isVisible = false;
    cueSound(sequence(), 1, which == Which::One ? squirrelSFXOne : squirrelSFXTwo, gumStretchSound);
}

void BabyMushroom::showGrown() {
    isVisible = true;
    setSequence("rest_open");
}

void BabyMushroom::sprout() {
    isVisible = true;
    play();
}

}  // namespace pindrel
