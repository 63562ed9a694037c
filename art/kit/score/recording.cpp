#include "kit/score/recording.hpp"

#include <vector>

#include "kit/audio/filter.hpp"
#include "kit/audio/mastering.hpp"
#include "kit/score/gramophone.hpp"
#include "kit/score/sampler.hpp"

namespace art {

namespace {

constexpr double leadLoudness = -20;
constexpr double peakCeiling = -2.2;  ///< Leaves room for what MP3 adds.
constexpr double cueRing = 1.5;
constexpr double lowestHertz = 35;
constexpr double floorLoss = 9;  ///< LU between a record and the same record heard from the room below.

/// Each player's gain from moment to moment, as the score's sections rise and fall.
class SectionLevels {
public:
    SectionLevels(const Score& score, bool looping) : score_(score), looping_(looping) {}

    /// Applied once a player is at the level of its job, so that a section keeps its level whoever plays in it.
    void apply(Clip& clip) {
        while (gains_.size() < clip.frames()) {
            gains_.push_back(static_cast<float>(fromDecibels(score_.levelAt(secondsIn(gains_.size()), looping_))));
        }
        for (int side = 0; side < clip.channels(); ++side) {
            const auto samples = clip.channel(side);
            for (std::size_t i = 0; i < samples.size(); ++i) samples[i] *= gains_[i];
        }
    }

private:
    const Score& score_;
    bool looping_;
    std::vector<float> gains_;
};

/// The two mixes, each running on past the end of the score.
Recording mixDown(const Score& score, const Reverb& room, bool looping) {
    SectionLevels sections(score, looping);
    Clip smallBand;
    Clip everyone(0, 2);
    for (const Part& part : score.parts()) {
        const Player& player = part.player;
        const double level = leadLoudness + player.level;
        const Clip dry = playSampled(player.instrument, perform(score, part));
        Clip seated = dry.panned(player.instrument.seat);
        setLoudness(seated, level);
        sections.apply(seated);
        everyone.mix(seated);
        if (player.inSmallBand) {
            // Set again, since a wide instrument loses more in mono than a narrow one.
            Clip centred = dry.mono();
            setLoudness(centred, level);
            sections.apply(centred);
            smallBand.mix(centred);
        }
    }
    Reverb studio = room;
    studio.wet *= 0.7;
    return {throughTheHorn(reverberated(smallBand, studio)),
            filtered(reverberated(everyone, room), {Biquad::highPass(lowestHertz), Biquad::highShelf(5000, 2)})};
}

void master(Clip& clip, double lufs = musicLoudness) {
    removeOffset(clip);
    setLoudness(clip, lufs);
    limitPeaks(clip, peakCeiling);
}

/// MP3 pads a file with silence, and rings where the sound steps out of it and back. A loop whose treble is muffled
/// cannot hide that ring, so it dips to rest for a moment at its join: too short to hear, and too smooth to click.
void restAtJoin(Clip& loop) {
    constexpr double dip = 0.002;
    loop.fadeIn(dip).fadeOut(dip);
}

Clip muffled(const Clip& loop) {
    constexpr Reverb cellar{.seconds = 0.9, .wet = 0.35, .size = 0.8, .brightness = 1200};
    Clip clip = filtered(reverberated(loop, cellar),
                         {Biquad::lowPass(700), Biquad::lowPass(1100), Biquad::peak(170, 1, 3), Biquad::highPass(55)});
    master(clip.foldLoop(loop.seconds()), musicLoudness - floorLoss);
    restAtJoin(clip);
    return clip;
}

}  // namespace

Recording recordLoop(const Score& score, const Reverb& room) {
    Recording recording = mixDown(score, room, true);
    recording.original = worn(recording.original.foldLoop(score.seconds()));
    master(recording.original);
    master(recording.restored.foldLoop(score.seconds()));
    return recording;
}

Recording recordCue(const Score& score, const Reverb& room) {
    Recording recording = mixDown(score, room, false);
    const double seconds = score.seconds() + cueRing;
    recording.original = worn(recording.original.resize(seconds));
    for (Clip* clip : {&recording.original, &recording.restored}) {
        master(clip->resize(seconds));
        clip->fadeIn(0.003).fadeOut(cueRing);
    }
    return recording;
}

Recording throughTheFloor(const Recording& loop) {
    return {muffled(loop.original), muffled(loop.restored)};
}

}  // namespace art
