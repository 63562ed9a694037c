#pragma once

#include "kit/paint/canvas.hpp"
#include "kit/paint/palette.hpp"

namespace art {

/// The colours of some ground, or of a stone.
struct Soil {
    Colour light = palette::dust;
    Colour middle = palette::lavender;
    Colour dark = palette::violet;
};

/// A row of crooked peaks that stand on the bottom of `area`, the highest touching its top. Mist lies at their feet.
void drawPeaks(Canvas& c, Rect area, Colour rock, Colour mist, int seed);
/// Low rounded hills, placed like the peaks.
void drawFoothills(Canvas& c, Rect area, Colour rock, Colour mist, int seed);
/// Banks of dust that fill `area`, paler as they come nearer, with ripples, small craters and pebbles.
void drawPlain(Canvas& c, Rect area, const Soil& soil = {}, int seed = 1);
/// All three: the Moon's usual landscape. The plain fills `area`, and the peaks rise 190 above it.
void drawMoonscape(Canvas& c, Rect area, int seed = 1);

/// A crater seen from low down; `radius` is that of its mouth.
void drawCrater(Canvas& c, Point centre, double radius, const Soil& soil = {});
/// A crater on top of a cone of its own.
void drawCraterCone(Canvas& c, Point foot, double radius, double height, const Soil& soil = {});
/// A faceted boulder that stands on `foot`. Its place decides its shape.
void drawRock(Canvas& c, Point foot, double width, double height, const Soil& soil = {});
/// A boulder with two smaller ones against it.
void drawRocks(Canvas& c, Point foot, double size, const Soil& soil = {});
void drawPebbles(Canvas& c, Rect area, int count, const Soil& soil = {}, int seed = 1);

/// A cloud of dust or smoke.
void drawPuff(Canvas& c, Point centre, double radius, Colour colour = palette::dust);

}  // namespace art
