#pragma once

#include "kit/paint/canvas.hpp"

/// What grows on the Moon. Everything stands on the `foot` it is given, whose place also decides its quirks.
namespace art::forest {

struct Foliage {
    Colour bark;
    Colour leaf;
};

/// Tiers of fringed umbrellas on a ringed stem.
void drawParasolTree(Canvas& c, Point foot, double height, double lean, const Foliage& foliage);
/// Spotted balloons on forking stalks.
void drawBubbleTree(Canvas& c, Point foot, double height, double lean, const Foliage& foliage);
/// One tall shoot that ends in a curl.
void drawFiddlehead(Canvas& c, Point foot, double height, double lean, const Foliage& foliage);

/// A trunk or a bough with pale rings round it.
void drawLimb(Canvas& c, const Shape& spine, double from, double to, Colour bark);
/// One umbrella, whose hem is centred on `centre`.
void drawParasol(Canvas& c, Point centre, double radius, double tilt, Colour leaf);
/// A thread of glowing beads that hangs from `hook`.
void drawBeads(Canvas& c, Point hook, double length);
/// A fan of long leaves.
void drawFronds(Canvas& c, Point foot, double height, Colour leaf);
void drawGlowCaps(Canvas& c, Point foot, double size);

}  // namespace art::forest
