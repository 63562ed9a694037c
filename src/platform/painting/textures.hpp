#pragma once

#include <SDL.h>

#include <chrono>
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
    using Clock = std::chrono::steady_clock;

    Textures(SDL_Renderer* renderer, Fonts& fonts) : renderer_(renderer), fonts_(fonts) {}

    const Texture& ofWhole(const std::shared_ptr<PictureFile>& picture, Form form);
    /// `part` is in fractions of the picture's size. One that is to be drawn far smaller than it is, `shownWidth`
    /// pixels wide, is shrunk beforehand: the renderer's own filter would skip pixels, and make its lines flicker.
    const Texture& ofPart(const std::shared_ptr<PictureFile>& picture, const engine::Rect& part, double shownWidth,
                          Form form);
    /// Uploads a decoded picture ahead of its first drawing, a band of rows at a time, until `deadline`. The rest waits
    /// for the next call, or for its drawing. Says whether anything was left to do.
    bool prepareWhole(const std::shared_ptr<PictureFile>& picture, Form form, Clock::time_point deadline);
    const Texture& ofText(const engine::Lettering& lettering, int em, Form form);
    /// All films share one texture.
    const Texture& ofFilm(const std::shared_ptr<const Bitmap>& picture);

    /// Frees the textures of pictures that the game has let go, and says how many bytes of pixels they held.
    std::size_t dropReleased();
    /// Frees the frames, lines and film that have not been drawn since the last call.
    void dropUndrawn();

private:
    struct Entry {
        Texture texture;
        std::weak_ptr<const void> source;  ///< Also keeps its address from being used again.
        bool isWholePicture = false;
        bool wasDrawn = false;
        /// Of a whole picture, the rows of it that have yet to be uploaded.
        int nextRow = 0;
        int endRow = 0;
    };

    const Texture& ofArea(const std::shared_ptr<PictureFile>& picture, const PixelRect& area, int halvings, Form form);
    [[nodiscard]] Texture upload(Bitmap bitmap, Form form, bool isOpaque) const;
    /// The entry of a whole picture, begun if need be.
    Entry& wholeEntry(const std::shared_ptr<PictureFile>& picture, Form form);
    /// Says whether it is all there.
    bool writeBands(Entry& entry, PictureFile& picture, Form form, Clock::time_point deadline) const;
    [[nodiscard]] TextureHandle create(int width, int height) const;

    SDL_Renderer* renderer_;
    Fonts& fonts_;
    std::map<std::tuple<const PictureFile*, PixelRect, int, Form>, Entry> pictures_;
    std::map<std::tuple<std::string, std::string, int, Form>, Entry> texts_;
    Entry film_;
    PixelRect filmArea_;
};

}  // namespace platform
