#pragma once

#include <climits>

#include "platform/pictures/bitmap.hpp"

namespace platform {

/// A decoded picture, waiting to be drawn. One with transparency is kept as tiles under a very quick compression: a
/// sprite sheet then takes a small part of its size, and any one frame can be cut from it in well under a millisecond.
class PixelStore {
public:
    static constexpr int tileSide = 128;

    /// Keeps an opaque picture as it is.
    explicit PixelStore(Bitmap opaque);
    /// To be filled from the top with `addBand`.
    explicit PixelStore(int width) : width_(width) {}

    /// Every band but the last is `tileSide` rows high. Its colours are not yet multiplied by their alpha.
    void addBand(Bitmap& band);

    [[nodiscard]] PixelRect area() const { return {0, 0, width_, height_}; }
    [[nodiscard]] bool isOpaque() const { return isOpaque_; }
    /// Around all that is not transparent, with room for a filter to fade its outline.
    [[nodiscard]] PixelRect inked() const;
    [[nodiscard]] Bitmap cut(const PixelRect& part) const;

private:
    /// One row of tiles, in a single block so that it goes back to the system in one piece.
    struct Band {
        std::vector<char> bytes;
        std::vector<int> tileStarts;  ///< And, last, the end.
    };

    void noteInk(const Bitmap& band);

    int width_;
    int height_ = 0;
    bool isOpaque_ = true;
    /// The edges of what is not transparent.
    struct {
        int left = INT_MAX;
        int top = INT_MAX;
        int right = 0;
        int bottom = 0;
    } ink_;
    Bitmap plain_;
    std::vector<Band> bands_;
};

}  // namespace platform
