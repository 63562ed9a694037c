/*
 * Opens each font file once and sets its size anew for every request. Measuring uses one fixed
 * large size and scales the result, while rasterising uses the size asked for. SDL_ttf is started
 * with the first font and shut down only if one was ever asked for.
 */
#include "platform/pictures/fonts.hpp"

#include <algorithm>

namespace platform {

namespace {

/// Large enough that whole pixels are a fine measure.
constexpr int measuringEm = 512;

}  // namespace

Fonts::~Fonts() {
    if (fonts_.empty()) return;
    // Fonts must be closed while SDL_ttf is still running.
    fonts_.clear();
    TTF_Quit();
}

engine::Size Fonts::measure(const engine::Lettering& lettering) {
    TTF_Font* face = font(lettering.font, measuringEm);
    int width = 0;
    int height = 0;
    if (face == nullptr || TTF_SizeUTF8(face, lettering.text.c_str(), &width, &height) != 0) return {};
    // Text that is 1024 wide at an em of 512 is 48 wide at size 24.
    return {width * lettering.size / measuringEm, height * lettering.size / measuringEm};
}

Bitmap Fonts::rasterise(const engine::Lettering& lettering, int em) {
    TTF_Font* face = font(lettering.font, em);
    if (face == nullptr) return {};
    constexpr SDL_Color white{fullLevel, fullLevel, fullLevel, fullLevel};
    const Handle<SDL_Surface, SDL_FreeSurface> text(TTF_RenderUTF8_Blended(face, lettering.text.c_str(), white));
    if (!text) return {};

    Bitmap bitmap(text->w, text->h);
    SDL_ConvertPixels(text->w, text->h, text->format->format, text->pixels, text->pitch, SDL_PIXELFORMAT_BGRA32,
                      bitmap.pixels.data(), bitmap.pitch());
    // SDL_ttf leaves the colour white and puts the shape in the alpha, so the colour has yet to be
    // multiplied.
    premultiply(bitmap.pixels);
    return bitmap;
}

TTF_Font* Fonts::font(const std::string& file, int em) {
    if (fonts_.empty()) TTF_Init();
    // The entry stays even if the font cannot be opened, so a missing or damaged file is looked up
    // and reported once, and the map is no longer empty.
    const auto [entry, isNew] = fonts_.try_emplace(file);
    auto& face = entry->second;
    if (const auto path = isNew ? assets_.find(file) : std::nullopt) {
        face.reset(TTF_OpenFont(path->c_str(), em));
        if (face) {
            TTF_SetFontHinting(face.get(), TTF_HINTING_NONE);
        } else {
            assets_.reportDamaged(file);
        }
    }
    // The face is shared, so the size holds only until the next request for the same file.
    if (face) TTF_SetFontSize(face.get(), std::max(em, 1));
    return face.get();
}

}  // namespace platform
