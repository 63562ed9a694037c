#pragma once

#include "kit/paint/canvas.hpp"

namespace art::cavern {

enum class Cap { Dome, Bell, Funnel, Morel };

/// A mushroom that is only scenery.
struct Toadstool {
    Point foot;
    double height;
    double width;
    double lean = 0;  ///< How far to the right of its foot its cap is.
    Cap cap = Cap::Dome;
    double tone = .5;     ///< The grey of its cap.
    double contrast = 1;  ///< Less for those that stand far off in the mist.
};

void drawToadstool(Canvas& c, const Toadstool& toadstool);

/// A stalk along `line`, from its foot up, with a frill round it.
void drawStalk(Canvas& c, const Shape& line, double width, double tone, double contrast = 1);
/// The underside of a cap, with gills that run to `centre`.
void drawGills(Canvas& c, Point centre, double rx, double ry, double tone, double contrast = 1);

}  // namespace art::cavern
