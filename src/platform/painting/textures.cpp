/*
 * Makes textures from pictures, text and film frames and keeps them for reuse. Pictures are found
 * by address, area, halvings and form; a whole one is written in bands that may be spread over
 * several calls, a part or a mask in one go. Drawing marks an entry through `wasDrawn`, and
 * `dropUndrawn` then frees the unmarked ones, apart from whole pictures, which stay until
 * `dropReleased` finds their picture gone.
 */
#include "platform/painting/textures.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform {

namespace {

using engine::Rect;

PixelRect pixelsOf(const Rect& part, const PixelRect& area) {
    const auto at = [](double fraction, int side) {
        return static_cast<int>(std::lround(std::clamp(fraction, 0.0, 1.0) * side));
    };
    // Edges are rounded, not widths, so parts that share an edge meet exactly. Halves of 101
    // pixels take 0 to 51 and 51 to 101.
    const int left = at(part.x, area.width);
    const int top = at(part.y, area.height);
    return {left, top, std::max(0, at(part.right(), area.width) - left),
            std::max(0, at(part.bottom(), area.height) - top)};
}

Rect fractionsOf(const PixelRect& part, const PixelRect& area) {
    const double width = area.width;
    const double height = area.height;
    return {part.x / width, part.y / height, part.width / width, part.height / height};
}

void write(const TextureHandle& texture, const Bitmap& bitmap, int top = 0) {
    const SDL_Rect place{0, top, bitmap.width, bitmap.height};
    SDL_UpdateTexture(texture.get(), &place, bitmap.pixels.data(), bitmap.pitch());
}

/// Returns the part of it that is more white than black, in fractions of its size.
Rect turnIntoMask(Bitmap& bitmap) {
    std::optional<Rect> lit;
    // The bitmap must not be empty; `upload` returns before this for one without pixels.
    const double across = 1.0 / bitmap.width;
    const double down = 1.0 / bitmap.height;
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            Pixel& pixel = bitmap.row(y)[x];
            // Brightness becomes the alpha that masking multiplies by: red 200, green 100 and blue
            // 0 give 100.
            pixel.alpha = static_cast<std::uint8_t>((pixel.red + pixel.green + pixel.blue) / 3);
            if (pixel.alpha <= fullLevel / 2) continue;
            const Rect spot{x * across, y * down, across, down};
            if (!lit || !lit->contains(spot.centre())) lit = lit.value_or(spot).united(spot);
        }
    }
    return lit.value_or(Rect{});
}

}  // namespace

const Texture& Textures::ofWhole(const std::shared_ptr<PictureFile>& picture, Form form) {
    // `ofArea` sends whole pictures back here except for masks, so the two never call each other
    // in circles.
    if (form == Form::Mask) return ofArea(picture, picture->area(), 0, form);
    Entry& entry = wholeEntry(picture, form);
    // Finishes whatever `prepareWhole` had no time for, as the texture is about to be drawn.
    writeBands(entry, *picture, form, Clock::time_point::max());
    entry.wasDrawn = true;
    return entry.texture;
}

const Texture& Textures::ofPart(const std::shared_ptr<PictureFile>& picture, const Rect& part, double shownWidth,
                                Form form) {
    // A part 1000 pixels wide shown at 200 is halved while wider than 440, so twice, to 250. Whole
    // pictures are never halved.
    constexpr double mostShrinking = 2.2;
    const PixelRect area = pixelsOf(part, picture->area());
    int halvings = 0;
    while (area != picture->area() && (area.width >> halvings) > std::max(shownWidth, 1.0) * mostShrinking) ++halvings;
    return ofArea(picture, area, halvings, form);
}

bool Textures::prepareWhole(const std::shared_ptr<PictureFile>& picture, Form form, Clock::time_point deadline) {
    const auto held = pictures_.find({picture.get(), picture->area(), 0, form});
    // False means nothing was left to do. A call that wrote something, or ran out of time, returns
    // true.
    if (held != pictures_.end() && held->second.nextRow >= held->second.endRow) return false;
    writeBands(wholeEntry(picture, form), *picture, form, deadline);
    return true;
}

const Texture& Textures::ofText(const engine::Lettering& lettering, int em, Form form) {
    const auto [place, isNew] = texts_.try_emplace({lettering.text, lettering.font, em, form});
    Entry& entry = place->second;
    if (isNew) entry.texture = upload(fonts_.rasterise(lettering, em), form, false);
    entry.wasDrawn = true;
    return entry.texture;
}

const Texture& Textures::ofFilm(const std::shared_ptr<const Bitmap>& picture) {
    const PixelRect area{0, 0, picture->width, picture->height};
    // One texture serves all frames of a size. The exchange comes first so that the new area is
    // noted in either case.
    if (std::exchange(filmArea_, area) != area || !film_.texture.handle)
        film_ = {{create(area.width, area.height), true}};
    // A frame that is still showing isn't written again. A fresh texture has no source, so it is
    // always filled.
    if (film_.source.lock() != picture) write(film_.texture.handle, *picture);
    film_.source = picture;
    film_.wasDrawn = true;
    return film_.texture;
}

std::size_t Textures::dropReleased() {
    std::size_t bytes = 0;
    std::erase_if(pictures_, [&bytes](const auto& held) {
        const Entry& entry = held.second;
        if (!entry.source.expired()) return false;
        int width = 0;
        int height = 0;
        // An entry without a texture counts as zero bytes.
        if (entry.texture.handle) SDL_QueryTexture(entry.texture.handle.get(), nullptr, nullptr, &width, &height);
        bytes += sizeof(Pixel) * static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
        return true;
    });
    return bytes;
}

void Textures::dropUndrawn() {
    // The exchange runs first, so the mark is cleared for whole pictures too, and each frame has
    // to set it anew.
    const auto isStale = [](Entry& entry) { return !std::exchange(entry.wasDrawn, false) && !entry.isWholePicture; };
    const auto dropFrom = [&](auto& entries) {
        for (auto place = entries.begin(); place != entries.end();) {
            place = isStale(place->second) ? entries.erase(place) : std::next(place);
        }
    };
    dropFrom(pictures_);
    dropFrom(texts_);
    if (isStale(film_)) film_ = {};
}

const Texture& Textures::ofArea(const std::shared_ptr<PictureFile>& picture, const PixelRect& area, int halvings,
                                Form form) {
    if (area == picture->area() && form != Form::Mask) return ofWhole(picture, form);
    const auto [place, isNew] = pictures_.try_emplace({picture.get(), area, halvings, form});
    Entry& entry = place->second;
    if (isNew && area == picture->area()) {
        entry = {upload(picture->cut(area), form, false), picture, true};
        // The texture now holds the whole mask. Parts, below, leave the picture's pixels alone.
        picture->dropPixels();
    } else if (isNew) {
        Bitmap bitmap = picture->cut(area);
        for (; halvings > 0; --halvings) bitmap = bitmap.halved();
        entry = {upload(std::move(bitmap), form, picture->isOpaque()), picture};
    }
    entry.wasDrawn = true;
    return entry.texture;
}

Texture Textures::upload(Bitmap bitmap, Form form, bool isOpaque) const {
    // Gives a texture without a handle, which the painter skips.
    if (bitmap.pixels.empty()) return {};
    // In an opaque picture both forms have the same colours, so the work is saved.
    if (form == Form::Straight && !isOpaque) unpremultiply(bitmap.pixels);
    const Rect lit = form == Form::Mask ? turnIntoMask(bitmap) : Texture{}.lit;
    TextureHandle texture = create(bitmap.width, bitmap.height);
    write(texture, bitmap);
    return {std::move(texture), isOpaque, lit};
}

Textures::Entry& Textures::wholeEntry(const std::shared_ptr<PictureFile>& picture, Form form) {
    const auto [place, isNew] = pictures_.try_emplace({picture.get(), picture->area(), 0, form});
    Entry& entry = place->second;
    if (!isNew) return entry;
    const PixelRect inked = picture->inked();
    // Only the inked part gets a texture; its place in the picture is kept as fractions for the
    // painter to shrink the quad by.
    entry = {
        {create(inked.width, inked.height), picture->isOpaque(), fractionsOf(inked, picture->area())}, picture, true};
    // Rows are counted in the picture, not in the texture. Without a texture, no rows are set to
    // be written.
    if (entry.texture.handle) std::tie(entry.nextRow, entry.endRow) = std::pair(inked.y, inked.y + inked.height);
    return entry;
}

bool Textures::writeBands(Entry& entry, PictureFile& picture, Form form, Clock::time_point deadline) const {
    constexpr int bandHeight = PixelStore::tileSide;
    if (entry.nextRow >= entry.endRow) return true;
    // A band at a time, so that the picture is never in memory twice, and a long upload can be spread over frames.
    const PixelRect inked = picture.inked();
    while (entry.nextRow < entry.endRow) {
        // Checked before each band, so a call overruns by one band at most, and writes nothing if
        // the deadline has passed.
        if (Clock::now() >= deadline) return false;
        const int top = entry.nextRow;
        // The first band ends at a multiple of `bandHeight`, so later ones start on tile edges.
        // Were that 64, rows 10 to 150 would go as 10 to 64, 64 to 128 and 128 to 150.
        const int height = std::min(bandHeight - top % bandHeight, entry.endRow - top);
        Bitmap band = picture.cut({inked.x, top, inked.width, height});
        if (form == Form::Straight) unpremultiply(band.pixels);
        write(entry.texture.handle, band, top - inked.y);
        entry.nextRow = top + height;
    }
    // Only after the last band, since `cut` needs the pixels until then.
    picture.dropPixels();
    return true;
}

TextureHandle Textures::create(int width, int height) const {
    TextureHandle texture(
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_BGRA32, SDL_TEXTUREACCESS_STATIC, width, height));
    // Linear filtering smooths pictures drawn at other than their own size or between pixels.
    if (texture) SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

}  // namespace platform
