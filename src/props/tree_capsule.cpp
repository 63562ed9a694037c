#include "props/tree_capsule.hpp"

namespace pindrel {

namespace {

/// The capsule's sheet has one more drawing after its fall, of it with the manual inside. The other layers look the
/// same either way.
constexpr std::string_view withManual = "23";

std::vector<Sequence> sequencesFalling(std::string_view fall, std::string_view stocked = "1") {
    return {once("rest", "1"), once("wiggle", "2 3 2 1"), once("fall", fall), once("stocked", stocked)};
}

}  // namespace

TreeCapsule::TreeCapsule(VeskEngine& game, bool holdsManual) : PullProp(game) {
    SheetSprite& parachute = addLayer("TreeCapsule_Parachute-Anim", sequencesFalling("11-33x2"));
    addLayer("TreeCapsule_Branch-Anim", sequencesFalling("11-26x2"));
    SheetSprite& capsule = addLayer("TreeCapsule_Capsule-Anim", sequencesFalling("11-22x2", withManual));
    parachute.cueSound("fall", 1, sfxChannelSix, "audio/sfx/Prize-Unwrap.wav", {.from = 100ms});
    capsule.cueSound("fall", 7, sfxChannelFive, bootDropSound);
    parachute.cueSound("fall", 37, sfxChannelSix, "audio/sfx/TP_Tear.wav");
    capsuleSprite_ = &capsule;
    if (holdsManual) play("stocked");
}

}  // namespace pindrel
