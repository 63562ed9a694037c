/*
 * Encodes an image in memory, as JPEG for ".jpg" and as PNG for any other extension, then writes
 * the bytes out. The PNG path first undoes the premultiplied alpha, and may then trade the colours
 * for a palette; if that comes out too poor, the full colours stay. An empty image, an empty
 * result from an encoder or a failed stream ends in an exception that names the file.
 */
#include "kit/paint/image_file.hpp"

#include <libimagequant.h>
#include <png.h>
#include <turbojpeg.h>

#include <fstream>
#include <memory>
#include <optional>
#include <stdexcept>

namespace art {

namespace fs = std::filesystem;

namespace {

constexpr int jpegQuality = 86;
constexpr int pngCompression = 5;
constexpr std::size_t fewestPixelsToReduce = 100'000;
constexpr int leastPaletteQuality = 60;
constexpr int paletteSpeed = 7;

using Rgba = liq_color;

// One index per pixel, row after row, into a palette of at most 256 entries.
struct Indexed {
    std::vector<Rgba> palette;
    std::vector<std::uint8_t> indices;
};

[[noreturn]] void failToWrite(const fs::path& file) {
    throw std::runtime_error("cannot write " + file.string());
}

Rgba straighten(Pixel pixel) {
    const unsigned alpha = pixel >> 24;
    const auto channel = [&](int shift) {
        const unsigned value = pixel >> shift & 255;
        // The remainder test catches alpha 0, which would divide by zero, and 255, which needs no
        // change. For alpha 128, a stored 64 becomes (16320 + 64) / 128 = 128.
        return static_cast<std::uint8_t>(alpha % 255 == 0 ? value : std::min(255U, (value * 255 + alpha / 2) / alpha));
    };
    return {channel(16), channel(8), channel(0), static_cast<std::uint8_t>(alpha)};
}

/// The pixels as PNG holds them. Clear ones take a neighbour's colour, which a smoothing filter will mix in.
std::vector<Rgba> straightened(const Image& image) {
    std::vector<Rgba> result(image.pixels.size());
    for (std::ptrdiff_t k = 0; k < std::ssize(result); ++k) {
        Pixel source = image.pixels[k];
        if (source == 0) {
            for (const std::ptrdiff_t near : {k - 1, k + 1, k - image.width, k + image.width}) {
                // Alpha sits in the top byte, so the largest value is the most opaque neighbour.
                if (near >= 0 && near < std::ssize(result)) source = std::max(source, image.pixels[near]);
            }
        }
        result[k] = straighten(source);
        // The pixel's own alpha goes back in, so a borrowed colour stays invisible.
        result[k].a = image.pixels[k] >> 24;
    }
    return result;
}

std::optional<Indexed> reduced(const std::vector<Rgba>& pixels, int width, int height) {
    const std::unique_ptr<liq_attr, void (*)(liq_attr*)> options(liq_attr_create(), liq_attr_destroy);
    liq_set_speed(options.get(), paletteSpeed);
    liq_set_quality(options.get(), leastPaletteQuality, 100);
    const std::unique_ptr<liq_image, void (*)(liq_image*)> source(
        liq_image_create_rgba(options.get(), pixels.data(), width, height, 0), liq_image_destroy);
    liq_result* result = nullptr;
    // Quantizing fails when the palette cannot reach `leastPaletteQuality`; the caller then writes
    // full colours.
    if (liq_image_quantize(source.get(), options.get(), &result) != LIQ_OK) return std::nullopt;

    Indexed indexed{.indices = std::vector<std::uint8_t>(pixels.size())};
    liq_set_dithering_level(result, 0);
    liq_write_remapped_image(result, source.get(), indexed.indices.data(), indexed.indices.size());
    // Remapping can refine the palette, so it is fetched afterwards. It belongs to `result` and
    // must be copied before that is destroyed.
    const liq_palette* palette = liq_get_palette(result);
    indexed.palette.assign(palette->entries, palette->entries + palette->count);
    liq_result_destroy(result);
    for (Rgba& entry : indexed.palette) {
        // Cut paper ends in its own dark shadow, so that is the colour to fade out to.
        if (entry.a == 0) entry = {0x24, 0x1c, 0x30, 0};
        // Nearly opaque entries become opaque, which can spare `setPalette` the transparency
        // table.
        if (entry.a >= 250) entry.a = 255;
    }
    return indexed;
}

void setPalette(png_structp png, png_infop info, const std::vector<Rgba>& palette) {
    std::vector<png_color> colours;
    std::vector<png_byte> alphas;
    for (const Rgba entry : palette) {
        colours.push_back({entry.r, entry.g, entry.b});
        alphas.push_back(entry.a);
    }
    const int count = static_cast<int>(palette.size());
    png_set_PLTE(png, info, colours.data(), count);
    if (std::ranges::min(alphas) < 255) png_set_tRNS(png, info, alphas.data(), count, nullptr);
}

std::string encodePng(const Image& image, Colours colours) {
    const std::vector<Rgba> pixels = straightened(image);
    std::optional<Indexed> indexed;
    // An image of 400 by 250 just qualifies; one of 300 by 300 keeps its exact colours.
    if (colours == Colours::Reduced && pixels.size() >= fewestPixelsToReduce)
        indexed = reduced(pixels, image.width, image.height);

    std::string bytes;
    const auto append = [](png_structp png, png_bytep data, std::size_t size) {
        static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), size);
    };
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(png, &bytes, append, [](png_structp) {});
    png_set_compression_level(png, pngCompression);
    // The filters store differences between neighbouring bytes. That suits colours, but
    // neighbouring palette indices need not be related.
    png_set_filter(png, 0, indexed ? PNG_FILTER_NONE : PNG_FILTER_SUB | PNG_FILTER_UP);
    png_set_IHDR(png, info, image.width, image.height, 8, indexed ? PNG_COLOR_TYPE_PALETTE : PNG_COLOR_TYPE_RGBA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // The palette has to be set before `png_write_info`, which writes it out ahead of the pixels.
    if (indexed) setPalette(png, info, indexed->palette);
    png_write_info(png, info);
    // `first` moves on by a whole row, so a width of 0 would never end; `writeImage` turns empty
    // images away beforehand. `Rgba` holds its bytes in PNG's order, so a row can be passed as it
    // lies.
    for (std::size_t first = 0; first < pixels.size(); first += image.width)
        png_write_row(png, indexed ? &indexed->indices[first] : &pixels[first].r);
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return bytes;
}

std::string encodeJpeg(Image image) {
    // Laying the pixels over white makes them opaque, as JPEG has no alpha. The image is a copy,
    // so the caller's stays as it was.
    for (Pixel& pixel : image.pixels) pixel = over(pixel, 0xffffffffU);
    // This is the worst case. TJFLAG_NOREALLOC keeps the encoder inside the string's own memory,
    // and `size` then comes back as the true length.
    unsigned long size = tjBufSize(image.width, image.height, TJSAMP_444);
    std::string bytes(size, '\0');
    auto* buffer = reinterpret_cast<unsigned char*>(bytes.data());
    tjhandle encoder = tjInitCompress();
    const int status =
        tjCompress2(encoder, reinterpret_cast<const unsigned char*>(image.pixels.data()), image.width, 0, image.height,
                    TJPF_BGRX, &buffer, &size, TJSAMP_444, jpegQuality, TJFLAG_NOREALLOC | TJFLAG_ACCURATEDCT);
    tjDestroy(encoder);
    // A failure gives an empty string, which `writeImage` reports.
    bytes.resize(status == 0 ? size : 0);
    return bytes;
}

}  // namespace

void writeImage(const fs::path& file, const Image& image, Colours colours) {
    if (image.pixels.empty()) failToWrite(file);
    const std::string bytes = file.extension() == ".jpg" ? encodeJpeg(image) : encodePng(image, colours);
    std::ofstream out(file, std::ios::binary);
    out << bytes;
    // Closing flushes what is still buffered, so a full disk shows in the stream's state before
    // the test below.
    out.close();
    if (bytes.empty() || !out) failToWrite(file);
}

}  // namespace art
