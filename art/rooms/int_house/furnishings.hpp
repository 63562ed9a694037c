#pragma once

#include "kit/paint/canvas.hpp"

namespace art::indoors {

// Things that turn up in more than one of Pindrel's rooms.

/// Draws a thing with its origin at `at`.
void put(Canvas& c, const Drawing& thing, Point at, double turn = 0, double scale = 1);

struct Frame {
    double width;
    double height;
    Colour moulding;
    Colour ground;
    bool round = false;
};
/// A picture that hangs from a nail, centred on `at`. Its subject is drawn about (0, 0).
void hangPicture(Canvas& c, Point at, double tilt, const Frame& frame, const Drawing& subject);
/// Head and shoulders of one of the family, about 130 across, with the top of the head at (0, -45).
void drawRelative(Canvas& c, Colour clothes, double lids, const Drawing& hat);

/// A board that points left, to the den and what is kept there. It is 170 wide, and centred on (0, 0).
void drawDenSign(Canvas& c);

/// A lit, fringed shade, 100 wide, with the middle of its hem on (0, 0).
void drawLampshade(Canvas& c, Colour trim);
/// A lamp on a bracket, whose wall plate is on (0, 0).
void drawSconce(Canvas& c);
/// Books that stand on the bottom of `row`.
void drawBooks(Canvas& c, Rect row, int seed);
/// Books that lie on one another, from (0, 0) upwards, each this thick, so that their titles can be read.
constexpr double bookThickness = 23;
void drawBookPile(Canvas& c, std::initializer_list<const char*> titles);
void drawShelf(Canvas& c, Point left, double width);
/// A braided rug, in rings from the outside in.
void drawRug(Canvas& c, Point centre, double rx, double ry, std::initializer_list<Colour> rings);
/// These stand on (0, 0).
void drawPalm(Canvas& c);
void drawIvy(Canvas& c);
void drawTrophy(Canvas& c);
/// A wing chair, 260 wide and 330 high.
void drawArmchair(Canvas& c, Colour colour);

struct Lamp {
    Point at;
    double rx;
    double ry;
};
/// Dims everything drawn so far to `gloom`, except around the lamps.
void lightByLamps(Canvas& c, Rect area, Colour gloom, std::initializer_list<Lamp> lamps);

}  // namespace art::indoors
