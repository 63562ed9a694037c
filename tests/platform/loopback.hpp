#pragma once

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/sound/mixer.hpp"

namespace platform {

/// A mixer whose device plays only when it is listened to.
class Loopback {
public:
    explicit Loopback(int rate) {
        const ALCint attributes[] = {
            ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, rate, 0};
        mixer = Mixer::open(Mixer::Device(device_), attributes);
    }

    std::unique_ptr<Mixer> mixer;

    /// Plays only what the mixer's own thread has queued. Left and right take turns in the result.
    std::vector<float> playUnfed(int count) {
        std::vector<float> stereo(2 * static_cast<std::size_t>(count));
        alcRenderSamplesSOFT(device_, stereo.data(), count);
        return stereo;
    }

    /// The next samples of the right-hand channel.
    std::vector<float> listen(int count) {
        constexpr int mostAtOnce = 2000;
        std::vector<float> heard;
        for (; count > 0; count -= mostAtOnce) {
            mixer->feed();
            const std::vector<float> stereo = playUnfed(std::min(count, mostAtOnce));
            for (std::size_t index = 1; index < stereo.size(); index += 2) heard.push_back(stereo[index]);
        }
        return heard;
    }

    float peakOfNext(int count) {
        return std::abs(std::ranges::max(listen(count), {}, [](float level) { return std::abs(level); }));
    }

private:
    ALCdevice* device_ = alcLoopbackOpenDeviceSOFT(nullptr);
};

}  // namespace platform
