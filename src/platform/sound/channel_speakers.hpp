/*
 * Keeps one voice per channel, made at the first call that names the channel and reused from then
 * on. The mixer and the asset tree are only borrowed and must outlive this object.
 */
#pragma once

#include <map>

#include "engine/ports/speakers.hpp"
#include "platform/sound/mixer.hpp"
#include "platform/system/asset_tree.hpp"

namespace platform {

/// Gives each channel a voice of a mixer. Without a mixer it does nothing.
class ChannelSpeakers : public engine::Speakers {
public:
    ChannelSpeakers(const AssetTree& assets, Mixer* mixer) : assets_(assets), mixer_(mixer) {}

    void play(engine::Channel channel, const std::string& file, engine::Ms from, int loops) override;
    void stop(engine::Channel channel) override;
    void setPaused(engine::Channel channel, bool paused) override;
    void setGain(engine::Channel channel, double gain) override;

private:
    // Builds a voice only if the channel has none. Callers check `mixer_` first, as it is
    // dereferenced either way.
    [[nodiscard]] Voice& voice(engine::Channel channel) { return voices_.try_emplace(channel, *mixer_).first->second; }

    const AssetTree& assets_;
    Mixer* mixer_;
    // The mixer holds the address of each voice, and a map never moves its elements.
    std::map<engine::Channel, Voice> voices_;
};

}  // namespace platform
