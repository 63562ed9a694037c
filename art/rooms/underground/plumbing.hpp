#pragma once

#include <string>
#include <vector>

#include "kit/paint/canvas.hpp"

/// The squirrels' works, which run from under the crater to the cellar of their tree.
namespace art::plumbing {

/// A pipe through the corners, with a collar on each straight.
void drawPipe(Canvas& c, const std::vector<Point>& corners, double width, Colour colour);
/// `needle` is in degrees from upright.
void drawGauge(Canvas& c, Point centre, double radius, double needle);
void drawHandWheel(Canvas& c, Point centre, double radius, Colour colour);
void drawCog(Canvas& c, Point centre, double radius, Colour colour);
/// A lit bulb in a cage, on `drop` units of flex below `hook`.
void drawWorkLamp(Canvas& c, Point hook, double drop);
/// An enamel plate cut to fit its words.
void drawNotice(Canvas& c, const Placement& place, const std::string& words, Colour plate, Colour paint);
/// One of the oak's roots, tapering along `line`, with rootlets.
void drawRoot(Canvas& c, const Shape& line, double width, Colour bark);

}  // namespace art::plumbing
