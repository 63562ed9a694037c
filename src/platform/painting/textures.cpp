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
    if (std::exchange(filmArea_, area) != area || !film_.texture.handle) {
        film_.texture = {create(*picture), true};
    } else if (film_.source.lock() != picture) {
        SDL_UpdateTexture(film_.texture.handle.get(), nullptr, picture->pixels.data(), picture->pitch());
    }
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
    if (isNew) {
        Bitmap bitmap = picture->take(area);
        for (; halvings > 0; --halvings) bitmap = bitmap.halved();
        entry = {upload(std::move(bitmap), form, picture->isOpaque()), picture, area == picture->area()};
    }
    entry.wasDrawn = true;
    return entry.texture;
}

Texture Textures::upload(Bitmap bitmap, Form form, bool isOpaque) const {
    if (bitmap.pixels.empty()) return {};
    if (form == Form::Straight && !isOpaque) unpremultiply(bitmap.pixels);
    const Rect lit = form == Form::Mask ? turnIntoMask(bitmap) : Rect{};
    return {create(bitmap), isOpaque, lit};
}

TextureHandle Textures::create(const Bitmap& bitmap) const {
    TextureHandle texture(
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_BGRA32, SDL_TEXTUREACCESS_STATIC, bitmap.width, bitmap.height));
    if (!texture) return nullptr;
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    SDL_UpdateTexture(texture.get(), nullptr, bitmap.pixels.data(), bitmap.pitch());
    return texture;
}

}  // namespace platform
