/*
 * Passes each call on to the voice of its channel, if there is a mixer.
 */
#include "platform/sound/channel_speakers.hpp"

#include "platform/sound/sound_file.hpp"

namespace platform {

using engine::Channel;

void ChannelSpeakers::play(Channel channel, const std::string& file, engine::Ms from, int loops) {
    // Each call makes a new stream and hands it over to the voice, which drops whatever it was
    // playing, so the same file starts afresh.
    if (mixer_ != nullptr) voice(channel).play(std::make_unique<SoundFile>(assets_.pathOf(file), from, loops));
}

void ChannelSpeakers::stop(Channel channel) {
    if (mixer_ != nullptr) voice(channel).stop();
}

void ChannelSpeakers::setPaused(Channel channel, bool paused) {
    if (mixer_ != nullptr) voice(channel).setPaused(paused);
}

void ChannelSpeakers::setGain(Channel channel, double gain) {
    if (mixer_ != nullptr) voice(channel).setGain(gain);
}

}  // namespace platform
