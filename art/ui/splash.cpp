/*
 * Paints the opening screen and the application's icon, and registers both as one recipe. The
 * splash is built from back to front, so the order of calls in drawSplash decides what covers
 * what. Its helpers place things directly in the coordinates of the 1024 x 768 picture, whereas
 * the icon has a 256 x 256 space of its own. drawSplash is open to other code because the web
 * pages' banner is painted with it too.
 */
#include "ui/splash.hpp"

#include "cast/capsule.hpp"
#include "cast/pindrel.hpp"
#include "cast/squirrel.hpp"
#include "cast/squirrel_props.hpp"
#include "kit/paint/paint.hpp"
#include "rooms/moon/house.hpp"
#include "rooms/moon/sky.hpp"

namespace art {

using namespace palette;

namespace {

// The word, the span of its shading and the line beneath are all placed from this point, so they
// move together.
constexpr Point titleMiddle{770, 430};

// Joins a flat oval with a row of round puffs. The dice are seeded from the size, so a cloud keeps
// its form when it is moved but changes when rx or ry does. ry must be above zero, or the loop
// would never advance.
void drawCloud(Canvas& c, Point centre, double rx, double ry, Colour colour) {
    Shape cloud = oval(centre + Point{0, ry * .5}, rx, ry);
    Dice dice(static_cast<std::uint64_t>(rx + ry));
    for (double across = -.85; across < .9;) {
        // Puffs are largest in the middle and shrink towards the ends: the factor is 1.15 at the
        // centre and .725 at across = -.85. With ry = 42, that first puff has a radius between
        // about 18 and 35.
        const double puff = ry * dice.between(.6, 1.15) * (1.15 - .5 * std::abs(across));
        cloud = cloud.with(circle(centre + Point{across * rx, ry * .6 * across * across}, puff));
        // across is a fraction of rx, so the step is divided by it. Centres lie 1.15 radii apart,
        // close enough for neighbouring puffs to overlap.
        across += puff * 1.15 / rx;
    }
    c.piece(
        cloud, colour,
        {.shade = dusk, .strength = .65, .lift = 3, .from = centre - Point{0, ry}, .to = centre + Point{0, ry * 1.5}});
    c.rim(cloud, peach, 7, .5, {-.4, -.9});
}

void drawCrescent(Canvas& c) {
    const Shape moon = path(
        "M 290 128 C 140 130 44 246 48 378 C 52 512 158 604 288 602 C 402 600 496 528 528 424 "
        "C 478 484 420 508 346 506 C 238 502 162 420 162 316 C 162 232 210 160 290 128 Z");
    c.piece(moon, butter, {.shade = amber, .strength = .7, .lift = 5});
    c.rim(moon, orange, 34, .55, {-.6, .8});
    c.within(moon, [&] {
        const std::pair<Point, double> craters[] = {{{104, 300}, 19}, {{146, 208}, 11}, {{84, 392}, 12},
                                                    {{132, 452}, 26}, {{206, 538}, 15}, {{300, 562}, 21},
                                                    {{396, 548}, 10}, {{128, 358}, 7}};
        for (const auto& [centre, radius] : craters) {
            const Shape crater = oval(centre, radius, radius * .9, .15);
            // The pale copy is laid first and slightly down to the right, so that only a thin lip
            // of it shows once the gold covers the rest.
            c.flat(crater.moved({1.5, 2}), snow, .7);
            c.flat(crater, gold);
            c.rim(crater, rust, radius * .5, .6, {-.6, -.8});
        }
    });
}

void drawSleeper(Canvas& c) {
    PindrelPose pose = pindrel::asleep(.7);
    pose.face.smile = 1;
    pose.tail = -10;
    c.at({322, 508}, 1, 1.42, [&] { drawPindrel(c, pose); });
    // The letters grow from 24 to 42 as they drift up and to the left, away from the sleeper.
    const std::pair<Point, double> snores[] = {{{340, 330}, 24}, {{312, 292}, 32}, {{272, 250}, 42}};
    for (const auto& [place, size] : snores)
        c.at(place, -14, 1, [&] { c.cut(lettering("z", {}, {.size = size, .face = Face::Black}), ice); });
}

/// Stars on threads, as over a cot.
void drawMobile(Canvas& c) {
    const std::pair<Point, double> stars[] = {{{52, 168}, 15}, {{352, 170}, 19}, {{800, 176}, 14}, {{992, 318}, 18}};
    for (const auto& [place, size] : stars) {
        // The thread starts above the top edge, so its end is out of sight.
        c.stroke(polyline({{place.x, -4}, place}), lavender, 1, .6);
        c.glow(place, size * 3, size * 3, gold, .4);
        // The star's x also serves as its turn, which tilts each one differently without another
        // column in the table.
        c.piece(star(place, size, size * .5).rotated(place.x, place), gold, {.shade = orange});
    }
}

void drawTitle(Canvas& c) {
    const Shape word =
        lettering("PINDREL", titleMiddle, {.size = 88, .face = Face::Black, .tracking = 2, .jitter = .9});
    // The deeper copy goes down first, at (3.6, 6), then the nearer at (1.8, 3), and the cream
    // word covers both. The reverse order would hide the nearer layer's edge.
    for (const double depth : {6., 3.}) c.cut(word.moved({depth * .6, depth}), velvet, 2);
    c.piece(word, cream,
            {.shade = gold,
             .strength = .8,
             .lift = 0,
             .from = titleMiddle - Point{0, 14},
             .to = titleMiddle + Point{0, 40}});
    c.cut(lettering("A tall tail of one dog and the Moon", titleMiddle + Point{8, 72},
                    {.size = 22, .face = Face::MediumItalic})
              .exact(),
          cream, 1);
}

void drawAngler(Canvas& c) {
    constexpr Point rodTip{470, 192};
    constexpr Point bait{472, 356};
    // The stance is kept as a value because it is used twice: to draw the squirrel, and to carry
    // points from his own space to the canvas for the rod.
    const Placement stance{.at = {704, 400}, .scale = 1.4, .mirror = true};
    SquirrelPose pose = squirrel::pompous();
    pose.lean = 6;
    pose.nod = 6;
    pose.face = squirrel::smug;
    pose.face.gaze = {.8, .6};
    pose.face.smile = 1;
    pose.nearHand = {26, -40};
    pose.farHand = {41, -52};
    c.stroke(polyline({rodTip, bait}), lilac, 1.2, .9);
    c.glow(bait, 80, 80, butter, .45);
    c.at(bait, -12, 1.25, [&] { drawSealedEnvelope(c); });
    // The rod is threaded through the far hand by mapping pose.farHand with the stance, so it
    // stays in his grip if either is changed. It is drawn before the squirrel, who therefore
    // covers its lower end.
    c.piece(strip(curve({stance({14, -30}), stance(pose.farHand), {564, 240}, rodTip}), 6.5, 2.5), oak);
    c.at(stance, [&] { drawVizeruvorid(c, pose); });
}

void drawHill(Canvas& c) {
    const Shape hill = oval({800, 760}, 300, 104);
    c.piece(tufted(hill, 3, 7), pine, {.shade = night, .strength = .9, .lift = 4});
    c.rim(hill, jade, 14, .4, {-.5, -.85});
    c.piece(path("M 780 661 C 760 684 820 700 716 776 L 800 776 C 866 700 786 686 800 661 Z"), biscuit,
            {.shade = violet, .strength = .9, .lift = 0});
    Dice dice(8);
    for (const Point place : dice.scatter({560, 676, 470, 90}, 44)) {
        // A tuft is kept only if the point 12 above its foot is still on the hill, which stops
        // blades and flowers from standing out over the edge. The second test clears the path: x =
        // 830 is 48 from 782 and is skipped, x = 840 is 58 away and stays. Skipped places roll no
        // dice, so changing this test also changes which later tufts get a flower.
        if (!hill.contains(place - Point{0, 12}) || std::abs(place.x - 782) < 56) continue;
        c.line(path("M -4 -6 L 0 0 L 1 -9 M 2 0 L 6 -6").moved(place), teal, 1.8);
        if (dice.chance(.4)) c.flat(star(place - Point{-1, 10}, 3.4, 1.8).exact(), lilac);
    }
}

void drawSleepingStreet(Canvas& c) {
    c.piece(ridge({-10, 700, 1044, 80}, {.height = 34, .width = 260, .seed = 3}), navy, {.shade = night});
    drawHill(c);
    c.glow({800, 625}, 130, 90, gold, .35);
    for (const Point crown : {Point{676, 628}, {706, 636}, {912, 624}, {944, 646}}) {
        // The trunk begins at the middle of the crown, which is drawn afterwards and hides roughly
        // its upper half.
        c.flat(box(crown.x - 2.5, crown.y, 5, 42), peat);
        c.piece(scalloped(oval(crown, 17, 21), 4, 12), teal, {.shade = night, .strength = .85});
    }
    c.at({790, 662}, -1, .16, [&] { house::drawBuilding(c); });
}

void drawIcon(Canvas& c) {
    const Shape tile = box(8, 8, 240, 240, 54).exact();
    c.piece(tile, dusk, {.shade = plum, .strength = .9});
    c.within(tile, [&] {
        c.piece(circle({128, 122}, 98), butter, {.shade = amber, .lift = 3});
        for (const Point place : {Point{38, 42}, {220, 46}, {224, 204}}) drawTwinkle(c, place, 9);
        PindrelPose pose;
        pose.face = {.lids = 0, .joy = .2, .brows = .7, .smile = 1, .mouth = .3, .tongue = .6};
        // The dog's origin is at y = 352, well below the tile's lower edge at 248, so the clip
        // cuts him off and leaves a portrait.
        c.at({70, 352}, 0, 1.62, [&] { drawPindrel(c, pose); });
    });
}

}  // namespace

void drawSplash(Canvas& c) {
    drawSky(c, c.area().grown(8), {.horizon = 720, .seed = 4});
    drawMilkyWay(c, path("M 300 420 Q 640 200 1060 130"), 130);
    c.glow({250, 390}, 420, 400, gold, .38);
    drawConstellation(c, polyline({{540, 142},
                                   {566, 118},
                                   {578, 138},
                                   {650, 118},
                                   {654, 100},
                                   {686, 108},
                                   {680, 146},
                                   {656, 138},
                                   {586, 158},
                                   {574, 178},
                                   {540, 142}})
                             .moved({-8, 14}));
    drawMobile(c);
    c.at({908, 270}, 10, .42, [&] { drawCapsule(c, {.legs = 0, .parachute = 1, .crewed = true}); });
    drawCloud(c, {520, 660}, 190, 42, mauve);
    drawCloud(c, {990, 600}, 110, 30, mauve);
    // The Moon and the sleeper share one placement, so that he stays in its curve when the pair is
    // shifted or scaled.
    c.at({-12, 12}, 0, .97, [&] {
        drawCrescent(c);
        drawSleeper(c);
    });
    drawTitle(c);
    drawAngler(c);
    drawSleepingStreet(c);
    // These clouds come last so that they lie in front of everything else at the lower left.
    drawCloud(c, {60, 640}, 170, 60, slate);
    drawCloud(c, {340, 712}, 220, 58, lavender);
    drawCloud(c, {470, 780}, 170, 44, slate);
    drawCloud(c, {40, 750}, 220, 52, dust);
}

void addSplash(Cookbook& cookbook) {
    cookbook.add(
        "ui/splash",
        [](Tray& tray) {
            savePictures(tray, {{"images/Default-Landscape.png", {1024, 768}, drawSplash},
                                {"images/UI/AppIcon.png", {256, 256}, drawIcon}});
        },
        3);
}

}  // namespace art
