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
    const double across = 1.0 / bitmap.width;
    const double down = 1.0 / bitmap.height;
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            Pixel& pixel = bitmap.row(y)[x];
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
    return ofArea(picture, picture->area(), 0, form);
}

const Texture& Textures::ofPart(const std::shared_ptr<PictureFile>& picture, const Rect& part, double shownWidth,
                                Form form) {
    constexpr double mostShrinking = 2.2;
    const PixelRect area = pixelsOf(part, picture->area());
    int halvings = 0;
    while (area != picture->area() && (area.width >> halvings) > std::max(shownWidth, 1.0) * mostShrinking) ++halvings;
    return ofArea(picture, area, halvings, form);
}

bool Textures::holdsWhole(const std::shared_ptr<PictureFile>& picture, Form form) const {
    return pictures_.contains({picture.get(), picture->area(), 0, form});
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
    if (std::exchange(filmArea_, area) != area || !film_.texture.handle)
        film_ = {{create(area.width, area.height), true}};
    if (film_.source.lock() != picture) write(film_.texture.handle, *picture);
    film_.source = picture;
    film_.wasDrawn = true;
    return film_.texture;
}

void Textures::dropReleased() {
    std::erase_if(pictures_, [](const auto& held) { return held.second.source.expired(); });
}

void Textures::dropUndrawn() {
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
    const auto [place, isNew] = pictures_.try_emplace({picture.get(), area, halvings, form});
    Entry& entry = place->second;
    if (isNew && area == picture->area()) {
        entry = {form == Form::Mask ? upload(picture->cut(area), form, false) : uploadInked(*picture, form), picture,
                 true};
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
    if (bitmap.pixels.empty()) return {};
    if (form == Form::Straight && !isOpaque) unpremultiply(bitmap.pixels);
    const Rect lit = form == Form::Mask ? turnIntoMask(bitmap) : Texture{}.lit;
    TextureHandle texture = create(bitmap.width, bitmap.height);
    write(texture, bitmap);
    return {std::move(texture), isOpaque, lit};
}

Texture Textures::uploadInked(PictureFile& picture, Form form) const {
    constexpr int bandHeight = PixelStore::tileSide;
    const PixelRect inked = picture.inked();
    TextureHandle texture = create(inked.width, inked.height);
    if (!texture) return {};
    // A band at a time, so that the picture is never in memory twice.
    const int bottom = inked.y + inked.height;
    for (int top = inked.y; top < bottom; top += bandHeight - top % bandHeight) {
        Bitmap band = picture.cut({inked.x, top, inked.width, std::min(bandHeight - top % bandHeight, bottom - top)});
        if (form == Form::Straight) unpremultiply(band.pixels);
        write(texture, band, top - inked.y);
    }
    return {std::move(texture), picture.isOpaque(), fractionsOf(inked, picture.area())};
}

TextureHandle Textures::create(int width, int height) const {
    TextureHandle texture(
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_BGRA32, SDL_TEXTUREACCESS_STATIC, width, height));
    if (texture) SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

}  // namespace platform
