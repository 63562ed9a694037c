/*
 * Lists the pictures that make up the two floors of the party tree, each with its file name, the
 * rectangle it shows and the function that paints it. Most rectangles are in room coordinates, so
 * a part cut out on its own lines up with its background. Light is saved apart from the
 * backgrounds, which are painted undimmed. addIntPartyTree() hands both sets to the cookbook.
 */
#include "rooms/int_party_tree/int_party_tree.hpp"

#include "cast/time_flash.hpp"
#include "kit/paint/paint.hpp"
#include "rooms/int_party_tree/cellar.hpp"
#include "rooms/int_party_tree/hall.hpp"
#include "rooms/int_party_tree/slides.hpp"

namespace art {

using namespace palette;

namespace {

namespace hall = lecture_hall;

// Ends in a slash, as the file names are simply appended.
const std::string folder = "images/rooms/int_party_tree/";

// dim() darkens whatever is there, so over plain white it leaves a picture of the light alone. The
// drawing is captured by copy, because the returned one may outlive the argument.
Drawing lighting(const Drawing& dim) {
    return [dim](Canvas& c) {
        c.fill(white);
        dim(c);
    };
}

void drawLecture(Canvas& c) {
    hall::drawRoom(c);
    hall::drawGalleries(c);
    hall::drawSpeaker(c);
    hall::drawStalls(c);
}

// The apron comes before the stalls, whose guests sit in front of it.
void drawUnveiling(Canvas& c) {
    hall::drawRoom(c, hall::Occasion::Unveiling);
    hall::drawGalleries(c, hall::Occasion::Unveiling);
    hall::drawApron(c);
    hall::drawStalls(c);
}

/// The stalls are in front of both the screen and the trap, so the pictures of those repeat them.
Drawing behindStalls(const Drawing& draw) {
    return [draw](Canvas& c) {
        draw(c);
        hall::drawStalls(c);
    };
}

/// Lets the thread show only below the drum.
void drawThreadMask(Canvas& c) {
    c.fill(black);
    // Slightly wider than the 375 of `cellar::threadArea`, so the mask never trims the sides; it
    // shows the thread from 64 below the centre downwards.
    c.flat(box(-188, 64, 376, 184).exact(), white);
}

// The hole's rectangle fits closely about the trap's rim, which spans x 298 to 726 and y 713.5 to
// 732.5. A larger trap would be cut off.
void bakeHall(Tray& tray) {
    savePictures(tray, {{folder + "IntPT_UpperBG1.jpg", hall::area, drawLecture},
                        {folder + "IntPT_UpperBG2.jpg", hall::area, drawUnveiling},
                        {folder + "IntPT_UpperLighting.png", hall::area, lighting(hall::dim)},
                        {folder + "IntPT_Screen.png", hall::screenArea, behindStalls(hall::drawScreen)},
                        {folder + "IntPT_Hole.png", {297, 713, 430, 20}, behindStalls(hall::drawTrap)},
                        {folder + "IntPT_UpperMask.png", {262, 693, 500, 75}, behindStalls(hall::drawApron)},
                        {folder + "IntPT_Slide08Wide.png", slides::area, slides::drawEighth},
                        {folder + "IntPT_Slide09Wide.png", slides::area, slides::drawNinth},
                        {folder + "Flash.png", Rect::around({}, 594, 594), drawTimeFlash}});
    saveProof(tray, "lecture_hall.png", hall::area, hall::drawFirstView);
}

// The mask at y 1461 is the hall's mask at 693 moved down by the 768 of one floor.
void bakeCellar(Tray& tray) {
    savePictures(tray, {{folder + "IntPT_LowerBG.jpg", cellar::area, cellar::drawRoom},
                        {folder + "IntPT_LowerLighting.png", cellar::area, lighting(cellar::dim)},
                        {folder + "IntPT_LowerFG.png", cellar::area, cellar::drawForeground},
                        {folder + "IntPT_LowerMask.png", {262, 1461, 500, 75}, cellar::drawCollar},
                        {folder + "Pedestal_Top.png", cellar::drumArea, cellar::drawDrum},
                        {folder + "Pedestal_Core.jpg", cellar::coreArea, cellar::drawCore},
                        {folder + "Pedestal_Threads.png", cellar::threadArea, cellar::drawThread},
                        {folder + "Threads_Mask.jpg", Rect::around({}, 400, 512), drawThreadMask}});
}

}  // namespace

void addIntPartyTree(Cookbook& cookbook) {
    cookbook.add("rooms/int_party_tree/hall", bakeHall, 6);
    cookbook.add("rooms/int_party_tree/cellar", bakeCellar, 4);
}

}  // namespace art
