#pragma once

#include "kit/paint/canvas.hpp"

namespace art::indoors {

// The walls, floor and windows that the rooms of the house share.

constexpr double dadoY = 532;
constexpr double floorY = 700;  ///< Where the wall meets the boards.

/// Papers the wall between two posts, above the dado.
void hangWallpaper(Canvas& c, double left, double right, Colour colour, double pitch, const Canvas::Steps& motif);
/// The wainscot, floor and ceiling, from end to end. Each room has its own wainscot, and all are dark, so that a
/// cream dog stands out.
void drawWoodwork(Canvas& c, Rect house);
/// A timber post with its braces, between two rooms.
void drawPost(Canvas& c, double x);

/// A rectangle with a round top.
Shape archway(Rect rect);
/// Cuts an arched window through to the sky, and frames it.
void drawWindow(Canvas& c, Rect pane);
/// The right-hand one of a pair of curtains: it hangs from `top` and is tied back at `tie`.
void drawCurtain(Canvas& c, Point top, double width, Point tie, double hem, Colour colour);

}  // namespace art::indoors
