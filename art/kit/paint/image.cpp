/*
 * Cuts, shrinks, greys, measures and layers premultiplied pixels. Cropping is a paste onto a blank
 * image, so the clipping in `paste` serves both. All but `paste` leave their own image unchanged.
 */
#include "kit/paint/image.hpp"

namespace art {

Image Image::cropped(PixelBox part) const {
    Image result(part.width(), part.height());
    // With `part.left` at 10, source column 10 lands in column 0.
    result.paste(*this, -part.left, -part.top);
    return result;
}

Image Image::halved() const {
    // An odd last row or column is dropped.
    Image half(width / 2, height / 2);
    for (int y = 0; y < half.height; ++y) {
        const Pixel* upper = row(2 * y);
        const Pixel* lower = row(2 * y + 1);
        for (int x = 0; x < half.width; ++x, upper += 2, lower += 2) {
            const auto average = [&](int shift) {
                // Two channels are summed at once, 16 bits apart; four times 255 plus the rounding
                // 2 is 1022, so neither spills into the other.
                Pixel sum = 0x020002U;
                for (const Pixel pixel : {upper[0], upper[1], lower[0], lower[1]}) sum += pixel >> shift & 0xff00ffU;
                return (sum >> 2 & 0xff00ffU) << shift;
            };
            half.row(y)[x] = average(0) | average(8);
        }
    }
    return half;
}

Image Image::blackAndWhite() const {
    Image result = *this;
    std::ranges::transform(pixels, result.pixels.begin(), greyPixel);
    return result;
}

PixelBox Image::drawnBox() const {
    constexpr Pixel faintestAlpha = 3;
    PixelBox drawn;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (row(y)[x] >> 24 >= faintestAlpha) drawn = drawn.joined({x, y, x + 1, y + 1});
        }
    }
    return drawn;
}

void Image::paste(const Image& other, int x, int y) {
    // Without this clipping, rows and columns outside either image would be touched.
    const PixelBox shared = box().overlap(other.box().moved(x, y));
    for (int j = shared.top; j < shared.bottom; ++j) {
        for (int i = shared.left; i < shared.right; ++i) row(j)[i] = over(other.row(j - y)[i - x], row(j)[i]);
    }
}

}  // namespace art
