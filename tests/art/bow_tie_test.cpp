#include "closeups/bow_tying.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace art {
namespace {

/// Of the paper's pale pixels, the share that are its bright printed face rather than its back.
double faceShare(int folds) {
    constexpr int pale = 200;
    constexpr int bright = 240;
    const Image picture = painted(
                              bow::view, [folds](Canvas& c) { bow::drawPaper(c, folds); }, 1)
                              .image();
    int paper = 0;
    int face = 0;
    for (const Pixel pixel : picture.pixels) {
        const int darkest = std::min({pixel >> 16 & 255, pixel >> 8 & 255, pixel & 255});
        if ((pixel >> 24) != 255 || darkest < pale) continue;
        ++paper;
        if (darkest >= bright) ++face;
    }
    return static_cast<double>(face) / paper;
}

TEST(BowTie, IsTiedOfThePaperThatTheLastFoldLeavesShowing) {
    // A bow of the bright face, after a strip that lies mostly back up, would seem to change its paper as it is tied.
    EXPECT_LE(faceShare(bow::foldCount), faceShare(bow::foldCount - 1));
}

}  // namespace
}  // namespace art
