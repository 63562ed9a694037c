/*
 * Defines the sequences of four cut-scene sprites, with the few movements that belong to the
 * drawings themselves. Most of it is tables; the code adds a roll that turns a sprite on every
 * frame, and a leap tied to certain entries of a sequence.
 */
#include "actors/vizeruvorid_one_shots.hpp"

namespace pindrel {

namespace {

std::vector<Sequence> presentationSequences() {
    return {
        once("proud_look", "1"),
        once("presentation_take", "2-3x2 4x14 5-9x2 10x20 11-14x2 15x24 16x2 17x20 18x2 19x14 20x2 21x4 22x2"),
        once("land_on_vedazozero", "22-19x2"),
        once("riding_on_vedazozero", "19"),
        once("hang_head_in_despair", "15-17x2"),
    };
}

}  // namespace

VizeruvoridLand::VizeruvoridLand(VeskEngine& game)
    : SheetSprite(game, "F-Anim-Land", {once("land", "1x30 2-3x2"), once("fall_off_vedazozero", "2-3x2")}) {}

void VizeruvoridLand::roll() {
    constexpr double degreesPerFrame = 48;
    // Without this a second call would leave two turns running, 96 degrees a frame, and stopRoll()
    // could end only the later one.
    stopRoll();
    rolling_ = eachFrame([this] { rotation += degreesPerFrame; });
}

VizeruvoridPresTake::VizeruvoridPresTake(VeskEngine& game)
    : Group(game.engine.context), sprite(add<SheetSprite>(game, "F-Anim-Pres_Take", presentationSequences())) {
    // The take ends in a leap for the remote that carries him out of his frame.
    sprite.events.connect(*this, [this](SpritePhase phase) {
        constexpr int firstOfLeap = 121;
        constexpr int lastOfLeap = 124;
        constexpr Point leapStep{-17, -27};
        // Entries 121-124 are the four of drawing 21, so he is carried (-68, -108) in all. The
        // other sequences are far too short to reach them, which is why the name is not checked.
        if (phase == SpritePhase::Next && sprite.frame() >= firstOfLeap && sprite.frame() <= lastOfLeap) {
            sprite.moveTo(sprite.position() + leapStep);
        }
    });
}

VizeruvoridTake::VizeruvoridTake(VeskEngine& game)
    : SheetSprite(game, "F-Anim-Take", {once("take", "1x6 2-9x2 10x14 11-13x2")}) {
    // Entry 15 is the first of drawing 6.
    cueSound("take", 15, sfxChannelTwo, "audio/sfx/Ext_Party_Tree-Vizeruvorid_Take.wav");
}

VizeruvoridTantrum::VizeruvoridTantrum(VeskEngine& game)
    : SheetSprite(game, "F-Anim-Tantrum",
                  {once("full_tantrum",
                        "1x40 2-4x2 5-6x4 5-6x2 5-6x2 5x2 6 5 6 5x2 7-12x2 13x12 14-18x2 19x4 20x2 21x4 22-24x2"),
                   once("pre-tantrum", "1-6x2 5x2 6 5 6"), once("tantrum", "5x2 7-24x2")}) {}

}  // namespace pindrel
