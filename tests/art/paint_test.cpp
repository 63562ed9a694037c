/*
 * Draws small pictures and compares their pixels, and reads path text into contours. The layers
 * and grain tests share one drawing, so that the same picture can be split into colour and shade,
 * or drawn again elsewhere and cropped back. Pixels hold alpha in their top byte.
 */
#include "kit/paint/paint.hpp"

#include <gtest/gtest.h>

#include "kit/paint/layers.hpp"

namespace art {
namespace {

void drawHill(Canvas& canvas) {
    canvas.piece(oval({20, 50}, 46, 34), palette::lavender, {.lift = 4});
    canvas.piece(star({20, 36}, 9, 4), palette::gold);
    canvas.flat(circle({8, 40}, 4), palette::black);
}

TEST(Layers, MultiplyBackToThePictureAndLeaveTheSkyAlone) {
    const Image picture = painted({61, 53}, drawHill).image();

    const Layers layers = splitLayers(picture);

    int worstError = 0;
    int shadedSky = 0;
    int shadedGround = 0;
    for (std::size_t k = 0; k < picture.pixels.size(); ++k) {
        const auto channel = [k](const Image& image, int shift) -> int { return image.pixels[k] >> shift & 255; };
        for (const int shift : {0, 8, 16, 24}) {
            // Adding 127 rounds the division to the nearest whole: 128 times 128 gives 16511 /
            // 255, which is 64. A shade of 255 leaves the colour as it was.
            const int product = (channel(layers.colour, shift) * channel(layers.shade, shift) + 127) / 255;
            worstError = std::max(worstError, std::abs(product - channel(picture, shift)));
        }
        // White shade changes nothing when multiplied, so any other value is shading. It counts as
        // sky wherever the picture is not fully opaque, which includes the soft rim of a piece.
        if (layers.shade.pixels[k] != opaque(palette::white)) ++(channel(picture, 24) < 255 ? shadedSky : shadedGround);
    }
    EXPECT_LE(worstError, 1);
    EXPECT_EQ(shadedSky, 0);
    EXPECT_GT(shadedGround, 1000);
}

TEST(Canvas, GrainAndEdgesTravelWithTheirPiece) {
    const Canvas still = painted({61, 53}, drawHill);
    // The shift and the crop below use the same offset, so the images match only if the grain
    // follows the piece and not the canvas.
    const Canvas moved = painted({200, 200}, [](Canvas& canvas) { canvas.at({{37, 21}}, [&] { drawHill(canvas); }); });

    EXPECT_TRUE(moved.cropped({37, 21, 61, 53}).image() == still.image());
}

TEST(Canvas, AGroupIsErasedAndFadedByItselfWithinTheClip) {
    Canvas canvas({4, 1}, 1);
    canvas.fill(0x0000ff);

    // The clip covers pixels 0 to 2. Red at .2 over blue gives 0x33 red and 0xcc blue. Pixel 1 is
    // erased from the group alone, so its blue stays, and pixel 3 lies outside the clip.
    canvas.within(box({3, 1}).exact(), [&] {
        canvas.faded(.2, [&] {
            canvas.fill(0xff0000);
            canvas.erase(box(1, 0, 1, 1).exact());
        });
    });
    canvas.faded(1, [&] { canvas.flat(box({1, 1}).exact(), 0x00ff00); });

    EXPECT_EQ(canvas.image().pixels, (std::vector<Pixel>{0xff00ff00, 0xff0000ff, 0xff3300cc, 0xff0000ff}));
}

TEST(Path, ReadsAbsoluteAndRelativeStepsAndRejectsTheRest) {
    // A second pair after M is a line to (5, -2), and a minus sign parts two numbers without a
    // space. The h, V and l steps then lead to (8, -2), (8, 9) and (7, 9.5), and Z repeats the
    // start.
    EXPECT_EQ(path("M 1,2 5-2 h 3 V 9 l -1 .5 Z").contours,
              (std::vector<Shape::Contour>{{{1, 2}, {5, -2}, {8, -2}, {8, 9}, {7, 9.5}, {1, 2}}}));
    for (const char* bad : {"L 1 2", "M 1", "M 0 0 C 1 1 2 2", "M 0 0 X 1 1", "M 0 0 L 1 1 Z 4 4"})
        EXPECT_THROW(path(bad), std::invalid_argument) << bad;
}

}  // namespace
}  // namespace art
