/*
 * Builds the shell that the rooms share: wallpaper above the dado, wainscot below it, floor,
 * ceiling, posts, windows and curtains. drawWoodwork takes the rooms' wainscots from a table and
 * lets each row's function paint inside a clip, so those functions may run over the edges. Seams
 * are hidden by overlap, with rails, skirting and posts laid over the joins, so the order of
 * painting matters. The wallpaper goes up first, and a window can only be cut once the wall is
 * there.
 */
#include "rooms/int_house/shell.hpp"

#include "cast/dog_motifs.hpp"
#include "kit/paint/paint.hpp"

namespace art::indoors {

using namespace palette;

namespace {

constexpr double ceilingY = 62;

void drawPanels(Canvas& c, Rect wall, Colour paint) {
    // A fixed seed gives the same unevenness at each bake. The throws are taken in turn, so one
    // more or one fewer in the loop changes every panel after it.
    Dice dice(3);
    for (double x = wall.x + 8; x < wall.right(); x += 104) {
        const Rect panel{x, dadoY + 30 + dice.spread(1.5), 84, 104};
        const Shape sunk = box(panel, 7).rotated(dice.spread(.8), panel.centre());
        c.flat(sunk, paint.darker(.14));
        c.rim(sunk, paint.darker(.55), 8, .7, {-.6, -.8});
        c.piece(box(panel.grown(-11), 4), paint.lighter(dice.between(0, .07)), {.strength = .35, .lift = 1});
    }
    woodGrain(c, box(wall), paint.darker(.55), {.turn = 90, .alpha = .45});
}

void drawPlanks(Canvas& c, Rect wall, Colour paint) {
    boards(c, box(wall), paint, {.pitch = 30, .turn = 90});
}

/// Padded and buttoned, like the furniture.
void drawQuilting(Canvas& c, Rect wall, Colour paint) {
    constexpr double pitch = 58;
    // Each diamond is 58 wide and 74 high. Rows lie 37 apart and odd rows start 29 further right,
    // so the points of one row fit between those of the last.
    const Shape cushion = rounded({{0, -37}, {pitch / 2, 0}, {0, 37}, {-pitch / 2, 0}}, 4);
    for (int row = 0; row < 6; ++row) {
        for (double x = wall.x + row % 2 * pitch / 2; x < wall.right() + pitch; x += pitch) {
            const Point centre{x, wall.y + 37 * row};
            c.piece(cushion.moved(centre), paint.lighter(.06), {.lift = 1});
            // The button sits on the top point, where this diamond meets two of the row above and
            // one from the row before that. All of those are already laid, and later rows start
            // lower, so no cushion covers it.
            rivet(c, centre - Point{0, 37}, 3, bronze);
        }
    }
}

/// Glazed, for muddy paws, with a print on one here and there.
void drawTiles(Canvas& c, Rect wall, Colour glaze) {
    constexpr double side = 35;
    Dice dice(9);
    // The grout between the tiles. It names no shape, so only the clip set by drawWainscot keeps
    // it from filling the canvas.
    c.fill(glaze.darker(.45));
    // Starting 8 down puts the first cut edge at 540, under the dado rail, which reaches 541.
    for (double y = wall.y + 8; y < wall.bottom(); y += side) {
        for (double x = wall.x; x < wall.right(); x += side) {
            const Rect tile = Rect{x, y, side, side}.grown(-1.2);
            c.flat(box(tile, 3), glaze.lighter(dice.between(0, .12)));
            c.line(polyline({tile.at(.14, .5), tile.at(.16, .16), tile.at(.5, .14)}), glaze.lighter(.4), 2, .6);
            if (dice.chance(.1)) c.flat(motif::pawPrint(17).moved(tile.centre()), glaze.lighter(.35));
        }
    }
}

struct Wainscot {
    double left;
    double right;
    Colour paint;
    void (*draw)(Canvas&, Rect, Colour);
};
// The rows must meet where the posts stand. The outer ends lie 8 beyond the 5000 of the house, so
// the edges of the outermost walls stay out of the picture.
constexpr Wainscot wainscots[] = {{-8, 1300, 0x35507e, drawPlanks},
                                  {1300, 2545, 0x5c3466, drawQuilting},
                                  {2545, 3600, 0x27786f, drawPanels},
                                  {3600, 5008, 0x2c5c48, drawTiles}};

void drawWainscot(Canvas& c, const Wainscot& wainscot) {
    const Rect wall{wainscot.left, dadoY, wainscot.right - wainscot.left, floorY - dadoY};
    const Colour paint = wainscot.paint;
    c.cut(box(wall), paint);
    c.within(box(wall), [&] { wainscot.draw(c, wall, paint); });
    // The skirting spans 678 to 702 and so laps 2 over the floor. This is why the floor has to be
    // laid before the wainscot.
    c.piece(box(wall.x, floorY - 22, wall.width, 24), paint.darker(.18),
            {.from = Point{0, floorY - 22}, .to = Point{0, floorY}});
    // The rail covers 526 to 541, over the join at 532 between paper and wainscot, and the paler
    // strip above forms its lip.
    c.cut(box(wall.x, dadoY - 6, wall.width, 15), paint.lighter(.14), 4);
    c.cut(box(wall.x, dadoY - 9, wall.width, 6), paint.lighter(.36), 1);
}

void drawCeiling(Canvas& c, Rect house) {
    c.spray(box(0, ceilingY, house.width, 110), plum, {0, ceilingY + 110}, {0, ceilingY}, .5);
    // The trim reaches down to 74 and the boards, laid over it, end at 54, so only its scalloped
    // lower part shows.
    c.cut(scalloped(box(-40, 20, house.width + 80, ceilingY - 8), 9, 30), sand, 3);
    boards(c, box(-8, -8, house.width + 16, ceilingY), clay, {.pitch = 31, .lift = 4});
    for (double x = 90; x < house.width; x += 205) {
        const Shape joist = rounded({{x - 26, -10}, {x + 26, -10}, {x + 21, 46}, {x - 21, 46}}, 6);
        c.piece(joist, oak, {.lift = 5});
        for (const double radius : {5, 12}) c.stroke(oval({x, 22}, radius, radius, .3), cocoa, 1.2, .5);
    }
}

}  // namespace

void hangWallpaper(Canvas& c, double left, double right, Colour colour, double pitch, const Canvas::Steps& motif) {
    const Shape wall = box(left, 0, right - left, dadoY);
    c.cut(wall, colour, 0);
    // Stripes and motif share one pitch, so they keep in step across the wall.
    stripes(c, wall, colour.lighter(.5), {.pitch = pitch, .turn = 90, .alpha = .22});
    pattern(c, wall, {.pitch = pitch}, motif);
}

void drawWoodwork(Canvas& c, Rect house) {
    const Shape floor = box(-8, floorY, house.width + 16, house.height - floorY + 8);
    boards(c, floor, 0xc0834c, {.pitch = 18});
    c.spray(floor, peat, {0, floorY + 26}, {0, floorY}, .6);
    for (const Wainscot& wainscot : wainscots) drawWainscot(c, wainscot);
    drawCeiling(c, house);
}

void drawPost(Canvas& c, double x) {
    c.at({x, 0}, 0, 1, [&] {
        // The braces start at x 10, inside the width of the post, and the post is painted over
        // them to hide the joint.
        c.bothSides(0, [&] {
            wood(c, path("M 10 210 C 24 130 70 76 150 50 L 84 50 C 50 66 26 92 10 122 Z"), walnut,
                 {.turn = -50, .lift = 5});
        });
        wood(c, path("M -22 -8 L 23 -8 C 16 240 20 480 23 706 L -23 706 C -17 480 -20 240 -22 -8 Z"), walnut,
             {.turn = 90, .lift = 7});
        c.line("M -14 60 C -12 260 -11 480 -15 670", oak, 4, .6);
        // The dot after 204 is needed: the list has to hold a single type, and the other two are
        // doubles. The collars cover the top of the braces' roots, the dado rail and the foot of
        // the post.
        for (const double y : {204., dadoY - 8, floorY - 12}) c.piece(box(-28, y, 56, 20, 5), clay, {.lift = 3});
    });
}

Shape archway(Rect rect) {
    // The arch is a half circle as wide as the rectangle, so the rectangle should be at least half
    // as high as it is wide. The hall window, 260 wide from y 240, gets a radius of 130 and
    // straight sides from y 370 down. The arc runs from left to right, so the corners follow as
    // bottom right, then bottom left.
    const double radius = rect.width / 2;
    Shape::Contour outline = arc({rect.x + radius, rect.y + radius}, radius, 180, 360).contours[0];
    outline.insert(outline.end(), {rect.at(1, 1), rect.at(0, 1)});
    return polygon(outline);
}

void drawWindow(Canvas& c, Rect pane) {
    c.piece(archway(pane.grown(17)), cream, {.shade = biscuit, .lift = 5});
    c.stroke(archway(pane.grown(7)), biscuit, 2);
    // Cuts through wall and frame together. The bars come afterwards, or they would be erased too.
    c.erase(archway(pane));
    const Point hub{pane.centre().x, pane.y + pane.width / 2};
    c.stroke(polyline({{pane.x, hub.y}, {pane.right(), hub.y}}), sand, 7);
    for (const double across : {.2, .8})
        c.stroke(polyline({{pane.at(across, 0).x, hub.y}, pane.at(across, 1)}), sand, 5);

    c.piece(box(pane.x - 30, pane.bottom(), pane.width + 60, 17, 5), cream, {.shade = biscuit, .lift = 5});
}

void drawCurtain(Canvas& c, Point top, double width, Point tie, double hem, Colour colour) {
    constexpr int folds = 5;
    // One line of the cloth from rail to hem, with `across` 0 at the inner edge and 1 at the
    // outer. The lines draw in to a width of 30 at the tie and spread to 74 at the hem.
    const auto fold = [&](double across) {
        const Point start = top + Point{width * across, 0};
        const Point waist = tie + Point{(across - .5) * 30, 0};
        const Point belly{mix(start.x, waist.x, mix(.42, .8, across)), mix(start.y, waist.y, .62)};
        return curve({start,
                      belly,
                      waist,
                      waist,
                      {tie.x + (across - .45) * 58, mix(tie.y, hem, .45)},
                      {tie.x + (across - .45) * 74, hem - 10 * across}});
    };
    // Works from the outer pleat inwards. Each starts a quarter of a fold early, so pleat 3 spans
    // .55 to .8 and laps over pleat 4, which begins at .75.
    for (int k = folds - 1; k >= 0; --k) {
        Shape::Contour outline = fold((k - .25) / folds).points(6);
        const Shape::Contour outer = fold((k + 1.) / folds).points(6);
        outline.push_back(mix(outline.back(), outer.back(), .5) + Point{0, 7});
        // The outer edge is added from hem to top. In its own order the outline would cross
        // itself.
        outline.insert(outline.end(), outer.rbegin(), outer.rend());
        const Shape pleat = polygon(outline);
        c.cut(pleat, k % 2 == 0 ? colour : colour.darker(.1), 4);
        c.rim(pleat, colour.shaded(), 11, .65, {1, 0});
        c.rim(pleat, colour.lighter(.4), 5, .5, {-1, 0});
        polkaDots(c, pleat, butter, {.pitch = 19, .seed = k, .alpha = .4});
    }
    c.cut(strip(sagging(tie + Point{-19, 4}, tie + Point{19, -5}, 4), 9, 9), gold);
    c.stroke(sagging(tie + Point{16, -3}, tie + Point{22, 30}, 0), gold, 2.5);
    c.piece(path("M 0 0 C 10 0 7 14 10 28 L -10 28 C -7 14 -10 0 0 0 Z").moved(tie + Point{22, 26}), gold);
}

}  // namespace art::indoors
