#pragma once

#include "kit/paint/canvas.hpp"

/// The slides that lead up to the hall's own eighth and ninth. They are of the kind with levers, and move as the
/// `seconds` pass for which they have been on the screen.
namespace art::slides {

void drawTitle(Canvas& c, double seconds);
void drawGrievance(Canvas& c, double seconds);
/// A day appears every `dayLength` seconds, in the middle of `dayPlace`.
void drawWeek(Canvas& c, double seconds);
constexpr double dayLength = .25;
Point dayPlace(int day);
/// The dog barks at `barkTime`, here and in the plan.
void drawOrigin(Canvas& c, double seconds);
constexpr double barkTime = 2;
/// Not meant for this lecture.
void drawBathNight(Canvas& c, double seconds);
/// Its three terms appear half a second, one second and two seconds in.
void drawInvention(Canvas& c, double seconds);
void drawPlan(Canvas& c, double seconds);

}  // namespace art::slides
