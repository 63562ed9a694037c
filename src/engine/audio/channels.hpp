#pragma once

#include <array>
#include <map>
#include <optional>

#include "engine/core/owner.hpp"
#include "engine/ports/ports.hpp"

namespace engine {

struct PlayOptions {
    int loops = 0;  ///< How often it repeats, or `loopForever`.
    Ms fadeIn{};
    Ms from{};                ///< Where in the file it starts.
    std::optional<Ms> limit;  ///< It stops after this long.
};

/// The audio channels. What each one plays, and until when, is worked out on game time from the files' lengths, so the
/// game behaves the same with no sound device. Files are opened as they play; there is nothing to load or release.
class Channels {
public:
    Channels(Scheduler& scheduler, const Ports& ports);
    ~Channels() { stopAll(); }

    /// Refused while the channel still sounds. The result is done, in a later frame, once the sound has finished,
    /// been stopped or been refused.
    Wait play(Channel channel, std::string_view file, const PlayOptions& options = {});
    /// Stops the channel first.
    Wait replace(Channel channel, std::string_view file, const PlayOptions& options = {});
    void stop(Channel channel);
    void stopAll();
    void pause(Channel channel) { setPaused(channel, true); }
    void resume(Channel channel) { setPaused(channel, false); }
    void seek(Channel channel, Ms position);

    /// Calls off a fade of the volume.
    void setVolume(Channel channel, double volume);
    [[nodiscard]] double volume(Channel channel) const { return at(channel).volume; }
    void fade(Channel channel, double volume, Ms time);
    /// Leaves the channel stopped, at volume 0.
    void fadeOut(Channel channel, Ms time);
    void fadeOutAll(Ms time);

    [[nodiscard]] bool isPlaying(Channel channel) const { return at(channel).sound.has_value(); }
    [[nodiscard]] std::optional<std::string> file(Channel channel) const;
    /// How far into its file the channel's sound is.
    [[nodiscard]] Ms position(Channel channel) const;
    [[nodiscard]] Ms duration(std::string_view file);

private:
    struct Sound {
        std::string file;
        PlayOptions options;
        Ms length;
        Ms position;
        Ms played{};
        Wait clock;
    };

    struct State {
        double volume = 1;
        std::optional<Sound> sound;
        Wait fade;
    };

    [[nodiscard]] State& at(Channel channel) { return states_.at(static_cast<std::size_t>(channel) - 1); }
    [[nodiscard]] const State& at(Channel channel) const { return states_.at(static_cast<std::size_t>(channel) - 1); }
    bool advance(Channel channel);
    void applyGain(Channel channel);
    void setPaused(Channel channel, bool paused);
    void completeSoon(const Wait& completion);

    Media& media_;
    Speakers& speakers_;
    std::array<State, channelCount> states_;
    std::map<std::string, Ms, std::less<>> lengths_;
    Owner clocks_;
};

}  // namespace engine
