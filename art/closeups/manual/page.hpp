#pragma once

#include <string>

#include "kit/paint/canvas.hpp"

namespace art::manual {

/// The typography of the Squirrel Manual. A wide screen shows it at three quarters, so nothing is set small.

constexpr Rect pageArea{438, 608};
constexpr double pageMiddle = 219;
constexpr double figureWidth = 390;

enum class Side { Left, Right };

/// The shade in the fold, on a leaf or a board that fills `area`.
void drawGutter(Canvas& c, Rect area, Side side);
void drawBlankPage(Canvas& c, Side side);

/// Takes the top 100 rows.
void drawHeading(Canvas& c, const std::string& kicker, const std::string& title);
/// A framed picture across the page. `scene` has (0, 0) in the middle of the frame's lower edge.
void drawFigure(Canvas& c, double top, double height, Colour backdrop, const Canvas::Steps& scene);
/// A numbered instruction of two lines, centred on `y`.
void drawStep(Canvas& c, int number, const std::string& words, double y);
/// The author's aside, with its first line on `y`.
void drawRemark(Canvas& c, const std::string& words, double y);
/// A slip that names something in a figure.
void drawSlip(Canvas& c, const std::string& words, Point centre, double turn = 0);
/// The mark of a rubber stamp.
void drawStamp(Canvas& c, const std::string& words, Point centre, double turn);
/// An arrow with a paw at its start: something for the reader to drag.
void drawDrag(Canvas& c, const Shape& line, double width = 12);

}  // namespace art::manual
