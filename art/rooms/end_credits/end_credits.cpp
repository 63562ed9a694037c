/*
 * Bakes the pictures of the end credits: a toy theatre that fills the screen, and one picture for
 * each slide shown on it. drawTheatre builds the stage from back to front, so that the curtains
 * overlap the footlights and the valance hides the tops of the curtains. bakeEndCredits puts the
 * theatre and the slides into a single list and hands it to savePictures.
 */
#include "rooms/end_credits/end_credits.hpp"

#include "kit/paint/paint.hpp"
#include "rooms/end_credits/crew.hpp"
#include "rooms/end_credits/players.hpp"
#include "rooms/end_credits/staging.hpp"
#include "rooms/int_house/street.hpp"
#include "rooms/moon/sky.hpp"

namespace art {

using namespace palette;

namespace {

constexpr Rect screen{1024, 768};
constexpr double middle = 512;

void drawRooftops(Canvas& c, double ground, Colour colour, int seed) {
    Dice dice(seed);
    for (double x = -20; x < screen.width;) {
        const double width = dice.between(60, 104);
        const double eaves = ground - dice.between(50, 110);
        c.at({.at = {x, eaves}}, [&] {
            c.cut(box(width * .66, -40, 12, 40), colour, 0);
            // The walls go 220 down from the eaves, which are at most 110 above `ground`, so they
            // still reach 110 below it.
            c.piece(polygon({{0, 220}, {0, 0}, {width / 2, -width * .42}, {width, 0}, {width, 220}}), colour);
            if (dice.chance(.6)) c.flat(box(width / 2 - 7, 4, 14, 19, 3), gold, .75);
        });
        // Each house starts 4 before the last one ends, so no sky shows between them.
        x += width - 4;
    }
}

void drawBackcloth(Canvas& c) {
    drawSky(c, screen.grown(8), {.horizon = 660, .low = dusk, .afterglow = plum, .seed = 4});
    // No star may be taken for a full stop in a title.
    c.spray(box(-8, -8, 1040, 330), night, {0, 320}, {0, 170}, 1);
    for (const Placement& cloud : {Placement{{140, 330}, 0, .6}, Placement{{910, 250}, 0, .55, true}}) {
        c.stroke(polyline({{cloud.at.x, 0}, cloud.at}), lavender, 1, .4);
        c.at(cloud, [&] { street::drawCloud(c); });
    }
    drawRooftops(c, 670, mix(dusk, night, .4), 3);
    drawRooftops(c, 730, night, 7);
}

void drawFootlights(Canvas& c) {
    boards(c, box(-8, 730, 1040, 50), walnut, {.pitch = 22, .lift = 4});
    for (double x = 152; x < 900; x += 120) {
        c.glow({x, 738}, 70, 46, gold, .7);
        c.flat(circle({x, 744}, 10), butter);
        c.piece(scalloped(oval({x, 770}, 30, 22), 4, 14), bronze, {.shade = peat});
    }
}

void drawLeftCurtain(Canvas& c) {
    // Counted down, so that the fold nearest the edge of the stage is drawn last and lies over the
    // others.
    for (int fold = 4; fold >= 0; --fold) {
        const Shape hang =
            curve({{fold * 30, -20}, {fold * 23, 240}, {fold * 9, 500}, {fold * 14, 640}, {fold * 18, 790}});
        const Shape cloth = strip(hang, 42, 32, -8);
        c.cut(cloth, velvet, 4);
        c.rim(cloth, wine, 16, .9, {-1, 0});
        c.rim(cloth, coral, 6, .5, {1, 0});
    }
    c.piece(strip(sagging({-10, 496}, {52, 504}, 8), 13, 13), gold);
    c.piece(path("M 46 508 L 52 508 L 52 530 L 62 570 L 36 570 L 46 530 Z"), gold);
}

void drawValance(Canvas& c) {
    // Swags are 152 wide but 128 apart, so neighbours overlap by 24. The first and the last are
    // centred on the edges of the screen.
    for (double x = 0; x <= screen.width; x += 128) {
        const Shape swag = oval({x, -8}, 76, 40);
        c.cut(scalloped(oval({x, -6}, 78, 43), 3, 9), gold, 4);
        c.piece(swag, velvet, {.shade = wine, .lift = 0});
        c.line(sagging({x - 54, 2}, {x + 54, 2}, 16), wine, 4);
    }
}

void drawTheatre(Canvas& c) {
    drawBackcloth(c);
    drawFootlights(c);
    c.bothSides(middle, [&] { drawLeftCurtain(c); });
    drawValance(c);
}

void bakeEndCredits(Tray& tray) {
    using namespace credits;
    const std::string stem = "images/rooms/end_credits/Credits";
    // The theatre must stay first. A slide is numbered by the length of the list before it is
    // added, so drawHeroSlide becomes Credits01.png and drawFarewellSlide Credits08.png. The fixed
    // "0" suits numbers up to nine.
    std::vector<Picture> pictures{{stem + "BG.jpg", screen, drawTheatre}};
    for (const auto slide : {drawHeroSlide, drawVillainSlide, drawCratSlide, drawSquirrelsSlide, drawMachinerySlide,
                             drawPicturesSlide, drawMusicSlide, drawFarewellSlide})
        pictures.push_back({stem + "0" + std::to_string(pictures.size()) + ".png", slideArea, slide});
    savePictures(tray, pictures);
}

}  // namespace

void addEndCredits(Cookbook& cookbook) {
    cookbook.add("rooms/end_credits", bakeEndCredits, 4);
}

}  // namespace art
