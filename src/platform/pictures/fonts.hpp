#pragma once

#include <SDL_ttf.h>

#include <map>

#include "engine/ports/media.hpp"
#include "platform/pictures/bitmap.hpp"
#include "platform/system/asset_tree.hpp"
#include "platform/system/handle.hpp"

namespace platform {

/// Measures and rasterises text. Measurements do not depend on the screen, so a layout is the same everywhere.
class Fonts {
public:
    explicit Fonts(AssetTree& assets) : assets_(assets) {}
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;
    ~Fonts();

    [[nodiscard]] engine::Size measure(const engine::Lettering& lettering);
    /// In white, with that many pixels to an em.
    [[nodiscard]] Bitmap rasterise(const engine::Lettering& lettering, int em);

private:
    /// Null if the file is missing or damaged.
    [[nodiscard]] TTF_Font* font(const std::string& file, int em);

    AssetTree& assets_;
    std::map<std::string, Handle<TTF_Font, TTF_CloseFont>> fonts_;
};

}  // namespace platform
