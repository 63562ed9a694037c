/*
 * Plays timed gestures through FluidSynth into a stereo clip, without any sound device. The clip
 * is made at its full length first; then rendering and gestures take turns, so that a change is
 * heard from its own frame on. The synth remembers the frame it has reached and cannot go back, so
 * gestures must come in order of time: a late one would act where rendering already stands.
 */
#include "kit/score/sampler.hpp"

#include <fluidsynth.h>

#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>

#include "bake/locations.hpp"
#include "kit/audio/filter.hpp"

namespace art {

namespace {

constexpr int channel = 0;
constexpr int drumBank = 128;
constexpr int expressionControl = 11;
constexpr double ringSeconds = 3;
constexpr double trebleHertz = 1600;

/// A FluidSynth that holds the samples of one instrument only: unpacking the whole font takes many seconds.
class Synth {
public:
    explicit Synth(const Instrument& instrument) {
        fluid_settings_setnum(settings_.get(), "synth.sample-rate", sampleRate);
        // Has to be set before the font is loaded. The samples are then read when a program is
        // selected.
        fluid_settings_setint(settings_.get(), "synth.dynamic-sample-loading", 1);
        for (const char* unwanted : {"synth.reverb.active", "synth.chorus.active", "synth.lock-memory"}) {
            fluid_settings_setint(settings_.get(), unwanted, 0);
        }
        {
            // The first synth fills in the library's own tables, and a second thread would not wait for it.
            static std::mutex creation;
            const std::scoped_lock lock(creation);
            synth_.reset(new_fluid_synth(settings_.get()));
        }
        // The last argument leaves the channels without programs from this font, so the selection
        // below is what gives the channel its sound.
        const int font = fluid_synth_sfload(synth_.get(), locations::soundFont().c_str(), 0);
        // SoundFonts keep their drum kits in bank 128, apart from the melodic programs.
        const int bank = instrument.tone == Tone::Drum ? drumBank : 0;
        if (font == FLUID_FAILED ||
            fluid_synth_program_select(synth_.get(), channel, font, bank, instrument.program) == FLUID_FAILED) {
            throw std::runtime_error("cannot load the " + std::string(instrument.name) + " from " +
                                     locations::soundFont().string());
        }
    }

    void apply(const Gesture& gesture) {
        using enum Gesture::Kind;
        switch (gesture.kind) {
            case Press: fluid_synth_noteon(synth_.get(), channel, gesture.key, gesture.strength); break;
            case Release: fluid_synth_noteoff(synth_.get(), channel, gesture.key); break;
            case Breath: fluid_synth_cc(synth_.get(), channel, expressionControl, gesture.strength); break;
        }
    }

    /// Fills the clip from where it last stopped up to that frame.
    void renderUntil(std::size_t frame, Clip& clip) {
        // Gestures on the same frame add no sound between them, so the keys of a chord start
        // together.
        if (frame <= rendered_) return;
        fluid_synth_write_float(synth_.get(), static_cast<int>(frame - rendered_), &clip.channel(0)[rendered_], 0, 1,
                                &clip.channel(1)[rendered_], 0, 1);
        rendered_ = frame;
    }

private:
    // Declared before the synth so that it is destroyed after it: FluidSynth needs the settings
    // for as long as the synth lives.
    std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> settings_{new_fluid_settings(),
                                                                                  delete_fluid_settings};
    std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> synth_{nullptr, delete_fluid_synth};
    std::size_t rendered_ = 0;
};

}  // namespace

Clip playSampled(const Instrument& instrument, const std::vector<Gesture>& gestures) {
    // A last gesture at 10 s makes a clip of 13 s, and no gestures make 3 s of silence.
    Clip clip((gestures.empty() ? 0 : gestures.back().time) + ringSeconds, 2);
    Synth synth(instrument);
    for (const Gesture& gesture : gestures) {
        synth.renderUntil(framesIn(gesture.time), clip);
        synth.apply(gesture);
    }
    // What follows the last gesture is still unrendered here: this is the ring.
    synth.renderUntil(clip.frames(), clip);
    clip.fadeOut(1);
    return filtered(std::move(clip), {Biquad::highShelf(trebleHertz, instrument.treble)});
}

}  // namespace art
