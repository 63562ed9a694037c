/*
 * Plays at most one sound on each channel and keeps its own account of how far each has got. A
 * clock calls advance() to count frame time, while the speakers are only told what to start, stop
 * or change. Volume and fades belong to the channel and outlast its sounds; position, loops and
 * fade-in belong to the sound. The wait that play() returns completes whether the sound ends, is
 * stopped or never starts.
 */
#include "engine/audio/channels.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

using Phase = Scheduler::Phase;

Channels::Channels(Scheduler& scheduler, const Ports& ports)
    : media_(ports.media), speakers_(ports.speakers), clocks_(scheduler) {}

Wait Channels::play(Channel channel, std::string_view file, const PlayOptions& options) {
    Wait completion = clocks_.openWait();
    const Ms length = duration(file);
    // A busy channel keeps its sound and the new one is dropped; replace() is the way to
    // interrupt.
    if (isPlaying(channel) || length <= Ms{}) {
        completeSoon(completion);
        return completion;
    }

    const Wait clock = clocks_.schedule(Phase::Completions, [this, channel](Ms) { return advance(channel); });
    // A stopped sound cancels its clock, yet its completion still finishes, a little later, so
    // whoever waits on it is not left hanging.
    clock.watch([this, completion](bool finished) { finished ? completion.finish() : completeSoon(completion); });
    // Wraps a start beyond the end: 7000ms into a sound of 3000ms starts at 1000ms. The test above
    // rules out a length of zero here.
    const Ms from{std::fmod(options.from.count(), length.count())};
    at(channel).sound = Sound{std::string(file), options, length, from, {}, clock};
    // Needs the sound in place, and comes before the speakers start so that a fade-in begins from
    // silence.
    applyGain(channel);
    speakers_.play(channel, std::string(file), from, options.loops);
    return completion;
}

Wait Channels::replace(Channel channel, std::string_view file, const PlayOptions& options) {
    stop(channel);
    return play(channel, file, options);
}

void Channels::stop(Channel channel) {
    auto& sound = at(channel).sound;
    if (!sound) return;
    sound->clock.cancel();
    sound.reset();
    speakers_.stop(channel);
}

void Channels::stopAll() {
    for (int number = 1; number <= channelCount; ++number) stop(Channel{number});
}

void Channels::seek(Channel channel, Ms position) {
    auto& sound = at(channel).sound;
    if (!sound) return;
    // The time played is left alone, so a seek neither restarts a fade-in nor extends a limit.
    sound->position = std::clamp(position, Ms{}, sound->length);
    speakers_.play(channel, sound->file, sound->position, sound->options.loops);
    // Starting the speakers again would otherwise set a paused sound going.
    if (sound->clock.isPaused()) speakers_.setPaused(channel, true);
}

void Channels::setVolume(Channel channel, double volume) {
    // A fade still running would overwrite the new volume on its next step.
    at(channel).fade.cancel();
    at(channel).volume = volume;
    applyGain(channel);
}

void Channels::fade(Channel channel, double volume, Ms time) {
    State& state = at(channel);
    state.fade.cancel();
    state.fade = clocks_.animate(time, Ease::Linear, [this, channel, from = state.volume, volume](double t) {
        at(channel).volume = std::lerp(from, volume, t);
        applyGain(channel);
    });
}

// The channel's volume stays at 0 afterwards, so the next sound on it is silent until the volume
// is raised again.
void Channels::fadeOut(Channel channel, Ms time) {
    fade(channel, 0, time);
    clocks_.when(at(channel).fade, [this, channel] { stop(channel); });
}

void Channels::fadeOutAll(Ms time) {
    for (int number = 1; number <= channelCount; ++number) fadeOut(Channel{number}, time);
}

std::optional<std::string> Channels::file(Channel channel) const {
    const auto& sound = at(channel).sound;
    return sound ? std::optional(sound->file) : std::nullopt;
}

Ms Channels::position(Channel channel) const {
    const auto& sound = at(channel).sound;
    return sound ? sound->position : Ms{};
}

Ms Channels::duration(std::string_view file) {
    auto known = lengths_.find(file);
    // The media are asked once for each file, and a length of zero is remembered too.
    if (known == lengths_.end()) known = lengths_.emplace(file, media_.soundLength(std::string(file))).first;
    return known->second;
}

bool Channels::advance(Channel channel) {
    Sound& sound = *at(channel).sound;
    // Taken before the time moves on, so that the frame which completes the fade-in still sets the
    // full gain.
    const bool wasFadingIn = sound.played < sound.options.fadeIn;
    sound.played += frameTime;
    sound.position += frameTime;
    if (wasFadingIn) applyGain(channel);

    // Carries the overshoot into the next round: at 1010ms of 1000ms with one loop left, it goes
    // on from 10ms with none.
    while (sound.options.loops != 0 && hasReached(sound.position, sound.length)) {
        sound.position = std::max(Ms{}, sound.position - sound.length);
        if (sound.options.loops != loopForever) --sound.options.loops;
    }
    // The limit counts all the time played, over every loop, not the position in the file.
    const bool isCutShort = sound.options.limit && hasReached(sound.played, *sound.options.limit);
    if (!isCutShort && !hasReached(sound.position, sound.length)) return false;
    if (isCutShort) speakers_.stop(channel);
    // Empties the channel before the clock finishes, so that whoever was waiting can play on it at
    // once.
    at(channel).sound.reset();
    return true;
}

void Channels::applyGain(Channel channel) {
    const auto& sound = at(channel).sound;
    const bool isFadingIn = sound && !hasReached(sound->played, sound->options.fadeIn);
    speakers_.setGain(channel, volume(channel) * (isFadingIn ? sound->played / sound->options.fadeIn : 1));
}

void Channels::setPaused(Channel channel, bool paused) {
    const auto& sound = at(channel).sound;
    if (!sound) return;
    paused ? sound->clock.pause() : sound->clock.resume();
    speakers_.setPaused(channel, paused);
}

void Channels::completeSoon(const Wait& completion) {
    clocks_.scheduler().add(Phase::Completions, completion, [](Ms) { return true; });
}

}  // namespace engine
