/*
 * Turns layers into finished clips: both paths mix, add the room and filter through pickedUp, then
 * set loudness and limit peaks. record trims and fades a single sound; recordLoop folds it to
 * take.seconds, which its caller must set, and adds no fades, since they would dip at every round.
 */
#include "sounds/studio.hpp"

#include <algorithm>

#include "kit/audio/filter.hpp"
#include "kit/audio/mastering.hpp"

namespace art::sfx {

namespace {

constexpr double ceiling = -3;

/// Every sound goes through the same soft microphone, which makes them one family.
Clip pickedUp(synth::Layers layers, const Take& take) {
    return filtered(reverberated(synth::layered(layers), take.room),
                    {Biquad::highPass(45), Biquad::highShelf(5000, -4), Biquad::lowPass(12000)});
}

}  // namespace

Clip record(synth::Layers layers, const Take& take) {
    Clip clip = pickedUp(layers, take);
    if (take.seconds > 0) {
        clip.resize(take.seconds);
    } else {
        clip.trimTail(54);
    }
    // Fades come before the loudness is measured, so the level fits what is heard. The fade-out is
    // 12% of the clip, at most 0.2 s: 0.06 s for a clip of 0.5 s.
    clip.fadeIn(0.0005).fadeOut(std::min(clip.seconds() * 0.12, 0.2));
    clip.gain(fromDecibels(take.level - momentaryLoudness(clip)));
    // Last, because the gain above can lift peaks over the ceiling.
    limitPeaks(clip, ceiling);
    return clip;
}

Clip recordLoop(synth::Layers layers, const Take& take) {
    Clip clip = pickedUp(layers, take).foldLoop(take.seconds);
    removeOffset(clip);
    setLoudness(clip, take.level);
    limitPeaks(clip, ceiling);
    return clip;
}

}  // namespace art::sfx
