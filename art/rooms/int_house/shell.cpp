#include "rooms/int_house/shell.hpp"

#include "kit/paint/paint.hpp"

namespace art::indoors {

using namespace palette;

namespace {

constexpr double ceilingY = 62;
constexpr Colour panelling = 0x27786f;

void drawWainscot(Canvas& c, Rect house) {
    c.cut(box(-8, dadoY, house.width + 16, floorY - dadoY), panelling);
    Dice dice(3);
    for (double x = 8; x < house.width; x += 104) {
        const Rect panel{x, dadoY + 30 + dice.spread(1.5), 84, 104};
        const Shape sunk = box(panel, 7).rotated(dice.spread(.8), panel.centre());
        c.flat(sunk, panelling.darker(.14));
        c.rim(sunk, spruce, 8, .7, {-.6, -.8});
        c.piece(box(panel.grown(-11), 4), panelling.lighter(dice.between(0, .07)), {.strength = .35, .lift = 1});
    }
    woodGrain(c, box(0, dadoY, house.width, floorY - dadoY), spruce, {.turn = 90, .alpha = .45});
    c.piece(box(-8, floorY - 22, house.width + 16, 24), pine, {.from = Point{0, floorY - 22}, .to = Point{0, floorY}});
    c.cut(box(-8, dadoY - 6, house.width + 16, 15), teal, 4);
    c.cut(box(-8, dadoY - 9, house.width + 16, 6), jade, 1);
}

void drawCeiling(Canvas& c, Rect house) {
    c.spray(box(0, ceilingY, house.width, 110), plum, {0, ceilingY + 110}, {0, ceilingY}, .5);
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
    stripes(c, wall, colour.lighter(.5), {.pitch = pitch, .turn = 90, .alpha = .22});
    pattern(c, wall, {.pitch = pitch}, motif);
}

void drawWoodwork(Canvas& c, Rect house) {
    const Shape floor = box(-8, floorY, house.width + 16, house.height - floorY + 8);
    boards(c, floor, 0xc0834c, {.pitch = 18});
    c.spray(floor, peat, {0, floorY + 26}, {0, floorY}, .6);
    drawWainscot(c, house);
    drawCeiling(c, house);
}

void drawPost(Canvas& c, double x) {
    c.at({x, 0}, 0, 1, [&] {
        c.bothSides(0, [&] {
            wood(c, path("M 10 210 C 24 130 70 76 150 50 L 84 50 C 50 66 26 92 10 122 Z"), walnut,
                 {.turn = -50, .lift = 5});
        });
        wood(c, path("M -22 -8 L 23 -8 C 16 240 20 480 23 706 L -23 706 C -17 480 -20 240 -22 -8 Z"), walnut,
             {.turn = 90, .lift = 7});
        c.line("M -14 60 C -12 260 -11 480 -15 670", oak, 4, .6);
        for (const double y : {204., dadoY - 8, floorY - 12}) c.piece(box(-28, y, 56, 20, 5), clay, {.lift = 3});
    });
}

Shape archway(Rect rect) {
    const double radius = rect.width / 2;
    Shape::Contour outline = arc({rect.x + radius, rect.y + radius}, radius, 180, 360).contours[0];
    outline.insert(outline.end(), {rect.at(1, 1), rect.at(0, 1)});
    return polygon(outline);
}

void drawWindow(Canvas& c, Rect pane) {
    c.piece(archway(pane.grown(17)), cream, {.shade = biscuit, .lift = 5});
    c.stroke(archway(pane.grown(7)), biscuit, 2);
    c.erase(archway(pane));
    const Point hub{pane.centre().x, pane.y + pane.width / 2};
    c.stroke(polyline({{pane.x, hub.y}, {pane.right(), hub.y}}), sand, 7);
    for (const double across : {.2, .8})
        c.stroke(polyline({{pane.at(across, 0).x, hub.y}, pane.at(across, 1)}), sand, 5);

    c.piece(box(pane.x - 30, pane.bottom(), pane.width + 60, 17, 5), cream, {.shade = biscuit, .lift = 5});
}

void drawCurtain(Canvas& c, Point top, double width, Point tie, double hem, Colour colour) {
    constexpr int folds = 5;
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
    for (int k = folds - 1; k >= 0; --k) {
        Shape::Contour outline = fold((k - .25) / folds).points(6);
        const Shape::Contour outer = fold((k + 1.) / folds).points(6);
        outline.push_back(mix(outline.back(), outer.back(), .5) + Point{0, 7});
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
