/*
 * Turns the distance of a drag into one of ten stretch drawings, and letting go into a wiggle or a
 * spring back. All layers play the same sequence name at once, so a name given to play must exist
 * in each of them. The last drawing shown is kept between touches, because the release picks its
 * way back from it.
 */
#include "props/pull_prop.hpp"

namespace pindrel {

namespace {

constexpr int stretchDrawings = 10;

std::string springBackFrom(int drawing) {
    return "release_" + std::to_string(drawing);
}

}  // namespace

SheetSprite& PullProp::addLayer(std::string_view stem, std::vector<Sequence> sequences) {
    sequences.push_back(once("stretch", "1-10"));
    // Makes release_1 to release_9. Let go at drawing 5, the prop plays release_4, which runs from
    // 4 down to 1.
    for (int drawing = 1; drawing < stretchDrawings; ++drawing) {
        sequences.push_back(once(springBackFrom(drawing), std::to_string(drawing) + "-1"));
    }
    return *layers_.emplace_back(&add<SheetSprite>(game_, stem, std::move(sequences)));
}

void PullProp::play(std::string_view name) {
    for (SheetSprite* layer : layers_) layer->play(name);
}

bool PullProp::pull(const Touch& touch, double steps) {
    if (touch.began()) {
        swipedMultiple_ = 0;
        hasStretched_ = false;
    } else if (touch.ended()) {
        release();
    } else if (steps >= stretchDrawings + 1) {
        return true;
    } else if (steps >= 1) {
        swipedMultiple_ = static_cast<int>(steps);
        // Stays true once drawing 2 has been reached, so a drag eased back to drawing 1 is not
        // taken for a tap and does not wiggle.
        hasStretched_ = hasStretched_ || swipedMultiple_ > 1;
        for (SheetSprite* layer : layers_) layer->setAnim("stretch", false, swipedMultiple_);
        creak_.pull(swipedMultiple_);
    }
    return false;
}

void PullProp::release() {
    creak_.letGo();
    if (!hasStretched_) {
        game_.audio.replace(sfxChannelFive, gumStretchSound, {.from = 400ms});
        play("wiggle");
    } else if (swipedMultiple_ > 1) {
        // A longer way back gets more of the sound.
        game_.audio.replace(sfxChannelFive, gumStretchSound, {.from = 620ms - 60ms * swipedMultiple_});
        play(springBackFrom(swipedMultiple_ - 1));
    } else {
        game_.audio.stop(sfxChannelFive);
    }
}

}  // namespace pindrel
