/*
 * Lets platform tests make pictures, sounds and films in a temporary folder, draw into a PNG and
 * compare its pixels. A test writes its files first, has a Headless machine draw from that folder,
 * and reads the result through a Screenshot. Colours are compared within a tolerance, since
 * scaling, blending and lossy formats shift them slightly.
 */
#pragma once

#include <SDL_image.h>
#include <gmock/gmock.h>
#include <sndfile.h>

#include <fstream>
#include <functional>

#include "platform/headless.hpp"
#include "platform/system/handle.hpp"
#include "support/temporary_folder.hpp"

namespace platform {

using namespace std::chrono_literals;

struct Rgba {
    int red = 0;
    int green = 0;
    int blue = 0;
    int alpha = 255;

    friend std::ostream& operator<<(std::ostream& out, const Rgba& colour) {
        return out << colour.red << ' ' << colour.green << ' ' << colour.blue;
    }
};

// Each level may differ by the tolerance either way, both ends included: 128 accepts 125 to 131.
// FieldsAre goes by position, so its matchers must follow the order of Rgba's fields.
inline auto looksLike(Rgba wanted, int tolerance = 3) {
    const auto near = [tolerance](int level) {
        return testing::AllOf(testing::Ge(level - tolerance), testing::Le(level + tolerance));
    };
    return testing::FieldsAre(near(wanted.red), near(wanted.green), near(wanted.blue), testing::_);
}

using Surface = Handle<SDL_Surface, SDL_FreeSurface>;

class Screenshot {
public:
    // The loaded surface lives until the conversion is done, and only the converted copy is kept.
    // RGBA32 has its bytes in the order of SDL_Color on any machine, which at() relies on.
    explicit Screenshot(const std::filesystem::path& png)
        : pixels_(SDL_ConvertSurfaceFormat(Surface(IMG_Load(png.c_str())).get(), SDL_PIXELFORMAT_RGBA32, 0)) {}

    [[nodiscard]] Rgba at(int x, int y) const {
        const auto& pixel = static_cast<const SDL_Color*>(pixels_->pixels)[y * pixels_->w + x];
        return {pixel.r, pixel.g, pixel.b};
    }

private:
    Surface pixels_;
};

/// An asset tree that each test fills with small files of its own making.
class AssetFixture : public testing::Test {
protected:
    static constexpr int sampleRate = 44100;

    support::TemporaryFolder folder;
    // Refers to folder's own path, so folder has to stay declared before it.
    const std::filesystem::path& assets = folder.path();

    /// A PNG, or by its name a JPEG.
    void makePicture(const std::string& file, int width, int height, const std::function<Rgba(int, int)>& colourAt) {
        const Surface surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 0, SDL_PIXELFORMAT_RGBA32));
        for (int index = 0; index < width * height; ++index) {
            // Rows follow one another: at a width of 20, index 25 is column 5 of row 1.
            const auto [red, green, blue, alpha] = colourAt(index % width, index / width);
            static_cast<Uint32*>(surface->pixels)[index] = SDL_MapRGBA(surface->format, red, green, blue, alpha);
        }
        const auto path = assets / file;
        // A failure here ends only makePicture, not the test that called it.
        ASSERT_EQ(file.ends_with(".jpg") ? IMG_SaveJPG(surface.get(), path.c_str(), 100)
                                         : IMG_SavePNG(surface.get(), path.c_str()),
                  0);
    }
    void makePicture(const std::string& file, Rgba colour) {
        makePicture(file, 16, 16, [colour](int, int) { return colour; });
    }

    /// A WAV, or by its name an MP3, in one channel.
    void makeSound(const std::string& file, int samples, const std::function<double(int)>& levelAt) {
        SF_INFO info{.samplerate = sampleRate, .channels = 1};
        info.format =
            file.ends_with(".mp3") ? SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III : SF_FORMAT_WAV | SF_FORMAT_PCM_16;
        const Handle<SNDFILE, sf_close> sound(sf_open((assets / file).c_str(), SFM_WRITE, &info));
        ASSERT_TRUE(sound);
        std::vector<double> levels(samples);
        for (int index = 0; index < samples; ++index) levels[index] = levelAt(index);
        sf_write_double(sound.get(), levels.data(), samples);
    }

    /// Three seconds: red and silent, green with a tone, blue and silent.
    void makeFilm(const std::string& file) {
        // At 30 frames a second the colour changes at frames 30 and 60. The tone peaks at 0.5,
        // which the sound tests measure against.
        const std::string command =
            "ffmpeg -nostdin -v error -f lavfi -i \"color=s=64x48:r=30:d=3,format=gbrp,"
            "geq=r='200*lt(N,30)':g='200*between(N,30,59)':b='200*gte(N,60)'\" "
            "-f lavfi -i \"aevalsrc='0.5*sin(2*PI*441*t)*between(t,1,2)':d=3:s=44100:c=stereo\" -pix_fmt yuv420p ";
        const std::string codecs =
            file.ends_with(".ogv") ? "-c:v libtheora -q:v 8 -c:a libvorbis " : "-c:v libx264 -c:a aac ";
        ASSERT_EQ(std::system((command + codecs + (assets / file).string()).c_str()), 0);
    }

    Screenshot shoot(Headless& machine, const engine::DrawList& list) {
        // Each shot overwrites the file of the last, but a Screenshot holds its pixels in memory,
        // so earlier ones stay usable.
        machine.screenshot(list, assets / "shot.png");
        return Screenshot(assets / "shot.png");
    }
};

}  // namespace platform
