#pragma once

#include "kit/paint/canvas.hpp"

/// The time machine: a penny-farthing with a clock in its wheel. It faces left, and all its measures are taken from
/// the front hub. For 1902, draw it inside `Canvas::greyed`.
namespace art::vedazozero {

constexpr double wheelRadius = 140;
constexpr Point backHub{174, 100};
constexpr Point saddle{100, -170};  ///< Its top.
constexpr Point grip{58, -190};

/// These turn about (0, 0).
void drawFrontWheel(Canvas& canvas);
void drawBackWheel(Canvas& canvas);
void drawDial(Canvas& canvas);
/// Points to twelve.
void drawHand(Canvas& canvas);

/// All that does not turn.
void drawFrame(Canvas& canvas);

struct Setting {
    double wheels = 0;  ///< How far the front wheel has turned.
    bool dial = true;
    double firstHand = 0;
    double secondHand = 45;
};

void drawWhole(Canvas& canvas, const Setting& setting = {});

/// Without its dial, coming towards us: `side` 0 is head on, and 1 its usual profile. `rider` is drawn behind the
/// handlebars, and `pedals` is the cranks' angle.
void drawOncoming(Canvas& canvas, double side, double pedals, const Canvas::Steps& rider);

}  // namespace art::vedazozero
