#pragma once

#include <functional>

#include "kit/paint/canvas.hpp"

namespace art {

/// The astronaut's toilet paper: a strip of square sheets printed with a coral star ringed by red spots. The bow tie is
/// tied of it, so the folds in the close-up and every bow tie after it share this print and this pale back.
struct PrintedPaper {
    static constexpr double halfWidth = 54;
    static constexpr double sheetLength = 108;
    /// The back of the paper, which is paler than its printed face.
    static constexpr Colour underside = 0xeadfe6;
    /// How strongly the print shows through on that back.
    static constexpr double backPrint = .4;

    /// The print, for an area of paper that `place` takes to where it lies.
    static void drawPrint(Canvas& c, Rect area, const std::function<Point(Point)>& place, double alpha = 1);
};

}  // namespace art
