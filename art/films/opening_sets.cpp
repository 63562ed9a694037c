/*
 * Paints the scenery of the film's shots and draws the extras that move in them. The constructors
 * paint each layer once into a picture, so that a frame has only to place it, while the draw
 * functions for fleet, sky, water and goose run anew for each frame. Those take a time or a
 * progress and keep no state, so a frame can be drawn without the ones before it. Dice have fixed
 * seeds, so scattered things fall in the same places each time.
 */
#include "films/opening_sets.hpp"

#include "films/stagecraft.hpp"
#include "rooms/int_house/bedroom.hpp"

#include "rooms/int_house/shell.hpp"
#include "rooms/int_house/sitting_room.hpp"
#include "rooms/int_house/street.hpp"
#include "rooms/moon/oak.hpp"
#include "rooms/moon/sky.hpp"

namespace art::films {

using namespace palette;

namespace {

// Shared by the skies of the lookout, the cloud tops and space. It reaches from -640 to 640
// across, and from -640 down to 440.
constexpr Rect backcloth{-640, -640, 1280, 1080};
// Both the painted moon and the start of the fleet depend on this point, so they move together.
constexpr Point lookoutMoon{70, -50};

// Both versions of the house are painted over the same area, so one can replace the other in
// mid-shot without a jump.
Canvas paintHouse(house::Plot plot) {
    return painted(
        houseArea, [plot](Canvas& c) { street::drawMoonlitHouse(c, plot); }, .9);
}

void drawEarthlySky(Canvas& c, double horizon) {
    drawSky(c, c.area(), {.horizon = horizon, .low = cobalt, .afterglow = azure, .seed = 4});
}

void drawLookoutSky(Canvas& c) {
    drawEarthlySky(c, 280);
    street::drawFullMoon(c, lookoutMoon, 215);
    c.at({-330, -190}, 0, 1.2, [&] { street::drawCloud(c); });
    c.at({-150, 90}, 0, .8, [&] { street::drawCloud(c); });
}

void drawRoofs(Canvas& c) {
    c.piece(ridge({-700, 270, 1400, 200}, {60, 380, 3}), 0x45488c);
    Dice dice(5);
    // The shapes are about 59 wide (28 * 2.1) and stand 54 to 84 apart, so neighbours overlap by
    // up to 5 or leave a gap of up to 25. The dice serve position, colour and window in turn; one
    // more throw anywhere changes all the roofs after it.
    for (double x = -620; x < 640; x += dice.between(54, 84)) {
        c.at({x, dice.between(262, 290)}, 0, 2.1, [&] {
            c.cut(path("M -14 60 V -10 L 0 -24 L 6 -18 V -25 H 10 V -14 L 14 -10 V 60 Z"), dice.pick({dusk, navy}), 1);
            if (dice.chance(.4)) c.flat(box(-3, -9, 5, 7).exact(), gold);
        });
    }
    c.at({-350, 330}, 0, .42, [&] { street::drawMoonlitHouse(c, house::Plot::InTheStreet); });
}

void drawBough(Canvas& c) {
    const Shape limb = strip(path("M 680 290 C 460 200 300 222 120 208 Q 0 200 -110 160"), 110, 12);
    c.tinted(0x232a66, .35, [&] {
        wood(c, limb.with(path("M 470 460 C 520 200 500 -200 450 -660 H 700 V 460 Z")), clay, {.lift = 4});
        c.rim(limb, peat, 26, .7);
        Dice dice(3);
        for (const Point clump : {Point{-110, 160},
                                  {470, -250},
                                  {380, -330},
                                  {560, -150},
                                  {220, -440},
                                  {420, -470},
                                  {40, -520},
                                  {540, 270}}) {
            // The clump at the tip of the bough is the only one left of 0. It asks for 13 leaves
            // in a small patch, the others for 81 each.
            const double radius = clump.x < 0 ? 14 : 110;
            for (const Point leaf :
                 dice.scatter(Rect::around(clump, 2 * radius, 1.4 * radius), 4 + static_cast<int>(radius * .7))) {
                const Colour green = dice.pick({grass, teal, pine});
                c.at(leaf, dice.between(60, 240), 1.5, [&] { oak_tree::drawLeaf(c, green); });
            }
        }
    });
}

// Painted in the house's own coordinates, which the shot uses too when it places bed, ball and
// squirrel. The night comes last, because it is multiplied over everything: the violet darkens the
// room, and the white haze leaves a shaft of light from the window.
void drawBedroom(Canvas& c) {
    constexpr Rect house{5000, 768};
    indoors::paperSittingRoom(c);
    indoors::paperBedroom(c);
    indoors::drawWoodwork(c, house);
    indoors::drawPost(c, 2545);
    indoors::furnishBedroom(c);
    c.multiplied([&] {
        c.fill(0x7468b4);
        c.haze(path("M 2720 250 H 2930 L 3080 760 H 2620 Z"), white, 70, 1);
    });
}

/// Rows of cloud from `top` down, each nearer and paler than the last.
void drawCloudBank(Canvas& c, double top, double size, Colour colour) {
    // The seed comes from `top`, so banks that start at different heights get different clouds,
    // and moving a bank also reshuffles it.
    Dice dice(static_cast<int>(top));
    for (double y = top; y < c.area().bottom() + size; y += size * .8) {
        // Each row starts at a random distance outside the left edge, so heaps don't line up from
        // row to row. A heap is 2.5 sizes wide and the step is 1.7, which leaves no gaps along the
        // row.
        for (double x = c.area().x - dice.between(0, size); x < c.area().right() + size; x += size * 1.7) {
            const Point centre{x, y + dice.spread(size * .25)};
            const Shape heap = scalloped(oval(centre, size * 1.25, size * .6, .2), size * .2, size * .62);
            c.piece(heap, colour,
                    {.shade = dusk,
                     .strength = .7,
                     .from = centre - Point{0, size * .5},
                     .to = centre + Point{0, size * .7}});
            c.rim(heap, lilac, size * .12, .7, {0, -1});
        }
        colour = colour.lighter(.05);
    }
}

}  // namespace

Street::Street()
    : night(painted(
          {-200, -300, 1400, 1000}, [](Canvas& c) { street::drawNight(c, c.area()); }, 1.2)),
      neighbourhood(painted({-200, 140, 1400, 660}, street::drawNeighbourhood, 1.35)),
      kerbside(painted({-200, 280, 1400, 560}, street::drawKerbside, 1.2)),
      rooted(paintHouse(house::Plot::InTheStreet)),
      aloft(paintHouse(house::Plot::Aloft)) {}

// Layers go from back to front. The night lags at .45 and the kerbside runs ahead at 1.08, while
// the action moves with the neighbourhood, so the house stays put among its neighbours and behind
// the kerb.
void Street::shoot(const Camera& camera, const Canvas::Steps& action) const {
    camera.shoot(night, .45);
    camera.shoot(neighbourhood);
    camera.shoot(action);
    camera.shoot(kerbside, 1.08);
}

void Street::drawHole(Canvas& c, double seconds) {
    constexpr Point main{690, 596};
    street::drawEmptyPlot(c);
    metal(c, strip(polyline({main + Point{-3, 22}, main}), 11, 11), steel);
    Dice dice(3);
    // The fountain is worked out from its beginning in every frame: a drop is born each .025
    // seconds from .4 on, and the fixed seed gives it the same throw each time. Throw the dice for
    // fallen drops too, or the later ones would jump. At a speed of 380 against a pull of 760 a
    // drop rises for half a second and is back after one.
    for (double born = .4; born < seconds; born += .025) {
        const Point drop = thrown(main, {dice.spread(50), -dice.between(300, 380)}, 760, seconds - born);
        if (drop.y < main.y + 20) c.flat(oval(drop, 3.4, 5).exact(), ice, .9);
    }
}

Lookout::Lookout()
    : sky(painted(backcloth, drawLookoutSky, 1)),
      roofs(painted({-680, -20, 1360, 440}, drawRoofs, 1.1)),
      bough(painted({-240, -600, 900, 1000}, drawBough, 1.15)) {}

void Lookout::drawFleet(Canvas& c, double way, double time) {
    // Counted down so that the foremost tug is drawn last, over the others. Each starts .1 behind
    // the one before; at `way` 1 they have come 1.2, 1.1 and 1.
    for (int k = 2; k >= 0; --k) {
        const double own = way * 1.2 - .1 * k;
        // A tug that has not set out is skipped, as a negative number raised to 2.6 would give no
        // valid position.
        if (own <= 0) continue;
        const Point from = lookoutMoon + Point{-150 + 26 * k, -50 - 44 * k};
        // The power keeps the tugs near the moon at first: at .5 they have covered about a sixth
        // of the distance. Their size grows with the square, from .05 to .95 at 1.
        const Point at = from + Point{-620, 230 - 120 * k} * std::pow(own, 2.6);
        c.at(at, -24 * own, .05 + .9 * own * own, [&] { drawTug(c, {0, 100}, {20, 190}, time + k); });
        c.at(from, 0, pulse(own, 0, .3), [&] { drawTwinkle(c, {}, 26, orange); });
    }
}

Bedroom::Bedroom()
    : room(painted({2460, 140, 820, 640}, drawBedroom, 1.5)), cloud(painted({-130, -80, 260, 90}, street::drawCloud)) {}

// The clouds fall past the pane to make the house seem to rise. The larger ones fall faster, as if
// nearer: .45 of the drop a second for the smallest, .87 for the largest. They are not clipped
// here, so the room has to be drawn over them.
void Bedroom::drawPassingSky(Canvas& c, double time) const {
    constexpr Rect pane{2680, 230, 290, 350};
    c.piece(box(pane), navy, {.shade = azure, .from = Point{0, 300}, .to = Point{0, 700}});
    drawStars(c, pane, 3);
    for (int k = 0; k < 4; ++k) {
        const double fallen = std::fmod(time * (.45 + .14 * k) + k * .37, 1);
        place(c, cloud, {{k % 2 == 0 ? 2740 : 2920, 220 + 440 * fallen}, 0, .5 + .16 * k});
    }
}

CloudTops::CloudTops()
    : sky(painted(
          backcloth,
          [](Canvas& c) {
              drawEarthlySky(c, 200);
              drawMilkyWay(c, path("M -660 -60 Q -100 -200 400 -620"), 150);
              street::drawFullMoon(c, {340, -190}, 92);
          },
          1)),
      far(painted(
          {-640, 20, 1280, 420}, [](Canvas& c) { drawCloudBank(c, 130, 52, mix(periwinkle, cobalt, .5)); }, 1)),
      near(painted(
          {-640, 60, 1280, 420},
          [](Canvas& c) {
              drawCloudBank(c, 285, 96, periwinkle.lighter(.2));
              // This cloud lies just under the place where the film sets its goose, so move the
              // two together.
              c.at({410, 215}, 0, 1.3, [&] { street::drawCloud(c); });
          },
          1)) {}

// At `alarm` 0 the goose sleeps with her head low and beak shut, and at 1 the neck is up, the wing
// turned and the beak open. The eye switches at .3 from a closed lid to an open one. `lookUp`
// tilts the head back by that many degrees.
void drawGoose(Canvas& c, double alarm, double lookUp) {
    const Point head = mix(Point{30, -50}, Point{34, -128}, alarm);
    // Neck and body are joined into one shape before painting, so no seam shows as the neck
    // stretches.
    c.piece(path("M -66 -46 Q -40 -40 -10 -46 C 50 -56 60 6 10 8 C -40 12 -60 -10 -66 -46 Z")
                .with(strip(curve({{26, -24}, mix(Point{26, -24}, head, .5) + Point{9, 0}, head}), 26, 16)),
            snow, {.shade = periwinkle});
    c.at({8, -26}, 50 * alarm, 1,
         [&] { c.piece(path("M 6 -6 C -10 -18 -40 -10 -58 -12 C -46 18 0 24 6 -6 Z"), lilac, {.shade = periwinkle}); });
    c.at(head, 30 * (1 - alarm) - lookUp, 1, [&] {
        for (const double jaw : {26 * alarm, -8 * alarm})
            c.at({10, 2}, jaw, 1, [&] { c.piece(path("M 0 -6 L 32 0 Q 20 7 0 6 Z"), orange, {.lift = 1}); });
        c.piece(circle({}, 16), snow, {.shade = lavender, .lift = 0});
        if (alarm > .3) {
            c.cut(circle({4, -3}, 8), white, 1);
            c.flat(circle({6, -4}, 2.8).exact(), ink);
        } else {
            c.line("M -1 -2 Q 4 3 10 -2", ink, 2);
        }
        c.at({-5, -11 - 9 * alarm}, -20, 1, [&] {
            const Shape cap = path("M -15 0 C -22 -14 -30 -14 -42 -6 C -34 -36 8 -34 15 0 Z");
            c.piece(cap, red);
            stripes(c, cap, cream, {.pitch = 10, .turn = 60});
            c.cut(circle({-42, -4}, 5), snow, 1);
        });
    });
}

// Three pictures, so that the shot can move stars, earth and moon at different rates. The moon's
// centre is some 67 from the point where the convoy's course ends, well within its 168.
Space::Space()
    : stars(painted(
          backcloth,
          [](Canvas& c) {
              drawSky(c, c.area(), {.horizon = 760});
              drawMilkyWay(c, path("M -660 -330 Q 0 -120 660 330"), 220);
              drawRingedPlanet(c, {-250, -200}, 30);
              drawComet(c, path("M 160 -400 Q 40 -390 -60 -330"));
          },
          1.05)),
      earth(painted(
          {-700, -400, 900, 800},
          [](Canvas& c) {
              drawEarth(c, {-470, 270}, 270);
          },
          1.1)),
      moon(painted(
          {-250, -590, 1020, 1020},
          [](Canvas& c) {
              street::drawFullMoon(c, {260, -80}, 168);
          },
          1.4)) {}

}  // namespace art::films
