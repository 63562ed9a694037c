/*
 * Reads and writes clips through libsndfile. Both directions fill in an `SF_INFO`, go through
 * `open`, which throws rather than return an empty handle, and move whole interleaved frames of
 * floats. The handle closes itself when it leaves scope, also on an exception, and closing is what
 * completes a written file.
 */
#include "kit/audio/sound_file.hpp"

#include <sndfile.h>

#include <memory>
#include <stdexcept>

namespace art {

namespace fs = std::filesystem;

namespace {

struct Closer {
    void operator()(SNDFILE* file) const { sf_close(file); }
};
using SoundFile = std::unique_ptr<SNDFILE, Closer>;

SoundFile open(const fs::path& file, int mode, SF_INFO& info) {
    SoundFile sound(sf_open(file.c_str(), mode, &info));
    // There is no handle to ask here, so null fetches the error of the last failed open.
    if (!sound) throw std::runtime_error("cannot open " + file.string() + ": " + sf_strerror(nullptr));
    return sound;
}

/// A variable bit rate also gets the header that tells a decoder how much of the encoder's padding to drop.
void chooseMp3Quality(SNDFILE* sound) {
    int mode = SF_BITRATE_MODE_VARIABLE;
    double compression = 0.45;
    sf_command(sound, SFC_SET_BITRATE_MODE, &mode, sizeof mode);
    sf_command(sound, SFC_SET_COMPRESSION_LEVEL, &compression, sizeof compression);
}

}  // namespace

void writeSound(const fs::path& file, const Clip& clip) {
    const bool mp3 = file.extension() == ".mp3";
    SF_INFO info{.samplerate = sampleRate,
                 .channels = clip.channels(),
                 .format = mp3 ? SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III : SF_FORMAT_WAV | SF_FORMAT_PCM_16};
    const SoundFile sound = open(file, SFM_WRITE, info);
    if (mp3) chooseMp3Quality(sound.get());
    // Holds samples beyond ±1 at the limit; without it, a loud peak could wrap round to the
    // opposite sign when converted to 16 bits.
    sf_command(sound.get(), SFC_SET_CLIPPING, nullptr, SF_TRUE);
    const auto frames = static_cast<sf_count_t>(clip.frames());
    if (sf_writef_float(sound.get(), clip.interleaved().data(), frames) != frames) {
        throw std::runtime_error("cannot write " + file.string() + ": " + sf_strerror(sound.get()));
    }
}

Clip readSound(const fs::path& file) {
    SF_INFO info{};
    const SoundFile sound = open(file, SFM_READ, info);
    std::vector<float> samples(info.frames * info.channels);
    // Fewer frames may arrive than the header promised, so the buffer is cut to those read.
    samples.resize(sf_readf_float(sound.get(), samples.data(), info.frames) * info.channels);
    return Clip::fromInterleaved(samples, info.channels);
}

void putSound(Tray& tray, const std::string& asset, const Clip& clip) {
    tray.put(asset, [&](const fs::path& file) { writeSound(file, clip); });
}

}  // namespace art
