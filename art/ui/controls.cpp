/*
 * Draws the close icons and the parts of the settings panel, and saves them for both shapes of
 * screen. Most are entries in a table in bakeControls, whose loop saves each one at full size and
 * again scaled down under a second name. Their painters work about (0, 0), which lets the same
 * drawing serve both sizes.
 */
#include "ui/controls.hpp"

#include "cast/dog_motifs.hpp"
#include "kit/paint/outline.hpp"
#include "kit/paint/paint.hpp"

namespace art {

using namespace palette;

namespace {

// The silent speaker and the idle restart button share this grey, so both read as off.
constexpr Colour switchedOff = 0xaaa5b4;

/// A picture that wide screens show smaller, from a file with "16x9" between `stem` and `ending`.
struct Control {
    // With the ending "_On", the stem "images/UI/settings/Settings" gives Settings_On.png and
    // Settings16x9_On.png.
    std::string stem;
    std::string ending;
    Drawing draw;
    // Must be centred on (0, 0), as the wide version is rebuilt from its width and height alone.
    Rect area = Rect::around({}, 40, 40);
    double wideScale = .75;
};

void drawButton(Canvas& c, Colour colour) {
    // A radius of 18 leaves 2 free all round in the usual square of 40.
    c.piece(circle({}, 18).exact(), colour, {.strength = .45, .lift = .8});
}

void drawClose(Canvas& c, Colour cross, Colour ground) {
    c.flat(circle({}, 19.5).exact(), ground);
    c.flat(ring({}, 18.3, 16.5).exact(), cross);
    // One slanting stroke and its mirror image make the cross.
    c.bothSides(0, [&] { c.stroke(polyline({{-7, -7}, {7, 7}}).exact(), cross, 4.4); });
}

void drawSpeaker(Canvas& c, bool on) {
    drawButton(c, on ? teal : switchedOff);
    c.cut(rounded({{-12, -4}, {-7, -4}, {1, -11}, {1, 11}, {-7, 4}, {-12, 4}}, 1.5).exact(), snow, .6);
    if (on) {
        // The waves share a centre at the speaker's mouth, (1, 0), and open 42 degrees up and
        // down.
        for (const double radius : {6., 11.}) c.stroke(arc({1, 0}, radius, -42, 42).exact(), butter, 2.4);
    } else {
        // The mirror line is x = 8.5, halfway between the stroke's ends at 5 and 12, so the two
        // strokes cross in their middles.
        c.bothSides(8.5, [&] { c.stroke(polyline({{5, -3.5}, {12, 3.5}}).exact(), velvet, 2.4); });
    }
}

void drawRestart(Canvas& c, Colour colour) {
    constexpr double radius = 9.5;
    constexpr double head = -120;
    drawButton(c, colour);
    // Runs from -120 to 150 degrees, which leaves a quarter of the circle open for the arrowhead.
    c.stroke(arc({}, radius, head, 150).exact(), snow, 3.6);
    // The head sits where the arc starts and points back into the gap. Straight along the circle
    // would be head - 90; the other 10 degrees lean it inwards, with the curve.
    c.at(polar(radius, head), head - 100, 1, [&] { c.flat(polygon({{-1.5, -6}, {7.5, 0}, {-1.5, 6}}).exact(), snow); });
}

void drawHelp(Canvas& c) {
    drawButton(c, amber);
    c.cut(lettering("?", {}, {.size = 29, .face = Face::Black}).exact(), snow, .7);
}

void drawTrackSlot(Canvas& c) {
    const Shape slot = box(-29, -12, 58, 24, 12).exact();
    c.flat(slot, mint);
    c.rim(slot, teal, 5, .9, {-.4, -.9});
    c.stroke(slot, teal, 1.4);
    c.dashes(polyline({{-17, 0}, {18, 0}}).exact(), pine, 1.6, 2, 4);
}

void drawRecord(Canvas& c) {
    c.cut(circle({}, 14).exact(), soot, .5);
    // Two glints on each groove, half a turn apart and 65 degrees long.
    for (const double radius : {8.5, 11.5})
        for (const double from : {195, 15}) c.line(arc({}, radius, from, from + 65).exact(), lavender, 1.1);
    c.flat(circle({}, 5.6).exact(), red);
    c.flat(circle({}, 1.4).exact(), cream);
}

void drawDivider(Canvas& c) {
    // Laid out from the upper left corner, not about the middle, to suit the area of 60 by 2 that
    // it is saved with.
    c.dashes(polyline({{2, 1}, {59, 1}}).exact(), lavender, 1.6, 4, 4.6);
}

void bakeControls(Tray& tray) {
    const std::string settings = "images/UI/settings/Settings";
    const Control controls[] = {
        {"images/UI/Close_White", "", [](Canvas& c) { drawClose(c, white, ink); }},
        {"images/UI/Close_Gray", "", [](Canvas& c) { drawClose(c, iron, enamel); }},
        {"images/UI/settings/Icon_Settings", "", drawCog},
        {"images/UI/main_menu/StartMenu", "_Settings", drawCog},
        {settings, "_On", [](Canvas& c) { drawSpeaker(c, true); }},
        {settings, "_Off", [](Canvas& c) { drawSpeaker(c, false); }},
        {settings, "_ResetOn", [](Canvas& c) { drawRestart(c, red); }},
        {settings, "_ResetOff", [](Canvas& c) { drawRestart(c, switchedOff); }},
        {settings, "_Info", drawHelp},
        {settings, "_TrackSlot", drawTrackSlot, Rect::around({}, 60, 30), 2. / 3},
        {settings, "_TrackButton", drawRecord, Rect::around({}, 30, 30), 2. / 3},
    };
    for (const Control& control : controls) {
        const double scale = control.wideScale;
        savePicture(tray, control.stem + control.ending + ".png", control.area, control.draw);
        // Area and drawing shrink by the same factor: a slot of 60 by 30 at 2 / 3 becomes 40 by
        // 20, with the same margins in proportion.
        savePicture(tray, control.stem + "16x9" + control.ending + ".png",
                    Rect::around({}, control.area.width * scale, control.area.height * scale),
                    [&](Canvas& c) { c.at({}, 0, scale, [&] { control.draw(c); }); });
    }
    savePicture(tray, settings + "_Divider.png", {60, 2}, drawDivider);
}

}  // namespace

void drawCog(Canvas& c) {
    // The teeth start at 11, inside the wheel's 13.5, and are joined to it, so outline and shading
    // go round one shape. With the outline of 1.3 they reach 19.3, just within the 40 across.
    Shape cog = circle({}, 13.5);
    for (int turn = 0; turn < 360; turn += 45)
        cog = cog.with(rounded({{11, -4.6}, {18, -3}, {18, 3}, {11, 4.6}}, 1.4).rotated(turn));
    outlined(c, cocoa, 1.3, [&] { c.piece(cog.exact(), gold, {.shade = orange, .lift = 0}); });
    c.flat(motif::pawPrint(16).exact(), cocoa);
}

void addControls(Cookbook& cookbook) {
    cookbook.add("ui/controls", bakeControls);
}

}  // namespace art
