#pragma once

#include "closeups/manual/page.hpp"
#include "kit/paint/canvas.hpp"

namespace art::manual {

constexpr Rect coverArea{500, 630};
constexpr Rect boardArea{450, 630};

void drawCover(Canvas& c);
/// The inside of a cover, lined with its endpaper.
void drawBoard(Canvas& c, Side side);
/// Pasted inside the front cover.
void drawBookplate(Canvas& c);
void drawForeword(Canvas& c);

}  // namespace art::manual
