#pragma once

#include <AL/al.h>
#include <AL/alc.h>

#include <condition_variable>
#include <deque>
#include <list>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/core/time.hpp"
#include "platform/sound/sound_stream.hpp"
#include "platform/system/handle.hpp"

namespace platform {

class Voice;

/// Keeps a sound device fed from its voices, on a thread of its own, so nothing that the main thread does can make
/// the sound stutter. There can be only one at a time.
class Mixer {
public:
    using Device = Handle<ALCdevice, alcCloseDevice>;

    /// On the system's sound device; null if it has none.
    [[nodiscard]] static std::unique_ptr<Mixer> open();
    /// Null if the device cannot work with these attributes of an OpenAL context.
    [[nodiscard]] static std::unique_ptr<Mixer> open(Device device, const ALCint* attributes);
    ~Mixer();

    /// Holds all voices where they are.
    void setPaused(bool paused);
    /// Tops up every voice now. Its thread does so often enough for a device that plays in real time.
    void feed();

private:
    friend Voice;
    using Context = Handle<ALCcontext, alcDestroyContext>;

    Mixer(Device device, Context context);
    void keepFeeding(const std::stop_token& stop);

    Device device_;
    Context context_;
    std::mutex mutex_;
    std::condition_variable_any wake_;
    bool hasNewSound_ = false;
    std::list<Voice*> voices_;
    std::jthread feeder_;
};

/// Plays one stream at a time through a mixer, which outlives it.
class Voice {
public:
    explicit Voice(Mixer& mixer);
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    ~Voice();

    /// Takes the place of what it plays, and is not paused.
    void play(std::unique_ptr<SoundStream> stream);
    void stop() { play(nullptr); }
    void setPaused(bool paused);
    void setGain(double gain) const;
    /// How much of the stream has been heard; nothing once it all has.
    [[nodiscard]] std::optional<engine::Ms> heard() const;

private:
    friend Mixer;

    struct Chunk {
        ALuint buffer;
        std::size_t samples;
    };

    void feed();
    void dropChunks(std::size_t count);
    [[nodiscard]] ALint query(ALenum property) const;

    Mixer& mixer_;
    ALuint source_ = 0;
    std::unique_ptr<SoundStream> stream_;  ///< Until it has been read to its end.
    int rate_ = 0;
    bool isPaused_ = false;
    std::deque<Chunk> queued_;
    std::size_t samplesDropped_ = 0;
};

}  // namespace platform
