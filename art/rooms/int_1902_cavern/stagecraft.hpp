#pragma once

#include <string>

#include "kit/paint/canvas.hpp"

/// What the year 1902 is built of: painted rock, cardboard, rope and gaslight. A `tone` is a grey from 0 to 1.
namespace art::cavern {

/// Fills a shape with boulders about `size` across, hatched like an engraving.
void drawCrag(Canvas& c, const Shape& shape, double tone, double size);
/// Grows from `root`: down when `length` is positive, and up when it is negative.
void drawDripstone(Canvas& c, Point root, double length, double width, double tone);
/// A row of them along a line, the longest about `length`.
void drawDripstones(Canvas& c, const Shape& along, double length, double tone);
void drawFern(Canvas& c, Point root, double size, double tone);

void drawHungStar(Canvas& c, Point centre, double radius, double ropeTop);
void drawHungCloud(Canvas& c, Point centre, double width, double ropeTop);
/// Asleep in its nightcap, about (0, 0) and 160 high.
void drawCrescent(Canvas& c);
void drawBat(Canvas& c, Point centre, double turn, double ropeTop);
void drawSandbag(Canvas& c, Point centre, double ropeTop);
/// A shell that stands on `foot` with its back to us.
void drawFootlight(Canvas& c, Point foot);
/// Words in white on black, in a ruled border.
void drawTitleCard(Canvas& c, const Placement& place, const std::string& words);
/// A drape that hangs from x 0 to `width` at y 0, and is tied back to the left.
void drawDrape(Canvas& c, double width, double height);

}  // namespace art::cavern
