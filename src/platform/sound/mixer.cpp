/*
 * Streams sound to OpenAL from a background thread. The thread tops up every registered voice at
 * each period, or at once when a voice gets a new stream. A voice reads its stream in chunks,
 * queues them on its source and discards those already played. The mixer's mutex guards the list
 * of voices and their queues; `Voice::feed` and `dropChunks` expect it to be held already.
 */
#include "platform/sound/mixer.hpp"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include <array>
#include <utility>

#include "platform/system/quiet.hpp"

namespace platform {

namespace {

using namespace std::chrono_literals;

// About half a second is queued, and topped up ten times in that time.
constexpr std::size_t chunkSamples = 4096;
constexpr std::size_t chunksAhead = 6;
constexpr auto feedingPeriod = 50ms;

}  // namespace

std::unique_ptr<Mixer> Mixer::open() {
    const Quiet quiet;
    return open(Device(alcOpenDevice(nullptr)), nullptr);
}

std::unique_ptr<Mixer> Mixer::open(Device device, const ALCint* attributes) {
    Context context(device ? alcCreateContext(device.get(), attributes) : nullptr);
    if (!context) return nullptr;
    return std::unique_ptr<Mixer>(new Mixer(std::move(device), std::move(context)));
}

Mixer::Mixer(Device device, Context context) : device_(std::move(device)), context_(std::move(context)) {
    // The context must be current before the feeder starts, since its OpenAL calls rely on it.
    alcMakeContextCurrent(context_.get());
    feeder_ = std::jthread([this](const std::stop_token& stop) { keepFeeding(stop); });
}

Mixer::~Mixer() {
    // Assigning an empty thread asks the old one to stop and joins it, so nothing is fed once the
    // context goes.
    feeder_ = {};
    alcMakeContextCurrent(nullptr);
}

void Mixer::setPaused(bool paused) {
    // Halts the whole device, leaving each voice's own `isPaused_` as it was.
    paused ? alcDevicePauseSOFT(device_.get()) : alcDeviceResumeSOFT(device_.get());
}

void Mixer::feed() {
    const std::scoped_lock lock(mutex_);
    for (Voice* voice : voices_) voice->feed();
}

void Mixer::keepFeeding(const std::stop_token& stop) {
    while (!stop.stop_requested()) {
        feed();
        std::unique_lock lock(mutex_);
        // A stream that arrives between the feeding and this lock has set the flag, which is
        // tested before sleeping, so its wake-up is not lost. The exchange clears it for the next
        // round.
        wake_.wait_for(lock, stop, feedingPeriod, [this] { return std::exchange(hasNewSound_, false); });
    }
}

Voice::Voice(Mixer& mixer) : mixer_(mixer) {
    const std::scoped_lock lock(mixer_.mutex_);
    alGenSources(1, &source_);
    // Left goes to left and right to right, with no pretence of loudspeakers in a room.
    alSourcei(source_, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    alSourcei(source_, AL_SOURCE_RESAMPLER_SOFT, alGetInteger(AL_NUM_RESAMPLERS_SOFT) - 1);
    mixer_.voices_.push_back(this);
}

Voice::~Voice() {
    stop();
    const std::scoped_lock lock(mixer_.mutex_);
    // Leaving the list and deleting the source under one lock keeps the feeder from using a source
    // that is gone.
    mixer_.voices_.remove(this);
    alDeleteSources(1, &source_);
}

void Voice::play(std::unique_ptr<SoundStream> stream) {
    const std::scoped_lock lock(mixer_.mutex_);
    alSourceStop(source_);
    // Only buffers that are done with can be taken off a source, and stopping it marks them all
    // so.
    dropChunks(queued_.size());
    alSourceRewind(source_);
    // Comes after `dropChunks`, which adds to this count.
    samplesDropped_ = 0;
    isPaused_ = false;
    stream_ = std::move(stream);
    // A null stream leaves the voice silent and empty.
    if (!stream_) return;
    rate_ = stream_->rate();
    mixer_.hasNewSound_ = true;
    mixer_.wake_.notify_one();
}

void Voice::setPaused(bool paused) {
    const std::scoped_lock lock(mixer_.mutex_);
    isPaused_ = paused;
    // Feeding also restarts the source, so sound resumes without waiting for the feeder.
    paused ? alSourcePause(source_) : feed();
}

void Voice::setGain(double gain) const {
    alSourcef(source_, AL_GAIN, static_cast<float>(gain));
}

std::optional<engine::Ms> Voice::heard() const {
    // The lock keeps a chunk from moving out of the queue between reading the offset and adding
    // the dropped samples, which would count it twice or not at all.
    const std::scoped_lock lock(mixer_.mutex_);
    const ALint offset = query(AL_SAMPLE_OFFSET);
    // Nothing is heard once the stream has been read to its end and the queue has played out.
    if (!stream_ && (queued_.empty() || query(AL_SOURCE_STATE) == AL_STOPPED)) return std::nullopt;
    // The offset counts from the front of the queue. With two chunks dropped and an offset of 1408
    // at a rate of 48000, it is (8192 + 1408) / 48000 = 0.2 seconds.
    return std::chrono::duration<double>(static_cast<double>(samplesDropped_ + offset) / rate_);
}

void Voice::feed() {
    if (isPaused_ || (!stream_ && queued_.empty())) return;
    // Asked first: a source that runs dry after this is left for the next feeding, and so repeats nothing.
    const bool isSounding = query(AL_SOURCE_STATE) == AL_PLAYING;
    dropChunks(query(AL_BUFFERS_PROCESSED));
    // OpenAL counts whatever is queued on a stopped source as already played, so one that ran dry
    // is rewound first. A paused one still has its queue and keeps its place.
    if (!isSounding && queued_.empty()) alSourceRewind(source_);

    while (stream_ && queued_.size() < chunksAhead) {
        std::array<StereoSample, chunkSamples> samples;
        Chunk chunk{0, stream_->read(samples)};
        // A short read marks the end of the stream; what it did deliver is still queued below.
        if (chunk.samples < samples.size()) stream_.reset();
        if (chunk.samples == 0) break;
        alGenBuffers(1, &chunk.buffer);
        const auto bytes = static_cast<ALsizei>(chunk.samples * sizeof(StereoSample));
        alBufferData(chunk.buffer, AL_FORMAT_STEREO16, samples.data(), bytes, rate_);
        alSourceQueueBuffers(source_, 1, &chunk.buffer);
        queued_.push_back(chunk);
    }
    if (!isSounding && !queued_.empty()) alSourcePlay(source_);
}

void Voice::dropChunks(std::size_t count) {
    for (; count > 0; --count) {
        Chunk& chunk = queued_.front();
        alSourceUnqueueBuffers(source_, 1, &chunk.buffer);
        // A buffer cannot be deleted while it is attached to a source, so it is unqueued first.
        alDeleteBuffers(1, &chunk.buffer);
        samplesDropped_ += chunk.samples;
        queued_.pop_front();
    }
}

ALint Voice::query(ALenum property) const {
    ALint value = 0;
    alGetSourcei(source_, property, &value);
    return value;
}

}  // namespace platform
