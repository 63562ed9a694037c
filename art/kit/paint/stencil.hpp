#pragma once

#include <cstdint>
#include <vector>

#include "kit/paint/image.hpp"
#include "kit/paint/shape.hpp"

namespace art {

/// How much of each pixel in a box a shape covers, from 0 to 255. The canvas paints through these.
class Stencil {
public:
    explicit Stencil(PixelBox box, std::uint8_t cover = 0);

    /// The inside of `outline`, which is in pixels, as far as it lies within `limit`.
    static Stencil filling(const Shape& outline, PixelBox limit);
    /// A round pen's mark along `line`, broken into dashes when `dash` is above 0.
    static Stencil stroking(const Shape& line, PixelBox limit, double width, double dash, double gap);

    [[nodiscard]] PixelBox box() const { return box_; }
    /// The cover of pixel (x, y), which must be in the box. The rest of its row follows it in memory.
    [[nodiscard]] const std::uint8_t* at(int x, int y) const { return cover_.data() + offset(x, y); }
    [[nodiscard]] std::uint8_t* at(int x, int y) { return cover_.data() + offset(x, y); }

    /// A copy that fills `box`, moved by (x, y) and blurred over about `radius` pixels to each side.
    [[nodiscard]] Stencil softened(PixelBox box, int x, int y, int radius) const;
    void invert();
    /// Keeps only what `other` covers too. Its box must hold this one's.
    void intersect(const Stencil& other);

private:
    [[nodiscard]] std::ptrdiff_t offset(int x, int y) const {
        return static_cast<std::ptrdiff_t>(y - box_.top) * stride_ + x - box_.left;
    }
    void blurRows(int radius);
    void blurColumns(int radius);

    PixelBox box_;
    int stride_;
    std::vector<std::uint8_t> cover_;
};

/// The whole pixels that `rect` touches.
PixelBox pixelsAround(Rect rect);

}  // namespace art
