#pragma once

#include <SDL.h>

#include <map>
#include <tuple>

#include "platform/pictures/fonts.hpp"
#include "platform/pictures/picture_file.hpp"

namespace platform {

using TextureHandle = Handle<SDL_Texture, SDL_DestroyTexture>;

/// The forms in which pixels go to the renderer.
enum class Form {
    Premultiplied,
    Straight,  ///< For a renderer that cannot blend the other kind.
    Mask,      ///< Brightness has become alpha.
};

struct Texture {
    TextureHandle handle;  ///< Null if there is nothing to draw.
    bool isOpaque = false;
    /// In fractions of the picture's size: the part that the texture holds, the rest being transparent. Of a mask,
    /// which is held whole, the part that lets anything through.
    engine::Rect lit{0, 0, 1, 1};
};

/// Makes textures when they are first drawn, and frees them. A whole picture stays for as long as the game holds it.
/// A frame of a sheet gets a texture of its own, so nothing bleeds in from its neighbours; like a line of text, it
/// stays only while it is on the screen.
class Textures {
public:
    Textures(SDL_Renderer* renderer, Fonts& fonts) : renderer_(renderer), fonts_(fonts) {}

    const Texture& ofWhole(const std::shared_ptr<PictureFile>& picture, Form form);
    /// `part` is in fractions of the picture's size. One that is to be drawn far smaller than it is, `shownWidth`
    /// pixels wide, is shrunk beforehand: the renderer's own filter would skip pixels, and make its lines flicker.
    const Texture& ofPart(const std::shared_ptr<PictureFile>& picture, const engine::Rect& part, double shownWidth,
                          Form form);
    [[nodiscard]] bool holdsWhole(const std::shared_ptr<PictureFile>& picture, Form form) const;
    const Texture& ofText(const engine::Lettering& lettering, int em, Form form);
    /// All films share one texture.
    const Texture& ofFilm(const std::shared_ptr<const Bitmap>& picture);

    /// Frees the textures of pictures that the game has let go.
    void dropReleased();
    /// Frees the frames, lines and film that have not been drawn since the last call.
    void dropUndrawn();

private:
    struct Entry {
        Texture texture;
        std::weak_ptr<const void> source;  ///< Also keeps its address from being used again.
        bool isWholePicture = false;
        bool wasDrawn = false;
    };

    const Texture& ofArea(const std::shared_ptr<PictureFile>& picture, const PixelRect& area, int halvings, Form form);
    [[nodiscard]] Texture upload(Bitmap bitmap, Form form, bool isOpaque) const;
    [[nodiscard]] Texture uploadInked(PictureFile& picture, Form form) const;
    [[nodiscard]] TextureHandle create(int width, int height) const;

    SDL_Renderer* renderer_;
    Fonts& fonts_;
    std::map<std::tuple<const PictureFile*, PixelRect, int, Form>, Entry> pictures_;
    std::map<std::tuple<std::string, std::string, int, Form>, Entry> texts_;
    Entry film_;
    PixelRect filmArea_;
};

}  // namespace platform
