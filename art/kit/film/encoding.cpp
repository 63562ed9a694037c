#include "kit/film/encoding.hpp"

#include <array>
#include <cstdio>
#include <future>
#include <memory>
#include <semaphore>
#include <stdexcept>

#include "bake/parallel.hpp"
#include "kit/audio/sound_file.hpp"

namespace art {

namespace {

namespace fs = std::filesystem;

struct Format {
    const char* extension;
    const char* picture;
    const char* sound;
};

// What x264 writes depends on how many threads it has, so their number is fixed. Theora needs three times the
// room for the same picture, and makes do with fewer frames.
constexpr std::array formats{
    Format{".mp4", "-c:v libx264 -preset medium -crf 26 -threads 3 -colorspace smpte170m",
           "-c:a aac -b:a 80k -movflags +faststart"},
    Format{".ogv", "-vf fps=15 -c:v libtheora -q:v 4 -g 150", "-c:a libvorbis -q:a 1"},
};
/// Leaves out dates, version numbers and random stream numbers.
constexpr const char* sameBytes = " -fflags +bitexact -flags +bitexact -map_metadata -1 ";
constexpr int framesAtOnce = 24;
/// Each film in the making holds two encoders and two batches of frames, which come to nearly half a gigabyte.
constexpr std::ptrdiff_t filmsAtOnce = 2;

std::string shellWord(const fs::path& file) {
    std::string word = "'";
    for (const char letter : file.string()) word += letter == '\'' ? "'\\''" : std::string(1, letter);
    return word + "'";
}

/// One run of the ffmpeg program, which may be fed frames.
class Ffmpeg {
public:
    // If it fails, `cat` swallows the rest of the frames: a broken pipe would end the bake without a word.
    explicit Ffmpeg(const std::string& arguments)
        : pipe_(popen(("ffmpeg -nostdin -v error -y " + arguments + " || { cat >/dev/null; exit 1; }").c_str(), "we")) {
        if (!pipe_) throw std::runtime_error("cannot start ffmpeg");
    }

    void feed(const std::vector<Image>& frames) {
        for (const Image& frame : frames)
            std::fwrite(frame.pixels.data(), sizeof(Pixel), frame.pixels.size(), pipe_.get());
    }

    void finish() {
        if (pclose(pipe_.release()) != 0) throw std::runtime_error("ffmpeg failed");
    }

private:
    struct Closer {
        void operator()(std::FILE* pipe) const { pclose(pipe); }
    };
    std::unique_ptr<std::FILE, Closer> pipe_;
};

fs::path silentFile(const Tray& tray, const Format& format) {
    return tray.scratchFile(std::string("silent") + format.extension);
}

/// A film's turn to have its picture drawn and encoded, waited for with the core lent to other work.
class PictureTurn {
public:
    PictureTurn() {
        whileWaiting([] { turns().acquire(); });
    }
    ~PictureTurn() { turns().release(); }
    PictureTurn(const PictureTurn&) = delete;
    PictureTurn& operator=(const PictureTurn&) = delete;

private:
    static std::counting_semaphore<filmsAtOnce>& turns() {
        static std::counting_semaphore<filmsAtOnce> shared(filmsAtOnce);
        return shared;
    }
};

/// The encoders work on one batch of frames while the next is drawn.
void encodePicture(const Tray& tray, const Film& film) {
    const std::string input = "-f rawvideo -pix_fmt bgra -s " + std::to_string(Film::width) + "x" +
                              std::to_string(Film::height) + " -r " + std::to_string(film.framesPerSecond) +
                              " -i - -sws_flags bicubic+accurate_rnd+bitexact -pix_fmt yuv420p ";
    std::vector<Ffmpeg> encoders;
    for (const Format& format : formats)
        encoders.emplace_back(input + format.picture + sameBytes + shellWord(silentFile(tray, format)));

    std::future<void> feeding;
    for (int first = 0; first < film.frameCount(); first += framesAtOnce) {
        std::vector<Image> batch(std::min(framesAtOnce, film.frameCount() - first));
        parallelFor(batch.size(), [&](std::size_t k) { batch[k] = film.frame(first + static_cast<int>(k)).image(); });
        if (feeding.valid()) feeding.get();
        // Feeding waits on the encoders, and so needs no core of its own.
        feeding = std::async(std::launch::async, [&encoders, frames = std::move(batch)] {
            std::vector<std::future<void>> feeders;
            for (Ffmpeg& encoder : encoders)
                feeders.push_back(std::async(std::launch::async, [&] { encoder.feed(frames); }));
            for (auto& feeder : feeders) feeder.get();
        });
    }
    feeding.get();
    for (Ffmpeg& encoder : encoders) encoder.finish();
}

void saveContactSheet(const Tray& tray, const Film& film, const fs::path& file) {
    constexpr int columns = 5;
    const int rows = static_cast<int>(std::ceil(2 * film.seconds() / columns));
    Ffmpeg("-i " + shellWord(silentFile(tray, formats[0])) +
           " -frames:v 1 -vf fps=2,crop=iw:" + std::to_string(Film::wideHeight) + ":0:" + std::to_string(film.wideTop) +
           ",scale=384:-1,tile=" + std::to_string(columns) + "x" + std::to_string(rows) + ":padding=4 " +
           shellWord(file))
        .finish();
}

}  // namespace

void saveFilm(Tray& tray, const Film& film, const std::vector<Print>& prints) {
    {
        const PictureTurn turn;
        encodePicture(tray, film);
    }
    for (const Print& print : prints) {
        const fs::path sound = tray.scratchFile("soundtrack.wav");
        writeSound(sound, print.soundtrack);
        for (const Format& format : formats) {
            tray.put("videos/" + print.name + format.extension, [&](const fs::path& file) {
                Ffmpeg("-i " + shellWord(silentFile(tray, format)) + " -i " + shellWord(sound) + " -c:v copy " +
                       format.sound + sameBytes + shellWord(file))
                    .finish();
            });
        }
    }
    if (const auto proof = tray.proofFile(prints.front().name + ".png")) saveContactSheet(tray, film, *proof);
}

}  // namespace art
