/*
 * Turns a picture file into a `PixelStore`, trying PNG first and then JPEG. Pictures without alpha
 * are read into one bitmap and stored as they are. A PNG with alpha is fed to the store in bands
 * of `tileSide` rows, straight from the file unless it is interlaced. Failures of either library
 * end as an empty optional, and a half-filled store is thrown away.
 */
#include "platform/pictures/decode.hpp"

#include <png.h>
#include <turbojpeg.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>

#include "platform/system/files.hpp"
#include "platform/system/handle.hpp"

namespace platform {

namespace {

/// Anything larger is taken for a damaged header.
constexpr int longestSide = 8192;

/// Reads a PNG some rows at a time. libpng leaves by longjmp when it fails, so the functions that call it hold no
/// object with a destructor.
class PngReader {
public:
    explicit PngReader(std::FILE* file) { png_init_io(png_, file); }
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;
    ~PngReader() { png_destroy_read_struct(&png_, &info_, nullptr); }

    [[nodiscard]] bool readHeader() {
        // The jump target must lie in a function that is still running, so each method that reads
        // sets its own before calling libpng.
        if (setjmp(png_jmpbuf(png_)) != 0) return false;
        png_set_user_limits(png_, longestSide, longestSide);
        png_read_info(png_, info_);
        // Transparency can also come from a tRNS chunk, which `png_set_expand` turns into real
        // alpha. The colour type of the file alone would miss it.
        hasAlpha_ = (png_get_color_type(png_, info_) & PNG_COLOR_MASK_ALPHA) != 0 ||
                    png_get_valid(png_, info_, PNG_INFO_tRNS) != 0;
        png_set_expand(png_);
        png_set_scale_16(png_);
        png_set_gray_to_rgb(png_);
        png_set_bgr(png_);
        // Gives pixels without alpha a full fourth byte, so that whatever the file's format, a row
        // has the layout of `Pixel`.
        png_set_filler(png_, fullLevel, PNG_FILLER_AFTER);
        passes_ = png_set_interlace_handling(png_);
        // The conversions and the interlace handling have to be requested before this call, which
        // makes them take effect.
        png_read_update_info(png_, info_);
        return true;
    }

    [[nodiscard]] bool readRows(Bitmap& rows) {
        if (setjmp(png_jmpbuf(png_)) != 0) return false;
        // Without interlacing there is one pass, and each call goes on at the row where the last
        // one ended. With it, every pass goes over the same rows again and fills in more pixels,
        // so `rows` must be the whole picture and keep its content between passes.
        for (int y = 0; y < rows.height * passes_; ++y) {
            png_read_row(png_, reinterpret_cast<png_bytep>(rows.row(y % rows.height)), nullptr);
        }
        return true;
    }

    [[nodiscard]] int width() const { return static_cast<int>(png_get_image_width(png_, info_)); }
    [[nodiscard]] int height() const { return static_cast<int>(png_get_image_height(png_, info_)); }
    [[nodiscard]] bool hasAlpha() const { return hasAlpha_; }
    /// Then all its rows must be read at once.
    [[nodiscard]] bool isInterlaced() const { return passes_ > 1; }

private:
    // libpng does not allow its error handler to return, so this jumps back to the method that is
    // reading.
    static void fail(png_structp png, png_const_charp /*message*/) { png_longjmp(png, 1); }
    static void ignore(png_structp /*png*/, png_const_charp /*message*/) {}

    png_structp png_ = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, fail, ignore);
    png_infop info_ = png_create_info_struct(png_);
    bool hasAlpha_ = false;
    int passes_ = 1;
};

void closeFile(std::FILE* file) {
    std::fclose(file);
}

std::optional<PixelStore> decodePng(const std::filesystem::path& path) {
    const Handle<std::FILE, closeFile> file(std::fopen(path.c_str(), "rbe"));
    if (!file) return std::nullopt;
    PngReader png(file.get());
    if (!png.readHeader()) return std::nullopt;

    Bitmap whole;
    // An interlaced picture has no finished rows until its last pass, so it is held whole even if
    // it has alpha, and cut into bands afterwards.
    if (!png.hasAlpha() || png.isInterlaced()) {
        whole = Bitmap(png.width(), png.height());
        if (!png.readRows(whole)) return std::nullopt;
        if (!png.hasAlpha()) return PixelStore(std::move(whole));
    }
    PixelStore store(png.width());
    Bitmap band;
    for (int top = 0; top < png.height(); top += PixelStore::tileSide) {
        const int rows = std::min(PixelStore::tileSide, png.height() - top);
        // One bitmap serves all the full bands. A picture 300 rows high gives bands of 128, 128
        // and 44, so only the last needs another.
        if (band.height != rows) band = Bitmap(png.width(), rows);
        if (png.isInterlaced()) {
            // The negative offset moves row `top` of the picture to row 0 of the band.
            band.paste(whole, 0, -top);
        } else if (!png.readRows(band)) {
            return std::nullopt;
        }
        store.addBand(band);
    }
    return store;
}

std::optional<PixelStore> decodeJpeg(const std::filesystem::path& path) {
    const auto file = readFile(path);
    const Handle<void, tjDestroy> jpeg(tjInitDecompress());
    if (!file || !jpeg) return std::nullopt;

    const auto* bytes = reinterpret_cast<const unsigned char*>(file->data());
    int width = 0;
    int height = 0;
    int sampling = 0;
    int colourSpace = 0;
    // The size is checked before the bitmap is allocated, so a damaged header cannot ask for a
    // huge one.
    if (tjDecompressHeader3(jpeg.get(), bytes, file->size(), &width, &height, &sampling, &colourSpace) != 0 ||
        std::min(width, height) < 1 || std::max(width, height) > longestSide) {
        return std::nullopt;
    }
    Bitmap bitmap(width, height);
    auto* target = reinterpret_cast<unsigned char*>(bitmap.pixels.data());
    // A pitch of 0 means rows without padding, as `Bitmap` has them, and TJPF_BGRA fills in full
    // alpha.
    if (tjDecompress2(jpeg.get(), bytes, file->size(), target, width, 0, height, TJPF_BGRA, 0) != 0)
        return std::nullopt;
    return PixelStore(std::move(bitmap));
}

}  // namespace

std::optional<PixelStore> decodePicture(const std::filesystem::path& file) {
    // A JPEG fails at the PNG signature, so the first attempt costs little. A damaged PNG goes
    // through both and yields nothing.
    if (auto png = decodePng(file)) return png;
    return decodeJpeg(file);
}

}  // namespace platform
