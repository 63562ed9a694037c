#pragma once

#include <string>

#include "engine/core/time.hpp"

namespace engine {

/// A numbered audio channel, from 1 to `channelCount`.
enum class Channel {};
inline constexpr int channelCount = 18;

inline constexpr int loopForever = -1;

/// Makes the channels heard. It only obeys: what plays and for how long is kept by the engine, on game time.
class Speakers {
public:
    virtual ~Speakers() = default;

    /// Replaces what the channel plays. It starts `from` that far into the file, and then plays the whole file `loops`
    /// more times without a gap. A sound that reaches its end is not stopped, so that its last samples are heard.
    virtual void play(Channel channel, const std::string& file, Ms from, int loops) = 0;
    virtual void stop(Channel channel) = 0;
    virtual void setPaused(Channel channel, bool paused) = 0;
    /// Lasts across plays.
    virtual void setGain(Channel channel, double gain) = 0;
};

}  // namespace engine
