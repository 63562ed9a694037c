#pragma once

#include <cstdint>
#include <span>

namespace platform {

struct StereoSample {
    std::int16_t left;
    std::int16_t right;
};

/// Sound that is decoded as it is needed.
class SoundStream {
public:
    virtual ~SoundStream() = default;

    /// Samples a second.
    [[nodiscard]] virtual int rate() const = 0;
    /// Says how many samples it has given, which is fewer than were asked for only at its end.
    [[nodiscard]] virtual std::size_t read(std::span<StereoSample> samples) = 0;
};

}  // namespace platform
