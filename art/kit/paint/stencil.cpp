/*
 * Turns shapes into cover masks by letting Cairo draw straight into the stencil's own bytes, then
 * blurs, inverts or multiplies those masks. A stencil holds only the pixels of its box, which is
 * cut down to what the shape and the limit share, and coordinates stay those of the whole picture.
 * Each blur is a running sum, so its cost hardly depends on the radius.
 */
#include "kit/paint/stencil.hpp"

#include <cairo.h>

#include <array>

namespace art {

namespace {

/// Sets `shape` as Cairo's path over the stencil, and lets `mark` fill or stroke it.
void trace(Stencil& stencil, int stride, const Shape& shape, const std::function<void(cairo_t*)>& mark) {
    const PixelBox box = stencil.box();
    // An empty stencil has no bytes to give to Cairo.
    if (box.empty()) return;
    cairo_surface_t* surface = cairo_image_surface_create_for_data(stencil.at(box.left, box.top), CAIRO_FORMAT_A8,
                                                                   box.width(), box.height(), stride);
    cairo_t* cairo = cairo_create(surface);
    for (const Shape::Contour& contour : shape.contours) {
        // Without a new sub-path, the first line would join this run to the last one. With it, the
        // first cairo_line_to only sets the starting point.
        cairo_new_sub_path(cairo);
        for (const Point p : contour) cairo_line_to(cairo, p.x - box.left, p.y - box.top);
        if (shape.closed) cairo_close_path(cairo);
    }
    mark(cairo);
    cairo_destroy(cairo);
    cairo_surface_destroy(surface);
}

/// What to multiply a sum over the blur's window by, in 65536ths, for its mean.
unsigned meanFactor(int radius) {
    return 65536 / (2 * radius + 1);
}

std::uint8_t mean(unsigned sum, unsigned factor) {
    // Rounds up to make good what the factor lost by rounding down. For radius 1 the factor is
    // 21845, and a full sum of 765 still gives 255 instead of 254.
    return static_cast<std::uint8_t>((sum * factor + 65535) >> 16);
}

}  // namespace

PixelBox pixelsAround(Rect rect) {
    // The clamp keeps the conversion, and later widths and heights, within the range of int.
    const auto whole = [](double value) { return static_cast<int>(std::clamp(value, -1e8, 1e8)); };
    return {whole(std::floor(rect.x)), whole(std::floor(rect.y)), whole(std::ceil(rect.right())),
            whole(std::ceil(rect.bottom()))};
}

// An empty box becomes the default one, so no size is negative. Rows are padded to a multiple of 4
// bytes, as Cairo needs for this format: width 5 takes 8. The members are set in the order they
// are declared, each from the one before.
Stencil::Stencil(PixelBox box, std::uint8_t cover)
    : box_(box.empty() ? PixelBox{} : box),
      stride_((box_.width() + 3) / 4 * 4),
      cover_(static_cast<std::size_t>(stride_) * box_.height(), cover) {}

Stencil Stencil::filling(const Shape& outline, PixelBox limit) {
    Stencil stencil(pixelsAround(outline.bounds()).overlap(limit));
    // Cairo fills by winding unless told otherwise, which is what leaves the holes of
    // `Shape::without` open.
    trace(stencil, stencil.stride_, outline, cairo_fill);
    return stencil;
}

Stencil Stencil::stroking(const Shape& line, PixelBox limit, double width, double dash, double gap) {
    // The pen reaches half its width beyond the line. Round joins and caps stay within that, where
    // pointed joins could stick out of the box.
    Stencil stencil(pixelsAround(line.bounds().grown(width / 2)).overlap(limit));
    trace(stencil, stencil.stride_, line, [&](cairo_t* cairo) {
        const std::array pattern{dash, gap};
        if (dash > 0) cairo_set_dash(cairo, pattern.data(), pattern.size(), 0);
        cairo_set_line_width(cairo, width);
        // Round caps lengthen each dash by half the width at both ends, so a gap of 10 with width
        // 4 shows as 6.
        cairo_set_line_cap(cairo, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cairo);
    });
    return stencil;
}

// Cover that falls outside `box` is dropped before the blur and cannot spread back in, so the box
// needs room for it. Radius 0 gives a plain moved copy.
Stencil Stencil::softened(PixelBox box, int x, int y, int radius) const {
    Stencil result(box);
    const PixelBox shared = result.box_.overlap(box_.moved(x, y));
    if (shared.empty()) return result;
    for (int j = shared.top; j < shared.bottom; ++j)
        std::copy_n(at(shared.left - x, j - y), shared.width(), result.at(shared.left, j));
    // Two passes fall off more gently than one, and their radii add up to the whole: 5 is split
    // into 3 and 2.
    for (const int pass : {(radius + 1) / 2, radius / 2}) {
        if (pass == 0) continue;
        result.blurRows(pass);
        result.blurColumns(pass);
    }
    return result;
}

void Stencil::invert() {
    for (std::uint8_t& cover : cover_) cover = 255 - cover;
}

void Stencil::intersect(const Stencil& other) {
    const int width = box_.width();
    for (int y = box_.top; y < box_.bottom; ++y) {
        std::uint8_t* mine = at(box_.left, y);
        const std::uint8_t* theirs = other.at(box_.left, y);
        // Full cover leaves the other value as it is: 255 * 128 + 255, shifted down by 8, is 128.
        for (int i = 0; i < width; ++i) mine[i] = (mine[i] * theirs[i] + 255) >> 8;
    }
}

void Stencil::blurRows(int radius) {
    const int width = box_.width();
    const unsigned factor = meanFactor(radius);
    // Zeros for radius + 1 pixels before the row and radius after it, so the window never needs an
    // edge test and cover fades out at the box.
    std::vector<std::uint8_t> padded(width + 2 * radius + 1);
    for (int y = box_.top; y < box_.bottom; ++y) {
        std::uint8_t* row = at(box_.left, y);
        std::copy_n(row, width, padded.begin() + radius + 1);
        const std::uint8_t* leaving = padded.data();
        const std::uint8_t* entering = leaving + 2 * radius + 1;
        unsigned sum = 0;
        for (const std::uint8_t* cover = leaving; cover < entering; ++cover) sum += *cover;
        for (int i = 0; i < width; ++i) {
            // The difference may be negative, but unsigned arithmetic wraps round and the sum
            // comes out right.
            sum += entering[i] - leaving[i];
            row[i] = mean(sum, factor);
        }
    }
}

void Stencil::blurColumns(int radius) {
    const int width = box_.width();
    const unsigned factor = meanFactor(radius);
    // Rows are overwritten while the window still has to subtract them, so the sums read from a
    // copy.
    const Stencil sharp = *this;
    std::vector<unsigned> columnSums(width);
    unsigned* sums = columnSums.data();
    const auto add = [&](int y, int sign) {
        if (y < box_.top || y >= box_.bottom) return;
        const std::uint8_t* row = sharp.at(box_.left, y);
        for (int i = 0; i < width; ++i) sums[i] += sign * row[i];
    };
    // Fills the window except for its lowest row, which the loop adds before it writes and whose
    // top row it takes off afterwards.
    for (int y = box_.top; y < box_.top + radius; ++y) add(y, 1);
    for (int y = box_.top; y < box_.bottom; ++y) {
        add(y + radius, 1);
        std::uint8_t* row = at(box_.left, y);
        for (int i = 0; i < width; ++i) row[i] = mean(sums[i], factor);
        add(y - radius, -1);
    }
}

}  // namespace art
